#pragma once

#include "standin/Random.h"
#include "standin/match/Match.h"

namespace hexleap::standin
{

// Plays one seat of a match, through the same calls and under the same rules as a person.
class Bot
{
public:
    // An account that is never stored: a name, four dragons and one of each match item.
    static Account NewAccount(const Content& content, Random& random, bool forTutorial);
    // The move that leaves the seat nearest to winning; empty when it has none. A jump that does not win is
    // overlooked with a chance of `oversight` percent for each of its hops.
    static Route BestMove(const Match& match, int seat, Random& random, int oversight = 0);

    Bot(const Content& content, const Clock& clock, Random& random, Match& match, int seat);

    // Reports its progress, and is ready that long after it sat down.
    void Load(double seconds);
    // Does at most one thing. `pace` scales the waits; `tricks` allows skills and items.
    void Update(double pace, bool tricks);

private:
    void FollowTutorial();
    bool TryItem();
    bool TrySkill();
    std::optional<ItemUse> Aim(const M_ItemFunctionCFG& item, const Piece& own, const Piece& enemy) const;
    std::optional<SkillUse> Aim(const M_ChessSkillCFG& skill, const Piece& own) const;
    const Piece& AnyPieceOf(int seat) const;

    const Content& m_content;
    const Clock& m_clock;
    Random& m_random;
    Match& m_match;
    int m_seat;
    double m_seatedAt;
    int m_loadedPercent = 0;
    int m_lastTrickRound = 0;
};

} // namespace hexleap::standin
