// The controller against what the stand-in never sends: results that pile up, refusals, and records that name nothing.
#include "match/GameController.h"
#include "board/ChessCell.h"
#include "engine/render/Camera.h"
#include "framework/Const.h"
#include "framework/Messenger.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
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

class MatchController : public MatchPlay
{
protected:
    template <class Message>
    static void Receive(const std::string& text)
    {
        NetProbe().Receive<Message>(text.c_str());
    }
    static void Notice(const std::string& text) { Receive<packetw2c_game_op_notify>(text); }
    static int MyID() { return LocalPlayer().m_iPlayerID; }

    // Picks the piece up and keeps the button down over the middle of the board.
    void Lift(Hex cell)
    {
        Input& input = Service<Input>();
        input.PushButton(Camera::Main()->WorldToScreenPoint(ChessAt(cell)->GetNode().Position()), true);
        input.PushMove(Camera::Main()->WorldToScreenPoint({0, 0.45f, 0}));
        driver->Step(0.1);
        ASSERT_TRUE(IsMarked({0, 0}));
        EXPECT_EQ(BoardDriver::Look().marks.size(), 1U);
    }

    void ExpectPutBack()
    {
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

TEST_F(MatchController, ResultsThatPileUpPlayOneByOneAndByKind)
{
    EnterTurns();
    const Tracked listener;
    std::vector<EventType> shown;
    Messenger::AddListener(EventName::OnGameUIEvent, listener, [&](EventType kind, int, int) {
        EXPECT_EQ(GameManager::Instance().m_isAnimation, 0);
        shown.push_back(kind);
    });

    Notice("opType: 6 srcPlayer {} nextPlayer { playerIndex: 1 }");
    Notice("opType: 3 player { seatIndex: 0 }");
    EXPECT_EQ(GameManager::Instance().m_GameStatus, GameStatus::stat_WaitBalance);
    Receive<packetw2c_use_item_rep>(Format("result: 1 playerId: {0} itemId: 10000", MyID()));
    Receive<packetw2c_use_skill_rep>(
        Format("result: 1 playerId: {0} skillId: 100 chessDyId: {1}", MyID(), PieceOf(0, 1).unionId));
    Notice("opType: 6 srcPlayer { playerIndex: 1 } nextPlayer {}");
    AwaitIdle();
    EXPECT_THAT(shown, ElementsAre(EventType::TypeEvent_RoundChange, EventType::TypeEvent_RoundChange,
                                   EventType::TypeEvent_UseSkill, EventType::TypeEvent_UseItem));

    driver->Step(Const::BalanceTimer - 0.3);
    EXPECT_FALSE(Driver::IsVisible("UIBalance"));
    driver->Step(0.5);
    EXPECT_TRUE(Driver::IsVisible("UIBalance"));
}

TEST_F(MatchController, RecordsThatNameNothingAreSkippedAndTheTurnStillPasses)
{
    EnterTurns();
    const std::string me = Format("result: 1 playerId: {0} ", MyID());
    const std::string far = "{ x: 2147483647 y: -2147483648 }";
    const std::function<void(const std::string&)> skill = Receive<packetw2c_use_skill_rep>;
    const std::function<void(const std::string&)> item = Receive<packetw2c_use_item_rep>;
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
        const int next = 1 - GameManager::Instance().m_iCurRoundIndex;
        receive(text + " nextTurn { playerIndex: " + std::to_string(next) + " }");
        AwaitIdle();
        EXPECT_EQ(GameManager::Instance().m_iCurRoundIndex, next);
    }
    for (const char* text :
         {"opType: 2", "opType: 7", "opType: 12 path { x: -2 y: -1 }", "opType: 12 path { x: -2 y: -1 } path { x: 99 }",
          "opType: 10 buffs { playerId: 7 }", "opType: 6 path { x: 99 } path {} nextPlayer { playerIndex: 7 }"})
        Notice(text);
    Settle();
    EXPECT_EQ(DataManager::Instance().m_SeatID2Player.size(), 2U);
    EXPECT_EQ(GameManager::Instance().m_GameStatus, GameStatus::stat_Gameing);

    Notice("opType: 3");
    EXPECT_FALSE(AwaitResult()) << "a result without a winner was read as seat 0's";
}

TEST_F(MatchController, ARefusedMoveAsksForThePositionsAndOnlyLogsTheDifference)
{
    EnterTurns();
    PieceOf(1, 1).at = {-1, -1};
    RequestMove({{-1, -2}, {-1, -1}});
    driver->WaitUntil("the comparison", [&] { return log.Saw("客户端较服务器多出棋子"); });
    EXPECT_EQ(log.TakeErrors("多出棋子"), 2);
    EXPECT_FALSE(ChessAt({-1, -1}));
    EXPECT_EQ(Controller().m_CurSelectCell, ChessAt({-1, -2}));
}

TEST_F(MatchController, AMovingViewToursTheBoardFollowsTheMoverAndComesHome)
{
    LogIn();
    Const::Get().GameViewMove = true;
    EnterTurns();
    EXPECT_TRUE(log.Saw("四角镜头动画完毕"));
    driver->Step(1);
    const Ref<Node> rig = GameManager::Instance().m_CameraController->m_CurCamera;
    const Vec3 home = rig->Position();

    Table().Move(0, {{-1, -2}, {-1, -1}});
    servers.Pump();
    driver->WaitUntil("the landing", [&] { return ChessAt({-1, -1}) && !ChessAt({-1, -1})->m_flight.IsActive(); });
    EXPECT_LT(glm::distance(rig->Position(), home + ChessAt({-1, -1})->GetNode().Position()), 0.01f);
    Settle();
    driver->Step(0.5);
    EXPECT_LT(glm::distance(rig->Position(), home), 0.01f);
}

} // namespace
} // namespace hexleap
