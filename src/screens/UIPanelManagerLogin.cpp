#include "screens/UIPanelManager.h"

#include "engine/scene/World.h"
#include "lobby/UILogin.h"

namespace hexleap
{

void UIPanelManager::SetVer(const std::string& str)
{
    // Searched for, because the version arrives while the login screen is still opening.
    if (const auto login = World::FindFirst<UILogin>())
        login->SetVer(str);
}

} // namespace hexleap
