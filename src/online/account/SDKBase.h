#pragma once

#include "framework/Prelude.h"

#include <functional>
#include <utility>

namespace hexleap
{
// The login, play limits and payments of one distribution channel.
class SDKBase : public Tracked
{
public:
    using Action = std::function<void()>;

    virtual void DoInit() = 0;
    virtual void CheckLogin() = 0;
    virtual void LoginOut() = 0;
    // The callback runs once the player is allowed to play.
    virtual void DoAntiAddictionInit(Action callback) = 0;
    virtual void DoEnterGame() = 0;
    virtual void DoLeaveGame() = 0;
    virtual void DoPay(int amount) = 0;

    void Init() { DoInit(); }
    void AntiAddictionInit(Action callback) { DoAntiAddictionInit(std::move(callback)); }
    void OnEnterGame() { DoEnterGame(); }
    void OnLeaveGame() { DoLeaveGame(); }
    void OnPay(int amount) { DoPay(amount); }
    void DoCheckLogin() { CheckLogin(); }
    void DoLoginOut() { LoginOut(); }
};
} // namespace hexleap
