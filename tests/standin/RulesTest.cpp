/*
 * Tests the match rules directly on a Match, without a network, and lets bots play whole games.
 * RulesTest sets up a plain board whose pieces, tiles and vitality the tests alter by hand before
 * they call Move, UseItem or UseSkill and check the result code, the board and the news for the
 * players. Time passes only through Clock, and a match notices it in Update. News piles up until
 * TakeNews empties it, which Last does too.
 */
#include "standin/match/Bot.h"

#include "framework/kinds/BuffType.h"
#include "framework/kinds/Terrain.h"
#include "standin/Wire.h"

#include <gmock/gmock.h>

namespace hexleap::standin
{

namespace
{

enum Item
{
    Mist = 10000,
    Shift,
    Swap,
    Storm,
    Meat,
    Vortex,
    Freeze,
};

// Both sides field the same four dragons.
constexpr int Sprout = 1000001;
constexpr int Frost = 1020001;
constexpr int Ember = 1040001;
constexpr int Star = 1050001;

// The first map, all earth and without neutral pieces, at the start of seat 0's first turn.
class RulesTest : public testing::Test
{
protected:
    RulesTest()
    {
        for (Account& account : accounts)
        {
            account.playerId = static_cast<int>(&account - accounts.data()) + 1;
            account.formation = {Sprout, Frost, Ember, Star};
            account.GiveEveryItem(content, 2);
        }
        Map map = content.maps.at(1);
        map.neutrals.clear();
        // Every tile costs 2 to enter, so the vitality sums in the tests stay simple; team and
        // score are kept because the goals depend on them.
        for (auto& [cell, tile] : map.tiles)
            tile = {Terrain::Earth, 2, tile.team, tile.score};
        match.emplace(content, clock, 1, map, std::array<Seat, 2>{{{&accounts[0]}, {&accounts[1]}}});
        match->Ready(0);
        match->Ready(1);
        // Twenty seconds end the placing and start seat 0's first turn. The news of the set-up is
        // then dropped so that Last cannot return it.
        Wait(20);
        match->TakeNews();
    }

    Board& GetBoard() { return match->GetBoard(); }
    // The piece must be on the board. Look it up anew after adding or erasing pieces, since that
    // can move the others in memory.
    Piece& Mine(int unionId) { return *GetBoard().Find(Team::One, unionId); }
    Piece& Theirs(int unionId) { return *GetBoard().Find(Team::Two, unionId); }

    void Wait(double seconds)
    {
        clock.Advance(seconds);
        match->Update();
    }

    // Without counting towards the not-moved limit.
    void PassTurns(int turns)
    {
        for (; turns > 0; --turns)
        {
            match->GetSeat(match->Turn()).turnsNotMoved = 0;
            match->Move(match->Turn(), {});
        }
    }

    // Empties the news and returns the newest message of the wanted type, so a second call finds
    // only what came later. If there is none, value() throws and the test fails.
    template <class Message>
    Message Last()
    {
        std::optional<Message> last;
        for (const Match::News& news : match->TakeNews())
        {
            if (news.message.msgId == Message().packet_id())
                last = ProtoManger::ProtobufDeserialize<Message>(news.message.body);
        }
        return last.value();
    }

    // All that a rejoining player would be told.
    std::string State()
    {
        GameSceneInfo scene;
        match->Describe(scene);
        return scene.DebugString();
    }

