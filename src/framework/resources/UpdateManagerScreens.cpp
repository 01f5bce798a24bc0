/*
 * Connects the update step with the user interface by passing progress, version text and the
 * update offer to UIPanelManager and by starting the guide. The offer carries a callback that
 * leads back into OnClickUpdate.
 */
#include "framework/resources/UpdateManager.h"

#include "screens/UIPanelManager.h"
#include "screens/tutorial/GuideController.h"

#include <cmath>

namespace hexleap
{

namespace
{

// Shared by OfferUpdate and CloseOffer, which have to name the same panel.
constexpr const char* OfferPanel = "UIHotTips";

} // namespace

void UpdateManager::ResourceUpdate(float p, const std::string& /*title*/, const std::string& detail)
{
    // The fraction becomes a whole percentage: 0.256 is shown as 26.
    UIPanelManager::Instance().ShowLoading(true, detail, std::round(p * 100));
}

void UpdateManager::ShowVersion(const std::string& text)
{
    UIPanelManager::SetVer(text);
}

void UpdateManager::OfferUpdate(int64_t totalBytes)
{
    const Callback<> onUpdate = [this] { OnClickUpdate(); };
    UIPanelManager::Instance().Open(OfferPanel, {onUpdate, totalBytes});
}

void UpdateManager::CloseOffer()
{
    UIPanelManager::Instance().Remove(OfferPanel);
}

void UpdateManager::InitGuide()
{
    GuideController::Instance().Init();
}

void UpdateManager::HideLoading()
{
    UIPanelManager::Instance().ShowLoading(false);
}

} // namespace hexleap
