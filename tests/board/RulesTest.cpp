/*
 * Checks how far a piece can move, which tiles the target finders mark, and why items and skills
 * are refused. Expected routes come either from hand-laid rows of tiles or from a plain recursive
 * search that is compared with GetBoardCanMove on random boards. The results are read from the
 * controller's jump paths and highlight table, which outlive a call, so they are cleared before
 * the next search or finder.
 */
#include "board/TestBoard.h"
#include "framework/Const.h"
#include "framework/config/MatchRows.h"
#include "framework/kinds/UseItemCheck.h"
#include "framework/kinds/UseSkillCheck.h"
#include "match/GameManager.h"

#include <random>
#include <set>

namespace hexleap
{
namespace
{

using namespace GameLogic;
using testing::ElementsAre;
using testing::Pair;
using Reach = TestBoard;
using Targets = TestBoard;
using Route = std::vector<Int3>;

// The rules of a move said the slow way, cell by cell on the grid itself.
class PlainSearch
{
public:
    // Each direction is tried first as a single step and then as the start of a jump chain. A
    // neighbour that a chain from an earlier direction has already reached keeps that route,
    // because try_emplace does not overwrite, so the order of Directions shapes the result.
    PlainSearch(const Grid3D& grid, const ChessCell& mover, int vitality) : m_grid(grid), m_mover(mover)
    {
        const Int3 start = TileIndex(mover.GetIndex());
        for (const Int3 direction : Const::Directions)
        {
            if (CanLand(start + direction, vitality))
            {
                m_stepped.insert(start + direction);
                routes.try_emplace(start + direction, Route{start + direction});
            }
            Jump(start, direction, {}, vitality);
        }
    }

    // The buff is a percentage and the fraction is dropped: a cost of 3 at 50 percent becomes 1.
    // There must be a tile at this index, which CanLand checks before it asks for the cost.
    int Cost(Int3 at) const
    {
        return m_grid.GetTile(at)->GetCost() * m_mover.GetJumpBuff(m_grid.GetTile(at)->GetCfg()) / 100;
    }

    std::map<Int3, Route> routes;

private:
    bool IsOpen(Int3 at) const { return m_grid.GetTile(at) && !m_grid.GetTile(at)->HasEnemyFrog(); }

    // A cost equal to the vitality is still affordable. The tile test comes first because the
    // later ones dereference it.
    bool CanLand(Int3 at, int vitality) const
    {
        const Ref<BoardCell> tile = m_grid.GetTile(at);
        return tile && !m_grid.GetChess(at) && tile->CanMove(m_mover.m_iTeam) && Cost(at) <= vitality;
    }

    // Looks along one direction for the first other piece and lands as far behind it as it stands
    // ahead: a pivot 2 cells away gives a landing at 4. The route is passed by value, so each
    // branch extends its own copy.
    void Jump(Int3 from, Int3 direction, Route route, int vitality)
    {
        int gap = 1;
        for (;; ++gap)
        {
            if (!IsOpen(from + direction * gap))
                return;
            // The mover still stands on its start cell during the search, so it is passed over and
            // does not serve as a pivot.
            if (const auto pivot = m_grid.GetChess(from + direction * gap); pivot && pivot.Get() != &m_mover)
                break;
        }
        // The cells between pivot and landing must be open and empty. With a gap of 1 there are
        // none, with a gap of 3 they are cells 4 and 5.
        for (int k = gap + 1; k < 2 * gap; ++k)
            if (!IsOpen(from + direction * k) || m_grid.GetChess(from + direction * k))
                return;
        const Int3 landing = from + direction * (2 * gap);
        route.push_back(landing);
        // A cell already recorded as a single step is not entered by a jump, so no chain continues
        // from there.
        if (m_stepped.contains(landing) || !CanLand(landing, vitality))
            return;
        // Only a strictly shorter route replaces an earlier one. This settles ties in favour of
        // the first found, and it ends the recursion when jumps lead round in a circle.
        if (routes.contains(landing) && routes[landing].size() <= route.size())
            return;
        routes[landing] = route;
        // The next jump has only what this landing left over: 19 minus a cost of 10 leaves 9, too
        // little for another tile of cost 10.
        for (const Int3 next : Const::Directions)
            Jump(landing, next, route, vitality - Cost(landing));
    }

