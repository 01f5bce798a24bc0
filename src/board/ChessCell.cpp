/*
 * Holds the state of one piece and shows each change to it. Initialize loads a record into the
 * object, which may have been in use before, so it first stops the old flight and later clears old
 * buffs and effects. Vitality changes pass through _LoseVit and _GainVit, which clamp the value,
 * store it and then tell the CharacterManager, whose text reads the stored number. Buffs decide
 * whether the piece can move and which marker it wears, and the passive skill's table sets what it
 * pays for terrain.
 */
#include "board/ChessCell.h"

#include "board/BoardView.h"
#include "board/CharacterManager.h"
#include "board/Grid3D.h"
#include "engine/animation/Animator.h"
#include "framework/Log.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/BuffType.h"
#include "framework/kinds/Terrain.h"
#include "online/player/ChessData.h"

#include <algorithm>
#include <climits>

namespace hexleap
{
namespace
{

constexpr double VitFlashSeconds = 1;
constexpr double UnableFlashSeconds = 1.5;
// Sequence 7 gives 7 % 5 = 2 steps, a speed of 1.14; sequences five apart share a pace.
constexpr float IdlePaceStep = 0.07f;
constexpr int AnyTerrain = 0;
constexpr int FullPrice = 100;

// Each side faces the other's corner.
constexpr float Team1Yaw = 45;
constexpr float Team2Yaw = -135;
// The yaw of a piece of neither player team when the viewer is on team 1; other viewers see it in
// the grid's default rotation.
constexpr float FacingTeam1 = 180;

// A buff without a marker gives None, for which LoadParticle returns nothing, so adding or
// removing such a buff changes only the list.
ParticleType MarkerOf(int buff)
{
    switch (buff)
    {
    case BuffType::Buff_Frozen:
        return ParticleType::Frozen;
    case BuffType::Ani_Dizzy:
        return ParticleType::Dizzy;
    default:
        return ParticleType::None;
    }
}

} // namespace

void ChessCell::Initialize(Int3 gridIndex, Ref<Grid3D> parent, const ChessData& cellInfo)
{
    m_flight.Kill();
    Attach(gridIndex, parent, cellInfo);
    m_iUnionID = cellInfo.m_iUnionID;
    m_iTeam = cellInfo.m_iTeamID;
    m_iSequence = cellInfo.m_iSeqID;
    m_iMaxVit = cellInfo.m_iMaxVit;
    m_iVitRestore = cellInfo.m_iVitRestore;
    m_iLevel = cellInfo.m_iLevel;
    m_iExp = cellInfo.m_iExp;
    m_iCurVit = cellInfo.m_iCurVit;
    m_iVitRestoreEx = cellInfo.m_iVitRestoreEx;
    // Has to follow Attach, which sets the id, and come before InitSkillData, which reads the
    // passive skill from this row.
    m_cfg_ = ExcelDataManager::ExcelM_ItemChessCFGs().GetById(m_iCfgID);
    if (IsNeutralChess())
        m_isRandom = cellInfo.m_isRandom;

    m_CharacterManager_ = GetComponent<CharacterManager>();
    if (m_CharacterManager_)
    {
        // The fills and the labels are taken from the piece itself, so its team, id and vitality
        // must be set by now.
        m_CharacterManager_->UpdateVitBar(m_iCurVit, m_iMaxVit);
        m_CharacterManager_->InitBarInfo(*this);
    }

    // Both the list and the effects must be empty before the buffs are added: OnAddBuff skips a
    // buff that is listed, and ShowParticle refuses an effect that is there.
    m_BuffList.clear();
    Clear2DParticle();
    for (const int buff : cellInfo.m_BuffList)
        OnAddBuff(buff);
    InitSkillData();
    _PlayIdle();
}

// Only a piece on a board breathes: elsewhere a still model lets the screen rest.
void ChessCell::_PlayIdle() const
{
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator || !animator->HasClip("Idle"))
        return;
    // Each at its own pace, or they would all flap in step.
    animator->SetSpeed(1 + IdlePaceStep * static_cast<float>(m_iSequence % 5));
    animator->Play("Idle");
}

// Reached from Attach through the short Initialize, so the label is hidden each time a record is
// loaded.
void ChessCell::initInfoText()
{
    if (const Ref<Node> label = TryFind("SeqText"))
        label->SetActive(false);
}

