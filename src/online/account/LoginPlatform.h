#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hexleap
{
// What the game needs of a login platform and of its anti-addiction service. A platform's SDK is wrapped in one of
// these. It calls back on the main loop, and never after it has been destroyed.
class LoginPlatform
{
public:
    static constexpr int MainlandChina = 0;
    static constexpr int AutomaticLanguage = 0;
    static constexpr int LoginCancelled = 80002;
    static constexpr int AdultAge = 18;
    static constexpr int UnidentifiedAge = -1;

    struct Config
    {
        std::string clientID;
        std::string clientToken;
        std::string serverURL;
        int region = MainlandChina;
    };

    struct AntiAddictionConfig
    {
        std::string gameIdentifier;
        bool useTimeLimit = false;
        bool usePaymentLimit = false;
        bool showSwitchAccount = false;
    };

    struct Failure
    {
        std::optional<int> code; // only a failure of the platform itself has one
        std::string message;
    };

    using OnFailure = std::function<void(const Failure&)>;

    virtual ~LoginPlatform() = default;

    virtual void Start(const Config& config) = 0;
    virtual void SetLanguage(int language) = 0;

    // A user is known by the object id alone.
    virtual void GetCurrentUser(std::function<void(std::optional<std::string>)> done, OnFailure failed) = 0;
    virtual void LogIn(std::function<void(std::string)> done, OnFailure failed) = 0;
    virtual void LogOut(std::function<void()> done, OnFailure failed) = 0;

    virtual void InitAntiAddiction(const AntiAddictionConfig& config, std::function<void(int code)> onResult,
                                   std::function<void(const std::string&)> onError) = 0;
    virtual int CurrentUserAgeLimit() = 0;
    // The outcome reaches the result handler.
    virtual void StartIdentification(bool useTapLogin, const std::string& objectID) = 0;
    virtual void LogOutAntiAddiction() = 0;
    virtual void EnterGame() = 0;
    virtual void LeaveGame() = 0;
    virtual void SubmitPayment(int amount) = 0;
};
} // namespace hexleap
