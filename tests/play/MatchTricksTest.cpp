// Every item and every skill, aimed by pointer and played back.
#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "framework/Const.h"
#include "framework/kinds/BuffType.h"
#include "match/GameController.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "support/MatchPlay.h"

#include <functional>

namespace hexleap
{
namespace
{

enum Kind
{
    Sprout = 100,
    Frost = 102,
    Ember = 104,
    Star = 105,
};

// The values overlap with those of Kind: MountainPath and Frost are both 102. Both enums convert
// to int silently, so the compiler does not notice if one is passed for the other.
enum Skill
{
    EarthGift = 100,
    JungleBreath,
    MountainPath,
    Glide,
    Charge,
    VoidWalk,
};

// Numbered on from Fog, so Shift is 10001 and Freeze is 10006.
enum Item
{
    Fog = 10000,
    Shift,
    Swap,
    Storm,
    Meat,
    Vortex,
    Freeze,
};

class Tricks : public MatchPlay
{
protected:
    // Both sides pass, at no risk, until it is the player's turn again.
    void NextTurn()
    {
        // Turns without a move add up to a lost match, so both counts are cleared before each pair
        // of passes.
        Table().GetSeat(0).turnsNotMoved = Table().GetSeat(1).turnsNotMoved = 0;
        // Some tricks, such as the vortex, have already ended the player's turn, and then there is
        // nothing to pass.
        if (Table().Turn() == 0)
            Pass();
        OpponentMoves();
    }

    // Taps the targets in the order given. Each must be marked at the moment it is tapped, so for
    // an item with two targets the second is checked after the first was accepted. The item must
    // then be gone from both the server's account and the client's.
    void UseItem(Item item, std::initializer_list<Hex> targets)
    {
        SCOPED_TRACE(item);
        const int held = servers.Player().Count(item);
        ChooseItem(item);
        for (const Hex target : targets)
        {
            EXPECT_TRUE(IsMarked(target));
            Tap(target);
        }
        Settle();
        EXPECT_EQ(servers.Player().Count(item), held - 1);
        EXPECT_EQ(LocalPlayer().m_ItemList.at(item)->m_iItemCount, held - 1);
    }

    // A skill has no stock to count, so its use is recognised by the table's playback ending later
    // than before. The target is left out for skills that act as soon as they are chosen.
    void UseSkill(int slot, Skill skill, std::optional<Hex> target = {})
    {
        SCOPED_TRACE(skill);
        const double before = Table().PlaybackEndsAt();
        Tap(PieceOf(0, slot).at);
        ChooseSkill(skill);
        if (target)
            Tap(*target);
        Settle();
        EXPECT_GT(Table().PlaybackEndsAt(), before) << "the skill was not used";
    }

    // The result comes from a call on the table that was made as the argument, before the client
    // hears of it. A failed ASSERT leaves only this helper, and the calling test goes on.
    void OpponentDoes(int result)
    {
        ASSERT_EQ(result, ResultCode::Success);
        servers.Pump();
        Settle();
    }

