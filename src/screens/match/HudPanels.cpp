#include "screens/match/HudPanels.h"

#include "framework/utility/Controls.h"

namespace hexleap
{

MiddlePanel MiddlePanel::FindIn(const Node& root)
{
    return {.text_leftScoe = root.Find<Text>("ScoreBar/Text_LeftScore"),
            .text_rightScoe = root.Find<Text>("ScoreBar/Text_RightScore"),
            .text_roundCount = root.Find<Text>("ScoreBar/Text_RoundCount"),
            .text_putChessTimer = root.Find<Text>("PutChessBar/Text_Timer"),
            .panel_putChess = root.Find<CanvasGroup>("PutChessBar")};
}

SidePanel SidePanel::FindIn(const Node& root)
{
    return {.img_round_head = root.Find<Image>("Head/Img_Round"),
            .img_round_timer = root.Find<Image>("Timer/Img_Round"),
            .img_headIcon = root.Find<Image>("Head/HeadIcon"),
            .img_gradesIcon = root.Find<Image>("Grades"),
            .img_gradesText = root.Find<Image>("Grades/Image"),
            .emoji_Base = root.Find("Head/Emoji"),
            .text_playerName = root.Find<Text>("Head/PlayerName"),
            .text_roundTime = root.Find<Text>("Timer/Text_RoundTimer"),
            .text_thinkTime = root.Find<Text>("Timer/Text_ThinkTimer"),
            .text_useItem = root.Find<CanvasGroup>("Text_Item")};
}

void SidePanel::ShowTurn(bool isMoving) const
{
    Utility::SetActive(img_round_head, isMoving);
    Utility::SetActive(img_round_timer, isMoving);
}

} // namespace hexleap
