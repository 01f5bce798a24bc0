#pragma once

#include "board/CellIndex.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hexleap
{

class BoardCell;
class BoardController;
class ChessCell;
class Grid3D;

// Finds where a piece can go: one step to a neighbour, or a chain of jumps, each of which lands as far behind the
// piece that it clears as it started in front of it. The board is first copied into a flat array with an empty
// border, so that a ray is a stride and needs neither a lookup nor a bounds check.
class ReachSearch
{
public:
    ReachSearch(const Grid3D& grid, const ChessCell& mover);

    void Run(int vitality, BoardController& results);

private:
    static constexpr int NoHop = -1;

    struct Site
    {
        BoardCell* tile = nullptr;
        int cost = 0;
        int route = NoHop;     // the last hop of the best route here
        bool canCross = false; // a tile without enemy fog
        bool canEnter = false;
        bool occupied = false;
        bool steppedOn = false; // open to a plain step, and so no longer to a landing
    };

    // Routes share their beginnings.
    struct Hop
    {
        int site;
        int previous;
        int count;
    };

    int _SiteOf(Int3 index) const { return (index.z - m_corner.z) * m_width + (index.x - m_corner.x); }
    void _Step(int stride, int vitality);
    void _Jump(int from, int stride, int route, int64_t vitality);
    // The site where a jump along that stride comes down, or NoHop.
    int _FindLanding(int from, int stride) const;
    int _Record(int site, int previous);
    int _HopCount(int route) const { return route == NoHop ? 0 : m_hops[route].count; }

    Int3 m_corner;
    int m_width = 0;
    int m_start = 0;
    std::array<int, 6> m_strides{};
    std::vector<Site> m_sites;
    std::vector<Hop> m_hops;
    std::vector<int> m_reached; // in the order of finding
};

} // namespace hexleap
