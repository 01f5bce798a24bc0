/*
 * Checks the grid as the book of what stands where: the conversion between indices and positions,
 * the lookups by index and by id, and the moves that change an index. Tiles lie on layer 0 and
 * pieces on layer 1 of the same column. Refused calls are followed by a look at the pieces, since
 * a refusal must leave the board as it was.
 */
#include "board/TestBoard.h"
#include "framework/resources/ResourceManager.h"

namespace hexleap
{
namespace
{

using testing::ElementsAre;
using Grid = TestBoard;

std::vector<Int3> PieceKeys(const Grid3D& grid)
{
    std::vector<Int3> keys;
    for (const auto& [index, chess] : grid.GetChessEnumerator())
    {
        // The key a piece is filed under and the index it holds itself must agree after each kind
        // of move.
        EXPECT_EQ(index, chess->GetIndex());
        keys.push_back(index);
    }
    return keys;
}

TEST_F(Grid, TurnsIndicesIntoPositionsAndBack)
{
    // A step in z also shifts x by half a tile: x is sqrt(3) * (2 - 1/2) = 2.598076 and z is 1.5 *
    // -1. The layer gives the height directly.
    EXPECT_LT(glm::distance(grid->GetPositionCell({2, 1, -1}), Vec3(2.598076, 1, -1.5)), 1e-5);
    // Six neighbours in the layer plus the cells above and below. The second four are the
    // opposites of the first four, in the same order.
    EXPECT_THAT(grid->GetConnexAxes(), ElementsAre(Int3{1, 0, 0}, Int3{0, 1, 0}, Int3{0, 0, 1}, Int3{1, 0, -1},
                                                   Int3{-1, 0, 0}, Int3{0, -1, 0}, Int3{0, 0, -1}, Int3{-1, 0, 1}));
    const std::pair<Vec3, Int3> roundings[] = {
        {{2.6, 0.1, 1.4}, {1, 0, 1}}, {{0.5, 0.5, 0}, {0, 0, 0}}, {{0.6, 1.5, 0}, {1, 2, 0}}};
    for (const auto& [point, index] : roundings)
        EXPECT_EQ(grid->GetIndexByPosition(point), index);

    // A wider gap and a moved grid node must enter both conversions, or the round trip would end
    // on another tile.
    grid->_gap_ratio = 1.5f;
    grid->GetNode().SetPosition({7, 2, -3});
    for (int x = -6; x <= 6; ++x)
        for (int z = -6; z <= 6; ++z)
            EXPECT_EQ(grid->GetIndexByPosition(grid->GetPositionCell({x, 1, z})), (Int3{x, 1, z}));
}

TEST_F(Grid, KeepsLayersDecorationsAndNeutralPiecesApart)
{
    AddTile(0, 0);
    AddTile(1, 0, Terrain::Decoration);
    const ChessCell& mine = AddPiece(0, 0, Team::One);
    const ChessCell& egg = AddPiece(3, -2, Team::Neutral, ChessData::NeutralKind);

    // The tile, the decoration and the two pieces. The decoration is counted, yet the lookup by
    // index does not find it.
    EXPECT_EQ(grid->GetNumberOfCells(), 4);
    EXPECT_FALSE(grid->GetCellByIndex({1, 0, 0}));
    EXPECT_FALSE(grid->GetCellByIndex({0, 2, 0}));
    EXPECT_EQ(grid->GetCellByIndex({3, 1, -2})->GetNode().Name(), "3_1_-2");
    EXPECT_EQ(grid->GetChessByUID(Team::One, mine.m_iUnionID).Get(), &mine);
    EXPECT_FALSE(grid->GetChessByUID(Team::Neutral, egg.m_iUnionID));
}

TEST_F(Grid, ForgetsOnlyTheVeryCellThatGoes)
{
    ResourceManager& resources = ResourceManager::Instance();
    const Ref<BoardCell> tile = &AddTile(0, 0);
    const Ref<ChessCell> chess = &AddPiece(0, 0, Team::One);
    AddTile(0, 0, Terrain::Decoration).GetNode().Destroy();
    EXPECT_FALSE(resources.InstantiateCell(*grid, chess->GetInfo()));
    // A second cell is built on the tile's index and then destroyed. Its end must not remove the
    // entry of the tile that was there first.
    resources.InstantiateCellOnly(*grid, {0, 0, 0}, tile->GetInfo())->GetNode().Destroy();
    StepWorld();
    EXPECT_EQ(grid->GetNumberOfCells(), 2);
    EXPECT_EQ(grid->GetTile({}), tile);
    EXPECT_EQ(grid->m_DynamicParent->Children().size(), 1U);
    EXPECT_TRUE(grid->GetChessByUID(Team::One, 1));

    // A piece that is switched off leaves the lookups at once, before the world steps; the step
    // then destroys it.
    chess->GetNode().SetActive(false);
    EXPECT_FALSE(grid->GetChess({}));
    EXPECT_FALSE(grid->GetChessByUID(Team::One, 1));
    StepWorld();
    EXPECT_FALSE(chess);
}

TEST_F(Grid, MovesKeepKeysAndOrderAndRefusalsChangeNothing)
{
    ChessCell& a = AddPiece(0, 0, Team::One);
    ChessCell& b = AddPiece(1, 0, Team::Two);
    AddPiece(2, 0, Team::Two);

    EXPECT_FALSE(grid->MoveChess({0, 1, 0}, {1, 1, 0}));
    EXPECT_FALSE(grid->MoveChess({5, 1, 0}, {6, 1, 0}));
    EXPECT_FALSE(grid->MoveChess({0, 1, 0}, {INT_MAX, 1, 0}));
    // Piece b would make room for a, but b's own target is taken, so neither moves. The next call
    // fails because both want the same tile.
    EXPECT_FALSE(grid->MoveChess({{&a, {1, 1, 0}}, {&b, {2, 1, 0}}}));
    EXPECT_FALSE(grid->MoveChess({{&a, {4, 1, 0}}, {&b, {4, 1, 0}}}));
    EXPECT_EQ(game.log.TakeErrors("MoveChess Error"), 2);
    EXPECT_THAT(PieceKeys(*grid), ElementsAre(Int3{0, 1, 0}, Int3{1, 1, 0}, Int3{2, 1, 0}));

    // An exchange within one call is allowed, as each target is left by the other piece.
    EXPECT_TRUE(grid->MoveChess({{&a, {1, 1, 0}}, {&b, {0, 1, 0}}}));
    grid->SwapChess(a, {2, 1, 0});
    // The pieces keep their places in the order while their keys change: a is still listed first,
    // now at 2.
    EXPECT_THAT(PieceKeys(*grid), ElementsAre(Int3{2, 1, 0}, Int3{0, 1, 0}, Int3{1, 1, 0}));
    for (const int x : {1, 2})
        EXPECT_EQ(grid->GetChess({x, 1, 0})->GetNode().Position(), grid->GetPositionCell({x, 1, 0}));
}

TEST_F(Grid, ReportsWhereItDiffersFromTheServer)
{
    AddPiece(0, 0, Team::One);
    AddPiece(1, 0, Team::One);
    AddPiece(2, 0, Team::Two);
    std::vector<Int3> server{{1, 1, 0}, {2, 1, 0}};
    // Matching entries are struck from the server's list, so what remains is what the client
    // lacks. Team Two's piece at 2 1 0 does not count as team One's.
    grid->CheckCells(Team::One, server);
    EXPECT_THAT(server, ElementsAre(Int3{2, 1, 0}));
    EXPECT_EQ(game.log.TakeErrors("队伍1 服务器较客户端多出棋子:2 1 0"), 1);
    EXPECT_EQ(game.log.TakeErrors("队伍1 客户端较服务器多出棋子:0 1 0"), 1);
}

} // namespace
} // namespace hexleap
