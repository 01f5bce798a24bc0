/*
 * Plays a seat by being asked again and again: Load and Update compare the clock with their waits
 * and return at once when it is too early. On its turn the bot may try one item or skill at its
 * first thought of a round, and otherwise makes the move that BestMove picks by weighing the legal
 * routes with a Planner. The Aim functions choose targets, and the match decides whether they are
 * allowed. Chance comes from the Random passed in, so with a fixed seed the order of the draws
 * shapes the play.
 */
#include "standin/match/Bot.h"

#include "framework/kinds/ItemFunctionType.h"

namespace hexleap::standin
{

namespace
{
constexpr int BotPlayerId = 1;
constexpr double ThinkingSeconds = 0.3;
// Progress is rounded down to this, which keeps the number of notices small.
constexpr int LoadingStep = 5; // percent
// A bot that saw every chain of jumps would leave a newcomer no chance.
constexpr int OversightPercent = 45;
constexpr int ItemPercent = 30;
constexpr int SkillPercent = 30;
// A skill is worth its cost only if the dragon can still move afterwards.
constexpr int SpareVitality = 3;

// The bot weighs a position by the work that is left, in hundredths of a step.
constexpr int StepWork = 100;
// A goal under an enemy piece counts as six steps farther off, so a free one is preferred unless
// it is much more distant.
constexpr int TakenGoalWork = 6 * StepWork;
// Added for a dragon on a scoring tile that is worth nothing to its team, which nudges it to
// leave.
constexpr int StayingHomeWork = 120;
// At 6 a point, 17 points of vitality (102) outweigh one step (100).
constexpr int VitalityWork = 6;
// Up to a quarter of a step, enough to vary between near equals but not to outweigh a whole step.
constexpr int Whim = 25;
// Stands for a goal that cannot be reached and, negated, for a win.
constexpr int Hopeless = 1'000'000;

const std::array<const char*, 6> BotNames{"山风骑士", "月牙儿", "龙蛋收藏家", "跳跳糖", "老船长", "云朵面包"};

// Works out how far a team is from winning: the fewest steps that put its dragons on tiles worth enough.
class Planner
{
public:
    // Collects the goals once, from the position before the move, for use with all the moves to be
    // weighed. The planner refers to the board and must not outlive it.
    Planner(const Board& board, int team, int winningScore) : m_board(board), m_team(team), m_needed(winningScore)
    {
        for (const auto& [cell, tile] : board.tiles)
        {
            const Piece* holder = board.PieceAt(cell);
            if (board.WorthTo(team, cell) > 0)
                m_goals.push_back({cell, tile.score, holder && holder->team != team ? TakenGoalWork : 0});
        }
    }

    // Pretends that the piece on `from` stands on `to` and leaves the board untouched.
    int WorkAfter(Hex from, Hex to)
    {
        m_dragons.clear();
        int score = 0;
        int atHome = 0;
        for (const Piece& piece : m_board.pieces)
        {
            if (piece.team != m_team)
                continue;
            const Hex cell = m_dragons.emplace_back(piece.at == from ? to : piece.at);
            score += m_board.WorthTo(m_team, cell);
            atHome += m_board.IsScoring(cell) && m_board.WorthTo(m_team, cell) == 0;
        }
        // So far below zero that the cost and whim added by BestMove leave it negative, by which a
        // winning move is known there.
        if (score >= m_needed)
            return -Hopeless;
        m_least = Hopeless;
        Assign(0, m_needed, 0);
        // If the goals cannot add up to the score needed, the least work is still Hopeless. Such
        // moves rank last but can still be compared and chosen.
        return m_least + atHome * StayingHomeWork;
    }

private:
    struct Goal
    {
        Hex cell;
        int worth = 0;
        int extraWork = 0;
        bool isAssigned = false;
    };

    // Tries the ways to share out goals among dragons, depth first. If 3 points are missing, a
    // goal worth 2 at three steps and one worth 1 at a single step come to 300 + 100 = 400.
    void Assign(std::size_t dragon, int missing, int work)
    {
        if (missing <= 0)
            m_least = std::min(m_least, work);
        // Work only grows with depth, so a branch that is no better than the best so far can be
        // dropped. This also ends a branch that has just reached its score.
        if (work >= m_least || dragon == m_dragons.size())
            return;
        for (Goal& goal : m_goals)
        {
            // Marks the goal for the deeper calls, so that two dragons cannot count the same one;
            // the mark is taken off again after the call.
            if (std::exchange(goal.isAssigned, true))
                continue;
            const int steps = Distance(m_dragons[dragon], goal.cell);
            Assign(dragon + 1, missing - goal.worth, work + steps * StepWork + goal.extraWork);
            goal.isAssigned = false;
        }
        // Lets this dragon sit out, since the others may do with less work.
        Assign(dragon + 1, missing, work);
    }

