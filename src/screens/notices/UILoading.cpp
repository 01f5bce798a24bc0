/*
 * Finds the mask and its two texts once, hides the mask, and afterwards rewrites both texts
 * whenever the mask is shown or hidden.
 */
#include "screens/notices/UILoading.h"

#include "framework/Log.h"

namespace hexleap
{

void UILoading::Init()
{
    m_PanelType = UIPanelType::Top;
    m_Mask_ = Find("Mask");
    m_Text_ = Find<Text>("Mask/Text");
    m_Text_Progress_ = Find<Text>("Mask/Text_Progress");
    m_Mask_->SetActive(false);
}

void UILoading::ShowLoading(bool show, const std::string& str, float p) const
{
    Log::Info("等待提示:{0}", str);
    m_Mask_->SetActive(show);
    m_Text_->SetText(str);
    // `p` is a percentage already, 35 and not 0.35; 0 leaves the line blank.
    m_Text_Progress_->SetText(p == 0 ? "" : Format("进度:{0}%", p));
}

} // namespace hexleap
