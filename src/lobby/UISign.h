#pragma once

#include "screens/UIPanel.h"

#include <array>

namespace hexleap
{

// The seven days of signing in, each with its reward: taken, due, or still to come.
class UISign : public UIPanel
{
public:
    static constexpr int Days = 7;

    void UpdateSignList();
    // Shows that day, from 1, as signed.
    void OnSign(int day);

private:
    enum class DayState
    {
        NotYet,
        Due,
        Signed
    };

    struct SignItem
    {
        Ref<Button> Btn_Receive;
        Ref<Node> Img_Received;
        Ref<Node> Img_BG; // the highlight of a day that is due
        Ref<Image> Img_RewardFrame;
        Ref<Image> Img_Icon;
        Ref<Text> Text_RewardName;
        Ref<Text> Text_Count;

        void ShowReward(int day) const;
        void ShowState(DayState state) const;
    };

    void Init() override;
    void DoOpen(const PanelArgs& args) override;

    Ref<Button> Btn_Close;
    std::array<SignItem, Days> m_SignList_;
};

} // namespace hexleap
