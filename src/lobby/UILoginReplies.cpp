// The exchange that follows every connection: the center accepts the login, the world sends the account, and the
// state of the player's table decides where the client goes.
#include "lobby/UILogin.h"

#include "engine/core/Service.h"
#include "framework/Log.h"
#include "lobby/LoginRoutes.h"
#include "match/GameManager.h"
#include "online/handlers/Telling.h"
#include "online/net/NetManager.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "screens/UIPanelManager.h"
#include "screens/tutorial/GuideController.h"

namespace hexleap
{
namespace
{

constexpr int TutorialComplete = 1; // newGuildStep
constexpr int AtTable = 1;          // the param of the answer to a state query

// Owns the handlers for the whole run.
struct ReplyListener : Tracked
{
    // Set by the first registration, so that opening another login screen does not add the
    // handlers again.
    bool isRegistered = false;
};

// Forgets the credentials and closes the connection before leaving for the login. The error is
// reported from the callback that StartLoginOut receives, which holds its own copy of the result
// code.
void RefuseLogin(int result)
{
    DataManager& data = DataManager::Instance();
    data.token = data.accReal = data.sign = "";
    NetManager::Instance().OnCloseSocket();
    // A login after a lost connection is refused in the lobby or in a match, so there may be much to leave.
    GameManager::Instance().StartLoginOut([result] { ReportError(result); });
}

GameRecord ToRecord(const GradeInfo& grade)
{
    return {.totalCount = grade.gamecount(), .winCount = grade.wincount()};
}

// Overwrites the plain values of the profile. Pieces and items are stored separately by
// StoreBelongings.
void StoreProfile(const msg_account_info& account, PlayerData& player)
{
    player.m_iPlayerID = account.playerid();
    player.m_iLevel = account.gamelevel();
    player.m_sNickName = account.nickname();
    player.m_iHeadID = account.headicon();
    player.m_iCoin = account.gold();
    player.m_iDiamond = account.diamond();
    player.m_iDragonCoin = account.dragon();
    player.m_iBagVolume = account.bagcellcapacity();
    player.m_iExp = account.playerexp();
    player.m_MatchGameRecord = ToRecord(account.grade().gradematch());
    player.m_RankGameRecord = ToRecord(account.grade().graderank());
}

// The pieces go in before their positions, because the loop below looks each one up by hero id to
// set its slot.
void StoreBelongings(const msg_account_info& account, PlayerData& player)
{
    player.UpdateCheesList(account.herolist());
    for (const PositionHero& slot : account.heropos())
    {
        // The index operator inserts an empty pointer for an unknown id. A hero that has a
        // position but no piece record therefore gets one here, marked as owned.
        std::shared_ptr<ChessData>& piece = player.m_ChessList[slot.heroid()];
        if (!piece)
            piece = std::make_shared<ChessData>(ChessData::Owned(slot.heroid()));
        piece->m_iSeqID = slot.pos();
    }
    for (const ItemInfo& item : account.bagitems())
    {
        const int id = static_cast<std::int32_t>(item.itemid());
        // Items are keyed by id, so if an id occurs twice in the reply, the later entry replaces
        // the earlier one and the counts are not added.
        player.m_ItemList[id] = std::make_shared<ItemData>(ItemData{id, item.count()});
    }
}

// Picks the screen for a player who is already at a table. A state below Matching causes no move.
// Matching and Loading have screens of their own, and other states rejoin the match, provided that
// the tutorial is complete or its game panel is open; otherwise the player goes to the lobby.
void RouteToTable(const packetw2c_game_op_rep& reply)
{
    const int state = reply.sceneinfo().curstate();
    Log::Info("玩家游戏中 状态:{0}", state);
    if (state < TableState::Matching)
        return;

    // The tutorial's script cannot be taken up in the middle.
    const bool canRejoin = GuideController::Instance().HasComplete || UIPanelManager::Instance().Get("UIGuide_Game");
    if (state == TableState::Matching)
        LoginRoutes::ToMatchingLobby();
    else if (state == TableState::Loading)
        LoginRoutes::ToMatchmaking(reply.sceneinfo());
    else if (canRejoin)
        LoginRoutes::Rejoin(reply);
    else
        LoginRoutes::ToLobby();
}

} // namespace

// The handlers are static and belong to the listener service, not to a screen, so they keep
// working after the login screen is destroyed.
void UILogin::_AddMsgListener()
{
    ReplyListener& listener = Service<ReplyListener>();
    // The exchange sets the flag and returns its old value, so the first call registers and later
    // ones stop here.
    if (std::exchange(listener.isRegistered, true))
        return;
    NetManager& net = NetManager::Instance();
    net.AddNetListener<packetcenter2c_player_connect_result>(listener, _OnMessage_PlayerConnectResult);
    net.AddNetListener<packetw2c_ask_login_result>(listener, _OnMessage_AskloginResult);
    net.AddNetListener<packetw2c_game_op_rep>(listener, _OnMessage_GameOpReq);
}

// A reply without result information counts as a failure. Only an accepted connection starts the
// heartbeat and asks for the account, whose answer goes to _OnMessage_AskloginResult.
void UILogin::_OnMessage_PlayerConnectResult(const packetcenter2c_player_connect_result& reply)
{
    const int result = reply.has_resultinfo() ? int{reply.resultinfo().result()} : int{ResultCode::Fail};
    Log::Info("e_mst_center2c_player_connect_result {0}", result);
    if (IsErrorResult(result))
    {
        RefuseLogin(result);
        return;
    }
    NetManager::Instance().StartHeartBeat();
    SendAskLogin();
}

void UILogin::_OnMessage_AskloginResult(const packetw2c_ask_login_result& reply)
{
    if (!reply.has_account_info())
    {
        Log::Warning("The login reply carries no account");
        RefuseLogin(ResultCode::Fail);
        return;
    }
    const msg_account_info& account = reply.account_info();
    GameManager::Instance().SynServerTime(account.servertime());
    // The reset has to precede both store steps, which fill the record anew for this account.
    LocalPlayer().Reset();
    StoreProfile(account, LocalPlayer());

    GuideController& guide = GuideController::Instance();
    // HasComplete is read just below and again in RouteToTable, so the flag must be set before the
    // state query is answered.
    guide.SetComplete(account.newguildstep() == TutorialComplete);
    if (guide.HasComplete)
        guide.SkipAllRows();

    DataManager::SynSignData();
    StoreBelongings(account, LocalPlayer());
    Log::Info("e_mst_w2c_asklogin_result");
    // Sent last, because its answer moves the player to another screen, and by then the profile,
    // pieces and items should be in place.
    SendGameOp(GameOp::QueryState);
}

// Answers to other operations pass through here as well: they too have their result reported and
// the loading indicator removed, but only a state query changes the screen. For that query, param
// 1 leads to RouteToTable and any other value to the lobby.
void UILogin::_OnMessage_GameOpReq(const packetw2c_game_op_rep& reply)
{
    Log::Info("packetw2c_game_op_rep opType:{0} result:{1} param:{2}", reply.optype(), reply.result(), reply.param());
    ReportError(reply.result());
    UIPanelManager::Instance().ShowLoading(false);

    if (reply.optype() != GameOp::QueryState)
        return;
    if (reply.param() == AtTable)
        RouteToTable(reply);
    else
        LoginRoutes::ToLobby();
}

} // namespace hexleap
