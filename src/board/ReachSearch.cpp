/*
 * Searches depth-first for the cells that a piece can afford to reach. The constructor takes a
 * snapshot of tiles, costs and pieces; Run then tries a step and a jump along each stride, and
 * _Jump calls itself from every landing it records. _Record stores hops as links back towards the
 * start, from which Run finally writes the routes into the controller. The marks left in the sites
 * are not cleared, so an object serves for one Run.
 */
#include "board/ReachSearch.h"

#include "board/BoardCell.h"
#include "board/BoardController.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "framework/Const.h"

#include <algorithm>
#include <climits>

namespace hexleap
{
namespace
{

// The buff is a percentage, and the result is cut towards zero: cost 3 at 50 gives 150 / 100 = 1.
// The product is formed in 64 bits and clamped so that it fits an int.
int EntryCost(const BoardCell& tile, const ChessCell& mover)
{
    const int64_t cost = int64_t{tile.GetCost()} * mover.GetJumpBuff(tile.GetCfg()) / 100;
    return static_cast<int>(std::clamp<int64_t>(cost, INT_MIN, INT_MAX));
}

} // namespace

ReachSearch::ReachSearch(const Grid3D& grid, const ChessCell& mover)
{
    // Starting from the mover keeps its own site inside the array even if no tile lies under it.
    Int3 low = mover.GetIndex();
    Int3 high = low;
    for (const auto& [index, tile] : grid.GetBoardEnumerator())
    {
        low = {std::min(low.x, index.x), 0, std::min(low.z, index.z)};
        high = {std::max(high.x, index.x), 0, std::max(high.z, index.z)};
    }
    const Int3 border{1, 0, 1};
    m_corner = low - border;
    m_width = (high + border - m_corner).x + 1;
    // With tiles at x 0 to 4 and z 0 to 2, the corner is (-1, -1), the width 7, and the last site
    // 4 * 7 + 6 = 34, so 35 sites. Border sites keep their defaults, and their false canCross ends
    // every walk along a ray.
    m_sites.resize(static_cast<size_t>(_SiteOf(high + border)) + 1);
    m_start = _SiteOf(mover.GetIndex());
    std::ranges::transform(Const::Directions, m_strides.begin(), [this](Int3 d) { return d.z * m_width + d.x; });

    for (const auto& [index, entry] : grid.GetBoardEnumerator())
    {
        BoardCell& tile = *entry;
        m_sites[_SiteOf(index)] = {.tile = &tile,
                                   .cost = EntryCost(tile, mover),
                                   .canCross = !tile.HasEnemyFrog(),
                                   .canEnter = tile.CanMove(mover.m_iTeam)};
    }
    for (const auto& [index, chess] : grid.GetChessEnumerator())
        if (grid.GetTile(index))
            m_sites[_SiteOf(index)].occupied = true;
}

void ReachSearch::Run(int vitality, BoardController& results)
{
    for (const int stride : m_strides)
    {
        _Step(stride, vitality);
        _Jump(m_start, stride, NoHop, vitality);
    }

    for (const int reached : m_reached)
    {
        const Site& site = m_sites[reached];
        std::vector<Int3> route(static_cast<size_t>(_HopCount(site.route)));
        // The links run from the last hop to the first, so the route is filled from its end: a hop
        // with count 3 goes to slot 2.
        for (int hop = site.route; hop != NoHop; hop = m_hops[hop].previous)
            route[m_hops[hop].count - 1] = m_sites[m_hops[hop].site].tile->GetIndex();
        results.AddHighlight(*site.tile, site.cost);
        results.m_JumpPath.insert_or_assign(site.tile->GetIndex(), std::move(route));
    }
}

void ReachSearch::_Step(int stride, int vitality)
{
    Site& site = m_sites[m_start + stride];
    if (!site.canEnter || site.occupied || vitality < site.cost)
        return;
    // Marked even if a jump in an earlier direction got here first. That route then stays, but
    // later jumps may no longer land here.
    site.steppedOn = true;
    if (site.route == NoHop)
        _Record(m_start + stride, NoHop);
}

// Vitality is 64 bits wide because a negative cost adds to it and could carry an int past its
// range.
void ReachSearch::_Jump(int from, int stride, int route, int64_t vitality)
{
    const int landing = _FindLanding(from, stride);
    if (landing == NoHop)
        return;
    const Site& site = m_sites[landing];
    if (!site.canEnter || site.occupied || site.steppedOn || vitality < site.cost)
        return;
    // Only a route with strictly fewer hops replaces an earlier one. This also ends the recursion,
    // since a chain that circles back is never shorter.
    if (site.route != NoHop && _HopCount(route) + 1 >= _HopCount(site.route))
        return;

    const int longer = _Record(landing, route);
    for (const int next : m_strides)
        _Jump(landing, next, longer, vitality - site.cost);
}

int ReachSearch::_FindLanding(int from, int stride) const
{
    // The mover has left its own cell as far as the run-up goes, but still blocks the way down.
    int pivot = from + stride;
    while (m_sites[pivot].canCross && (!m_sites[pivot].occupied || pivot == m_start))
        pivot += stride;
    if (!m_sites[pivot].canCross)
        return NoHop;

    // With the pivot 2 strides away, the landing is 4 away and the site at 3 must be clear. The
    // landing may lie beyond the array, but then the loop meets the border first and returns, so
    // it is not used as an index.
    const int landing = pivot + (pivot - from);
    for (int site = pivot + stride; site != landing; site += stride)
        if (!m_sites[site].canCross || m_sites[site].occupied)
            return NoHop;
    return landing;
}

int ReachSearch::_Record(int site, int previous)
{
    // A site is listed once, however often its route improves. Replaced hops stay in m_hops, as
    // other routes may link through them.
    if (m_sites[site].route == NoHop)
        m_reached.push_back(site);
    m_hops.push_back({site, previous, _HopCount(previous) + 1});
    return m_sites[site].route = static_cast<int>(m_hops.size()) - 1;
}

} // namespace hexleap
