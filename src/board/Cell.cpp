/*
 * Carries a cell's data between its record and its object, and keeps the effects shown on it.
 * ChessData::Init reads a live cell and chooses by its concrete class which fields to fill. Attach
 * goes the other way for the fields that both kinds share, and ends in the short Initialize, which
 * sets the grid, the index and the label. Effects go through ShowParticle and Remove2DParticle,
 * which keep one node per type in m_ParticleList.
 */
#include "board/Cell.h"

#include "board/BoardCell.h"
#include "board/BoardView.h"
#include "board/ChessCell.h"
#include "board/GameLogic.h"
#include "engine/scene/Prefab.h"
#include "framework/Const.h"
#include "framework/resources/ResourceManager.h"
#include "online/player/ChessData.h"

namespace hexleap
{

void ChessData::Init(const Cell& cell)
{
    m_iCfgID = cell.GetCfg();
    m_Index = cell.GetIndex();
    if (const auto* tile = dynamic_cast<const BoardCell*>(&cell))
    {
        m_iTeamID = tile->GetTeam();
        m_iScore = tile->GetScore();
    }
    else if (const auto* chess = dynamic_cast<const ChessCell*>(&cell))
    {
        m_iUnionID = chess->m_iUnionID;
        m_iSeqID = chess->m_iSequence;
        m_iTeamID = chess->m_iTeam;
        m_iMaxVit = chess->m_iMaxVit;
        m_iVitRestore = chess->m_iVitRestore;
        m_iLevel = chess->m_iLevel;
        m_iExp = chess->m_iExp;
        m_iCurVit = chess->m_iCurVit;
        m_iVitRestoreEx = chess->m_iVitRestoreEx;
        m_BuffList = chess->m_BuffList;
        // A piece of either player team does not hand on its random mark; the record keeps the
        // value it had.
        if (!GameLogic::IsPlayerTeam(m_iTeamID))
            m_isRandom = chess->m_isRandom;
    }
}

ChessData Cell::GetInfo() const
{
    ChessData info;
    info.Init(*this);
    return info;
}

void Cell::Initialize(Int3 gridIndex, Ref<Grid3D> parent)
{
    m_Parent = parent;
    SetNewIndex(gridIndex);
    initInfoText();
}

void Cell::Attach(Int3 gridIndex, Ref<Grid3D> parent, const ChessData& cellInfo)
{
    m_ParticleNode3D = TryFind("ParticleNode3D");
    m_ParticleNode2D = TryFind("ParticleNode2D");
    m_iCfgID = cellInfo.m_iCfgID;
    m_iModelindex = cellInfo.m_iModelIndex;
    Initialize(gridIndex, parent);
}

void Cell::SetNewIndex(Int3 gridIndex)
{
    m_Grid_Index = gridIndex;
    GetNode().SetName(Format("{0}_{1}_{2}", gridIndex.x, gridIndex.y, gridIndex.z));
}

Ref<Grid3D> Cell::GetGridParent()
{
    // The parent node is asked only while m_Parent is empty, and the answer is kept for later
    // calls.
    if (const Ref<Node> above = GetNode().Parent(); above && !m_Parent)
        m_Parent = above->GetComponent<Grid3D>();
    return m_Parent;
}

void Cell::OnDisable()
{
    if (const Ref<Grid3D> grid = GetGridParent())
        grid->DeleteCell(*this);
}

void Cell::ResetCanvas() const
{
    BoardView::FaceCamera(TryFind("Canvas"));
}

AssetPtr<Prefab> Cell::LoadParticle(ParticleType type)
{
    if (type == ParticleType::None)
        return nullptr;
    return ResourceManager::Instance().LoadResourcesSync<Prefab>(Const::GetParticlePath(static_cast<int>(type)));
}

void Cell::ToggleParticle(ParticleType type, Ref<Node> anchor, bool show)
{
    if (show)
        ShowParticle(type, anchor);
    else
        Remove2DParticle(type);
}

bool Cell::ShowParticle(ParticleType type, Ref<Node> anchor)
{
    if (!anchor || HasParticle(type))
        return false;
    const auto prefab = LoadParticle(type);
    const Ref<Node> effect = prefab ? prefab->Instantiate(anchor) : nullptr;
    // A failed load leaves no entry, so a later call can try again.
    if (effect)
        m_ParticleList.emplace(type, effect);
    return static_cast<bool>(effect);
}

void Cell::Remove2DParticle(ParticleType type)
{
    // The entry leaves the map even when its node is empty, which is what lets RemoveAllParticle
    // come to an end.
    if (const auto entry = m_ParticleList.extract(type); entry && entry.mapped())
        entry.mapped()->Destroy();
}

void Cell::RemoveAllParticle()
{
    // Each removal invalidates the iterator to its entry, so every round starts from the front
    // again.
    while (!m_ParticleList.empty())
        Remove2DParticle(m_ParticleList.begin()->first);
}

} // namespace hexleap
