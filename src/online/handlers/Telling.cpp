/*
 * Lets message handlers find an open screen by its short class name and show notices through the
 * panel manager, with errors turned into text on the way.
 */
#include "online/handlers/Telling.h"

#include "framework/Const.h"
#include "online/protocol/Operations.h"
#include "screens/UIPanelManager.h"

namespace hexleap
{
Ref<Component> FindScreen(const std::type_info& screenClass)
{
    return UIPanelManager::Instance().Get(ShortTypeName(screenClass));
}

void JumpNotice(const std::string& text)
{
    UIPanelManager::Instance().ShowJumpNotice(true, text);
}

bool ReportError(int result)
{
    if (IsErrorResult(result))
        UIPanelManager::Instance().ShowNotice(Const::GetErrorStr(result));
    return IsErrorResult(result);
}
} // namespace hexleap
