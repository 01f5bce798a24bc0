/*
 * Answers what stands where, where a piece may go and what a position is worth. The lookups come
 * first; Jump builds on them, and both Cost and Routes build on Jump, so that the check of a
 * client's route and the search for routes follow the same rule. The functions read tiles, pieces
 * and fogs as they stand and change none of them.
 */
#include "standin/match/Board.h"

#include <deque>
#include <utility>

namespace hexleap::standin
{

const Tile* Board::TileAt(Hex cell) const
{
    const auto found = tiles.find(cell);
    return found == tiles.end() ? nullptr : &found->second;
}

// The pointer leads into `pieces`, so it must not be kept while that vector grows.
const Piece* Board::PieceAt(Hex cell) const
{
    const auto found = std::ranges::find(pieces, cell, &Piece::at);
    return found == pieces.end() ? nullptr : &*found;
}

Piece* Board::PieceAt(Hex cell)
{
    // The cast only gives back what was there before: this overload is called on a board that is
    // not const.
    return const_cast<Piece*>(std::as_const(*this).PieceAt(cell));
}

const Piece* Board::Find(int team, int unionId) const
{
    const auto found = std::ranges::find_if(
        pieces, [&](const Piece& piece) { return piece.team == team && piece.unionId == unionId; });
    return found == pieces.end() ? nullptr : &*found;
}

Piece* Board::Find(int team, int unionId)
{
    return const_cast<Piece*>(std::as_const(*this).Find(team, unionId));
}

bool Board::IsScoring(Hex cell) const
{
    const Tile* tile = TileAt(cell);
    return tile && tile->score != 0;
}

bool Board::IsOpenTo(int team, Hex cell) const
{
    const auto fog = fogs.find(cell);
    return TileAt(cell) && (fog == fogs.end() || fog->second.team == team);
}

// A tile that belongs to the team itself is worth nothing to it, so only the tiles of others count
// towards a win.
int Board::WorthTo(int team, Hex cell) const
{
    const Tile* tile = TileAt(cell);
    return tile && tile->team != team ? tile->score : 0;
}

int Board::Score(int team) const
{
    int score = 0;
    for (const Piece& piece : pieces)
        score += piece.team == team ? WorthTo(team, piece.at) : 0;
    return score;
}

// Gives the largest int when no tile scores for the team, so the result is for comparing, not for
// adding to.
int Board::DistanceToGoal(int team, Hex cell) const
{
    int nearest = std::numeric_limits<int>::max();
    for (const auto& [at, tile] : tiles)
    {
        if (tile.score > 0 && tile.team != team)
            nearest = std::min(nearest, Distance(cell, at));
    }
    return nearest;
}

// With the first piece 2 cells away, cells 3 and 4 must be free, and the jump lands on 4. Fog or
// the edge of the board on the way ends the search, which is also what stops the loop when there
// is no piece.
std::optional<Hex> Board::Jump(const Piece& mover, Hex from, Hex step) const
{
    // The cell that the mover set out from cannot be jumped over, but stays in the way of a landing.
    int reach = 0;
    const Piece* pivot = nullptr;
    while (!pivot || pivot == &mover)
    {
        const Hex cell = from + step * ++reach;
        if (!IsOpenTo(mover.team, cell))
            return std::nullopt;
        pivot = PieceAt(cell);
    }
    for (int beyond = reach + 1; beyond <= 2 * reach; ++beyond)
    {
        if (!CanLand(mover.team, from + step * beyond))
            return std::nullopt;
    }
    return from + step * (2 * reach);
}

std::optional<int> Board::Cost(const Piece& mover, const Route& route) const
{
    // A route longer than the board has tiles is refused before its hops are looked at, which
    // bounds the work.
    if (route.size() < 2 || route.size() > tiles.size() || route.front() != mover.at)
        return std::nullopt;
    int cost = 0;
    for (std::size_t hop = 1; hop < route.size(); ++hop)
    {
        const Hex from = route[hop - 1];
        const Hex to = route[hop];
        if (!CanLand(mover.team, to))
            return std::nullopt;
        // A plain step counts only as the whole route; it cannot begin, join or end a chain of
        // jumps.
        const bool isStep = route.size() == 2 && Distance(from, to) == 1;
        if (!isStep && std::ranges::none_of(HexSteps, [&](Hex step) { return Jump(mover, from, step) == to; }))
            return std::nullopt;
        cost += mover.CostToEnter(tiles.at(to));
    }
    return cost;
}

// Searches breadth first, so the first way found to a cell has the fewest hops.
std::vector<Route> Board::Routes(const Piece& mover, int budget) const
{
    struct Way
    {
        Route route;
        int cost = 0;
    };
    std::map<Hex, Way> ways{{mover.at, {{mover.at}}}};
    for (std::deque<Hex> open{mover.at}; !open.empty(); open.pop_front())
    {
        for (const Hex step : HexSteps)
        {
            const auto landing = Jump(mover, open.front(), step);
            if (!landing)
                continue;
            Way way = ways.at(open.front());
            way.route.push_back(*landing);
            way.cost += mover.CostToEnter(tiles.at(*landing));
            if (way.cost > budget)
                continue;
            // Of equally short routes the dearest is kept, so that whichever of them a client picks can be paid.
            const auto [known, isNew] = ways.try_emplace(*landing, way);
            // Only new cells are queued. A dearer way of equal length can still replace a known
            // one in time, because cells one hop nearer are finished before the cell itself is
            // expanded, so longer chains build on the final choice.
            if (isNew)
                open.push_back(*landing);
            else if (known->second.route.size() == way.route.size() && known->second.cost < way.cost)
                known->second = way;
        }
    }
    // Done last, so that a single step replaces a chain of jumps to the same neighbour: one hop is
    // the fewest there can be.
    for (const Hex step : HexSteps)
    {
        const Hex cell = mover.at + step;
        if (CanLand(mover.team, cell) && mover.CostToEnter(tiles.at(cell)) <= budget)
            ways[cell] = {{mover.at, cell}};
    }

    // The start was only the seed of the search; staying put is not a move.
    ways.erase(mover.at);
    std::vector<Route> routes;
    routes.reserve(ways.size());
    for (auto& [cell, way] : ways)
        routes.push_back(std::move(way.route));
    return routes;
}

std::optional<Hex> Board::BestSidestep(const Piece& piece, int towardsGoalOf) const
{
    std::optional<Hex> best;
    for (const Hex step : HexSteps)
    {
        const Hex cell = piece.at + step;
        if (!CanLand(piece.team, cell) || IsScoring(cell))
            continue;
        // Only a strictly nearer cell replaces the best, so of equals the first in the order of
        // HexSteps stays.
        if (!best || DistanceToGoal(towardsGoalOf, cell) < DistanceToGoal(towardsGoalOf, *best))
            best = cell;
    }
    return best;
}

} // namespace hexleap::standin
