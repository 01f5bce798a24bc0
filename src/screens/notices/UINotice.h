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
    void ShowFlashNotice(const std::string& str, int outlineWidth, Color outlingColor);
    void StopAllJumpNotice();
    void StopAllFlashNotice();
    void ShowRewards(const Rewards& rewardList, Callback<> callback, bool isLvUp);

private:
    // Copies of one text, which are reused and never destroyed.
    struct TextPool
    {
        // A shown copy with that text. It comes back by itself when its animation ends.
        Ref<Node> Take(const std::string& str);
        void GiveBack(Ref<Node> obj);

        Ref<Node> model;
        std::vector<Ref<Node>> busy;
        std::vector<Ref<Node>> free;
    };

    void Init() override;

    Ref<Node> ListRewards(const Rewards& rewardList);
    void FlyAway(Node& itemList, Vec3 to, Callback<> callback);

    TextPool m_jumpTexts;
    TextPool m_flashTexts;
    Ref<Node> m_PanelNotice_;
    Ref<Node> m_PanelReward_;
    Ref<Node> m_PanelLvUp_;
    // Where reward icons fly, in the lobby and in a match. Markers, because the window may change its shape.
    Ref<Node> BagPos;
    Ref<Node> ItemPos;
};

} // namespace hexleap
