#pragma once

#include "online/player/Records.h"
#include "screens/UIPanel.h"

#include <vector>

namespace hexleap
{

// The overlay of short messages: toasts, rising and blinking texts, and the reward pop-up. It lies in the start scene.
class UINotice : public UIPanel
{
public:
    void ShowNotice(const std::string& str);
    void ShowJumpNotice(const std::string& str);
    void ShowFlashNotice(const std::string& str, int outlineWidth = 2, Color outlingColor = Color::Black());
    void StopAllJumpNotice();
    void StopAllFlashNotice();
    void ShowRewards(const Rewards& rewardList, Callback<> callback, bool isLvUp);
    // A text whose animation is over is kept for the next notice of its kind.
    void JumpObjCallback(Ref<Node> obj);
    void FlashObjCallback(Ref<Node> obj);

private:
    void Init() override;

    Ref<Node> ListRewards(const Rewards& rewardList);
    void FlyAway(Node& itemList, Vec3 to, Callback<> callback);

    Ref<Node> m_Text_Jump_;
    Ref<Node> m_Text_Flash_;
    Ref<Node> m_PanelNotice_;
    Ref<Node> m_PanelReward_;
    Ref<Node> m_PanelLvUp_;
    std::vector<Ref<Node>> m_BusyJumpObjs_;
    std::vector<Ref<Node>> m_FreeJumpObjs_;
    std::vector<Ref<Node>> m_BusyFlashObjs_;
    std::vector<Ref<Node>> m_FreeFlashObjs_;
    // Where reward icons fly, in the lobby and in a match. Markers, because the window may change its shape.
    Ref<Node> BagPos;
    Ref<Node> ItemPos;
};

} // namespace hexleap
