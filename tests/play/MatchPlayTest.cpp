// Whole matches and their ends, played by pointer against the stand-in.
#include "support/MatchPlay.h"
#include "board/ChessCell.h"
#include "engine/render/Camera.h"
#include "match/CameraController.h"
#include "match/GameController.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"

namespace hexleap
{
namespace
{

constexpr int Sprout = 100;

// Runs each of its tests once per seat. The parameter is the player's seat, and scripts are
// written as seen from seat 0 and turned by Mine.
class MatchFromSeat : public MatchPlay, public testing::WithParamInterface<int>
{
protected:
    // The seat is set during construction, before a test body can enter a match.
    MatchFromSeat() { servers.options.match.seat = GetParam(); }

    // The maps are the same after a half turn, so one script serves both sides.
    static Hex Seen(int seat, Hex cell) { return seat == 0 ? cell : cell * -1; }
    // For seat 1, {-2, 2} becomes {2, -2}; for seat 0 it stays as it is.
    static Hex Mine(Hex cell) { return Seen(GetParam(), cell); }

    // Each side is one step from the winning score.
    void ArrangeEndgame()
    {
        // Both sides get the same four pieces, with the tiles negated for seat 1, so {3, 1} there
        // is {-3, -1}.
        const auto side = [](int seat) {
            return std::vector<Dragon>{{Sprout, Seen(seat, {2, 2})},
                                       {Sprout, Seen(seat, {3, 1})},
                                       {Sprout, Seen(seat, {1, 1})},
                                       {Sprout, Seen(seat, {-2, 2})}};
        };
        Arrange(side(0), side(1));
    }

    // Seat 0 has the first turn, so from seat 1 the opponent must act before the player can.
    void EnterMyTurn()
    {
        EnterTurns();
        if (GetParam() != 0)
            OpponentMoves();
    }

