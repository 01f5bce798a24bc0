/*
 * Sets up a piece and keeps its experience and vitality. An owned piece derives its vitality from
 * its kind's table row and its level, while a piece of a match copies the values of the server's
 * record; both work out the kind from the union id.
 */
#include "online/player/ChessData.h"

#include "framework/Const.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/Team.h"
#include "online/net/Coords.h"
#include "online/player/Saturate.h"
#include "online/protocol/Messages.h"

namespace hexleap
{
ChessData ChessData::Owned(int unionId, int level, int exp)
{
    ChessData chess;
    chess.m_iUnionID = unionId;
    chess.m_iCfgID = KindOfUnionId(unionId);
    chess.m_iLevel = level;
    chess.m_iExp = exp;
    // Init() reads the kind and the level, so both must be set by now.
    chess.Init();
    return chess;
}

ChessData ChessData::Neutral(const CoordChess& coord)
{
    ChessData chess;
    chess.m_iTeamID = Team::Neutral;
    chess.m_iCfgID = NeutralKind;
    chess.m_Index = ToPieceIndex(coord);
    return chess;
}

void ChessData::Init()
{
    // Without a row the maximum and the restore value stay as they were, and the piece is still
    // filled up to that maximum.
    if (const M_ItemChessCFG* kind = ExcelDataManager::ExcelM_ItemChessCFGs().GetById(m_iCfgID))
    {
        // With InitForce 10 and ForceAdd 2, level 3 gives 10 + 2 * 2 = 14. The level is widened
        // first, so the sum is formed in 64 bits before it is cut to range.
        m_iMaxVit = Saturate(kind->InitForce + (std::int64_t{m_iLevel} - 1) * kind->ForceAdd);
        m_iVitRestore = kind->InitForeRestore;
        // Level 1 adds nothing, so entry 0 is never read. Level 3 adds entries 1 and 2, and levels
        // beyond the end of the table add no more.
        for (int step = 1; step < m_iLevel && step < std::ssize(kind->ForceRestoreAdd); ++step)
            AddSaturating(m_iVitRestore, kind->ForceRestoreAdd[step]);
    }
    m_iCurVit = m_iMaxVit;
}

// Leaves the cell and the team alone and clears the slot, so the caller sets these afterwards, as
// PlacePiece does.
void ChessData::Init(const ChessHeroInfo& chessHeroInfo, const RecordList<OneBuff>& buffs)
{
    m_iUnionID = chessHeroInfo.heroid();
    m_iCfgID = KindOfUnionId(m_iUnionID);
    m_iSeqID = 0;
    m_iMaxVit = chessHeroInfo.maxphystrength();
    m_iVitRestore = chessHeroInfo.phystrengthrestore();
    m_iLevel = chessHeroInfo.curlevel();
    m_iExp = chessHeroInfo.curexp();
    m_iCurVit = chessHeroInfo.curphystrength();
    m_iVitRestoreEx = chessHeroInfo.phystrengthrestoreext();
    m_BuffList.clear();
    for (const OneBuff& buff : buffs)
        m_BuffList.push_back(buff.buffid());
}

void ChessData::Reset()
{
    m_Index = {};
    m_iVitRestoreEx = 0;
    m_BuffList.clear();
}

int ChessData::GetNeedExp() const
{
    const M_ItemChessCFG* kind = ExcelDataManager::ExcelM_ItemChessCFGs().GetById(m_iCfgID);
    return kind ? Const::GetNeedExp(kind->Rarity, m_iLevel) : -1;
}

int ChessData::GetNeedGold() const
{
    const M_ItemChessCFG* kind = ExcelDataManager::ExcelM_ItemChessCFGs().GetById(m_iCfgID);
    return kind ? Const::GetNeedGold(kind->Rarity, m_iLevel) : -1;
}

void ChessData::AddExp(int exp)
{
    AddSaturating(m_iExp, exp);
}

bool ChessData::CostVit(int cost)
{
    if (cost > m_iCurVit)
        return false;
    // Widened before the minus sign, because the lowest int has no positive counterpart. A cost
    // equal to the current vitality passes the test and leaves 0.
    AddSaturating(m_iCurVit, -std::int64_t{cost});
    return true;
}
} // namespace hexleap
