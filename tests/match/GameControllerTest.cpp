// The controller against what the stand-in never sends: results that pile up, refusals, and records that name nothing.
#include "match/GameController.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "board/MissionManager.h"
#include "engine/render/Camera.h"
#include "framework/Const.h"
#include "framework/Messenger.h"
#include "framework/kinds/BuffType.h"
#include "framework/resources/SceneKit.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "support/MatchPlay.h"
#include "support/NetProbe.h"

#include <gmock/gmock.h>

namespace hexleap
{
namespace
{

using testing::ElementsAre;

// Plays a match on the fixture's servers and slips in messages of its own through Receive and
// Notice. Results are played back over several frames, so a test waits with AwaitIdle or Settle
// before it looks at the board.
class MatchController : public MatchPlay
{
protected:
    template <class Message>
    static void Receive(const std::string& text)
    {
        // The probe is a temporary, gone once the message is handed over; the fixture's servers
        // serve the rest of the test.
        NetProbe().Receive<Message>(text.c_str());
    }
    static void Notice(const std::string& text) { Receive<packetw2c_game_op_notify>(text); }
    static int MyID() { return LocalPlayer().m_iPlayerID; }
    static Vec3 OnTile(Hex cell)
    {
        return BoardController::m_Grid()->GetPositionCell({cell.x, TileLayer, cell.z}) + Vec3(0, 0.45f, 0);
    }

    // Picks the piece up and keeps the button down over the middle of the board.
    void Lift(Hex cell)
    {
        // The button stays down on return, so the caller has to see to the end of the drag. A
        // failed ASSERT leaves only this helper, not the calling test.
        Input& input = Service<Input>();
        input.PushButton(Camera::Main()->WorldToScreenPoint(ChessAt(cell)->GetNode().Position()), true);
        input.PushMove(Camera::Main()->WorldToScreenPoint(OnTile({0, 0})));
        driver->Step(0.1);
        ASSERT_TRUE(IsMarked({0, 0}));
        EXPECT_EQ(BoardDriver::Look().marks.size(), 1U);
    }