    // The client keeps its own copy of these numbers. Comparing them with the server's account
    // shows that the rewards of a match arrived and were counted once.
    void ExpectAccountInSync()
    {
        EXPECT_EQ(LocalPlayer().m_iLevel, servers.Player().level);
        EXPECT_EQ(LocalPlayer().m_iExp, servers.Player().exp);
        EXPECT_EQ(LocalPlayer().m_iCoin, servers.Player().Count(1));
        EXPECT_EQ(LocalPlayer().m_iDragonCoin, servers.Player().Count(3));
    }
};

INSTANTIATE_TEST_SUITE_P(Seats, MatchFromSeat, testing::Values(0, 1));

TEST_P(MatchFromSeat, AWholeMatchAgainstTheBot)
{
    // The two seats also cover two maps: seat 0 plays map 2 and seat 1 plays map 3.
    servers.options.match.map = 2 + GetParam();
    EnterTurns();
    // Switched on only after EnterTurns, so the bot starts to act when the turns have begun.
    servers.options.match.botPlays = true;
    while (!Table().IsOver())
    {
        if (Table().Turn() == OtherSeat())
        {
            // Advances the servers by half a second at a time until the table records a new event.
            // That event need not end the opponent's turn, in which case the outer loop comes back
            // here.
            for (const double before = Table().LastEventAt(); Table().LastEventAt() == before;)
                servers.Pump(0.5);
            Settle();
        }
        else if (const standin::Route route = servers.Suggestion(GetParam()); route.empty())
            Pass();
        else
            Move(route);
    }
    EXPECT_EQ(AwaitResult(), Table().Winner() == GetParam());

    // The result screen goes by itself.
    driver->Step(10);
    WaitForLobby();
    EXPECT_FALSE(Driver::IsVisible("UIGame"));
    EXPECT_FALSE(Driver::IsVisible("UIBattle"));
    ExpectAccountInSync();
}

// A bot that answers at once: its skills, items and moves arrive while the player's move is still being shown. It
// uses a skill in one match out of a few.
TEST_P(MatchFromSeat, AQuickBotsTricksAreShownInTheOrderOfArrival)
{
    // The bot may go without a skill for a whole match, so matches are repeated until both an item
    // and a skill were seen. The limit keeps the loop finite, and the checks at the end then fail
    // if one never came.
    constexpr int MostMatches = 8;
    servers.options.match.pace = 0;
    servers.options.match.botPlays = true;
    const auto used = [&](const char* reply) { return log.Count(Format("{0} result:1", reply)); };
    EnterTurns();
    for (int match = 1;; ++match)
    {
        while (!Table().IsOver())
        {
            // This asks the server's table, which can be ahead of the screen. Settle lets the
            // client catch up before the turn shown is compared.
            driver->WaitUntil("the player's turn", [&] { return Table().IsOver() || Table().Turn() == GetParam(); });
            Settle();
            ExpectTurnShown();
            // The wait above also ends when the match does, and then there is no turn left to
            // play.
            if (Table().IsOver())
                break;
            if (const standin::Route route = servers.Suggestion(GetParam()); route.empty())
                driver->Click(SkipButton);
            else
                RequestMove(route);
            // Waits only for the playback to begin, not for it to end, so the bot's answer can
            // arrive while the move is still being shown.
            AwaitPlayback();
        }
        EXPECT_EQ(AwaitResult(), Table().Winner() == GetParam());
        if (match == MostMatches || (used("packetw2c_use_item_rep") > 0 && used("packetw2c_use_skill_rep") > 0))
            break;
        // The panel appears only after a match that raised the level, and has to be confirmed
        // before the restart button is used.
        if (Driver::IsVisible("UINotice/PanelLevelUp"))
            driver->Click("UINotice/PanelLevelUp/Btn_Confirm");
        driver->Click("UIBalance/Img_BG/Btn_Restart");
        AwaitPlacement();
        EndPlacement();
    }
    EXPECT_GT(used("packetw2c_use_item_rep"), 0);
    EXPECT_GT(used("packetw2c_use_skill_rep"), 0);
}

TEST_P(MatchFromSeat, ALossAndThenAWinThatRaisesTheLevel)
{
    // Chosen so that the loss and the win together reach level 2, which is checked at the end.
    servers.Player().exp = 50;
    // The arrangement also holds for the rematch, where the player again moves the piece from {1,
    // 1}.
    ArrangeEndgame();
    EnterMyTurn();
    Move({Mine({-2, 2}), Mine({-1, 2})});
    // Seen from the opponent's side this is {1, 1} to {2, 1}, the same scoring step that wins the
    // rematch for the player below.
    OpponentMoves({Mine({-1, -1}), Mine({-2, -1})});
    // The left score is the player's own from either seat, so the expected texts do not depend on
    // the parameter.
    EXPECT_EQ(Driver::TextOf("UIGame/GameInfo/MiddlePanel/ScoreBar/Text_LeftScore"), "3");
    EXPECT_EQ(Driver::TextOf("UIGame/GameInfo/MiddlePanel/ScoreBar/Text_RightScore"), "4");
    EXPECT_FALSE(AwaitResult());
    ExpectAccountInSync();

    driver->Click("UIBalance/Img_BG/Btn_Restart");
    AwaitPlacement();
    EndPlacement();
    if (GetParam() != 0)
        OpponentMoves();
    Move({Mine({1, 1}), Mine({2, 1})});
    EXPECT_TRUE(AwaitResult());
    EXPECT_EQ(LocalPlayer().m_iLevel, 2);
    ExpectAccountInSync();
}

TEST_P(MatchFromSeat, PiecesAreDraggedOntoTheOwnStartTilesOnly)
{
    EnterPlacement();
    const auto drag = [&](Hex from, Hex to) {
        BoardDriver::Drag(*driver, from.x, from.z, to.x, to.z);
        Settle();
        EXPECT_TRUE(BoardDriver::Look().marks.empty());
    };
    // These are copies of the tiles, taken before any drag. They do not follow the pieces, which
    // the swap below relies on.
    const Hex first = PieceOf(GetParam(), 1).at;
    const Hex second = PieceOf(GetParam(), 2).at;
    const Hex enemy = PieceOf(OtherSeat(), 1).at;

    servers.ForgetRequests();
    // The client must turn down all four by itself: a drop on the same tile, on the middle, on a
    // tile of the far side, and a drag of an enemy piece.
    drag(first, first);
    drag(first, {0, 0});
    drag(first, Mine({2, 2}));
    drag(enemy, Mine({2, 2}));
    EXPECT_TRUE(servers.Requests<packetc2w_game_op_req>().empty());

    // Dropping a piece on another of one's own swaps them. Piece 1 then stands on second, which is
    // why the next drag starts there.
    drag(first, second);
    EXPECT_EQ(PieceOf(GetParam(), 2).at, first);
    drag(second, Mine({-2, -2}));
    EXPECT_EQ(PieceOf(GetParam(), 1).at, Mine({-2, -2}));
}

TEST_P(MatchFromSeat, TheBoardFollowsADragAndComesBackForAnItem)
{
    EnterMyTurn();
    // Projects the middle of the board anew at each call, so the result moves with the camera.
    const auto centre = [] { return Camera::Main()->WorldToScreenPoint({0, 0, 0}); };
    driver->Step(1);
    const Vec2 home = centre();
    // The player's pieces must lie on the same side of the middle from both seats, although their
    // tiles are mirrored.
    EXPECT_LT(Camera::Main()->WorldToScreenPoint(ChessAt(Mine({-1, -3}))->GetNode().Position()).y, home.y);

    // Only part of the 80 by 60 drag is demanded, so the check does not depend on an exact ratio
    // between pointer and board.
    driver->DragBetween(home, home + Vec2(80, 60));
    EXPECT_GT(centre().x, home.x + 20);
    EXPECT_GT(centre().y, home.y + 10);
    EXPECT_FALSE(GameManager::Instance().m_CameraController->IsDragingCamera());

    // Six drags of 300 add up to 1800, enough to run into the limit that keeps the board on the
    // screen.
    for (int i = 0; i < 6; ++i)
        driver->DragBetween(home, home + Vec2(300, 0));
    EXPECT_LT(centre().x, Service<Input>().ScreenSize().x) << "the island left the screen";

    ChooseItem(10000);
    driver->Step(0.5);
    EXPECT_NEAR(glm::distance(centre(), home), 0, 0.1);
}

TEST_F(MatchPlay, OnlyOwnPiecesOnTheOwnTurnCanBeSelected)
{
    EnterTurns();
    Tap({2, 1});
    EXPECT_TRUE(ShowsNotice("只能移动我方棋子"));
    EXPECT_FALSE(Controller().m_CurSelectCell);

    // The marks are the server's moves, and an unmarked tile asks for nothing.
    servers.ForgetRequests();
    for (const int slot : {1, 2, 3, 4})
    {
        const standin::Piece& piece = PieceOf(0, slot);
        Tap(piece.at);
        // The server's board works out the routes for the piece's present vitality. Equal counts,
        // and a mark at the end of each route, leave no room for a stray mark as long as the
        // routes end on different tiles.
        const auto routes = Table().GetBoard().Routes(piece, piece.vitality);
        EXPECT_EQ(BoardDriver::Look().marks.size(), routes.size());
        for (const standin::Route& route : routes)
            EXPECT_TRUE(IsMarked(route.back()));
    }
    Tap({-2, 3});
    // Without this wait, the check for no requests could pass before a wrong one had arrived.
    WaitForReplies();
    EXPECT_TRUE(servers.Requests<packetc2w_game_op_req>().empty());

    RequestMove({{-1, -2}, {-1, -1}});
    AwaitPlayback();
    EXPECT_FALSE(Driver::IsVisible("UIBattle"));
    // The same tap is made twice: during the playback it is ignored without a notice, and after
    // Settle it is answered with one.
    Tap({-2, -1});
    EXPECT_FALSE(ShowsNotice("等待对手行动")) << "a press was taken during the playback";
    Settle();
    Tap({-2, -1});
    EXPECT_TRUE(ShowsNotice("等待对手行动"));
    EXPECT_TRUE(BoardDriver::Look().marks.empty());
}

TEST_F(MatchPlay, PassesAndTimeOutsAreCountedUntilTheyLoseTheMatch)
{
    EnterTurns();
    driver->Click(SkipButton);
    // The notice is looked for as the playback starts, before Settle lets more time pass.
    AwaitPlayback();
    EXPECT_TRUE(ShowsNotice("你已有1次未移动"));
    Settle();
    OpponentMoves(servers.Suggestion(1));

    // The time runs out in the middle of aiming.
    ChooseItem(10000);
    // Moves only the servers past the end of the turn. The client learns of it in Settle, and must
    // then drop the marks of the item being aimed.
    servers.Pump(120);
    Settle();
    EXPECT_EQ(LocalPlayer().m_iNotMoveCount, 2);
    EXPECT_TRUE(BoardDriver::Look().marks.empty());
    OpponentMoves(servers.Suggestion(1));
    EXPECT_EQ(Driver::TextOf("UIGame/GameInfo/LeftPanel/Timer/Text_ThinkTimer"), "0");
    Move(servers.Suggestion(0));

    // Sets the server's count directly, so that the next pass is the fifth and loses the match.
    Table().GetSeat(0).turnsNotMoved = 4;
    OpponentMoves();
    Pass();
    EXPECT_FALSE(AwaitResult());
}

TEST_F(MatchPlay, SittingOnTheOwnScoringTilesIsPunishedFromRoundTen)
{
    Arrange({{105, {-1, -1}}});
    EnterTurns();
    // With nine turns taken by each side, the next one is the tenth, from which the punishment
    // applies.
    Table().GetSeat(0).turnsTaken = Table().GetSeat(1).turnsTaken = 9;
    Move({{-1, -1}, {0, -1}});
    EXPECT_LT(PieceOf(0, 2).vitality, PieceOf(0, 2).maxVitality);
    OpponentMoves();

    // So it is when a skill ends the turn.
    const int before = PieceOf(0, 2).vitality;
    Tap({0, -1});
    ChooseSkill(105);
    Tap({0, 0});
    Settle();
    EXPECT_LT(PieceOf(0, 2).vitality, before);
}

TEST_F(MatchPlay, EmojisReachTheBubbleOfWhoeverSentThem)
{
    EnterTurns();
    // Counts active children only, so a bubble that exists but is hidden does not count.
    const auto bubbles = [](const char* side) {
        const auto children = Driver::Find(Format("UIGame/GameInfo/{0}/Head", side))->ChildRefs();
        return std::ranges::count_if(children,
                                     [](auto node) { return node->IsActive() && node->Name().starts_with("Emoji"); });
    };
    driver->Click("UIGame/Btn_Emoji");
    driver->Click("UIGame/Btn_Emoji/EmojiList/Emoji_3");
    WaitForReplies();
    EXPECT_EQ(servers.Requests<packetc2w_game_op_req>().back().param(), 3);
    EXPECT_EQ(bubbles("LeftPanel"), 1);
    EXPECT_EQ(bubbles("RightPanel"), 0);

    // Gives the player's own bubble time to go, so that only the opponent's is left to be counted.
    driver->Step(5);
    Table().ShowEmoji(1, 5);
    servers.Pump();
    WaitForReplies();
    EXPECT_EQ(bubbles("LeftPanel"), 0);
    EXPECT_EQ(bubbles("RightPanel"), 1);
}

TEST_F(MatchPlay, EitherSideMaySurrender)
{
    // Close enough to the next level that the little a loss gives is sufficient.
    servers.Player().exp = 90;
    EnterPlacement();
    driver->Click("UIGame/Setting/Btn_Set");
    driver->Click("UIGameSetting/Image/Btn_Surrender");
    EXPECT_FALSE(AwaitResult());
    driver->Step(3);
    EXPECT_EQ(Driver::TextOf("UIBalance/Img_BG/Slider/Image/Text"), "2") << "even a loss can raise the level";
    driver->Click("UIBalance/Img_BG/Btn_Return");
    WaitForLobby();

    // While a move is being shown, and with the help open.
    EnterTurns();
    RequestMove(servers.Suggestion(0));
    AwaitPlayback();
    driver->Click("UIGame/Setting/Btn_Help");
    // The opponent gives up on the server while the client is still showing a move, so the result
    // has to wait its turn behind the playback and come up despite the open help.
    Table().Surrender(1);
    servers.Pump();
    Settle();
    EXPECT_TRUE(AwaitResult());
    driver->Step(10);
    WaitForLobby();
    EXPECT_FALSE(Driver::IsVisible("UIGuideHelp"));
}

TEST_F(MatchPlay, AMenuLeftOpenEndsWithTheMatch)
{
    EnterTurns();
    // The time-out that follows is then the fifth turn without a move, and ends the match while
    // the settings are still open.
    Table().GetSeat(0).turnsNotMoved = 4;
    driver->Click("UIGame/Setting/Btn_Set");
    servers.Pump(120);
    EXPECT_FALSE(AwaitResult());
    driver->Step(10);
    WaitForLobby();
    EXPECT_FALSE(Driver::IsVisible("UIGameSetting"));
}

} // namespace
} // namespace hexleap
