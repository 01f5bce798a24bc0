#pragma once

#include "board/ParticleType.h"
#include "framework/kinds/AttrType.h"
#include "framework/kinds/EventType.h"
#include "framework/kinds/GameStatus.h"
#include "screens/UIPanel.h"
#include "screens/match/HudPanels.h"

#include <vector>

namespace hexleap
{

struct PlayerData;

// The HUD of a match: players, scores, countdowns, banners and emojis. The local player is always on the left. It only
// displays: when a countdown runs out, the server says what follows.
class UIGame : public UIPanel
{
public:
    void OnStartPutChess();
    void OnGameStart();
    void OnPlayerSurrender(int seatIndex);

    void InitEmojiBtn();
    void OnPlayEmoji(int seatID, int EmojiID);

    // Starts and stops the countdowns for the current status.
    void UpdateTimer();
    void StopAllTimer();

private:
    enum class Countdown
    {
        Placement,
        Round,
        Think,
    };

    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void DoClose() override;
    void DoUpdate() override;

    void _AddEventListener();
    void _RemoveEventListener();
    void _AddClickEvent();
    void _OnReconnected() { DoOpen({}); }
    void _OnGameStatusChange(GameStatus oldStat, GameStatus newStat, int param);
    void _OnGameExit();
    void _OnWaitBalance();
    void _OnPlayerAttrChange(int playerID, AttrType type);
    void ShowAttribute(const PlayerData& player, AttrType type) const;
    int ShowRoundCount() const;
    void ShowTurn(bool isMine) const;
    const SidePanel& SideOf(int seatIndex) const;

    // UIGameBanners.cpp
    void _OnGameUIEvent(EventType eventType, int param1, int param2);
    void OnItemUsed(int seatIndex, int itemID);
    void OnRoundChange();
    void AnnounceMyTurn(int round);
    void AnnounceOpponentsTurn();
    void AnnounceOpponentsTurnLate();
    // `completed` runs when the banner has played, or at once when there is no such banner.
    void ShowBanner(ParticleType type, Callback<> completed = {});
    void ShowTurnBanner(ParticleType type, Callback<> completed = {});
    // For a step of the result timeline, which may outlive the HUD.
    Callback<> WhileAlive(Callback<> step);

    // UIGameEmoji.cpp
    void OnEmojiToggled(bool on);
    void ShowEmojiList(bool show) const;

    // UIGameCountdowns.cpp
    Routine StartPutChessTimer();
    Routine StartRoundTimer();
    Routine StartThinkTimer();
    static Routine StartChangeColor(Ref<Text> text);
    Routine CountDown(Countdown countdown);
    void ShowSecond(Countdown countdown, int seconds);
    // The stored time that is being counted; null when none is left.
    static float* TimeLeft(Countdown countdown);
    void ShowPlacementTime() const;

    Ref<Button> Btn_Setting;
    Ref<Button> Btn_Help;
    MiddlePanel m_Panel_Middle_;
    SidePanel m_Panel_Left_;
    SidePanel m_Panel_Right_;
    Ref<Node> m_Mask_;
    Ref<Node> m_EmojiList_;
    Ref<Node> m_EmojiButtonPrefab_;
    Ref<Toggle> m_Btn_Emoji_;
    std::vector<Ref<Node>> m_EmojiObjs;
    RoutineHandle m_ThinkTimer;
    RoutineHandle m_RoundTimer;
    RoutineHandle m_PutChessTimer;
};

} // namespace hexleap