    const Grid3D& m_grid;
    const ChessCell& m_mover;
    std::set<Int3> m_stepped;
};

TEST_F(Reach, StepsOnceOrChainsJumpsAsFarAsVitalityGoes)
{
    AddRow(-2, 4);
    for (const auto& [index, tile] : grid->GetBoardEnumerator())
        tile->m_iCost = 10;
    controller->m_CurSelectCell = &AddPiece(0, 0, Team::One);
    AddPiece(1, 0, Team::Two);
    AddPiece(3, 0, Team::One);

    // The piece at 0 can step to -1, jump the one at 1 to reach 2, then jump the one at 3 to reach
    // 4. Each mark holds the cost of its own landing, so 4 shows 10 and not the 20 spent on the
    // way.
    GetBoardCanMove(*controller, *controller->m_CurSelectCell, 100);
    EXPECT_THAT(Marks(), ElementsAre(Pair(Int3{-1, 0, 0}, 10), Pair(Int3{2, 0, 0}, 10), Pair(Int3{4, 0, 0}, 10)));
    // The path starts with the piece's own index on layer 1 and goes on with tile indices on layer
    // 0. A cell out of reach gives an empty path.
    EXPECT_EQ(controller->GetMovePath({4, 0, 0}), (Route{{0, 1, 0}, {2, 0, 0}, {4, 0, 0}}));
    EXPECT_EQ(controller->GetMovePath({-2, 0, 0}), Route{});

    controller->ClearHighlights();
    GetBoardCanMove(*controller, *controller->m_CurSelectCell, 19);
    EXPECT_THAT(Marks(), ElementsAre(Pair(Int3{-1, 0, 0}, 10), Pair(Int3{2, 0, 0}, 10)));
}

TEST_F(Reach, AgreesWithThePlainRulesOnRandomBoards)
{
    // A fixed seed repeats the same boards on each run. The remainder is taken by hand because the
    // standard fixes the output of mt19937 but not that of its distributions.
    std::mt19937 dice(7);
    const auto roll = [&](int sides) { return static_cast<int>(dice() % static_cast<unsigned>(sides)); };
    for (int x = -4; x <= 4; ++x)
        for (int z = -4; z <= 4; ++z)
            if (roll(12) != 0)
                AddTile(x, z, Terrain::Earth + roll(5));
    std::vector<Ref<ChessCell>> pieces;
    // The pieces start at x 10 to 27, clear of the tiles and of each other, and the rounds below
    // move them in. Teams alternate and the kinds repeat every six pieces.
    for (int i = 0; i < 18; ++i)
        pieces.emplace_back(&AddPiece(10 + i, 0, 1 + i % 2, 100 + i % 6));

    size_t longest = 0;
    for (int round = 0; round < 60; ++round)
    {
        // The target is drawn without looking, so it may be a hole or a cell where another piece
        // stands.
        for (const auto& chess : pieces)
            grid->SwapChess(*chess, {roll(9) - 4, 1, roll(9) - 4});
        for (const auto& [index, tile] : grid->GetBoardEnumerator())
            tile->InitializeBuffList(roll(25) == 0 ? std::vector<BuffData>{{Fog, {1 + roll(2)}}}
                                                   : std::vector<BuffData>{});

        for (const auto& mover : pieces)
        {
            const int vitality = roll(25);
            const PlainSearch expected(*grid, *mover, vitality);
            controller->ClearHighlights();
            GetBoardCanMove(*controller, *mover, vitality);
            // Compares whole routes, so the choice between equally long ones must agree too. A
            // mismatch has to stop the test here, since the loop below looks up marked cells in
            // the expected routes.
            ASSERT_EQ((std::map<Int3, Route>(controller->m_JumpPath.begin(), controller->m_JumpPath.end())),
                      expected.routes);
            ASSERT_EQ(Marks().size(), expected.routes.size());
            for (const auto& [index, cost] : Marks())
            {
                ASSERT_EQ(cost, expected.Cost(index));
                longest = std::max(longest, expected.routes.at(index).size());
            }
        }
    }
    // Makes sure the random boards really led to chains of at least four landings, so that the
    // comparison is not limited to short moves.
    EXPECT_GE(longest, 4U);
}

TEST_F(Targets, EachFinderMarksItsOwnTiles)
{
    // x:  0 mine | 1 hole | 2 enemy | 3 free | 4 neutral | 5 enemy, scoring | 6 fog | 7 mine | 8 free
    for (const int x : {0, 2, 3, 4, 6, 7, 8})
        AddTile(x, 0);
    AddTile(5, 0, Terrain::Earth, Team::Two, 1);
    Tile(6, 0).OnAddBuff(Fog, Team::Two);
    AddPiece(0, 0, Team::One);
    AddPiece(2, 0, Team::Two);
    AddPiece(4, 0, Team::Neutral);
    AddPiece(5, 0, Team::Two);
    controller->m_CurSelectCell = &AddPiece(7, 0, Team::One);

    // Each finder is paired with the x values it should mark. For example, two steps around 4 take
    // in the pieces at 2 and 5, but 5 stands on a scoring tile and the piece at 4 is the centre,
    // so only 2 is left.
    const std::pair<void (*)(BoardController&), std::vector<int>> finders[] = {
        {GetEmptyBoardWithoutScore, {3, 8}},
        {GetAnyChessWithOutScoreBoard, {0, 2, 7}},
        {GetEnemyChessWithOutScore, {2}},
        {GetEnemyChess, {2, 5}},
        {GetSelfChess, {0, 7}},
        {GetChessAvailableBy10002, {0}},
        {GetAnyBoardRoundChess, {3, 4, 6}},
        {GetNeighbourEmptyBoardWithOutScore, {8}},
        {[](BoardController& board) {
             GetAnyChessInNStep(board, {4, 1, 0}, 2);
         },
         {2}},
        {GetCollideDirection, {5, 6, 8}},
    };
    for (const auto& [finder, columns] : finders)
    {
        controller->ClearHighlights();
        finder(*controller);
        std::vector<int> marked;
        for (const auto& [index, cost] : Marks())
        {
            marked.push_back(index.x);
            // The neighbour finder writes a cost of 0, the others NoCost. The collide finder is
            // the one whose tiles get no Moveable particle.
            EXPECT_EQ(cost, finder == GetNeighbourEmptyBoardWithOutScore ? 0 : BoardCell::NoCost);
            EXPECT_EQ(grid->GetTile(index)->HasParticle(ParticleType::Moveable), finder != GetCollideDirection);
        }
        EXPECT_EQ(marked, columns);
    }
}

TEST_F(Targets, TheItemGateGivesTheFirstReason)
{
    const M_ItemFunctionCFG storm{.ID = 10003};
    PlayerData& me = LocalPlayer();
    // Cooldown, use this turn and an empty stock all apply at once. They are lifted one by one, so
    // each answer shows which reason is given first.
    me.m_ItemCold[storm.ID] = 1;
    me.m_hasUseItem = true;
    EXPECT_EQ(CheckCanUseItem(storm), UseItemCheck::UseItem_InCold);
    me.m_ItemCold[storm.ID] = 0;
    EXPECT_EQ(CheckCanUseItem(storm), UseItemCheck::UseItem_Used);
    me.m_hasUseItem = false;
    EXPECT_EQ(CheckCanUseItem(storm), UseItemCheck::UseItem_NotEnough);

    const auto usable = [&] {
        std::vector<int> ids;
        for (int id = 10001; id <= 10005; ++id)
        {
            // An item is added before each check, so stock is not what keeps an id out of the
            // list.
            me.AddItem(id, 1);
            if (CheckCanUseItem({.ID = id}) == UseItemCheck::UseItem_Access)
                ids.push_back(id);
        }
        return ids;
    };
    EXPECT_THAT(usable(), ElementsAre(10004));
    AddRow(0, 1);
    AddPiece(0, 0, Team::One);
    EXPECT_THAT(usable(), ElementsAre(10001, 10004));
    AddRow(2, 3);
    ChessCell& enemy = AddPiece(3, 0, Team::Two);
    EXPECT_THAT(usable(), ElementsAre(10001, 10003, 10004, 10005));
    // With the enemy at 2 there is a free tile on either side of it, at 1 and 3, and 10002 becomes
    // usable.
    grid->SwapChess(enemy, {2, 1, 0});
    EXPECT_THAT(usable(), ElementsAre(10001, 10002, 10003, 10004, 10005));
    // The fixture still holds the grid with its pieces, yet the gate answers as it did on the
    // empty board.
    MissionManager::Instance().m_Grid = nullptr;
    EXPECT_THAT(usable(), ElementsAre(10004));
}

TEST_F(Targets, TheSkillGateGivesTheFirstReason)
{
    AddTile(0, 0);
    AddTile(1, 0, Terrain::Bush);
    AddTile(2, 0, Terrain::Mountain);
    ChessCell& user = AddPiece(0, 0, Team::One);
    AddPiece(1, 0, Team::One);
    AddPiece(2, 0, Team::Two);
    // The user is shut in: the neighbour at 1 is taken, and a jump over it would land on the enemy
    // at 2. The tile added at -1 opens one step, which is enough to turn the answer for 103.
    for (const int id : {100, 102, 103})
        EXPECT_EQ(CheckCanUseSkill({.ID = id}, user), UseSkillCheck::UseItem_CondNotSatisfy) << id;
    AddTile(-1, 0);
    for (const int id : {101, 103, 104})
        EXPECT_EQ(CheckCanUseSkill({.ID = id}, user), UseSkillCheck::UseItem_Access) << id;

    // AddPiece gives 10 vitality, so 11 is one too many. From here the obstacles pile up, and each
    // new one is reported ahead of those before it.
    const M_ChessSkillCFG costly{.ID = 100, .CondForce = 11};
    EXPECT_EQ(CheckCanUseSkill(costly, user), UseSkillCheck::UseItem_NotEnough);
    user.OnAddBuff(BuffType::Ani_Dizzy);
    EXPECT_EQ(CheckCanUseSkill(costly, user), UseSkillCheck::UseItem_MoveLimit);
    GameManager::Instance().SetCurPlayer(0);
    Seat(0).m_hasUseSkill = true;
    EXPECT_EQ(CheckCanUseSkill(costly, user), UseSkillCheck::UseItem_Used);
}

} // namespace
} // namespace hexleap
