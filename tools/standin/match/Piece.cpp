/*
 * Builds a dragon's piece from the content tables and answers whether it can act and what a tile
 * costs it. The terrain percentages that Dragon reads from the passive skill are what CostToEnter
 * applies later.
 */
#include "standin/match/Piece.h"

#include "framework/kinds/BuffType.h"
#include "framework/kinds/Terrain.h"
#include "standin/Wire.h"

namespace hexleap::standin
{

Piece Piece::Dragon(const Content& content, int unionId)
{
    Piece piece;
    piece.unionId = unionId;
    // An account may be older than the tables.
    const M_ItemChessCFG* kind = FindRow(content.kinds, KindOfUnionId(unionId));
    if (!kind)
        return piece;

    piece.vitality = piece.maxVitality = kind->InitForce;
    piece.restore = kind->InitForeRestore;
    const M_ChessSkillCFG* passive = FindRow(content.skills, kind->SkillPassive);
    // The list holds pairs of terrain and percent, so one of odd length is passed over whole, as
    // its last read would run past the end.
    if (passive && passive->ActionParam.size() % 2 == 0)
    {
        for (std::size_t i = 0; i < passive->ActionParam.size(); i += 2)
            piece.terrainPercent[passive->ActionParam[i]] = passive->ActionParam[i + 1];
    }
    return piece;
}

bool Piece::CanAct() const
{
    return !buffs.contains(BuffType::Ani_CantMove) && !buffs.contains(BuffType::Ani_Dizzy) &&
           !buffs.contains(BuffType::Buff_Frozen);
}

int Piece::CostToEnter(const Tile& tile) const
{
    if (tile.terrain == Terrain::Mountain && buffs.contains(BuffType::Ani_CanMoveWithoutCost203))
        return 0;
    // The tile's own terrain goes before the entry for 0. The division drops the fraction: a cost
    // of 3 at 50 percent becomes 1.
    for (const int terrain : {tile.terrain, 0})
    {
        if (const auto percent = terrainPercent.find(terrain); percent != terrainPercent.end())
            return tile.cost * percent->second / 100;
    }
    return tile.cost;
}

int Piece::ChangeVitality(int by)
{
    const int before = vitality;
    // With 3 left, a change of -5 stops at 0 and returns -3.
    vitality = std::clamp(vitality + by, 0, maxVitality);
    return vitality - before;
}

void Piece::Describe(ChessHeroInfo& info) const
{
    info.set_heroid(unionId);
    info.set_curlevel(1);
    info.set_curphystrength(vitality);
    info.set_maxphystrength(maxVitality);
    info.set_phystrengthrestore(restore);
    info.set_phystrengthrestoreext(extraRestore);
}

} // namespace hexleap::standin
