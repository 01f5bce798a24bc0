/*
 * Feeds login and table replies written as text to a client that has already reached the lobby,
 * and checks what it stores, sends and shows. The log-in runs first against the fixture's servers,
 * and a probe built afterwards delivers the replies and collects the requests. Table replies share
 * one template, in which a test varies the state and adds turn, buff or cooldown records. That
 * state decides where the client goes: into the match, to the loading screen, back to the queue,
 * or nowhere. Results are read from shared singletons and from the open panels.
 */
#include "board/MissionManager.h"
#include "framework/resources/SceneKit.h"
#include "lobby/UIIndex.h"
#include "match/GameManager.h"
#include "online/net/NetManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "screens/UIPanelManager.h"
#include "screens/tutorial/GuideController.h"
#include "support/NetProbe.h"
#include "support/PlayThrough.h"

#include <gmock/gmock.h>

namespace hexleap
{
namespace
{

// Replies that the stand-in would not send, given to a client in the lobby.
class LoginReplies : public PlayThrough
{
protected:
    LoginReplies()
    {
        LogIn();
        // The probe sits in an optional because it must not exist until the log-in above is done;
        // a plain member would be built before the constructor's body runs.
        net.emplace();
    }

    // A table of the local player, in seat 0, and another.
    void ReceiveTable(int state, const std::string& more = {}, const std::string& self = {})
    {
        // The steps of the two seats, 5 and 4, add up to 9, from which the rejoin test expects
        // round 10. The text in self lands at the top level of the reply, the text in more inside
        // sceneInfo.
        const std::string text =
            "opType: 1 result: 1 param: 1 " + self + " sceneInfo { mapId: 2 tableId: 77 " + more +
            " curState: " + std::to_string(state) +
            " playerList { seatIndex: 0 totalStep: 5 playerId: " + std::to_string(LocalPlayer().m_iPlayerID) +
            " } playerList { seatIndex: 1 totalStep: 4 playerId: 9 } middleChess { x: 1 y: -1 } }";
        net->Receive<packetw2c_game_op_rep>(text.c_str());
    }

    static bool IsOpen(const char* panel) { return static_cast<bool>(UIPanelManager::Instance().Get(panel)); }

    std::optional<NetProbe> net;
};

TEST_F(LoginReplies, TheAccountIsStoredWhateverItLacks)
{
    // Piece 1030007 has a position but no heroList entry and is still expected in the list, as
    // kind 103.
    net->Receive<packetw2c_ask_login_result>(R"(account_info {
        playerId: 5 newGuildStep: 2 grade { gradeRank { gameCount: 8 winCount: 3 } }
        heroList { heroId: 1000001 curLevel: 4 }
        heroPos { heroId: 1000001 pos: 2 } heroPos { heroId: 1030007 pos: 3 }
        bagItems { itemId: 10001 count: 1 } bagItems { itemId: 4294977297 count: 6 } })");

    const PlayerData& player = LocalPlayer();
    EXPECT_EQ(player.m_MatchGameRecord.totalCount, 0);
    EXPECT_EQ(player.m_RankGameRecord.totalCount, 8);
    EXPECT_EQ(player.m_RankGameRecord.winCount, 3);
    ASSERT_EQ(player.m_ChessList.size(), 2U);
    EXPECT_EQ(player.m_ChessList.at(1000001)->m_iLevel, 4);
    EXPECT_EQ(player.m_ChessList.at(1000001)->m_iSeqID, 2);
    EXPECT_EQ(player.m_ChessList.at(1030007)->m_iCfgID, 103);
    ASSERT_EQ(player.m_ItemList.size(), 1U) << "2^32 + 10001 is item 10001";
    // Both bag entries land on key 10001, and the later count of 6 replaces the 1 instead of
    // adding up to 7.
    EXPECT_EQ(player.m_ItemList.at(10001)->m_iItemCount, 6);
    EXPECT_FALSE(GuideController::Instance().HasComplete);
    EXPECT_THAT(net->TakeSent(),
                testing::ElementsAre(testing::StartsWith("5093 opType: 13"), testing::StartsWith("5091 opType: 1")));
}

TEST_F(LoginReplies, AReplyWithoutItsRecordIsARefusal)
{
    const std::function<void()> replies[] = {[&] { net->Receive(packetcenter2c_player_connect_result()); },
                                             [&] { net->Receive(packetw2c_ask_login_result()); }};
    for (const auto& receive : replies)
    {
        // Drops what the log-in sent, so that the empty list below speaks of this reply alone.
        net->TakeSent();
        receive();
        EXPECT_THAT(net->TakeSent(), testing::IsEmpty());
        driver->Wait("UILogin");
        EXPECT_FALSE(IsOpen("UIIndex"));
        EXPECT_EQ(NetManager::Instance().GetState(), NetManager::State::Disconnect);
        // The refusal has disconnected the client, so the next reply needs a fresh log-in to start
        // from the same point.
        LogIn();
    }
}

TEST_F(LoginReplies, ARejoinTakesOverTheTableAndLeavesTheLobby)
{
    // As if the connection was lost in the player's own turn, which has passed since.
    GameManager& game = GameManager::Instance();
    game.m_iCurRoundIndex = 0;
    ReceiveTable(TableState::Playing, R"(curTurn: 1 remainTurnTime: 12
        gridBuffs { x: 3 y: 2 buffs { buffId: 1 camp: 2 } } gridBuffs { x: 3 y: 2 buffs { buffId: 2 camp: 1 } })",
                 "selfInfo { itemCDList { itemId: 10001 remainCD: 2 } }");