    void ExpectPutBack()
    {
        // Lift left the pointer over the middle tile, so the release comes just where a live drag
        // would drop its piece.
        Service<Input>().PushButton(Service<Input>().PointerPosition(), false);
        Settle();
        EXPECT_FALSE(Controller().m_CurSelectCell);
        EXPECT_TRUE(BoardDriver::Look().marks.empty());
    }
};

TEST_F(MatchController, ADragIsEndedByARefusalASwapOrTheFirstMove)
{
    EnterPlacement();
    for (const int result : {ResultCode::GameState, ResultCode::Fail})
    {
        Lift({-2, -1});
        // Set by hand because no request was sent that the refusal could answer.
        GameManager::Instance().m_isWaitReply = true;
        Receive<packetw2c_game_op_rep>(Format("opType: 7 result: {0}", result));
        ExpectPutBack();
    }

    Lift({-2, -1});
    Table().Swap(1, {{2, 1}, {2, 2}});
    servers.Pump();
    Settle();
    ExpectPutBack();

    // Whoever moves first, the teams stay those of the seats.
    Lift({-2, -1});
    Notice("opType: 2 srcPlayer { playerIndex: 1 remainTurnTime: 30 }");
    EXPECT_FALSE(Controller().m_CurSelectCell);
    EXPECT_EQ(GameManager::Instance().m_iCurRoundIndex, 1);
    EXPECT_EQ(LocalPlayer().m_iTeamID, Team::One);
    EXPECT_EQ(DataManager::Instance().m_OpponentInfo->m_iTeamID, Team::Two);
}

TEST_F(MatchController, APieceIsDroppedOnTheMarkedTileEvenAtItsRim)
{
    EnterPlacement();
    // In a regular hexagonal grid a tile reaches at least half the distance between neighbours in
    // each direction, so a circle of 0.44 stays within it.
    const float radius = 0.44f * glm::distance(OnTile({-2, -2}), OnTile({-1, -2}));
    std::optional<Vec3> rim;
    for (int degrees = 0; degrees < 360 && !rim; degrees += 10)
    {
        const float angle = glm::radians(static_cast<float>(degrees));
        const Vec3 point = OnTile({-2, -2}) + radius * Vec3(std::cos(angle), 0, std::sin(angle));
        // Looks in steps of 10 degrees for a point within the tile that the grid nevertheless
        // gives to a neighbour. A drop there reaches the tile only if the mark decides, not the
        // rounded position.
        if (TileIndex(BoardController::m_Grid()->GetIndexByPosition(point)) != Int3{-2, TileLayer, -2})
            rim = point;
    }
    ASSERT_TRUE(rim) << "no point of the tile rounds to its neighbour";

    driver->DragBetween(Camera::Main()->WorldToScreenPoint(ChessAt({-2, -1})->GetNode().Position()),
                        Camera::Main()->WorldToScreenPoint(*rim));
    Settle();
    EXPECT_TRUE(ChessAt({-2, -2}));
}

TEST_F(MatchController, ResultsThatPileUpPlayOneByOneInTheirOrder)
{
    EnterTurns();
    const Tracked listener;
    std::vector<EventType> shown;
    Messenger::AddListener(EventName::OnGameUIEvent, listener, [&](EventType kind, int, int) {
        // An event raised while the gate is up would mean that a result was announced before a
        // playback had ended.
        EXPECT_EQ(GameManager::Instance().m_isAnimation, 0);
        shown.push_back(kind);
    });

    const std::string opponent =
        Format("result: 1 playerId: {0} ", DataManager::Instance().m_OpponentInfo->m_iPlayerID);
    // Five messages arrive with no frame stepped between them. An empty srcPlayer reads as seat 0,
    // so the turn goes to seat 1, which uses a skill and an item and hands it back before the
    // match ends. The status changes at once, while the playback still has to be awaited.
    Notice("opType: 6 srcPlayer {} nextPlayer { playerIndex: 1 }");
    Receive<packetw2c_use_skill_rep>(opponent + Format("skillId: 101 chessDyId: {0}", PieceOf(1, 1).unionId) +
                                     " nextTurn { playerIndex: 1 }");
    Receive<packetw2c_use_item_rep>(opponent + "itemId: 10000 nextTurn { playerIndex: 1 }");
    Notice("opType: 6 srcPlayer { playerIndex: 1 } nextPlayer {}");
    Notice("opType: 3 player { seatIndex: 0 }");
    EXPECT_EQ(GameManager::Instance().m_GameStatus, GameStatus::stat_WaitBalance);
    AwaitIdle();
    EXPECT_THAT(shown, ElementsAre(EventType::TypeEvent_RoundChange, EventType::TypeEvent_UseSkill,
                                   EventType::TypeEvent_UseItem, EventType::TypeEvent_RoundChange));
    EXPECT_TRUE(GameManager::Instance().IsMyTurn()) << "the opponent's skill or item took back the turn";

    // The delay counts from the end of the playback: 0.3 seconds short of it nothing shows, 0.2
    // past it the result is there.
    driver->Step(Const::BalanceTimer - 0.3);
    EXPECT_FALSE(Driver::IsVisible("UIBalance"));
    driver->Step(0.5);
    EXPECT_TRUE(Driver::IsVisible("UIBalance"));
}

// The stand-in ends buffs in a notice of their own after a skill or an item that ends the turn.
TEST_F(MatchController, BuffsThatEndWaitForTheResultsBeforeThem)
{
    EnterTurns();
    const std::string id = std::to_string(DataManager::Instance().m_OpponentInfo->m_iPlayerID);
    const standin::Piece& theirs = PieceOf(1, 1);
    const std::string piece = std::to_string(theirs.unionId);
    const std::string buffs = "buffs { playerId: " + id + " chessBuffs { chessDyId: " + piece +
                              " buffs { buffId: " + std::to_string(BuffType::Buff_Frozen) + " } } }";

    Notice("opType: 6 srcPlayer {} nextPlayer { playerIndex: 1 }");
    Receive<packetw2c_use_skill_rep>("result: 1 playerId: " + id + " skillId: 102 chessDyId: " + piece + " " + buffs +
                                     " nextTurn { playerIndex: 0 }");
    // Arrives before the skill has been played. Applied at once, it would find no buff to end, and
    // the skill would then leave the piece frozen.
    Notice("opType: 10 " + buffs);
    AwaitIdle();
    EXPECT_FALSE(ChessAt(theirs.at)->HasBuff(BuffType::Buff_Frozen));
}

TEST_F(MatchController, TheResultOutlastsARejoinButNotALoginThatLeadsToTheLobby)
{
    EnterTurns();
    Notice("opType: 3 player { seatIndex: 0 }");
    // Stops two frames short of the delay, so the result is still pending when the next reply
    // comes.
    driver->Step(Const::BalanceTimer - 2.0 / Driver::FramesPerSecond);
    // A successful reply without a table leads to the lobby, where the pending result must not
    // open, though the player's experience is up to date.
    Receive<packetw2c_game_op_rep>(Format("opType: {0} result: 1", int{GameOp::QueryState}));
    WaitForLobby();
    EXPECT_FALSE(Driver::IsVisible("UIBalance"));
    EXPECT_EQ(LocalPlayer().m_iExp, servers.Player().exp);

    // Here the server still has the table when it is asked.
    SendGameOp(GameOp::QueryState);
    Settle();
    Notice("opType: 6 srcPlayer {} nextPlayer { playerIndex: 1 }");
    Notice("opType: 3 player { seatIndex: 0 }");
    SendGameOp(GameOp::QueryState);
    EXPECT_TRUE(AwaitResult());
}

TEST_F(MatchController, AMatchWhoseMapIsMissingStillEnds)
{
    log.AllowErrors("Mission99");
    LogIn();
    driver->Click("UIIndex/Panel_Button/Btn_Matching");
    // The number is overwritten after each pump, so whatever a message has set is gone again
    // before the scene is looked at. Steps of a second get through the queue quickly; once there
    // is a match, 0.01 keeps small what can happen between two overwrites.
    driver->WaitUntil("the match scene", [&] {
        servers.Pump(servers.HasMatch() ? 0.01 : 1);
        MissionManager::Instance().m_iMapID = 99;
        return SceneKit::IsGameActive();
    });
    driver->Step(1);
    Table().Surrender(1);
    EXPECT_TRUE(AwaitResult());
    driver->Click("UIBalance/Img_BG/Btn_Return");
    WaitForLobby();
    EXPECT_FALSE(Driver::IsVisible("UIMatch"));
}

TEST_F(MatchController, AMatchCalledOffInMidMoveLeavesNothingBehind)
{
    EnterTurns();
    RequestMove(servers.Suggestion(0));
    // The notice has to arrive while the move is being shown; otherwise the gate would be down
    // anyway, and its check would prove nothing.
    AwaitPlayback();
    Notice(Format("opType: {0}", int{GameNotice::CalledOff}));
    EXPECT_EQ(GameManager::Instance().m_isAnimation, 0) << "the lobby's shop would be locked";
    EXPECT_EQ(GameManager::Instance().m_iCurRoundIndex, NoSeat);
    EXPECT_EQ(GameManager::Instance().m_iRoundCount, 0);
    WaitForLobby();
}

TEST_F(MatchController, TurnsThatBeginDuringTheIntroGetNoPlacementBanner)
{
    EnterPlacement();
    // Starting again and logging in during placement brings the client back into the match with
    // its intro playing.
    Start();
    SubmitLogin();
    AwaitPlayback();
    // Earlier placements may have logged the banner already, so the counts are compared.
    const int banners = log.Count("显示布阵UI");
    Notice("opType: 2 srcPlayer { remainTurnTime: 30 }");
    AwaitIdle();
    EXPECT_EQ(log.Count("显示布阵UI"), banners);
}

TEST_F(MatchController, ALogOutEndsTheIntroAndCallsBackOnce)
{
    EnterPlacement();
    Start();
    SubmitLogin();
    AwaitPlayback();
    int callbacks = 0;
    GameManager::Instance().StartLoginOut([&] { ++callbacks; });
    driver->WaitUntil("the log-out", [&] { return callbacks > 0; });
    // Raises the gate for a presentation that is not the intro's. An intro that still ran on would
    // lower it within the 2 seconds, and the count would no longer be 1.
    GameManager::Instance().BeginPresentation();
    driver->Step(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(GameManager::Instance().m_isAnimation, 1) << "the intro let go of a gate that was not its own";
}

TEST_F(MatchController, RecordsThatNameNothingAreSkippedAndTheTurnStillPasses)
{
    EnterTurns();
    GameManager::Instance().m_iRoundCount = std::numeric_limits<int>::max(); // as a rejoin may set it
    const std::string me = Format("result: 1 playerId: {0} ", MyID());
    // The largest and the smallest int, where one step further to a neighbour overflows.
    const std::string far = "{ x: 2147483647 y: -2147483648 }";
    const std::function<void(const std::string&)> skill = Receive<packetw2c_use_skill_rep>;
    const std::function<void(const std::string&)> item = Receive<packetw2c_use_item_rep>;
    // These name pieces, skills, players, items or tiles that do not exist, or leave out a part
    // such as the destination of a move.
    const std::pair<decltype(skill), std::string> replies[] = {
        {skill, me + "skillId: 103 chessDyId: 7 costPhy: 6 resSmallMove {}"},
        {skill, me + Format("skillId: 7 chessDyId: {0} costPhy: 6", PieceOf(0, 1).unionId)},
        {skill, "result: 1 playerId: 7 skillId: 100 deductionChessList { chessDyId: 7 }"},
        {item, me + "itemId: 7 srcPlayer { playerIndex: 7 score: 3 }"},
        {item, me + "itemId: 10002 resMove { src { x: -2 y: -1 } dst " + far + " }"},
        {item, me + "itemId: 10001 resMove { src { x: -2 y: -1 } }"},
        {item, me + "itemId: 10005 resRotate { center " + far + " rotateList { src " + far + " phyCost: 1 } }"},
        {item, me + "itemId: 10000 resGridBuffs { x: 99 buffs { buffId: 5 camp: 1 } }"},
    };
    for (const auto& [receive, text] : replies)
    {
        SCOPED_TRACE(text);
        // The seats are 0 and 1, so 1 minus the current one is the other. A reply has to pass the
        // turn there even when the rest of it is skipped.
        const int next = 1 - GameManager::Instance().m_iCurRoundIndex;
        receive(text + " nextTurn { playerIndex: " + std::to_string(next) + " }");
        AwaitIdle();
        EXPECT_EQ(GameManager::Instance().m_iCurRoundIndex, next);
    }
    // Records that are missing, a path of a single step, and tiles, players and seats that do not
    // exist. The match must keep its two seats and its status through them.
    for (const char* text :
         {"opType: 2", "opType: 7", "opType: 12 path { x: -2 y: -1 }", "opType: 12 path { x: -2 y: -1 } path { x: 99 }",
          "opType: 10 buffs { playerId: 7 }", "opType: 6 path { x: 99 } path {} nextPlayer { playerIndex: 7 }"})
        Notice(text);
    Settle();
    // One error for skill 7 and one for item 7.
    EXPECT_EQ(log.TakeErrors("has no row 7"), 2);
    EXPECT_EQ(DataManager::Instance().m_SeatID2Player.size(), 2U);
    EXPECT_EQ(GameManager::Instance().m_GameStatus, GameStatus::stat_Gameing);

    // A missing index reads as 0, and seat 0 is the local player's, so a missing winner has to be
    // told apart from a win.
    Notice("opType: 3");
    EXPECT_FALSE(AwaitResult()) << "a result without a winner was read as seat 0's";
}

TEST_F(MatchController, ATurnHandedToNobodyStaysWhereItIs)
{
    EnterTurns();
    ASSERT_TRUE(GameManager::Instance().IsMyTurn());
    const standin::Piece& mine = PieceOf(MySeat(), 1);
    const std::string me = Format("result: 1 playerId: {0} ", MyID());
    const std::string nobody = " nextTurn { playerIndex: 7 }";
    const std::function<void()> replies[] = {
        [&] {
            Receive<packetw2c_use_skill_rep>(Format("{0}skillId: 100 chessDyId: {1}{2}", me, mine.unionId, nobody));
        },
        [&] { Receive<packetw2c_use_item_rep>(me + "itemId: 10000" + nobody); },
    };
    const int rounds = GameManager::Instance().m_iRoundCount;
    for (const auto& receive : replies)
    {
        // Selects the piece before each reply, so the last check shows that the selection outlasts
        // it.
        Tap(mine.at);
        receive();
        AwaitIdle();
        EXPECT_TRUE(GameManager::Instance().IsMyTurn());
        EXPECT_EQ(GameManager::Instance().m_iRoundCount, rounds);
        EXPECT_EQ(Controller().m_CurSelectCell, ChessAt(mine.at)) << "the turn goes on with the same piece";
    }
}

TEST_F(MatchController, ARefusedMoveAsksForThePositionsAndOnlyLogsTheDifference)
{
    EnterTurns();
    // Moves the piece on the server only. The client still takes (-1, -1) for free and asks for a
    // move there, which the server refuses.
    PieceOf(1, 1).at = {-1, -1};
    RequestMove({{-1, -2}, {-1, -1}});
    driver->WaitUntil("the comparison", [&] { return log.Saw("客户端较服务器多出棋子"); });
    // The displaced piece differs in two places: on its old tile, where only the client has it,
    // and on (-1, -1), where only the server does.
    EXPECT_EQ(log.TakeErrors("多出棋子"), 2);
    EXPECT_FALSE(ChessAt({-1, -1}));
    EXPECT_EQ(Controller().m_CurSelectCell, ChessAt({-1, -2}));
}

TEST_F(MatchController, AMoveAskedForTwiceIsMadeOnceAndLogsNoDifference)
{
    EnterTurns();
    // What two presses send when the second comes before the answer to the first.
    for (int i = 0; i < 2; ++i)
        SendGamePath(GameOp::Move, {{-1, PieceLayer, -2}, {-1, TileLayer, -1}});
    // The server makes the first move and refuses the second. The refusal leads to a query for the
    // positions, whose answer is awaited here.
    driver->WaitUntil("the comparison", [&] { return log.Saw("packetw2c_game_op_rep optype:6"); });
    Settle();
    EXPECT_TRUE(ChessAt({-1, -1}));
}

TEST_F(MatchController, APanBoundMayBeZero)
{
    EnterTurns();
    driver->Step(1);
    CameraController& camera = *GameManager::Instance().m_CameraController;
    const float step = glm::length(BoardController::m_Grid()->GetAxe(0));
    const Vec2 middle = Service<Input>().ScreenSize() / 2.0f;
    for (const int side : {-1, 1})
    {
        // From this home, the outermost tile of that side gives a bound of exactly 0.
        camera.m_CurCamera->SetPosition({-OnTile({4 * side, 0}).x, 50, 0});
        ASSERT_TRUE(camera.InitGridRange());
        // Eight drags of 300 pixels push against the bound. If 0 were read as no bound, the view
        // would run on instead of stopping one step from the origin.
        for (int i = 0; i < 8; ++i)
            driver->DragBetween(middle, middle - Vec2(300 * side, 0));
        EXPECT_NEAR(camera.m_CurCamera->Position().x, -side * step, 0.01);
    }
}

TEST_F(MatchController, AMovingViewToursTheBoardFollowsTheMoverAndComesHome)
{
    LogIn();
    Const::Get().GameViewMove = true;
    EnterTurns();
    EXPECT_TRUE(log.Saw("四角镜头动画完毕"));
    driver->Step(1);
    const Ref<Node> rig = GameManager::Instance().m_CameraController->m_CurCamera;
    // Read after the tour and a further second, since both distances below are measured from here.
    const Vec3 home = rig->Position();

    Table().Move(0, {{-1, -2}, {-1, -1}});
    servers.Pump();
    // A piece can be found at its target while it is still in flight, so the flight has to be over
    // too.
    driver->WaitUntil("the landing", [&] { return ChessAt({-1, -1}) && !ChessAt({-1, -1})->m_flight.IsActive(); });
    // While it follows the mover, the rig stands at its home shifted by the piece's position.
    EXPECT_LT(glm::distance(rig->Position(), home + ChessAt({-1, -1})->GetNode().Position()), 0.01f);
    Settle();
    driver->Step(0.5);
    EXPECT_LT(glm::distance(rig->Position(), home), 0.01f);
}

} // namespace
} // namespace hexleap
