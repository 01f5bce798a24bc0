/*
 * Checks tiles and pieces one at a time on a small test board: which effects they show, what their
 * labels say, and how buffs, vitality and timers change them. State is set through the cell's own
 * methods and read back from its active particles, its texts and the fill of its bar. Much of it
 * depends on time, so the steps of the world between two checks are part of each such case.
 */
#include "board/CharacterManager.h"
#include "board/TestBoard.h"
#include "engine/ui/Image.h"
#include "framework/config/ExcelDataManager.h"
#include "match/GameManager.h"

namespace hexleap
{
namespace
{

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using Tiles = TestBoard;
using Pieces = TestBoard;
using enum ParticleType;

// Lists the effects that are active now, in the order of m_ParticleList. An effect that was
// switched off may stay in that list, hence the test for IsActive.
std::vector<ParticleType> Effects(const Cell& cell)
{
    std::vector<ParticleType> kinds;
    for (const auto& [kind, effect] : cell.m_ParticleList)
        if (effect->IsActive())
            kinds.push_back(kind);
    return kinds;
}

TEST_F(Tiles, ScoreMarkersFollowOwnerWorthAndPhase)
{
    const struct
    {
        // The first list is what the tile shows while pieces are being placed, the second what it
        // shows once occupied. The last three cases leave both out, so they expect no marker: no
        // owner, a neutral owner, and a worth of 3.
        int team, score;
        std::vector<ParticleType> placing, taken;
    } cases[] = {
        {Team::One, 1, {Score1_Team1_PutChess}, {Score1_Team1, Score1_Team1_Occupy}},
        {Team::One, 2, {Score2_Team1_PutChess}, {Score2_Team1, Score2_Team1_Occupy}},
        {Team::Two, 1, {Score1_Team2_PutChess}, {Score1_Team2, Score1_Team2_Occupy}},
        {Team::Two, 2, {Score2_Team2_PutChess}, {Score2_Team2, Score2_Team2_Occupy}},
        {Team::None, 2},
        {Team::Neutral, 1},
        {Team::Two, 3},
    };
    int x = 0;
    for (const auto& [team, score, placing, taken] : cases)
    {
        BoardCell& tile = AddTile(x++, 0, Terrain::Earth, team, score);
        tile.OnPutChessState();
        EXPECT_EQ(Effects(tile), placing);
        // The placing marker has to go before the tile is occupied, or it would turn up among the
        // effects of the second check.
        tile.OnLeavePutChessState();
        tile.Occupy();
        EXPECT_EQ(Effects(tile), taken);
    }
}

TEST_F(Tiles, FogBarsTheOtherTeamAndLeavesWithItsOwn)
{
    BoardCell& tile = AddTile(0, 0);
    tile.OnAddBuff(Fog, Team::Two);
    // The same fog is laid twice on purpose: the single removal further down must lift it, so
    // repeated fog of one team does not add up.
    tile.OnAddBuff(Fog, Team::Two);
    EXPECT_FALSE(tile.CanMove(Team::One));
    EXPECT_TRUE(tile.CanMove(Team::Two));
    tile.OnAddBuff(Fog, Team::One);
    EXPECT_TRUE(tile.CanMove(Team::One));
    EXPECT_THAT(Effects(tile), ElementsAre(FrogMe, FrogOpp));

    tile.OnRemoveBuff(Fog, Team::Two);
    EXPECT_THAT(Effects(tile), ElementsAre(FrogMe));
    // Me and Opp are seen from the local player. The fog left on the tile is still team One's, but
    // once the player belongs to team Two it has to be drawn as the opponent's.
    LocalPlayer().m_iTeamID = Team::Two;
    tile.UpdateParticle();
    EXPECT_THAT(Effects(tile), ElementsAre(FrogOpp));
    tile.OnRemoveBuff(Fog, Team::One);
    EXPECT_FALSE(tile.HasFrog());
    EXPECT_THAT(Effects(tile), IsEmpty());
}

TEST_F(Tiles, TheTwoLabelsComeAndGoApart)
{
    BoardCell& tile = AddTile(0, 0, Terrain::Earth, Team::Two, 2);
    tile.Moveable(BoardCell::NoCost);
    // While the tile is already marked, a second Moveable does not change its label, so the 3
    // appears only after CancelMoveable.
    tile.Moveable(3);
    EXPECT_EQ(Shown(tile, "Canvas/Text_Cost"), "");
    tile.CancelMoveable();
    tile.Moveable(3);
    EXPECT_EQ(Shown(tile, "Canvas/Text_Cost"), "3");

    int ends = 0;
    // The tile belongs to team Two and has a worth of 2. Its own team gets no animation for a
    // gain, while team One does. The argument gives just the sign: +1 is shown as "+2" because the
    // number is the tile's worth.
    EXPECT_FALSE(tile.PlayScoreChangeAni(+1, Team::Two));
    EXPECT_TRUE(tile.PlayScoreChangeAni(+1, Team::One, [&] { ++ends; }));
    // Cancelling the cost label must not cut the score animation short, nor lose the callback that
    // is counted below.
    tile.CancelMoveable();
    StepWorld(0.5);
    EXPECT_EQ(Shown(tile, "Canvas/JumpText"), "+2");
    EXPECT_EQ(Shown(tile, "Canvas/Text_Cost"), "");
    StepWorld(2);
    EXPECT_EQ(ends, 1);
    tile.Moveable(1);
    EXPECT_EQ(Shown(tile, "Canvas/JumpText"), "");
}

TEST_F(Tiles, ASecondGuidePointerReplacesTheFirst)
{
    BoardCell& tile = AddTile(0, 0);
    tile.ShowGuidePointer({3, 0, 0});
    const Ref<Node> first = tile.UIPointer;
    StepWorld(1.5);
    tile.ShowGuidePointer({0, 0, 2});
    // Taken before the world steps, so it is the pointer's starting place; after 2.7 seconds the
    // pointer must have covered the whole way to the second target.
    const Vec3 start = tile.UIPointer->Position();
    StepWorld(2.7);
    EXPECT_FALSE(first);
    EXPECT_LT(glm::distance(tile.UIPointer->Position() - start, grid->GetPositionCell({0, 0, 2})), 1e-4);
    tile.RemoveGuide();
    StepWorld();
    EXPECT_FALSE(tile.TryFind("GuidePointer"));
}

TEST_F(Pieces, PassiveSkillsAndBuffsSetPricesAndFreedom)
{
    ChessCell& star = AddPiece(0, 0, Team::One);
    EXPECT_EQ(star.GetJumpBuff(Terrain::Earth), 100);
    EXPECT_EQ(star.GetJumpBuff(Terrain::Mountain), 75);
    star.OnAddBuff(BuffType::Ani_CanMoveWithoutCost203);
    EXPECT_EQ(star.GetJumpBuff(Terrain::Mountain), 0);
    EXPECT_TRUE(star.CanMove());

    const std::pair<int, std::vector<ParticleType>> holds[] = {
        {BuffType::Ani_CantMove, {}}, {BuffType::Ani_Dizzy, {Dizzy}}, {BuffType::Buff_Frozen, {Frozen}}};
    for (const auto& [buff, effects] : holds)
    {
        // Given twice and removed once: a hold does not stack, so one removal frees the piece
        // again.
        star.OnAddBuff(buff);
        star.OnAddBuff(buff);
        EXPECT_FALSE(star.CanMove());
        EXPECT_EQ(Effects(star), effects);
        star.OnRemoveBuff(buff);
        EXPECT_TRUE(star.CanMove());
        EXPECT_THAT(Effects(star), IsEmpty());
    }
}

TEST_F(Pieces, VitalityStaysInBoundsEvenWithoutABarOrARow)
{
    // With no camera the piece gets no bar, and the calls below must do without one.
    GameManager::Instance().m_CurCamera = nullptr;
    ChessCell& chess = AddPiece(0, 0, Team::One);
    chess.Initialize({0, 1, 0}, grid,
                     {.m_iVitRestore = 2, .m_iCurVit = 3, .m_iMaxVit = 20, .m_iVitRestoreEx = 3, .m_iTeamID = 1});
    ASSERT_FALSE(chess.m_CharacterManager_->UIBar);
    chess.ShowEffectText("占领惩罚");
    // 3 - 5 stops at 0 instead of going negative.
    chess.OnVitPunish(5);
    EXPECT_EQ(chess.m_iCurVit, 0);
    grid->OnTeamRoundEnd(Team::One);
    grid->OnTeamRoundEnd(Team::One);
    grid->OnTeamRoundEnd(Team::Two);
    // 7 is 2 + 2 + 3: the normal restore counts twice and the extra one once over these three
    // round ends.
    EXPECT_EQ(chess.m_iCurVit, 7);
    // 7 + INT_MAX does not fit an int, so the limit of 20 has to be applied without overflowing
    // first.
    chess.OnVitRestore(INT_MAX);
    EXPECT_EQ(chess.m_iCurVit, 20);
    // A negative amount is logged as an error but still applied: 20 - 4 = 16.
    chess.OnVitRestore(-4);
    EXPECT_EQ(chess.m_iCurVit, 16);
    EXPECT_EQ(game.log.TakeErrors("AddVit Value Error -4"), 1);
}

TEST_F(Pieces, AFlashEndsByItsFirstTimer)
{
    ChessCell& chess = AddPiece(0, 0, Team::One);
    chess.Unable();
    StepWorld(1);
    // The second call comes while the first flash is running and does not prolong it: at 1.6
    // seconds the effect is gone, although the second call is just 0.6 seconds old.
    chess.Unable();
    EXPECT_THAT(Effects(chess), ElementsAre(Unable));
    StepWorld(0.6);
    EXPECT_THAT(Effects(chess), IsEmpty());
}

TEST_F(Pieces, TheBarJumpsAndItsTrailFollowsInASecond)
{
    ChessCell& chess = AddPiece(0, 0, Team::One);
    const auto expectFills = [&](float main, float add, float cost) {
        std::vector<float> fills;
        for (const std::string bar : {"VitBar", "AddBar", "CostBar"})
            fills.push_back(chess.Find<Image>("VitBar/VitSlider/" + bar)->FillAmount());
        EXPECT_THAT(fills, ElementsAre(FloatNear(main, 0.01), FloatNear(add, 0.01), FloatNear(cost, 0.01)));
    };

    chess.OnVitPunish(4);
    StepWorld(0.5);
    // Vitality fell from 10 to 6. The main fill jumps to 0.6 while the cost trail, half a second
    // into its second, is midway between 1.0 and 0.6.
    expectFills(0.6, 0.6, 0.8);
    chess.OnVitPunish(2);
    // The trail starts again from the previous value, 0.6, and not from the 0.8 it had reached.
    expectFills(0.4, 0.4, 0.6);
    chess.OnBeforeVitCost(3);
    EXPECT_EQ(Shown(chess, "VitBar/Text_Vit"), "4-3");
    StepWorld(1.1);
    EXPECT_EQ(Shown(chess, "VitBar/Text_Vit"), "4/10");

    chess.OnVitRestore(4);
    chess.ShowEffectText("横冲直撞");
    StepWorld(0.5);
    // On a gain from 4 to 8 the roles change: the add fill trails at 0.6, and the other two are at
    // 0.8 already.
    expectFills(0.8, 0.6, 0.8);
    EXPECT_EQ(Shown(chess, "VitBar/Text_Skill"), "横冲直撞");
    StepWorld(2);
    EXPECT_EQ(Shown(chess, "VitBar/Text_Skill"), "");

    // A maximum of 0 has to give empty fills, not the result of a division by zero.
    chess.m_CharacterManager_->UpdateVitBar(5, 0);
    expectFills(0, 0, 0);
}

TEST_F(Pieces, EveryKindAndEveryEffectHasItsModel)
{
    int x = 0;
    for (const auto& [id, kind] : ExcelDataManager::ExcelM_ItemChessCFGs().GetAll())
    {
        const bool neutral = id == ChessData::NeutralKind;
        const ChessCell& chess = AddPiece(x++, 0, neutral ? Team::Neutral : Team::Two, id);
        EXPECT_EQ(Shown(chess, "VitBar/Text_Name"), kind.Name);
        EXPECT_EQ(Shown(chess, "VitBar/Text_Vit"), neutral ? "" : "10/10");
    }
    for (int id = 1; id <= static_cast<int>(Frozen); ++id)
    {
        const auto effect = Resources::Load<Prefab>(ExcelDataManager::ExcelM_ParticleCFGs().GetById(id)->Path);
        EXPECT_TRUE(effect && effect->Instantiate()) << id;
    }
    StepWorld(0.1);
}

} // namespace
} // namespace hexleap
