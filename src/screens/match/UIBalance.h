#pragma once

#include "screens/UIPanel.h"

namespace hexleap
{

// The result screen. It books the match and its gold, counts up the experience, and leads back to the lobby.
// Opened with {bool win, int startLv, int startExp, int endLv, int endExp}.
class UIBalance : public UIPanel
{
private:
    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void DoClose() override;

    void BookResult(bool win);
    void ShowDefeat();
    void OfferReturnOnly();
    Routine ExitTimer();
    Routine StartExpTimer();
    Routine FillBar(float target);

    Ref<Button> m_Btn_Restart_;
    Ref<Button> m_Btn_Return_;
    Ref<Slider> m_Slider_;
    Ref<Text> m_Text_AddPlayCount_;
    Ref<Text> m_Text_AddWinCount_;
    Ref<Text> m_Text_AddExp_;
    Ref<Text> m_Text_Level_;
    Ref<Text> m_Text_Timer_;
    Ref<Text> m_RewardCount_;
    Ref<Image> m_Img_PlayCount_;
    Ref<Image> m_Img_WinCount_;
    Ref<Image> m_Img_Exp_;
    Ref<Image> m_Img_Level_;
    Ref<Node> m_Img_Success_;
    Ref<Node> m_Img_Fail_;
    Ref<Node> m_Img_SuccessLight_;
    RoutineHandle m_ExitTimer;
    RoutineHandle m_ExpTimer;
    int startLv = 0; // counted up by the bar
    int startExp = 0;
    int endLv = 0;
    int endExp = 0;
};

} // namespace hexleap
