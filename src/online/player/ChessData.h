#pragma once

#include "framework/Prelude.h"
#include "online/protocol/MessagesFwd.h"

#include <vector>

namespace hexleap
{
class Cell;

// One piece, owned or on the board. The map tools also describe a tile with it.
struct ChessData
{
    static constexpr int NeutralKind = 150;

    // A piece with the full vitality of its kind and level.
    static ChessData Owned(int unionId, int level = 1, int exp = 0);
    // One of the pieces that belong to neither player.
    static ChessData Neutral(const CoordChess& coord);

    // Takes the vitality from the kind's row.
    void Init();
    void Init(const ChessHeroInfo& chessHeroInfo, const RecordList<OneBuff>& buffs);
    // Copies a placed tile or piece. The board defines it.
    void Init(const Cell& cell);
    // Forgets what a match did to the piece.
    void Reset();

    // For the next level; -1 when the tables have no value.
    int GetNeedExp() const;
    int GetNeedGold() const;

    void AddExp(int exp);
    // False, and nothing is taken, when the vitality does not suffice.
    bool CostVit(int cost);

    Int3 m_Index;
    int m_iLevel = 1;
    int m_iVitRestore = 1; // at the end of each of its team's turns
    int m_iExp = 0;
    int m_iCurVit = 0;
    int m_iSeqID = 0; // formation slot 1 to 4, or 0
    int m_iMaxVit = 0;
    int m_iVitRestoreEx = 0;
    int m_iTeamID = 0;
    int m_iScore = 0; // of a tile
    int m_iCfgID = 0;
    int m_iUnionID = 0;
    int m_iModelIndex = 0;
    bool m_isRandom = false; // a neutral piece whose kind is left to chance
    std::vector<int> m_BuffList;
};
} // namespace hexleap