    const Content content;
    Clock clock;
    std::array<Account, 2> accounts;
    std::optional<Match> match;
};

} // namespace

TEST_F(RulesTest, RoutesAreCheckedHopByHop)
{
    // A jump must land as far behind the crossed piece as it started before it. From (-4, 1) that
    // allows (0, 1) over (-2, 1), two cells on each side, then (2, 1) over (1, 1), one on each
    // side.
    Mine(Sprout).at = {-4, 1};
    for (const Hex cell : {Hex{-2, 1}, Hex{1, 1}, Hex{-4, 2}, Hex{-4, 3}})
        GetBoard().pieces.push_back({cell});
    const Route chain{{-4, 1}, {0, 1}, {2, 1}};
    Theirs(Frost).at = {0, 4};

    const std::string before = State();
    const std::vector<std::pair<Route, int>> refusals{
        {{{-4, 1}, {-1, 1}}, e_rmt_cannot_to_dstpos},          // not as far behind as before
        {{{-4, 1}, {-3, 1}, {-1, 1}}, e_rmt_cannot_to_dstpos}, // a step, then a jump
        {{{-4, 1}, {0, 1}, {0, 2}}, e_rmt_cannot_to_dstpos},   // a jump, then a step
        {{{-4, 1}, {-4, 4}}, e_rmt_cannot_to_dstpos},          // over two pieces
        {{{-4, 1}, {INT_MIN, INT_MAX}}, e_rmt_cannot_to_dstpos},
        {{{-4, 1}, {-4, 2}}, e_rmt_dst_has_chess},
        {{{1, 1}, {1, 0}}, e_rmt_not_self_chess},
        {{{0, 0}, {1, 0}}, e_rmt_not_find_chess}};
    for (const auto& [route, result] : refusals)
        EXPECT_EQ(match->Move(0, route), result) << route.back().x << ',' << route.back().z;
    EXPECT_EQ(match->Move(1, {}), e_rmt_not_your_turn);
    EXPECT_EQ(State(), before);

    // This cell is only crossed, not landed on, and still the opponent's fog blocks the jump. Fog
    // of one's own side does not.
    GetBoard().fogs[{-1, 1}] = {Team::Two, 1};
    EXPECT_EQ(match->Move(0, chain), e_rmt_cannot_to_dstpos);
    GetBoard().fogs[{-1, 1}].team = Team::One;
    GetBoard().tiles[{0, 1}] = {Terrain::Forest, 4}; // at half price for this dragon
    // Each landing is paid for: 2 for the forest at (0, 1), half of its 4, and 2 for the earth at
    // (2, 1). So 3 is too little and 4 just enough; the 2 at the end are regained.
    Mine(Sprout).vitality = 3;
    EXPECT_EQ(match->Move(0, chain), e_rmt_phystrength_not_enough);
    Mine(Sprout).vitality = 4;
    ASSERT_EQ(match->Move(0, chain), e_rmt_success);
    const PInfo mover = Last<packetw2c_game_op_notify>().srcplayer();
    EXPECT_EQ(mover.costphy(), 4);
    EXPECT_EQ(mover.score(), 1);
    EXPECT_EQ(Mine(Sprout).vitality, 2);
}

TEST_F(RulesTest, TimeRunsOutAndNotMovingLoses)
{
    // The first turn lasts 120 seconds because the thinking time is used up with it. Later misses
    // take only 30.
    Wait(119);
    EXPECT_EQ(match->Turn(), 0);
    Wait(1);
    const PInfo idler = Last<packetw2c_game_op_notify>().srcplayer();
    EXPECT_EQ(idler.notmovereason(), 1);
    EXPECT_EQ(idler.remainthinktime(), 0);

    // Starts at 2 because one miss has happened. PassTurns takes seat 1's turn and resets only
    // that seat's count, so the misses of seat 0 add up.
    for (int miss = 2; miss <= content.Value(Rule::FailRound); ++miss)
    {
        PassTurns(1);
        EXPECT_FALSE(match->IsOver());
        Wait(30);
    }
    EXPECT_EQ(match->Winner(), 1);
}

TEST_F(RulesTest, BothMayGainALevelButOnlyTheWinnerGetsItsReward)
{
    const M_LevelCFG& level = content.levels.at(1);
    // One point short, so that any experience gained, even the loser's, reaches level 2.
    accounts[0].exp = accounts[1].exp = level.ToNextLevelExp - 1;
    match->Surrender(1);
    EXPECT_EQ(Last<packetw2c_game_op_notify>().player().gamelevel(), 2);
    EXPECT_EQ(accounts[0].Count(level.ItemId), level.ItemCount);
    EXPECT_EQ(accounts[1].level, 2);
    EXPECT_EQ(accounts[1].Count(level.ItemId), 0);
}

TEST_F(RulesTest, StayingHomeIsPunishedFromRoundTen)
{
    Mine(Star).at = {0, 0};
    // Two turns make a round, so 18 turns finish round nine without a penalty. The next turn is
    // seat 0's in round ten and costs its three pieces at home 3 each; Star at (0, 0) is spared.
    PassTurns(18);
    EXPECT_EQ(Mine(Sprout).vitality, 10);
    PassTurns(1);
    EXPECT_EQ(Last<packetw2c_game_op_notify>().deductionchesslist_size(), 3);
    EXPECT_EQ(Mine(Sprout).vitality, 10 - 3 + 2);
}

TEST_F(RulesTest, SkillsThatAidCompanions)
{
    EXPECT_EQ(match->UseSkill(0, {101, Sprout}), e_rmt_activity_not_satisfy_cond);
    EXPECT_EQ(match->UseSkill(0, {100, Sprout}), e_rmt_no_skill);
    Mine(Frost).vitality = 1;
    ASSERT_EQ(match->UseSkill(0, {100, Ember}), e_rmt_success);
    EXPECT_THAT(Last<packetw2c_use_skill_rep>().resavestrength().heroid(), testing::ElementsAre(Sprout, Frost, Star));
    EXPECT_EQ(Mine(Frost).vitality, 5);
    EXPECT_EQ(Mine(Ember).vitality, 10);
    EXPECT_EQ(match->UseSkill(0, {100, Ember}), e_rmt_has_used_skill);

    PassTurns(2);
    Mine(Frost).vitality = 0;
    GetBoard().tiles[Mine(Frost).at].terrain = Terrain::Bush;
    ASSERT_EQ(match->UseSkill(0, {101, Sprout}), e_rmt_success);
    // Two of these turns are seat 0's and give Frost 2 each; the skill adds its 5 once, 9 in all.
    PassTurns(4);
    EXPECT_EQ(Mine(Frost).vitality, 2 + 5 + 2);

    const Tile mountain = GetBoard().tiles[Mine(Star).at] = {Terrain::Mountain, 5};
    ASSERT_EQ(match->UseSkill(0, {102, Frost}), e_rmt_success);
    PassTurns(4);
    EXPECT_EQ(Mine(Sprout).CostToEnter(mountain), 0);
    PassTurns(1);
    EXPECT_EQ(Last<packetw2c_game_op_notify>().buffs_size(), 4);
    EXPECT_EQ(Mine(Sprout).CostToEnter(mountain), 5);
}

TEST_F(RulesTest, SkillsThatMove)
{
    EXPECT_EQ(match->UseSkill(0, {103, Star}), e_rmt_score_gird);
    Mine(Ember).at = {-3, 2};
    Theirs(Star).at = {-1, 2};
    // Directions run from 0 to 5, so 6 is refused. Below, 0 points along +x and 3 along -x.
    EXPECT_EQ(match->UseSkill(0, {104, Ember, 6}), e_rmt_format_invalid);
    // Ember runs up to Star, takes its cell and pushes it one cell further, where it cannot move
    // in its next turn. The skill also ends the turn.
    ASSERT_EQ(match->UseSkill(0, {104, Ember, 0}), e_rmt_success);
    EXPECT_EQ(Mine(Ember).at, (Hex{-1, 2}));
    EXPECT_EQ(Theirs(Star).at, (Hex{0, 2}));
    EXPECT_EQ(match->Move(1, {{0, 2}, {0, 1}}), e_rmt_limit_move);

    // A turn that a skill ends reports its ended buffs in a notice of their own.
    Theirs(Ember).at = {0, -1};
    Mine(Frost).at = {-2, -1};
    ASSERT_EQ(match->UseSkill(1, {104, Ember, 3}), e_rmt_success);
    EXPECT_EQ(Last<packetw2c_game_op_notify>().optype(), GameNotice::BuffsEnd);
    EXPECT_TRUE(Theirs(Star).CanAct());
    EXPECT_EQ(Theirs(Ember).at, (Hex{-1, -1})) << "a piece on a scoring tile stands firm";

    Mine(Star).at = {2, -2};
    ASSERT_EQ(match->UseSkill(0, {103, Star}), e_rmt_success);
    EXPECT_EQ(Mine(Star).at, (Hex{2, -1}));
    PassTurns(2);
    GetBoard().tiles[{2, 0}].cost = 99;
    EXPECT_EQ(match->UseSkill(0, {105, Star, 3, 0}), e_rmt_cannot_to_dstpos);
    ASSERT_EQ(match->UseSkill(0, {105, Star, 2, 0}), e_rmt_success);
    // Star pays 6 for the first skill and 5 for the second and regains 2 after each, which leaves
    // 5 of 12. The 99 put on (2, 0) is not charged.
    EXPECT_EQ(Mine(Star).vitality, 12 - 6 + 2 - 5 + 2);
    EXPECT_EQ(match->Turn(), 1);
}

TEST_F(RulesTest, MisaimedItemsChangeNothing)
{
    const Hex mine = Mine(Sprout).at = {0, 0};
    const Hex far = Theirs(Sprout).at = {3, 0};
    const std::string before = State();
    // An ItemUse names the item, then a piece, then up to two cells. Item 30000 is refused
    // although the loop finds two of it in the account, so owning an item does not make it usable
    // here.
    const std::vector<std::pair<ItemUse, int>> refusals{{{Mist}, e_rmt_cannot_to_dstpos},
                                                        {{Mist, 0, Hex{2, 2}}, e_rmt_score_gird},
                                                        {{Mist, 0, mine}, e_rmt_dst_has_chess},
                                                        {{Shift, 0, mine, Hex{2, 0}}, e_rmt_not_adj_grid},
                                                        {{Shift, 0, Mine(Frost).at, Hex{-2, 0}}, e_rmt_score_gird},
                                                        {{Swap, 0, mine, far}, e_rmt_not_adj_grid},
                                                        {{Swap, 0, far, mine}, e_rmt_not_self_chess},
                                                        {{Storm, Frost}, e_rmt_score_gird},
                                                        {{Meat, 7}, e_rmt_not_find_chess},
                                                        {{Vortex, 0, Hex{-3, 3}}, e_rmt_no_need_rotate},
                                                        {{Freeze, 0}, e_rmt_not_find_chess},
                                                        {{30000}, e_rmt_item_not_enough}};
    for (const auto& [use, result] : refusals)
    {
        EXPECT_EQ(match->UseItem(0, use), result) << use.item;
        EXPECT_EQ(accounts[0].Count(use.item), 2);
    }
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(match->TakeNews().empty());
}

TEST_F(RulesTest, ItemsMovePiecesAndTheVortexCanWinForTheOtherSide)
{
    Mine(Sprout).at = {0, -1};
    Theirs(Sprout).at = {1, -2};
    ASSERT_EQ(match->UseItem(0, {Shift, 0, Hex{0, -1}, Hex{0, 0}}), e_rmt_success);
    EXPECT_EQ(match->UseItem(0, {Meat, Sprout}), e_rmt_using);
    PassTurns(2);
    ASSERT_EQ(match->UseItem(0, {Swap, 0, Hex{0, 0}, Hex{1, -2}}), e_rmt_success);
    EXPECT_EQ(Theirs(Sprout).at, (Hex{0, 0}));
    PassTurns(2);
    // Both sides field the same ids; Storm takes the opponent's piece and sets it one cell short
    // of seat 0's goal.
    ASSERT_EQ(match->UseItem(0, {Storm, Sprout}), e_rmt_success);
    EXPECT_EQ(GetBoard().DistanceToGoal(Team::One, Theirs(Sprout).at), 1);
    PassTurns(2);

    // Removes seat 0's pieces, which come first in the list. Mine must not be called after this.
    GetBoard().pieces.erase(GetBoard().pieces.begin(), GetBoard().pieces.begin() + FormationSize);
    Theirs(Sprout).at = {-2, -2};
    Theirs(Frost).at = {-1, -3};
    Theirs(Ember).at = {-1, -1};
    // Turns the ring of cells around (-2, 0) by one place, which carries Ember from (-1, -1) to
    // (-2, -1). That brings seat 1 to 4 points, so it wins although seat 0 used the item.
    ASSERT_EQ(match->UseItem(0, {Vortex, 0, Hex{-2, 0}}), e_rmt_success);
    EXPECT_EQ(Theirs(Ember).at, (Hex{-2, -1}));
    EXPECT_EQ(Theirs(Ember).vitality, 13);
    EXPECT_EQ(Last<packetw2c_use_item_rep>().opptplayer().score(), 4);
    EXPECT_EQ(match->Winner(), 1);
}

TEST_F(RulesTest, FogAndFrostEndAndItemsCoolDown)
{
    const ItemUse mist{Mist, 0, Hex{0, 0}};
    ASSERT_EQ(match->UseItem(0, mist), e_rmt_success);
    EXPECT_EQ(accounts[0].Count(Mist), 1);
    PassTurns(2);
    ASSERT_EQ(match->UseItem(0, {Freeze, Star}), e_rmt_success);
    PassTurns(2);
    // Used in seat 0's first turn, the mist is still cooling down in its third and ready in its
    // fourth.
    EXPECT_EQ(match->UseItem(0, mist), e_rmt_cding);
    PassTurns(1);
    EXPECT_FALSE(GetBoard().IsOpenTo(Team::Two, {0, 0}));
    EXPECT_EQ(match->UseSkill(1, {105, Star}), e_rmt_limit_move);

    PassTurns(1);
    const auto notice = Last<packetw2c_game_op_notify>();
    EXPECT_EQ(notice.gridbuffs(0).buffs(0).camp(), Team::One);
    EXPECT_EQ(notice.buffs(0).playerid(), accounts[1].playerId);
    EXPECT_EQ(notice.buffs(0).chessbuffs(0).buffs(0).buffid(), BuffType::Buff_Frozen);
    EXPECT_EQ(match->UseItem(0, mist), e_rmt_success);
}

TEST(Bots, FinishTheirGamesOnEveryMapWithoutActingDuringAPlayback)
{
    const Content content;
    Random random(7);
    std::set<int> messagesSeen;
    for (const int map : content.matchMaps)
    {
        for (int game = 0; game < 4; ++game)
        {
            Clock clock;
            std::array accounts{Bot::NewAccount(content, random, false), Bot::NewAccount(content, random, false)};
            Match match(content, clock, 1, content.maps.at(map), {{{&accounts[0]}, {&accounts[1]}}});
            std::array bots{Bot(content, clock, random, match, 0), Bot(content, clock, random, match, 1)};
            while (!match.IsOver() && match.Round() < 40)
            {
                clock.Advance(1);
                match.Update();
                for (Bot& bot : bots)
                {
                    // A bot that acts moves the end of the playback, which is allowed only once
                    // the old end has passed. The value is read anew for each bot because the one
                    // before may have acted.
                    const double busyUntil = match.PlaybackEndsAt();
                    bot.Load(0);
                    bot.Update(1, true);
                    ASSERT_TRUE(match.PlaybackEndsAt() == busyUntil || clock.Now() >= busyUntil);
                }
            }
            // Also catches a game stopped by the 40-round limit, and has to precede the
            // dereference below.
            ASSERT_TRUE(match.Winner()) << "map " << map;
            EXPECT_GE(match.Score(*match.Winner()), 4) << "map " << map;
            for (const Match::News& news : match.TakeNews())
                messagesSeen.insert(news.message.msgId);
        }
    }
    // Counted over all games: no single game has to show both a skill and an item.
    EXPECT_THAT(messagesSeen, testing::IsSupersetOf({MessageId::UseSkillRep, MessageId::UseItemRep}));
}

} // namespace hexleap::standin
