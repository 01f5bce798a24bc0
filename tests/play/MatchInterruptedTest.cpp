// Matches that are interrupted: by the network, by the end of the client, and by the server.
#include "board/BoardCell.h"
#include "board/Grid3D.h"
#include "match/GameController.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "support/MatchPlay.h"

namespace hexleap
{
namespace
{

constexpr int Fog = 10000;
constexpr int Freeze = 10006;

class Interrupted : public MatchPlay
{
protected:
    // `meanwhile` happens on the server, and the client hears nothing of it.
    void LoseConnection(const std::function<void()>& meanwhile = [] {})
    {
        const int logins = log.Count("玩家游戏中");
        servers.Cut();
        meanwhile();
        servers.Pump();
        driver->WaitUntil("the rejoin", [&] { return log.Count("玩家游戏中") > logins; });
        Settle();
        EXPECT_EQ(Driver::IsVisible("UIBattle"), Table().IsTurnOf(servers.Seat()));
    }

    void RestartIntoMatch()
    {
        Start();
        SubmitLogin();
        Settle();
        EXPECT_EQ(Driver::IsVisible("UIBattle"), Table().IsTurnOf(servers.Seat()));
    }
};

TEST_F(Interrupted, AConnectionLostInThePlacement)
{
    EnterPlacement();
    LoseConnection([&] { Table().Swap(1, {{2, 1}, {2, 2}}); });

    // The swap goes out on a connection that is dead, and is never answered.
    LoseConnection([&] { BoardDriver::Drag(*driver, -2, -1, -2, -2); });
    BoardDriver::Drag(*driver, -2, -1, -2, -2);
    Settle();
    EXPECT_TRUE(ChessAt({-2, -2}));
    EXPECT_EQ(GameManager::Instance().m_iRoundCount, 0);

    const auto effectsOnAStartTile = [] { return BoardController::m_Grid()->GetTile({-2, 0, -1})->m_ParticleList; };
    const auto placementLook = effectsOnAStartTile();
    LoseConnection([&] { servers.Pump(20); });
    EXPECT_NE(effectsOnAStartTile(), placementLook);
    Move(servers.Suggestion(0));
}

TEST_F(Interrupted, AConnectionLostOnEitherTurn)
{
    EnterTurns();
    ChooseItem(Fog);
    Tap({0, 0});
    Settle();
    Tap({-1, -2});
    LoseConnection();
    EXPECT_TRUE(BoardDriver::Look().marks.empty());

    // The turn runs out while the player is away.
    LoseConnection([&] { servers.Pump(120); });
    EXPECT_EQ(LocalPlayer().m_ItemCold.at(Fog), Table().GetSeat(0).coolDowns.at(Fog));

    LoseConnection([&] {
        Table().UseItem(1, {Freeze, PieceOf(0, 1).unionId});
        Table().Move(1, servers.Suggestion(1));
    });
    ChooseItem(Freeze);
    Tap(PieceOf(1, 1).at);
    Settle();

    // The item of a turn stays used, until a whole round has gone by.
    LoseConnection();
    EXPECT_TRUE(LocalPlayer().m_hasUseItem);
    LoseConnection([&] {
        Table().Move(0, {});
        Table().Move(1, {});
    });
    EXPECT_FALSE(LocalPlayer().m_hasUseItem);
    Move(servers.Suggestion(0));
}

TEST_F(Interrupted, AConnectionLostWhileResultsPlayAndWait)
{
    EnterTurns();
    RequestMove(servers.Suggestion(0));
    AwaitPlayback();
    Table().UseItem(1, {Fog, 0, Hex{0, 0}});
    Table().Move(1, servers.Suggestion(1));
    servers.Pump();
    WaitForReplies();
    LoseConnection();

    // Nothing of what was dropped plays later.
    driver->Step(8);
    ExpectInSync();
    Move(servers.Suggestion(0));
}

TEST_F(Interrupted, AMatchThatEndsMeanwhileLeadsToTheLobby)
{
    EnterTurns();
    RequestMove(servers.Suggestion(0));
    AwaitPlayback();
    servers.Cut();
    Table().Surrender(1);
    WaitForLobby();
    EXPECT_FALSE(Driver::IsVisible("UIGame"));
    EnterTurns();
    Move(servers.Suggestion(0));
}

TEST_F(Interrupted, ARestartedClientRejoins)
{
    servers.options.match.seat = 1;
    EnterPlacement();
    RestartIntoMatch();
    BoardDriver::Drag(*driver, 2, 1, 2, 2);
    Settle();
    EXPECT_TRUE(ChessAt({2, 2}));
    EndPlacement();

    Table().UseItem(0, {Fog, 0, Hex{0, 0}});
    RestartIntoMatch();
    OpponentMoves(servers.Suggestion(0));

    // Whether a vortex is offered depends on the board, which comes after the scene.
    RestartIntoMatch();
    ChooseItem(10005);
    EXPECT_FALSE(BoardDriver::Look().marks.empty());
    driver->Click(CancelButton);
    Move(servers.Suggestion(1));
}

TEST_F(Interrupted, AMoveMadeWhileARejoinedBoardLoadsIsNotLost)
{
    servers.options.match.seat = 1;
    EnterTurns();
    Start();
    servers.ForgetRequests();
    SubmitLogin();
    driver->WaitUntil("the question for the table", [&] { return !servers.Requests<packetc2w_game_op_req>().empty(); });
    OpponentMoves(servers.Suggestion(0));
    Move(servers.Suggestion(1));
}

TEST_F(Interrupted, ALogOutWhileARejoinedBoardLoadsLeavesOnlyTheLogin)
{
    EnterTurns();
    Start();
    for (const char* stage : {"玩家游戏中", "初始化关卡"})
    {
        const int before = log.Count(stage);
        SubmitLogin();
        driver->WaitUntil(stage, [&] { return log.Count(stage) > before; });
        LogOut();
        driver->Step(2);
        ASSERT_FALSE(Driver::IsVisible("UIGame")) << stage;
        ASSERT_FALSE(BoardController::m_Grid()) << stage;
    }
    SubmitLogin();
    Settle();
}

TEST_F(Interrupted, AKickInMidAnimationAndThenANewMatch)
{
    EnterTurns();
    RequestMove(servers.Suggestion(0));
    AwaitPlayback();
    driver->Step(2.7);
    servers.Kick();
    driver->Wait("UILogin/Panel_Login");
    EXPECT_TRUE(ShowsNotice("账号已在别处登录"));
    EXPECT_EQ(GameManager::Instance().m_isAnimation, 0);

    Table().Surrender(1);
    LogIn();
    EnterTurns();
    Move(servers.Suggestion(0));
    OpponentMoves(servers.Suggestion(1));
}

TEST_F(Interrupted, AMatchThatIsCalledOffAndThenANewOne)
{
    LogIn();
    driver->Click("UIIndex/Panel_Button/Btn_Matching");
    driver->WaitUntil("an opponent", [&] {
        servers.Pump(1);
        return servers.HasMatch();
    });
    // The client has run no frame since, so the time to load runs out before it can be ready.
    servers.Pump(60);
    driver->WaitUntil("the notice", [] { return ShowsNotice("匹配失败"); });
    WaitForLobby();
    EXPECT_TRUE(Driver::IsVisible("UITop"));
    EXPECT_FALSE(Driver::IsVisible("UIMatch"));

    EnterTurns();
    Move(servers.Suggestion(0));
}

} // namespace
} // namespace hexleap
