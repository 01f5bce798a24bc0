#include "board/TestBoard.h"
#include "online/protocol/Operations.h"
#include "standin/Random.h"
#include "standin/match/Board.h"

namespace hexleap
{

namespace
{

using standin::Hex;

// The client's reach search and the stand-in's rules were written apart. Here both look at the same random position.
class ServerAgreement : public TestBoard, public testing::WithParamInterface<int>
{
protected:
    // The first 14 shuffled cells get pieces and the next 4 get fog, so a map needs at least 18
    // tiles.
    static constexpr int Pieces = 14;
    static constexpr int Fogs = 4;

    void Scatter(const standin::Map& map)
    {
        board.tiles = map.tiles;
        std::vector<Hex> cells;
        for (const auto& [cell, tile] : map.tiles)
        {
            AddTile(cell.x, cell.z, tile.terrain);
            cells.push_back(cell);
        }
        standin::Random random(GetParam());
        random.Shuffle(cells);
        for (int i = 0; i < Pieces + Fogs; ++i)
        {
            const Hex cell = cells[i];
            // Teams alternate over the whole run, which gives each side 7 pieces and 2 fogs.
            const int team = i % 2 == 0 ? Team::One : Team::Two;
            if (i >= Pieces)
            {
                board.fogs[cell] = {team, 1};
                Tile(cell.x, cell.z).OnAddBuff(Fog, team);
                continue;
            }
            const int kind = random.Between(100, 105);
            AddPiece(cell.x, cell.z, team, kind);
            standin::Piece& piece = board.pieces.emplace_back(standin::Piece::Dragon(content, kind * UnionIdsPerKind));
            piece.at = cell;
            piece.team = team;
        }
    }

    void Compare(const standin::Piece& piece, int vitality)
    {
        // The jump paths of the previous piece or vitality would otherwise be checked against this
        // one.
        controller->ClearChessEffect(false);
        GameLogic::GetBoardCanMove(*controller, *grid->GetChess({piece.at.x, 1, piece.at.z}), vitality);
        for (const auto& [target, landings] : controller->m_JumpPath)
        {
            standin::Route route{piece.at};
            for (const Int3 landing : landings)
                route.push_back({landing.x, landing.z});
            EXPECT_THAT(board.Cost(piece, route), testing::Optional(testing::Le(vitality)));
        }
        // Only the last cell is compared, since the two searches may reach it by different ways.
        for (const standin::Route& route : board.Routes(piece, vitality))
            EXPECT_THAT(Marks(), testing::Contains(testing::Key(Int3{route.back().x, 0, route.back().z})));
    }

    const standin::Content content;
    standin::Board board;
};

} // namespace

TEST_P(ServerAgreement, EveryOfferedRouteIsAcceptedAndEveryLegalMoveIsOffered)
{
    Scatter(content.maps.at(content.matchMaps.at(GetParam() % content.matchMaps.size())));
    for (const standin::Piece& piece : board.pieces)
    {
        if (piece.team != Team::One)
            continue;
        for (const int vitality : {3, 7, 12, 99999})
            Compare(piece, vitality);
    }
}

INSTANTIATE_TEST_SUITE_P(RandomPositions, ServerAgreement, testing::Range(0, 6));

} // namespace hexleap
