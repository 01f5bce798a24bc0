// The panel manager as the front of the notice overlay and the waiting mask. A scene may lack either.
#include "screens/UIPanelManager.h"

#include "engine/scene/World.h"
#include "framework/Log.h"
#include "screens/notices/UILoading.h"
#include "screens/notices/UINotice.h"

namespace hexleap
{

Ref<UINotice> UIPanelManager::Notice()
{
    if (!m_Notice_)
        m_Notice_ = World::FindFirst<UINotice>();
    return m_Notice_;
}

Ref<UINotice> UIPanelManager::ShownNotice()
{
    if (Notice())
        m_Notice_->Show();
    return m_Notice_;
}

void UIPanelManager::ShowNotice(const std::string& str)
{
    if (!str.empty() && ShownNotice())
        m_Notice_->ShowNotice(str);
}

void UIPanelManager::ShowJumpNotice(bool show, const std::string& str)
{
    Log::Info("跳跃文字提示:{0}", str);
    if (!ShownNotice())
        return;
    if (show)
        m_Notice_->ShowJumpNotice(str);
    else
        m_Notice_->Hide();
}

void UIPanelManager::ShowFlashNotice(const std::string& str, int outlineWidth, Color outlingColor)
{
    Log::Info("闪烁文字提示:{0}", str);
    if (ShownNotice())
        m_Notice_->ShowFlashNotice(str, outlineWidth, outlingColor);
}

void UIPanelManager::StopAllNotice()
{
    if (!Notice())
        return;
    m_Notice_->StopAllFlashNotice();
    m_Notice_->StopAllJumpNotice();
}

void UIPanelManager::ShowRewards(const Rewards& rewardList, Callback<> callback, bool isLvUp)
{
    if (!rewardList.empty() && ShownNotice())
        m_Notice_->ShowRewards(rewardList, std::move(callback), isLvUp);
}

void UIPanelManager::ShowLoading(bool show, const std::string& str, float p)
{
    if (!m_Loading_)
        m_Loading_ = World::FindFirst<UILoading>();
    if (m_Loading_)
        m_Loading_->ShowLoading(show, str, p);
}

} // namespace hexleap