    const Board& m_board;
    int m_team;
    int m_needed;
    std::vector<Goal> m_goals;
    std::vector<Hex> m_dragons;
    int m_least = Hopeless;
};

// Every jump is a separate risk. At 45 percent a chain of two is noticed with 0.55 * 0.55, about
// 30 percent; a plain step is not overlooked, as a jump covers at least two cells.
bool Overlooks(const Route& route, int oversight, Random& random)
{
    for (std::size_t hop = 1; hop < route.size(); ++hop)
    {
        if (Distance(route[hop - 1], route[hop]) > 1 && random.Chance(oversight))
            return true;
    }
    return false;
}
} // namespace

Account Bot::NewAccount(const Content& content, Random& random, bool forTutorial)
{
    Account account;
    account.playerId = BotPlayerId;
    account.nickName = forTutorial ? "陪练教官" : random.Pick(BotNames);
    account.avatar = content.Value(Rule::FirstAvatar);
    account.games = random.Between(20, 60);
    // Multiplied before dividing, as these are integers: 30 games at 50 percent give 15 wins.
    account.wins = account.games * random.Between(40, 60) / 100;
    account.GiveEveryItem(content, 1);

    std::vector<int> kinds;
    for (const auto& [id, kind] : content.kinds)
    {
        if (kind.MaxLevel > 0)
            kinds.push_back(id);
    }
    random.Shuffle(kinds);
    // Taking kinds from the front of the shuffled list gives different ones in each slot. Too few
    // kinds in the content make `at` throw.
    for (int slot = 0; slot < FormationSize; ++slot)
        account.formation[slot] = account.Give(content, kinds.at(slot), 1);
    return account;
}

Route Bot::BestMove(const Match& match, int seat, Random& random, int oversight)
{
    const Board& board = match.GetBoard();
    Planner planner(board, TeamOfSeat(seat), match.WinningScore());
    Route best;
    int least = std::numeric_limits<int>::max();
    for (const Route& route : match.LegalMoves(seat))
    {
        // Relies on LegalMoves giving routes that start at a piece and that Cost accepts.
        const int cost = *board.Cost(*board.PieceAt(route.front()), route);
        const int work = planner.WorkAfter(route.front(), route.back()) + cost * VitalityWork + random.Between(0, Whim);
        // A winning move is not overlooked, nor is the first route looked at, so the bot has a
        // move whenever a legal one exists. Dice are rolled only for a route that would become the
        // new best.
        if (work < least && (work < 0 || best.empty() || !Overlooks(route, oversight, random)))
        {
            least = work;
            best = route;
        }
    }
    return best;
}

Bot::Bot(const Content& content, const Clock& clock, Random& random, Match& match, int seat)
    : m_content(content), m_clock(clock), m_random(random), m_match(match), m_seat(seat), m_seatedAt(clock.Now())
{
}

void Bot::Load(double seconds)
{
    if (m_match.IsOver() || m_match.GetSeat(m_seat).ready)
        return;
    const double spent = m_clock.Now() - m_seatedAt;
    // With 2.5 seconds to load, 1.2 seconds make 48 percent, reported as 45. Testing for the end
    // first also avoids dividing by zero when no time is set.
    const int percent = spent >= seconds ? 100 : static_cast<int>(spent / seconds * 100) / LoadingStep * LoadingStep;
    if (std::exchange(m_loadedPercent, percent) != percent)
        m_match.ReportLoading(m_seat, percent);
    if (percent == 100)
        m_match.Ready(m_seat);
}

void Bot::Update(double pace, bool tricks)
{
    // Like a person, it watches the last result being shown before it thinks.
    const double wait = m_match.PlaybackEndsAt() - m_match.LastEventAt() + ThinkingSeconds;
    // The wait runs from the last event and is scaled as a whole: 1.7 seconds of playback and 0.3
    // of thinking become 4 at a pace of 2, and none at 0.
    if (!m_match.IsTurnOf(m_seat) || m_clock.Now() < m_match.LastEventAt() + wait * pace)
        return;
    if (m_match.IsTutorial())
        return FollowTutorial();

    // True once a round. If a trick succeeds and the turn goes on, the next Update finds the round
    // already noted and goes on to move.
    const bool isFirstThought = std::exchange(m_lastTrickRound, m_match.Round()) != m_match.Round();
    if (tricks && isFirstThought && (TryItem() || TrySkill()))
        return;
    m_match.Move(m_seat, BestMove(m_match, m_seat, m_random, OversightPercent));
}

// The one move clears the tile that the player will win on, and makes the last piece to jump over.
void Bot::FollowTutorial()
{
    // In later rounds, or if this move is refused, an empty route is sent instead.
    if (m_match.Round() > 1 || m_match.Move(m_seat, {{1, 2}, {1, 1}}) != ResultCode::Success)
        m_match.Move(m_seat, {});
}

// Here and in TrySkill the match is left to refuse what its rules forbid.
bool Bot::TryItem()
{
    if (!m_random.Chance(ItemPercent))
        return false;
    // Picked before it is known whether there is a use for it, so an item is used in at most 30
    // percent of the tries.
    const M_ItemFunctionCFG& item = m_random.Pick(m_content.matchItems.values_container()).second;
    const Piece& own = AnyPieceOf(m_seat);
    const auto use = Aim(item, own, AnyPieceOf(OtherSeat(m_seat)));
    return use && m_match.UseItem(m_seat, *use) == ResultCode::Success;
}

bool Bot::TrySkill()
{
    if (!m_random.Chance(SkillPercent))
        return false;
    const Piece& own = AnyPieceOf(m_seat);
    const int skill = m_random.Pick(m_content.kinds.at(KindOfUnionId(own.unionId)).SkillInitiative);
    const auto use = Aim(m_content.skills.at(skill), own);
    return use && m_match.UseSkill(m_seat, *use) == ResultCode::Success;
}

std::optional<ItemUse> Bot::Aim(const M_ItemFunctionCFG& item, const Piece& own, const Piece& enemy) const
{
    const Board& board = m_match.GetBoard();
    switch (item.Function)
    {
    case ItemFunctionType::Select_Empty_Board_WitoutScore:
        // Aims at the free neighbour that the enemy would most like to step on. If it has none,
        // the cell stays empty and the match is asked all the same.
        return ItemUse{.item = item.ID, .src = board.BestSidestep(enemy, enemy.team)};
    case ItemFunctionType::Select_Neighbour_Empty_Board:
        return ItemUse{.item = item.ID, .src = own.at, .dst = board.BestSidestep(own, own.team)};
    case ItemFunctionType::Select_Self_And_Other_Chess:
        // Worthwhile only if the enemy's cell is nearer to the bot's own goal than the bot's piece
        // is.
        if (board.DistanceToGoal(own.team, enemy.at) < board.DistanceToGoal(own.team, own.at))
            return ItemUse{.item = item.ID, .src = own.at, .dst = enemy.at};
        break;
    case ItemFunctionType::Select_Self_Chess:
        if (own.vitality <= own.maxVitality / 2)
            return ItemUse{item.ID, own.unionId};
        break;
    case ItemFunctionType::Select_Empty_Chess_WithoutScore:
    case ItemFunctionType::Select_Empty_Chess:
        if (!board.IsScoring(enemy.at))
            return ItemUse{item.ID, enemy.unionId};
        break;
    }
    return std::nullopt;
}

std::optional<SkillUse> Bot::Aim(const M_ChessSkillCFG& skill, const Piece& own) const
{
    // A skill that ends the turn would cost the bot its move.
    if (SkillAction::EndsTurn(skill.ActionType))
        return std::nullopt;
    // A piece counts as rested if its next restore fills it up: 7 of 9 with a restore of 2 does. A
    // skill that only heals would be wasted on such a team.
    const bool teamIsRested = std::ranges::all_of(m_match.GetBoard().pieces, [&](const Piece& piece) {
        return piece.team != own.team || piece.vitality + piece.restore >= piece.maxVitality;
    });
    const bool onlyHeals = skill.ActionType == SkillAction::Heal || skill.ActionType == SkillAction::ExtraRestore;
    if ((onlyHeals && teamIsRested) || own.vitality < skill.UseCostForce + SpareVitality)
        return std::nullopt;
    return SkillUse{skill.ID, own.unionId};
}

// Depends on the seat having a piece in each slot from 1 up, as the match's constructor sets them
// up; otherwise the search finds nothing to refer to.
const Piece& Bot::AnyPieceOf(int seat) const
{
    const int slot = m_random.Between(1, FormationSize);
    return *std::ranges::find_if(m_match.GetBoard().pieces, [&](const Piece& piece) {
        return piece.team == TeamOfSeat(seat) && piece.slot == slot;
    });
}

} // namespace hexleap::standin
