#pragma once

#include "standin/match/Piece.h"

#include <limits>
#include <optional>

namespace hexleap::standin
{

constexpr int TeamOfSeat(int seat)
{
    return seat + 1;
}

// A tile that one team has barred to the other.
struct Fog
{
    int team = Team::None;
    int turns = 0; // of the other team
};

// The position of a match, and the rules of getting about in it.
struct Board
{
    static constexpr int AnyCost = std::numeric_limits<int>::max();

    // Each gives null when there is none, for any cell or id that a client may send.
    const Tile* TileAt(Hex cell) const;
    const Piece* PieceAt(Hex cell) const;
    Piece* PieceAt(Hex cell);
    const Piece* Find(int team, int unionId) const;
    Piece* Find(int team, int unionId);

    bool IsScoring(Hex cell) const;
    // A tile that the other team's fog does not cover.
    bool IsOpenTo(int team, Hex cell) const;
    bool CanLand(int team, Hex cell) const { return IsOpenTo(team, cell) && !PieceAt(cell); }
    // What standing on the cell scores for the team.
    int WorthTo(int team, Hex cell) const;
    int Score(int team) const;
    // Steps to the nearest tile that scores for the team.
    int DistanceToGoal(int team, Hex cell) const;

    // Where a jump from `from` lands: as far behind the first piece in that direction as `from` lies before it.
    std::optional<Hex> Jump(const Piece& mover, Hex from, Hex step) const;
    // The vitality that a route from the mover's cell takes; nothing unless it is one step or a chain of jumps.
    std::optional<int> Cost(const Piece& mover, const Route& route) const;
    // A route with the fewest hops to every cell that the mover can reach on the budget.
    std::vector<Route> Routes(const Piece& mover, int budget) const;
    // The free neighbour, not a scoring tile, that lies nearest to the goal of `towardsGoalOf`.
    std::optional<Hex> BestSidestep(const Piece& piece, int towardsGoalOf) const;

    std::map<Hex, Tile> tiles;
    std::vector<Piece> pieces;
    std::map<Hex, Fog> fogs;
};

} // namespace hexleap::standin
