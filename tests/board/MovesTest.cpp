/*
 * Plays moves as the server orders them and checks model, picture and score while time passes. The
 * index in the grid changes when a flight starts, the node follows through the air, and the score
 * is set at the landing, so the three can differ for a while. The scores passed in are new totals
 * and not increments. Many checks therefore hang on the exact length of the steps before them.
 */
#include "board/TestBoard.h"
#include "engine/render/Line.h"
#include "match/AnimationManager.h"
#include "online/net/Coords.h"
#include "online/protocol/Messages.h"

namespace hexleap
{
namespace
{

using namespace GameLogic;

// A row of tiles whose ends score: 0 is mine, 4 the other side's.
class Moves : public TestBoard
{
protected:
    // Scenes/Sounds is put into the world first, so it is there before a test makes its first
    // move.
    Moves()
    {
        Resources::Load<Prefab>("Scenes/Sounds")->Instantiate();
        AddTile(0, 0, Terrain::Earth, Team::One, 1);
        AddRow(1, 3);
        AddTile(4, 0, Terrain::Earth, Team::Two, 2);
    }

    // In the model and in the picture.
    bool Rests(const ChessCell& chess, int x) const
    {
        return grid->GetChess({x, 1, 0}).Get() == &chess &&
               glm::distance(chess.GetNode().Position(), grid->GetPositionCell({x, 1, 0})) < 1e-4;
    }
};

TEST_F(Moves, AServerMoveCostsThenFliesThenScores)
{
    ChessCell& chess = AddPiece(0, 0, Team::One);
    controller->AddHighlight(Tile(1, 0), 2);
    controller->ShowHighlights();
    AnimationManager::Instance().StartAnimation();
    MoveChessByPath(*controller, {{0, 1, 0}, {2, 0, 0}, {4, 0, 0}}, 0, 2, 3);
    AnimationManager::Instance().EndAnimation();

    StepWorld(0.1);
    EXPECT_EQ(Shown(chess, "VitBar/Text_Vit"), "10-3");
    // At 2.4 seconds the cost of 3 has been paid, but the piece has not left its tile.
    StepWorld(2.3);
    EXPECT_EQ(chess.m_iCurVit, 7);
    EXPECT_TRUE(Rests(chess, 0));

    StepWorld(0.3);
    // At 2.7 seconds the grid already has the piece at 4 while its node is still high in the air.
    EXPECT_EQ(chess.GetIndex().x, 4);
    EXPECT_GT(chess.GetNode().Position().y, 3);
    EXPECT_FALSE(Tile(1, 0).HasParticle(ParticleType::Moveable));
    ASSERT_EQ(controller->m_LineRender->Points().size(), 10U);
    // This point lies halfway along the second jump, from 2 to 4: above tile 3 and raised by 2.5.
    EXPECT_LT(glm::distance(controller->m_LineRender->Points()[4], grid->GetPositionCell({3, 1, 0}) + Vec3(0, 2.5, 0)),
              1e-4);
    StepWorld(0.5);
    // The piece has not landed by 3.2 seconds, so the total is unchanged; 0.2 seconds later both
    // have happened.
    EXPECT_EQ(Seat(0).m_iScore, 0);
    StepWorld(0.2);
    EXPECT_TRUE(Rests(chess, 4));
    EXPECT_EQ(Seat(0).m_iScore, 2);
    EXPECT_EQ(Shown(Tile(4, 0), "Canvas/JumpText"), "+2");
    EXPECT_TRUE(Tile(4, 0).HasParticle(ParticleType::Score2_Team2_Occupy));

    // A score of -1 leaves the total alone: the tile shows "-2" and loses its marker, yet the seat
    // keeps 2.
    MoveChessOneStep(*controller, chess, {3, 1, 0}, 0, -1);
    StepWorld(0.5);
    EXPECT_EQ(Shown(Tile(4, 0), "Canvas/JumpText"), "-2");
    EXPECT_FALSE(Tile(4, 0).HasParticle(ParticleType::Score2_Team2_Occupy));
    EXPECT_EQ(Seat(0).m_iScore, 2);
}

TEST_F(Moves, ARefusedMoveFliesNothingButStillScores)
{
    ChessCell& chess = AddPiece(0, 0, Team::One);
    AddPiece(4, 0, Team::Two);
    MoveChessOneStep(*controller, chess, {4, 1, 0}, 0, 2);
    StepWorld(0.5);
    EXPECT_EQ(game.log.TakeErrors("MoveChess Error"), 1);
    EXPECT_TRUE(Rests(chess, 0));
    // The total comes from the server and is taken over even though the piece could not move.
    EXPECT_EQ(Seat(0).m_iScore, 2);

    // No player has seat 7. The piece must move all the same, and no player may be created for the
    // score.
    MoveChessOneStep(*controller, chess, {1, 1, 0}, 7, 3);
    StepWorld(0.5);
    EXPECT_TRUE(Rests(chess, 1));
    EXPECT_FALSE(DataManager::Instance().FindBySeat(7));
}

TEST_F(Moves, ASecondMoveOvertakesAFlightWithoutLosingItsScore)
{
    ChessCell& chess = AddPiece(0, 0, Team::One);
    AddPiece(1, 0, Team::Two);
    AddPiece(3, 0, Team::Two);
    MoveChess(*controller, {0, 1, 0}, {4, 1, 0}, 0, 2);
    StepWorld(0.1);
    // This move starts from 4, where the grid already has the piece although it has barely taken
    // off. The score of the first flight must still be counted when it is cut short.
    MoveChessOneStep(*controller, chess, {2, 1, 0}, NoSeat, 0);
    StepWorld(1);
    EXPECT_TRUE(Rests(chess, 2));
    EXPECT_EQ(Seat(0).m_iScore, 2);
}

TEST_F(Moves, CollisionsAndSwapsMoveBothPieces)
{
    ChessCell& mine = AddPiece(1, 0, Team::One);
    ChessCell& theirs = AddPiece(3, 0, Team::Two);
    // The first piece takes the place of the second, which is pushed on to 4.
    MoveChessOneByOne(*controller, mine, theirs, {4, 1, 0}, 0, 1);
    StepWorld(0.5);
    EXPECT_TRUE(Rests(mine, 3) && Rests(theirs, 4));
    EXPECT_EQ(Seat(0).m_iScore, 1);

    // Two totals, one for each seat. Seat 0 goes from 1 to 2 and not to 3, as the old total is
    // replaced.
    MoveSwitchChess(*controller, mine, theirs, 0, 2, 1, 3);
    StepWorld(0.5);
    EXPECT_TRUE(Rests(mine, 4) && Rests(theirs, 3));
    EXPECT_EQ(std::pair(Seat(0).m_iScore, Seat(1).m_iScore), std::pair(2, 3));
    EXPECT_EQ(Shown(Tile(4, 0), "Canvas/JumpText"), "+2");
}

TEST_F(Moves, ARotationMovesAllOrNone)
{
    ChessCell& a = AddPiece(1, 0, Team::One);
    ChessCell& b = AddPiece(2, 0, Team::Two);
    ChessCell& c = AddPiece(3, 0, Team::Two);
    const auto rotate = [&](std::vector<std::pair<int, int>> columns, int score) {
        UseItemRotate message;
        for (const auto& [from, to] : columns)
        {
            ClockRotateItem& item = *message.add_rotatelist();
            *item.mutable_src() = ToCoord({from, 1, 0});
            *item.mutable_dst() = ToCoord({to, 1, 0});
        }
        PInfo mover;
        mover.set_playerindex(1);
        mover.set_score(score);
        RotateChess(*controller, message.rotatelist(), mover, PInfo::default_instance());
        StepWorld(0.5);
    };
    // The second player record passed to RotateChess is empty. Starting at 1 shows that it does
    // not overwrite seat 0's total.
    Seat(0).m_iScore = 1;

    // The three pieces move in a ring, each onto a tile that another leaves. The fourth entry
    // starts from an empty tile and is ignored.
    rotate({{1, 2}, {2, 3}, {3, 1}, {0, 4}}, 2);
    EXPECT_TRUE(Rests(a, 2) && Rests(b, 3) && Rests(c, 1));
    // No piece stands at 0, so nothing moves and the 9 is not taken either.
    rotate({{0, 4}}, 9);
    EXPECT_EQ(Seat(1).m_iScore, 2);
    // After the ring, c stands at 1, a at 2 and b at 3. The move of a to 3 is blocked, as b is not
    // in the list, so c stays as well; the total of 3 is still taken.
    rotate({{1, 2}, {2, 3}}, 3);
    EXPECT_EQ(game.log.TakeErrors("MoveChess Error"), 1);
    EXPECT_TRUE(Rests(a, 2) && Rests(b, 3) && Rests(c, 1));
    EXPECT_EQ(std::pair(Seat(0).m_iScore, Seat(1).m_iScore), std::pair(1, 3));
}

} // namespace
} // namespace hexleap