    EXPECT_EQ(game.m_GameStatus, GameStatus::stat_Gameing);
    EXPECT_EQ(game.m_iRoundCount, 10);
    EXPECT_EQ(game.m_GameInfo.TableID, 77);
    EXPECT_EQ(game.m_CurPlayer->m_iPlayerID, 9);
    EXPECT_EQ(game.m_CurPlayer->m_fRoundTime, 12);
    EXPECT_EQ(LocalPlayer().m_ItemCold.at(10001), 2);

    const MissionManager& mission = MissionManager::Instance();
    EXPECT_EQ(mission.m_iMapID, 2);
    ASSERT_EQ(mission.m_MiddleChessList.size(), 1U);
    // The protocol's x and y become the index's x and z. The middle number is the layer: 1 for
    // this piece, 0 for the tile with the buffs below.
    EXPECT_EQ(mission.m_MiddleChessList[0].m_Index, (Int3{1, 1, -1}));
    const std::vector<BuffData>& buffs = mission.m_BoardBuffList.at({3, 0, 2});
    // Two records name the same tile, and the second adds its buff to the first instead of
    // replacing it.
    ASSERT_EQ(buffs.size(), 2U);
    EXPECT_EQ(buffs[1].buffID, 2);
    EXPECT_THAT(buffs[1].paramList, testing::ElementsAre(1));

    EXPECT_FALSE(IsOpen("UIIndex"));
    EXPECT_FALSE(Driver::IsVisible("UITop"));
    driver->WaitUntil("the match scene", SceneKit::IsGameActive);
}

TEST_F(LoginReplies, ALoadingTableReplacesTheLobbyAndTheLoginScreen)
{
    ReceiveTable(TableState::Loading);
    EXPECT_TRUE(IsOpen("UIMatch"));
    EXPECT_FALSE(IsOpen("UIIndex"));
    EXPECT_FALSE(IsOpen("UILogin"));
    EXPECT_TRUE(IsOpen("UITop"));
    EXPECT_FALSE(Driver::IsVisible("UITop"));

    // The new login screen must not add the handlers a second time.
    LogOut();
    // Without this the count would take in the constructor's log-in too. A handler added twice
    // would show up as two login requests.
    servers.ForgetRequests();
    LogIn();
    EXPECT_EQ(servers.Requests<packetc2w_ask_login>().size(), 1U);
}

TEST_F(LoginReplies, APlayerWhoIsBackInTheQueueLeavesTheMatchThatWasLoading)
{
    ReceiveTable(TableState::Loading);
    driver->Step(0.5);
    // The loading has run for half a second by now, so the match screen has to be taken down, not
    // merely kept from opening.
    ReceiveTable(TableState::Matching);
    driver->Wait("UIIndex/Panel_Title/Btn_Stop");
    EXPECT_FALSE(IsOpen("UIMatch"));
    EXPECT_TRUE(Driver::IsVisible("UITop"));
}

TEST_F(LoginReplies, SomeTablesAreNotRejoined)
{
    // Kept to compare identity: a lobby that was closed and opened again would be another object,
    // even under the same panel name.
    const Ref<UIIndex> lobby = UIPanelManager::Instance().Get<UIIndex>();
    ReceiveTable(0);
    EXPECT_EQ(UIPanelManager::Instance().Get<UIIndex>(), lobby);

    // A tutorial match, without its script.
    GuideController::Instance().SetComplete(false);
    // The same state takes a player past the tutorial into the match; with the tutorial unfinished
    // the game status has to stay at none.
    ReceiveTable(TableState::Playing);
    EXPECT_EQ(GameManager::Instance().m_GameStatus, GameStatus::stat_None);
    EXPECT_TRUE(IsOpen("UIIndex"));
}

} // namespace
} // namespace hexleap
