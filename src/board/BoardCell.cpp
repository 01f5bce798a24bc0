/*
 * Keeps the state of one tile and the effects that show it. Initialize takes team and score from
 * the map's record and the cost from the terrain table, and picks the score markers from them.
 * Buffs live in one map from buff to the teams that laid it; the fog queries read that map, and
 * adding or removing a buff changes the map first and the fog effect after it. Whose fog is drawn
 * as own or enemy depends on the local team, so the effects must be refreshed when that changes.
 */
#include "board/BoardCell.h"

#include "board/BoardView.h"
#include "board/Grid3D.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "framework/Const.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/BuffType.h"
#include "framework/kinds/Team.h"
#include "framework/kinds/Terrain.h"
#include "online/player/DataManager.h"

#include <algorithm>

namespace hexleap
{
namespace
{

// How far the flat layers stand towards the viewer. The prefab raises each as much, so on screen it stays in place.
constexpr float FogDepth = 0.8f;
constexpr float LabelDepth = 1.05f;

ParticleType FrogParticle(int teamID)
{
    return teamID == BoardView::MyTeam() ? ParticleType::FrogMe : ParticleType::FrogOpp;
}

} // namespace

void BoardCell::Initialize(Int3 gridIndex, Ref<Grid3D> parent, const ChessData& cellInfo)
{
    Attach(gridIndex, parent, cellInfo);
    m_CostCanvas = TryFind("Canvas");
    if (m_CostCanvas)
        m_CostCanvas->SetActive(false);
    PlaceFlatLayers();

    m_iTeam = cellInfo.m_iTeamID;
    // A tile that belongs to no team is worth nothing, whatever its record says.
    m_iScore = m_iTeam != Team::None ? cellInfo.m_iScore : 0;
    m_cfg_ = ExcelDataManager::ExcelM_TerrainCostCFGs().GetById(m_iCfgID);
    // Unknown terrain costs 0, and CanMove then refuses the tile to every team.
    m_iCost = m_cfg_ ? m_cfg_->InitForceCost : 0;

    // Reads the team and the score, so both must be set by now.
    _ChooseScoreParticles();
    // Loaded now, so that the placement phase begins without a hitch.
    LoadParticle(m_ScoreParticle_PutChess_);
    ShowParticle(m_ScoreParticle_Normal_, m_ParticleNode3D);
}

void BoardCell::PlaceFlatLayers()
{
    // The viewer's side decides the sign along z: with the tile at z = 2 the fog stands at 1.2
    // from the near side and at 2.8 from the far side.
    const float towardsViewer = BoardView::IsFromFarSide() ? 1 : -1;
    for (const auto& [layer, depth] : {std::pair(m_ParticleNode2D, FogDepth), std::pair(m_CostCanvas, LabelDepth)})
    {
        if (!layer)
            continue;
        // The place is worked out from the tile's centre and not from the layer's last one, so
        // repeated calls do not add up. The height stays as it is.
        const Vec3 center = GetNode().Position();
        layer->SetPosition({center.x, layer->Position().y, center.z + towardsViewer * depth});
    }
}

void BoardCell::ResetTransform()
{
    // A preview has no grid, and whoever made it places it.
    if (!m_Parent)
        return;
    const float sunk = m_iCfgID == Terrain::Decoration ? Const::EnvHeightOffset : 0;
    GetNode().SetLocalPosition(m_Parent->GetLocalPositionCell(m_Grid_Index) - Vec3(0, sunk, 0));
    GetNode().SetLocalScale(Vec3(m_cfg_ ? m_cfg_->Scale : 1));
    GetNode().SetRotation(m_Parent->GetDefaultRotation());
}

void BoardCell::initInfoText()
{
    if (const Ref<Node> label = TryFind("Text"))
        label->SetActive(false);
}

void BoardCell::UpdateIndexText(Int3 index)
{
    if (const Ref<Text> label = TryFind<Text>("Text"))
    {
        // The y of an index is the layer, so it is left out: (3, 0, 4) reads "3,4".
        label->SetText(Format("{0},{1}", index.x, index.z));
        label->GetNode().SetActive(true);
        BoardView::FaceCamera(&label->GetNode());
    }
}

int BoardCell::GetSeatScore(int index) const
{
    // Seats other than 0 and 1 are not looked up and score 0. So does a player on a tile of the
    // own team.
    const auto player = index == 0 || index == 1 ? DataManager::Instance().FindBySeat(index) : nullptr;
    return player && player->m_iTeamID != m_iTeam ? m_iScore : 0;
}

bool BoardCell::HasFrog() const
{
    return m_BuffList_.contains(BuffType::Buff_Frog);
}

bool BoardCell::HasFrogOf(int teamID) const
{
    // HasFrog has to come first, since `at` throws when there is no entry.
    return HasFrog() && std::ranges::count(m_BuffList_.at(BuffType::Buff_Frog).paramList, teamID) > 0;
}

bool BoardCell::HasMyFrog() const
{
    return HasFrog() && HasFrogOf(BoardView::MyTeam());
}

bool BoardCell::HasEnemyFrog() const
{
    return HasFrog() && std::ranges::any_of(m_BuffList_.at(BuffType::Buff_Frog).paramList, BoardView::IsEnemyTeam);
}

bool BoardCell::HasEffectFrog(int teamID) const
{
    // Fog that both teams have laid on a tile hinders neither of them.
    return teamID != Team::Neutral && HasFrog() && !HasFrogOf(teamID);
}

void BoardCell::OnAddBuff(int buff, int param)
{
    // An entry that exists is kept, and a team is listed in it once however often it is added.
    std::vector<int>& teams = m_BuffList_.try_emplace(buff, BuffData{buff, {}}).first->second.paramList;
    if (std::ranges::count(teams, param) == 0)
        teams.push_back(param);
    if (buff == BuffType::Buff_Frog)
        AddFrog(param);
}

void BoardCell::OnRemoveBuff(int buff, int param)
{
    const auto entry = m_BuffList_.find(buff);
    // Taking away what the team never laid ends here, before any effect is touched.
    if (entry == m_BuffList_.end() || std::erase(entry->second.paramList, param) == 0)
        return;
    // HasFrog asks only whether the entry exists, so one without teams must not stay.
    if (entry->second.paramList.empty())
        m_BuffList_.erase(entry);
    if (buff == BuffType::Buff_Frog)
        RemoveFrog(param);
}

void BoardCell::OnRemoveAllBuff()
{
    RemoveAllParticle();
    m_BuffList_.clear();
}

void BoardCell::InitializeBuffList(const std::vector<BuffData>& buffList)
{
    m_BuffList_.clear();
    // With the map empty this takes both fog effects off; the loop then shows those that still
    // apply.
    UpdateParticle();
    for (const BuffData& buff : buffList)
        if (!buff.paramList.empty())
            OnAddBuff(buff.buffID, buff.paramList.front());
}

void BoardCell::UpdateParticle()
{
    const auto fog = m_BuffList_.find(BuffType::Buff_Frog);
    const std::vector<int> teams = fog == m_BuffList_.end() ? std::vector<int>() : fog->second.paramList;
    // Each effect is on when at least one team maps to it: for the local team 1, teams {1, 2} show
    // both and {2} shows only the enemy's.
    for (const ParticleType kind : {ParticleType::FrogMe, ParticleType::FrogOpp})
        ToggleParticle(kind, m_ParticleNode2D, std::ranges::count(teams, kind, FrogParticle) > 0);
}

void BoardCell::AddFrog(int teamID)
{
    ShowParticle(FrogParticle(teamID), m_ParticleNode2D);
}

void BoardCell::RemoveFrog(int teamID)
{
    Remove2DParticle(FrogParticle(teamID));
}

} // namespace hexleap