    void ArrangeSkirmish()
    {
        // The third value is the vitality, so the player's Ember starts with 3.
        Arrange({{Ember, {0, 0}, 3}, {Sprout, {1, 1}}},
                {{Ember, {1, 0}, 8}, {Sprout, {0, 2}}, {Sprout, {2, 1}}, {Sprout, {1, 3}}});
    }
};

TEST_F(Tricks, EveryItem)
{
    ArrangeSkirmish();
    EnterTurns();
    // The steps build on each other and cannot be reordered. Meat raises the Ember from 3 to 11,
    // Shift puts an enemy on {-1, 2} for Freeze to hit later, and Swap brings the enemy Ember to
    // {0, 0}, where Storm removes it.
    UseItem(Meat, {{0, 0}});
    EXPECT_EQ(ChessAt({0, 0})->m_iCurVit, 11);
    NextTurn();
    UseItem(Fog, {{-2, 2}});
    NextTurn();
    UseItem(Shift, {{0, 2}, {-1, 2}});
    NextTurn();
    UseItem(Swap, {{0, 0}, {1, 0}});
    EXPECT_TRUE(ChessAt({1, 0})->IsMyChess());
    NextTurn();
    EXPECT_TRUE(Table().GetBoard().fogs.empty());
    UseItem(Storm, {{0, 0}});
    EXPECT_FALSE(ChessAt({0, 0}));
    NextTurn();
    UseItem(Freeze, {{-1, 2}});
    EXPECT_FALSE(ChessAt({-1, 2})->CanMove());
    NextTurn();
    UseItem(Vortex, {{2, 0}});
    EXPECT_EQ(LocalPlayer().m_iScore, 1);
    EXPECT_TRUE(BoardController::m_Grid()->GetTile({2, 0, 1})->HasParticle(ParticleType::Score1_Team2_Occupy));
    // The vortex has ended the turn, so the NextTurn that follows lets only the opponent act.
    EXPECT_FALSE(Driver::IsVisible("UIBattle"));
    NextTurn();
    EXPECT_TRUE(ChessAt({-1, 2})->CanMove());
}

TEST_F(Tricks, EverySkill)
{
    // On earth, a mountain, earth and in the bush.
    Arrange({{Ember, {-2, 2}}, {Star, {-4, 3}}, {Sprout, {-2, 1}, 4}, {Frost, {-2, 0}, 1}}, {{Sprout, {-1, 2}}});
    EnterTurns();
    UseSkill(1, EarthGift);
    // The gift goes to the neighbour, whose vitality rises from 4 to 8.
    EXPECT_EQ(ChessAt({-2, 1})->m_iCurVit, 8);
    EXPECT_EQ(Controller().m_CurSelectCell, ChessAt({-2, 2})) << "the turn goes on with the same piece";
    NextTurn();
    UseSkill(3, JungleBreath);
    NextTurn();
    EXPECT_EQ(ChessAt({-2, 0})->m_iCurVit, 10);
    UseSkill(4, MountainPath);
    EXPECT_TRUE(ChessAt({-2, 2})->HasBuff(BuffType::Ani_CanMoveWithoutCost203));
    NextTurn();
    UseSkill(2, Glide);
    EXPECT_FALSE(ChessAt({-4, 3}));
    NextTurn();

    // This charge ends the third turn of the mountain path, which takes a notice of its own.
    UseSkill(1, Charge, Hex{-1, 2});
    // The charge from {-2, 2} leaves the attacker on {-1, 2} and throws the enemy that stood there
    // one tile further, to {0, 2}.
    EXPECT_TRUE(ChessAt({0, 2})->HasBuff(BuffType::Ani_Dizzy));
    EXPECT_FALSE(ChessAt({-1, 2})->HasBuff(BuffType::Ani_CanMoveWithoutCost203));
    NextTurn();
    // Takes the end of the last route that the board lists regardless of cost, so the target fits
    // wherever Glide has put the piece. The list must not be empty.
    UseSkill(2, VoidWalk, Table().GetBoard().Routes(PieceOf(0, 2), standin::Board::AnyCost).back().back());
    NextTurn();
    UseSkill(1, Charge, Hex{-1, 3});
    EXPECT_TRUE(ChessAt({-1, 4}));
}

TEST_F(Tricks, TheOpponentsAreShownAndBindThePlayer)
{
    ArrangeSkirmish();
    EnterTurns();
    Pass();
    const int theirs = PieceOf(1, 1).unionId;
    OpponentDoes(Table().UseItem(1, {Meat, theirs}));
    // The opponent's Meat must not be taken from the player's own stock.
    EXPECT_EQ(LocalPlayer().m_ItemList.at(Meat)->m_iItemCount, 3);
    EXPECT_FALSE(Driver::IsVisible("UIBattle"));
    // The enemy Ember charges from {1, 0} at the player's on {0, 0}, which ends up stunned on {-1,
    // 0}.
    OpponentDoes(Table().UseSkill(1, {Charge, theirs, 3}));

    // Stunned and knocked back.
    Tap({-1, 0});
    EXPECT_FALSE(Controller().m_CurSelectCell);
    Pass();
    OpponentDoes(Table().UseItem(1, {Fog, 0, Hex{0, 1}}));
    OpponentMoves();
    Tap({1, 1});
    // Both tiles are next to {1, 1}, but the fog now closes {0, 1}.
    EXPECT_TRUE(IsMarked({2, 0}));
    EXPECT_FALSE(IsMarked({0, 1}));
}

// Before the player's move has been shown, the opponent has used a trick that keeps the turn and moved after it.
TEST_F(Tricks, WhatTheOpponentDoesDuringAMoveIsShownInItsOrder)
{
    Arrange({}, {{Star, {0, 2}, 7}});
    EnterTurns();
    const int theirs = PieceOf(1, 1).unionId;
    // Stored as functions because each trick has to run later, in the middle of a playback.
    const std::pair<const char*, std::function<int()>> tricks[] = {
        {"an item",
         [&] {
             return Table().UseItem(1, {Meat, theirs});
         }},
        {"a skill",
         [&] {
             return Table().UseSkill(1, {Glide, theirs});
         }},
    };
    for (const auto& [name, trick] : tricks)
    {
        SCOPED_TRACE(name);
        RequestMove(servers.Suggestion(0));
        AwaitPlayback();
        ASSERT_EQ(trick(), ResultCode::Success);
        ASSERT_EQ(Table().Move(1, servers.Suggestion(1)), ResultCode::Success);
        // One pump delivers the trick and the move together, while the player's move is still
        // being shown.
        servers.Pump();
        Settle();
        ExpectTurnShown();
    }
    Move(servers.Suggestion(0));
}

TEST_F(Tricks, AimingIgnoresWrongTargetsAndCanBeGivenUp)
{
    Arrange({{Ember, {0, 0}}}, {{Sprout, {1, 0}}});
    EnterTurns();
    servers.ForgetRequests();
    Tap({0, 0});
    const size_t moves = BoardDriver::Look().marks.size();
    // Giving up must restore what was there before aiming: the same piece selected, with as many
    // marks for its moves.
    const auto cancel = [&] {
        driver->Click(CancelButton);
        EXPECT_EQ(Controller().m_CurSelectCell, ChessAt({0, 0}));
        EXPECT_EQ(BoardDriver::Look().marks.size(), moves);
    };

    ChooseSkill(Charge);
    EXPECT_EQ(BoardDriver::Look().marks.at(0).cost, 7);
    Tap({1, 1});
    cancel();

    // Order matters as well as the tiles: Swap works in EveryItem with the own piece first, while
    // here the enemy on {1, 0} is tapped before the own piece on {0, 0} and nothing is sent.
    const std::pair<Item, std::vector<Hex>> wrongTargets[] = {
        {Fog, {{1, 0}, {2, 2}}},
        {Shift, {{-2, -1}, {0, 1}, {1, 0}, {0, 0}, {3, 0}}},
        {Swap, {{1, 0}, {0, 0}, {0, 1}, {2, 1}}},
        {Storm, {{0, 0}, {2, 1}}},
        {Meat, {{1, 0}, {0, 1}}},
        {Freeze, {{0, 0}, {1, -1}}},
    };
    for (const auto& [item, targets] : wrongTargets)
    {
        SCOPED_TRACE(item);
        ChooseItem(item);
        for (const Hex target : targets)
            Tap(target);
        cancel();
    }
    WaitForReplies();
    EXPECT_TRUE(servers.Requests<packetc2w_use_item_req>().empty());
    EXPECT_TRUE(servers.Requests<packetc2w_use_skill_req>().empty());
    Move({{0, 0}, {0, 1}});
}

TEST_F(Tricks, ARefusedItemIsKeptAndStaysAimed)
{
    EnterTurns();
    ChooseItem(Fog);
    // Set on the server after the client has let the item be chosen, so the request is sent and it
    // is the server that refuses.
    Table().GetSeat(0).coolDowns[Fog] = 1;
    Tap({0, 0});
    Settle();
    EXPECT_TRUE(ShowsNotice(Const::GetErrorStr(msg_type_def::e_rmt_cding)));
    EXPECT_EQ(LocalPlayer().m_ItemList.at(Fog)->m_iItemCount, 3);

    Table().GetSeat(0).coolDowns.clear();
    // The item is not chosen again, so this tap works only if the refusal left it aimed.
    Tap({0, 0});
    Settle();
    EXPECT_EQ(Table().GetBoard().fogs.size(), 1U);
}

TEST_F(Tricks, AnItemChosenWhileASkillIsShownIsAimedAtTheNewBoard)
{
    Arrange({{Star, {0, 0}}});
    EnterTurns();
    Tap({0, 0});
    ChooseSkill(Glide);
    AwaitPlayback();
    // Chosen while the glide is still being shown. The targets tapped after Settle are the piece's
    // new tile and {0, 0}, which is free only on the board after the glide.
    ChooseItem(Shift);
    Settle();
    EXPECT_FALSE(Controller().m_CurSelectCell);
    Tap(PieceOf(0, 1).at);
    Tap({0, 0});
    Settle();
    EXPECT_TRUE(ChessAt({0, 0}));
}

} // namespace
} // namespace hexleap
