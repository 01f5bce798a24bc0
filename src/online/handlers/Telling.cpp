#include "online/handlers/Telling.h"

#include "framework/Const.h"
#include "online/protocol/Operations.h"

namespace hexleap
{
bool ReportError(int result)
{
    if (IsErrorResult(result))
        UIPanelManager::Instance().ShowNotice(Const::GetErrorStr(result));
    return IsErrorResult(result);
}
} // namespace hexleap
