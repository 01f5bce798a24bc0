// The HUD's countdowns: the placement time, and the mover's round time followed by the think time in reserve.
#include "screens/match/UIGame.h"

#include "framework/Audio.h"
#include "match/GameManager.h"
#include "screens/match/TimerText.h"
#include "screens/tutorial/GuideController.h"

#include <algorithm>
#include <cmath>

namespace hexleap
{
namespace
{

constexpr int WarningSeconds = 10;
constexpr Seconds UntilRed{0.75};
constexpr Color WarningRed{1, 0, 0};

// The server's times may be any int, and the largest do not survive the way through a float.
int WholeSeconds(float time)
{
    // Lies below the largest int, 2147483647, so the cast cannot overflow. The fraction is cut
    // off: 9.7 gives 9, and a negative time gives 0.
    constexpr float Longest = 1e9f;
    return static_cast<int>(std::clamp(time, 0.0f, Longest));
}

void StopWarning()
{
    Audio::Instance().StopLoop(Const::AudioName::Normal::ui_warning);
}

} // namespace

// A running placement countdown is left alone, so repeated calls do not restart its current
// second. In other statuses everything stops first, and only stat_Gameing starts the round time
// again.
void UIGame::UpdateTimer()
{
    const GameStatus status = GameManager::Instance().m_GameStatus;
    if (status == GameStatus::stat_PutChess)
    {
        if (!m_PutChessTimer.IsRunning())
            m_PutChessTimer = StartRoutine(StartPutChessTimer());
        return;
    }
    StopAllTimer();
    if (status == GameStatus::stat_Gameing)
        m_RoundTimer = StartRoutine(StartRoundTimer());
}

void UIGame::StopAllTimer()
{
    // A stopped routine never reaches the StopWarning at the end of CountDown, so the loop has to
    // be silenced here.
    StopWarning();
    for (RoutineHandle* timer : {&m_ThinkTimer, &m_RoundTimer, &m_PutChessTimer})
        std::exchange(*timer, {}).Stop();
}

Routine UIGame::StartPutChessTimer()
{
    if (GuideController::Instance().HasComplete)
        co_await CountDown(Countdown::Placement);
}

Routine UIGame::StartRoundTimer()
{
    // With no round time left this returns without waiting, and the think time starts at once.
    co_await CountDown(Countdown::Round);
    m_ThinkTimer = StartRoutine(StartThinkTimer());
}

Routine UIGame::StartThinkTimer()
{
    return CountDown(Countdown::Think);
}

Routine UIGame::CountDown(Countdown countdown)
{
    while (TimeLeft(countdown))
    {
        co_await Seconds{1};
        // Fetched again after the wait, because the current player may have changed or gone during
        // that second.
        float* time = TimeLeft(countdown);
        if (!time)
            break;
        const int seconds = WholeSeconds(--*time);
        if (seconds == 0)
            *time = 0;
        ShowSecond(countdown, seconds);
    }
    StopWarning();
}

float* UIGame::TimeLeft(Countdown countdown)
{
    GameManager& game = GameManager::Instance();
    float* time = nullptr;
    if (countdown == Countdown::Placement)
        time = &game.m_fPutChessTimer;
    else if (game.m_CurPlayer)
        time = countdown == Countdown::Round ? &game.m_CurPlayer->m_fRoundTime : &game.m_CurPlayer->m_fThinkTime;
    return time && *time > 0 ? time : nullptr;
}

// Each second starts in white. From 10 down, the warning loop plays and the text turns red after
// 0.75 seconds, until the next second makes it white again, so it blinks.
void UIGame::ShowSecond(Countdown countdown, int seconds)
{
    const SidePanel& mover = SideOf(GameManager::Instance().m_iCurRoundIndex);
    const bool placing = countdown == Countdown::Placement;
    const Ref<Text> turnText = countdown == Countdown::Round ? mover.text_roundTime : mover.text_thinkTime;
    const Ref<Text> text = placing ? m_Panel_Middle_.text_putChessTimer : turnText;
    text->SetText(placing ? TimerText(seconds) : std::to_string(seconds));
    text->SetColor(Color::White());

    // The end of the round time is no alarm: the think time takes over.
    if (seconds > WarningSeconds || (seconds == 0 && countdown == Countdown::Round))
        return;
    Audio::Instance().Play(Const::AudioName::Normal::ui_warning, Audio::ChannelType::Loop);
    StartRoutine(StartChangeColor(text));
}

// The text is taken by value, so the reference lives in the routine across the wait, and it is
// checked again afterwards.
Routine UIGame::StartChangeColor(Ref<Text> text)
{
    co_await UntilRed;
    if (text)
        text->SetColor(WarningRed);
}

void UIGame::ShowPlacementTime() const
{
    // Rounds to the nearest second, where CountDown cuts off: 29.6 shows as 30 here.
    const int seconds = WholeSeconds(std::nearbyint(GameManager::Instance().m_fPutChessTimer));
    m_Panel_Middle_.text_putChessTimer->SetText(TimerText(seconds));
}

} // namespace hexleap
