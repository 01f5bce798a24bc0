// What the HUD announces: turns, items and a surrender.
#include "screens/match/UIGame.h"

#include "board/Grid3D.h"
#include "board/MissionManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Prefab.h"
#include "framework/Audio.h"
#include "framework/Log.h"
#include "framework/Messenger.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/resources/ResourceManager.h"
#include "match/AnimationManager.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "screens/UIPanelManager.h"
#include "screens/match/UIGameSetting.h"
#include "screens/tutorial/UIGuide_Game.h"

namespace hexleap
{
namespace
{

// From this round on, a piece that lingers on its own side's scoring tiles is punished.
constexpr int PunishmentRound = 10;
constexpr int PunishmentTextRow = 17;
constexpr int PunishmentOutline = 3;

// Keeps the distance from the first item: 10000 gives GameUseItem_10000, and 10003 gives the value
// three places after it. The item banners must therefore stand in the enum in the order of the
// item ids, without gaps.
ParticleType BannerOfItem(int itemID)
{
    constexpr int FirstItem = 10000;
    constexpr int FirstBanner = static_cast<int>(ParticleType::GameUseItem_10000);
    // A lower id would name one of the other effects.
    return itemID < FirstItem ? ParticleType::None : static_cast<ParticleType>(itemID - FirstItem + FirstBanner);
}

// Null when the type has no path or its prefab does not load. ShowBanner treats that as a banner
// that has already ended.
Ref<Node> MakeBanner(ParticleType type, Node& parent)
{
    const std::string path = Const::GetParticlePath(static_cast<int>(type));
    const auto asset = path.empty() ? nullptr : ResourceManager::Instance().LoadResourcesSync<Prefab>(path);
    return asset ? asset->Instantiate(&parent) : nullptr;
}

// Stays silent in round 9 and before, without a grid, or when HasCellInScore finds nothing for the
// local team. A missing text row also shows nothing.
void WarnOfPunishment(int round)
{
    const Ref<Grid3D> grid = MissionManager::Instance().m_Grid;
    if (round < PunishmentRound || !grid || !grid->HasCellInScore(LocalPlayer().m_iTeamID))
        return;
    if (const M_LanguageCFG* text = ExcelDataManager::ExcelM_LanguageCFGs().GetById(PunishmentTextRow))
        UIPanelManager::Instance().ShowFlashNotice(text->Content, PunishmentOutline, Color::Black());
}

} // namespace

void UIGame::ShowBanner(ParticleType type, Callback<> completed)
{
    const Ref<Node> banner = MakeBanner(type, GetNode());
    // Holds the banner and the caller's step by value, because the animator may call it long after
    // this function has returned. The banner goes first, then the step runs.
    const auto finish = [banner, completed = std::move(completed)] {
        if (banner)
            banner->Destroy();
        if (completed)
            completed();
    };
    // The match waits for some of the banners, so one that cannot play must not hold it up.
    if (const Ref<Animator> animator = banner ? banner->GetComponent<Animator>() : nullptr;
        animator && animator->IsPlaying())
        animator->onComplete.Set(*this, finish);
    else
        finish();
}

void UIGame::ShowTurnBanner(ParticleType type, Callback<> completed)
{
    Audio::Instance().Play(Const::AudioName::Normal::ui_roundSwitch);
    ShowBanner(type, std::move(completed));
}

// The queued steps capture `this`, so one that ran after the panel had gone would use a dead
// object. The wrapper asks the life token at the moment of the call and drops the step if the
// panel is no longer there.
Callback<> UIGame::WhileAlive(Callback<> step)
{
    return [life = GetLife(), step = std::move(step)] {
        if (life.IsAlive())
            step();
    };
}

// For an item the parameters are the user's seat and the item id; a round change uses neither.
void UIGame::_OnGameUIEvent(EventType eventType, int param1, int param2)
{
    if (eventType == EventType::TypeEvent_UseItem)
        OnItemUsed(param1, param2);
    else if (eventType == EventType::TypeEvent_RoundChange)
        OnRoundChange();
}

void UIGame::OnItemUsed(int seatIndex, int itemID)
{
    if (const M_ItemCFG* item = ExcelDataManager::ExcelM_ItemCFGs().GetById(itemID))
    {
        const Ref<CanvasGroup> line = SideOf(seatIndex).text_useItem;
        line->GetComponent<Text>()->SetText(item->ItemName);
        line->SetAlpha(1);
    }
    // The line of text changes at once, while the banner waits its turn in the result timeline.
    AnimationManager::Instance().AppendBeginAni(WhileAlive([this, itemID] { ShowBanner(BannerOfItem(itemID)); }));
}

void UIGame::OnRoundChange()
{
    // Read now and captured by value, so the queued banner announces this change even if the match
    // has moved on when it plays.
    const int round = ShowRoundCount();
    const bool isMine = GameManager::Instance().IsMyTurn();
    const Ref<UIGuide_Game> guide = UIPanelManager::Instance().Get<UIGuide_Game>();
    if (!isMine && guide && guide->IsOnPage(UIGuide_Game::FirstMovePage))
    {
        // The guide has a single callback here, so the one already set is moved into the new one
        // and runs first; plain assignment would lose it. The turn display waits for this callback
        // too.
        guide->EmptyMoveCallBackBefore = [earlier = std::move(guide->EmptyMoveCallBackBefore),
                                          announce = WhileAlive([this] { AnnounceOpponentsTurnLate(); })] {
            if (earlier)
                earlier();
            announce();
        };
        return;
    }

    ShowTurn(isMine);
    AnimationManager::Instance().AppendEndCallback(
        WhileAlive([this, isMine, round] { isMine ? AnnounceMyTurn(round) : AnnounceOpponentsTurn(); }));
    UpdateTimer();
}

void UIGame::AnnounceMyTurn(int round)
{
    // The completion captures only the round and not the panel. It runs at once if the banner
    // cannot play, so OnAnimationEnd is broadcast either way.
    ShowTurnBanner(ParticleType::StateMyRound, [round] {
        Messenger::Broadcast(EventName::OnAnimationEnd);
        WarnOfPunishment(round);
    });
}

void UIGame::AnnounceOpponentsTurn()
{
    // Checked when the banner is due, not when it was queued, since the match may have ended in
    // between. This relies on the order of GameStatus: from stat_WaitBalance on, there is neither
    // a banner nor a broadcast.
    if (GameManager::Instance().m_GameStatus < GameStatus::stat_WaitBalance)
        ShowTurnBanner(ParticleType::StateOppRound, [] { Messenger::Broadcast(EventName::OnAnimationEnd); });
}

// Runs from the guide's callback. Unlike AnnounceOpponentsTurn, it gives the banner no completion,
// so no OnAnimationEnd follows.
void UIGame::AnnounceOpponentsTurnLate()
{
    ShowTurn(false);
    AnimationManager::Instance().AppendCompleteCallback(
        WhileAlive([this] { ShowTurnBanner(ParticleType::StateOppRound); }));
}

void UIGame::OnPlayerSurrender(int seatIndex)
{
    UIPanelManager::Instance().Remove<UIGameSetting>();
    GameManager& game = GameManager::Instance();
    game.OnGameStatusChange(GameStatus::stat_WaitBalance);
    // The result screen waits for the banner.
    game.BeginPresentation();
    Log::Info("m_isAnimation:{0}", game.m_isAnimation);
    m_Mask_->SetActive(true);

    const bool isMine = seatIndex == LocalPlayer().m_iSeatIndex;
    // The capture refers to the singleton itself, not to the local name, so it still holds after
    // this function returns.
    ShowBanner(isMine ? ParticleType::StateMeSurrender : ParticleType::StateOppSurrender, [&game] {
        game.EndPresentation();
        Log::Info("m_isAnimation:{0}", game.m_isAnimation);
    });
}

} // namespace hexleap
