#pragma once

#include "framework/kinds/Team.h"
#include "online/protocol/MessagesFwd.h"
#include "standin/Content.h"

namespace hexleap::standin
{

// A dragon or a neutral stone on the board.
struct Piece
{
    // A rested dragon. Nothing lets one gain a level, so all have the values of level 1.
    static Piece Dragon(const Content& content, int unionId);

    bool IsNeutral() const { return team == Team::Neutral; }
    bool CanAct() const;
    int CostToEnter(const Tile& tile) const;
    // Keeps the vitality between nothing and full, and gives the change that was made.
    int ChangeVitality(int by);
    void Describe(ChessHeroInfo& info) const;

    Hex at;
    int team = Team::Neutral;
    int unionId = 0;
    int slot = 0;
    int vitality = 0;
    int maxVitality = 0;
    int restore = 0;
    int extraRestore = 0;
    std::map<int, int> buffs;          // BuffType -> turns of its own team that it still lasts
    std::map<int, int> terrainPercent; // terrain, or 0 for any other -> percent of the cost
};

} // namespace hexleap::standin
