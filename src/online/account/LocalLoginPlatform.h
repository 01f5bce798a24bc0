#pragma once

#include "framework/Prelude.h"
#include "online/account/LoginPlatform.h"

namespace hexleap
{
// Takes the place of a real platform, and checks nobody's identity: it signs in one adult user, whose id is made from
// the device id in the data folder. Like a real one, it answers in a later frame.
class LocalLoginPlatform : public LoginPlatform, public Tracked
{
public:
    void GetCurrentUser(std::function<void(std::optional<std::string>)> done, OnFailure failed) override;
    void LogIn(std::function<void(std::string)> done, OnFailure failed) override;
    void LogOut(std::function<void()> done, OnFailure failed) override;
    int CurrentUserAgeLimit() override { return AdultAge; }

    // There is nothing to set up, and an adult has no limits.
    void Start(const Config&) override {}
    void SetLanguage(int) override {}
    void InitAntiAddiction(const AntiAddictionConfig&, std::function<void(int)>,
                           std::function<void(const std::string&)>) override
    {
    }
    void StartIdentification(bool, const std::string&) override {}
    void LogOutAntiAddiction() override {}
    void EnterGame() override {}
    void LeaveGame() override {}
    void SubmitPayment(int) override {}

private:
    void Later(std::function<void()> answer) const;

    std::optional<std::string> m_user;
};
} // namespace hexleap
