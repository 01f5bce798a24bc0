#pragma once

#include "engine/ui/Controls.h"
#include "framework/Prelude.h"

// The parts of the HUD's top bar.
namespace hexleap
{

// The scores, the round and the placement countdown.
struct MiddlePanel
{
    static MiddlePanel FindIn(const Node& root);

    Ref<Text> text_leftScoe;
    Ref<Text> text_rightScoe;
    Ref<Text> text_roundCount;
    Ref<Text> text_putChessTimer;
    Ref<CanvasGroup> panel_putChess;
};

// One player's corner.
struct SidePanel
{
    static SidePanel FindIn(const Node& root);
    void ShowTurn(bool isMoving) const;

    Ref<Image> img_round_head;
    Ref<Image> img_round_timer;
    Ref<Image> img_headIcon;
    Ref<Image> img_gradesIcon;
    Ref<Image> img_gradesText;
    Ref<Node> emoji_Base;
    Ref<Text> text_playerName;
    Ref<Text> text_roundTime;
    Ref<Text> text_thinkTime;
    Ref<CanvasGroup> text_useItem;
};

} // namespace hexleap