void ChessCell::ResetTransform()
{
    if (!m_Parent)
        return;
    Node& node = GetNode();
    node.SetLocalPosition(m_Parent->GetLocalPositionCell(m_Grid_Index));
    // Without a configuration row the piece keeps a scale of 1.
    node.SetLocalScale(Vec3(m_cfg_ ? m_cfg_->Scale : 1));
    if (m_iTeam == Team::One || m_iTeam == Team::Two)
        node.SetRotation(FromEuler({0, m_iTeam == Team::One ? Team1Yaw : Team2Yaw, 0}));
    else if (BoardView::MyTeam() == Team::One)
        node.SetRotation(FromEuler({0, FacingTeam1, 0}));
    else
        node.SetRotation(m_Parent->GetDefaultRotation());
}

bool ChessCell::IsMyChess() const
{
    return m_iTeam == BoardView::MyTeam();
}

// Not the reverse of IsMyChess: while there is no opponent, both can be false.
bool ChessCell::IsEnemyChess() const
{
    return BoardView::IsEnemyTeam(m_iTeam);
}

void ChessCell::InitSkillData()
{
    m_TerrainBuffParam.clear();
    const M_ChessSkillCFG* skill =
        m_cfg_ ? ExcelDataManager::ExcelM_ChessSkillCFGs().GetById(m_cfg_->SkillPassive) : nullptr;
    // The parameters are pairs of terrain and percent, so a list of odd length is dropped whole
    // and the piece pays full price. {2, 50, 0, 80} means 50 percent on terrain 2 and 80 on the
    // others; if a terrain is listed twice, the later pair wins.
    if (!skill || skill->ActionParam.size() % 2 != 0)
        return;
    for (size_t i = 0; i < skill->ActionParam.size(); i += 2)
        m_TerrainBuffParam[skill->ActionParam[i]] = skill->ActionParam[i + 1];
}

int ChessCell::GetJumpBuff(int terrainID) const
{
    // The buff comes before the table, so it makes mountains free whatever the skill says.
    if (terrainID == Terrain::Mountain && HasBuff(BuffType::Ani_CanMoveWithoutCost203))
        return 0;
    // The terrain's own entry wins over the general one. With {2: 50, 0: 80}, terrain 2 costs 50
    // percent and terrain 4 costs 80; without the 0 entry, terrain 4 costs 100.
    for (const int key : {terrainID, AnyTerrain})
        if (const auto percent = m_TerrainBuffParam.find(key); percent != m_TerrainBuffParam.end())
            return percent->second;
    return FullPrice;
}

bool ChessCell::HasBuff(int buff) const
{
    return std::ranges::find(m_BuffList, buff) != m_BuffList.end();
}

bool ChessCell::CanMove() const
{
    return !HasBuff(BuffType::Ani_CantMove) && !HasBuff(BuffType::Ani_Dizzy) && !HasBuff(BuffType::Buff_Frozen);
}

void ChessCell::OnAddBuff(int buff)
{
    // A buff is held once however often it is added, so a single removal ends it.
    if (HasBuff(buff))
        return;
    m_BuffList.push_back(buff);
    ShowParticle(MarkerOf(buff), m_ParticleNode2D);
}

void ChessCell::OnRemoveBuff(int buff)
{
    if (std::erase(m_BuffList, buff) > 0)
        Remove2DParticle(MarkerOf(buff));
}

// Changes the text and not the vitality: 7 with a cost of 3 reads "7-3" until the text is next
// written.
void ChessCell::OnBeforeVitCost(int costVit)
{
    const std::string preview = Format("{0}-{1}", m_iCurVit, costVit);
    Log::Info("消耗体力前文字变化:{0}", preview);
    if (m_CharacterManager_)
        m_CharacterManager_->UpdateBarInfo(preview);
}

void ChessCell::OnVitPunish(int reduceVit)
{
    if (reduceVit < 0)
        Log::Error("VitPunish Value Error {0}", reduceVit);
    const int before = _LoseVit(reduceVit);
    Log::Info("{0}回复惩罚 惩罚值:{1} 惩罚前:{2} 惩罚后:{3}", _Name(), reduceVit, before, m_iCurVit);
    PlayReduceVit();
}

