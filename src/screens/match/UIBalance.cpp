/*
 * Shows how a match ended, adds it to the local player's record and coins, and runs two routines
 * side by side: a countdown that leaves for the lobby by itself and a bar that climbs to the final
 * level and experience. DoOpen reads the result from its arguments and starts both, DoClose stops
 * them. startLv doubles as the level the bar is showing, so it changes while the bar runs. The
 * tutorial's step is moved on here too, on opening after the winning move and on closing at the
 * result step.
 */
#include "screens/match/UIBalance.h"

#include "framework/Audio.h"
#include "framework/Log.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/Currency.h"
#include "framework/kinds/GameKey.h"
#include "framework/utility/Controls.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "online/player/Saturate.h"
#include "screens/tutorial/GuideController.h"

#include <algorithm>

namespace hexleap
{
namespace
{

constexpr int FirstExitCount = 9;
constexpr float BarStep = 0.1f;
constexpr Seconds BarStepTime{0.01};
constexpr Seconds LevelUpPause{0.1};

void LeaveMatch(int lobbyParam)
{
    // Both buttons and the countdown leave through this status change; only the parameter differs.
    GameManager::Instance().OnGameStatusChange(GameStatus::stat_None, lobbyParam);
}

int ExpReward(bool win)
{
    // The value is only displayed: BookResult prints it but adds no experience to the player. A
    // missing row counts as 0.
    const int key = win ? GameKey::WinExp : GameKey::LoseExp;
    const M_GameKVCFG* row = ExcelDataManager::ExcelM_GameKVCFGs().GetById(key);
    if (!row)
        Log::Warning("M_GameKVCFG has no key {0}", key);
    return row ? row->Value : 0;
}

float ShareOf(const M_LevelCFG& level, int exp)
{
    // The casts keep this from being an integer division: 150 of 200 gives 0.75, and 250 of 200 is
    // capped at 1. ToNextLevelExp must be above zero, which StartExpTimer checks first.
    return std::min(static_cast<float>(exp) / static_cast<float>(level.ToNextLevelExp), 1.0f);
}

} // namespace

void UIBalance::Init()
{
    m_PanelType = UIPanelType::Pop;
    m_Btn_Restart_ = Find<Button>("Img_BG/Btn_Restart");
    m_Btn_Return_ = Find<Button>("Img_BG/Btn_Return");
    m_Slider_ = Find<Slider>("Img_BG/Slider");
    m_Text_AddPlayCount_ = Find<Text>("Img_BG/Img_Field0/Text");
    m_Text_AddWinCount_ = Find<Text>("Img_BG/Img_Field1/Text");
    m_Text_AddExp_ = Find<Text>("Img_BG/Img_Field2/Text");
    m_Text_Level_ = Find<Text>("Img_BG/Slider/Image/Text");
    m_Text_Timer_ = Find<Text>("Img_BG/Btn_Return/Text_Timer");
    m_RewardCount_ = Find<Text>("Img_BG/Item/Text_Count");
    m_Img_PlayCount_ = Find<Image>("Img_BG/Img_Field0");
    m_Img_WinCount_ = Find<Image>("Img_BG/Img_Field1");
    m_Img_Exp_ = Find<Image>("Img_BG/Img_Field2");
    m_Img_Level_ = Find<Image>("Img_BG/Slider/Image");
    m_Img_Success_ = Find("Img_BG/Img_Success");
    m_Img_Fail_ = Find("Img_BG/Img_Fail");
    m_Img_SuccessLight_ = Find("Img_Success");
}

void UIBalance::DoOpen(const PanelArgs& args)
{
    OnClick(m_Btn_Restart_, [] { LeaveMatch(GameManager::ToLobbyAndMatchAgain); });
    OnClick(m_Btn_Return_, [] { LeaveMatch(GameManager::ToLobby); });
    // The buttons are wired by now, so the screen can be left even without a result. The countdown
    // does not start in that case.
    if (!args.At<bool>(0))
        return Log::Warning("UIBalance was opened without a result");

    const bool win = *args.At<bool>(0);
    startLv = args.At<int>(1).value();
    startExp = args.At<int>(2).value();
    endLv = args.At<int>(3).value();
    endExp = args.At<int>(4).value();
    m_Text_Level_->SetText(std::to_string(startLv));
    if (!win)
        ShowDefeat();
    Audio::Instance().Play(win ? Const::AudioName::Normal::ui_win : Const::AudioName::Normal::ui_fail);
    BookResult(win);

    m_ExitTimer = StartRoutine(ExitTimer());
    if (GuideController& guide = GuideController::Instance(); guide.CurStep == GuideController::WinningMoveStep)
    {
        guide.SynStep();
        OfferReturnOnly();
    }
    m_ExpTimer = StartRoutine(StartExpTimer());
}

void UIBalance::DoClose()
{
    if (GuideController& guide = GuideController::Instance(); guide.CurStep == GuideController::ResultStep)
        guide.SynStep();
    m_ExpTimer.Stop();
    m_ExitTimer.Stop();
}

void UIBalance::BookResult(bool win)
{
    GameRecord& record = LocalPlayer().m_MatchGameRecord;
    const int wins = win ? 1 : 0;
    // The texts are written before the totals grow, so they show the old total and the gain: 12
    // played and 7 won read 12+1 and 7+1 after a victory, 12+1 and 7+0 after a defeat.
    m_Text_AddPlayCount_->SetText(Format("{0}+1", record.totalCount));
    m_Text_AddWinCount_->SetText(Format("{0}+{1}", record.winCount, wins));
    m_Text_AddExp_->SetText(Format("{0}+{1}", startExp, ExpReward(win)));
    AddSaturating(record.totalCount, 1);
    AddSaturating(record.winCount, wins);

    const int gold = win ? Const::Get().WinGold : Const::Get().LoseGold;
    m_RewardCount_->SetText(std::to_string(gold));
    LocalPlayer().AddItem(Currency::Coin, gold);
}

void UIBalance::ShowDefeat()
{
    // Only a defeat changes the look; a victory keeps what the layout already shows.
    for (const Ref<Image>& field : {m_Img_PlayCount_, m_Img_WinCount_, m_Img_Exp_})
        Utility::SetSprite(field, "Images/Common/Img_Field18");
    Utility::SetSprite(m_Img_Level_, "Images/Common/Img_Balance_05");
    m_Img_SuccessLight_->SetActive(false);
    m_Img_Success_->SetActive(false);
    m_Img_Fail_->SetActive(true);
}

void UIBalance::OfferReturnOnly()
{
    Utility::SetActive(m_Btn_Restart_, false);
    Node& button = m_Btn_Return_->GetNode();
    button.SetPosition({0, button.Position().y, button.Position().z});
}

Routine UIBalance::ExitTimer()
{
    // Each number appears when its second has passed: (9) after one second, (0) after ten, and the
    // match is left right after (0).
    for (int count = FirstExitCount; count >= 0; --count)
    {
        co_await Seconds{1};
        m_Text_Timer_->SetText(Format("({0})", count));
    }
    LeaveMatch(GameManager::ToLobby);
}

Routine UIBalance::StartExpTimer()
{
    // The first level starts from startExp, each later one from 0. From level 3 with 50 to level 5
    // with 20, the bar fills up on 3 and on 4, then stops at the share of 20 on 5. Reaching
    // MaxLevel ends the loop and leaves the bar full.
    for (int exp = startExp; startLv != Const::Get().MaxLevel; exp = 0)
    {
        const M_LevelCFG* level = ExcelDataManager::ExcelM_LevelCFGs().GetById(startLv);
        // Stops here because ShareOf would divide by zero.
        if (!level || level->ToNextLevelExp <= 0)
        {
            Log::Warning("M_LevelCFG has no experience for level {0}", startLv);
            co_return;
        }
        m_Slider_->SetValue(ShareOf(*level, exp));
        if (startLv == endLv && exp == endExp)
            co_return;
        co_await FillBar(startLv < endLv ? 1 : ShareOf(*level, endExp));
        if (startLv >= endLv)
            co_return;

        co_await LevelUpPause;
        m_Text_Level_->SetText(std::to_string(++startLv));
        m_Slider_->SetValue(0);
    }
    m_Slider_->SetValue(1);
}

Routine UIBalance::FillBar(float target)
{
    do
    {
        // The last step is cut to land on the target: from 0 to 0.25 the bar shows 0.1, 0.2, 0.25.
        co_await BarStepTime;
        m_Slider_->SetValue(std::min(m_Slider_->Value() + BarStep, target));
    } while (m_Slider_->Value() < target);
}

} // namespace hexleap
