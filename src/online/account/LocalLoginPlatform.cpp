/*
 * Plays a login platform on the local device: each call changes or reads m_user at once, and Later
 * delivers the answer afterwards. The failure handlers are not used.
 */
#include "online/account/LocalLoginPlatform.h"

#include "engine/core/Routine.h"
#include "engine/io/DeviceId.h"

namespace hexleap
{
void LocalLoginPlatform::GetCurrentUser(std::function<void(std::optional<std::string>)> done, OnFailure /*failed*/)
{
    // The user is copied now, so a logout before the answer arrives does not change it.
    Later([done = std::move(done), user = m_user] { done(user); });
}

void LocalLoginPlatform::LogIn(std::function<void(std::string)> done, OnFailure /*failed*/)
{
    m_user = "local-" + DeviceId();
    Later([done = std::move(done), user = *m_user] { done(user); });
}

void LocalLoginPlatform::LogOut(std::function<void()> done, OnFailure /*failed*/)
{
    m_user.reset();
    Later(std::move(done));
}

void LocalLoginPlatform::Later(std::function<void()> answer) const
{
    StartRoutine(*this, CallAfter(0, std::move(answer)));
}
} // namespace hexleap