void ChessCell::OnVitCost(int costVit)
{
    if (costVit < 0)
        Log::Error("CostVit Value Error {0}", costVit);
    const int before = _LoseVit(costVit);
    Log::Info("{0}消耗体力 回复值:{1} 回复前:{2} 回复后:{3}", _Name(), costVit, before, m_iCurVit);
}

void ChessCell::OnVitRestore(int addVit)
{
    if (addVit < 0)
        Log::Error("AddVit Value Error {0}", addVit);
    const int before = _GainVit(addVit);
    Log::Info("{0}回复体力 回复值:{1} 回复前:{2} 回复后:{3}", _Name(), addVit, before, m_iCurVit);
}

void ChessCell::OnRoundEnd()
{
    // The extra restore is set to 0 as it is read, so it counts for one round only. With vitality
    // 5, restore 2, extra 1 and a maximum of 7, the sum of 8 is held to 7.
    const int extra = std::exchange(m_iVitRestoreEx, 0);
    const int before = _GainVit(int64_t{m_iVitRestore} + extra);
    Log::Info("回合结束{0}回复体力 回复值:{1} 额外回复值:{2} 回复前:{3} 回复后:{4}", _Name(), m_iVitRestore, extra,
              before, m_iCurVit);
}

int ChessCell::_LoseVit(int amount)
{
    const int before = m_iCurVit;
    // Worked out in 64 bits so that the subtraction cannot overflow before the clamp; vitality 2
    // with a loss of 5 gives -3 and is stored as 0.
    m_iCurVit = static_cast<int>(std::clamp<int64_t>(int64_t{before} - amount, 0, INT_MAX));
    if (m_CharacterManager_)
    {
        m_CharacterManager_->ShowVitText();
        m_CharacterManager_->PlayCostVit(m_iCurVit, m_iMaxVit);
    }
    return before;
}

int ChessCell::_GainVit(int64_t amount)
{
    const int before = m_iCurVit;
    // The maximum is the upper bound. INT_MIN as the lower one keeps the clamp's bounds in order
    // whatever the maximum is.
    m_iCurVit = static_cast<int>(std::clamp<int64_t>(before + amount, INT_MIN, m_iMaxVit));
    if (m_CharacterManager_)
    {
        m_CharacterManager_->ShowVitText();
        m_CharacterManager_->PlayAddVit(m_iCurVit, m_iMaxVit);
    }
    // Plays even when the piece was already full and the number stays the same.
    PlayAddVit();
    return before;
}

std::string ChessCell::_Name() const
{
    return m_cfg_ ? m_cfg_->Name : std::to_string(m_iCfgID);
}

void ChessCell::PlayAddVit()
{
    _FlashParticle(ParticleType::AddVit, m_ParticleNode2D, VitFlashSeconds);
}

void ChessCell::PlayReduceVit()
{
    _FlashParticle(ParticleType::ReduceVit, m_ParticleNode2D, VitFlashSeconds);
}

void ChessCell::Unable()
{
    _FlashParticle(ParticleType::Unable, m_ParticleNode3D, UnableFlashSeconds);
}

void ChessCell::_FlashParticle(ParticleType type, Ref<Node> anchor, double seconds)
{
    // The timer starts only if this call showed the effect. A second flash 0.4 seconds into a
    // flash of 1 second does nothing, and the effect still goes at 1 second.
    if (ShowParticle(type, anchor))
        After(seconds, [this, type] { Remove2DParticle(type); });
}

void ChessCell::ShowEffectText(const std::string& str)
{
    if (m_CharacterManager_)
        m_CharacterManager_->UseSkill(str);
}

void ChessCell::SetSelect(bool isSelect)
{
    // The flag is set whether or not the effect can be shown.
    m_isSelect_ = isSelect;
    ToggleParticle(ParticleType::Selected, m_ParticleNode3D, isSelect);
}

void ChessCell::SetCanSelect(bool canSelect)
{
    ToggleParticle(ParticleType::CanSelect, m_ParticleNode3D, canSelect);
}

// Clears the effects on both particle nodes, markers of buffs included, while the buffs stay in
// the list.
void ChessCell::Clear2DParticle()
{
    // The timers of the flashes go too, or they would cut later ones short.
    StopRoutines();
    RemoveAllParticle();
}

} // namespace hexleap
