#pragma once

#include "board/Cell.h"
#include "engine/animation/Tween.h"
#include "framework/kinds/Team.h"

#include <map>
#include <string>
#include <vector>

namespace hexleap
{

class CharacterManager;
struct M_ItemChessCFG;

// A piece on the board: who it is, its vitality and buffs, and the effects that show what happens to it.
class ChessCell final : public Cell
{
public:
    void Initialize(Int3 gridIndex, Ref<Grid3D> parent, const ChessData& cellInfo) override;
    void ResetTransform() override;
    void OnMove(Int3 endIndex) { SetNewIndex(endIndex); }

    int GetUID() const { return m_iUnionID; }
    int GetTeam() const { return m_iTeam; }
    int GetLevel() const { return m_iLevel; }
    int GetSequence() const { return m_iSequence; }
    void SetSequence(int seq) { m_iSequence = seq; }
    bool IsMyChess() const;
    bool IsEnemyChess() const;
    bool IsNeutralChess() const { return m_iTeam == Team::Neutral; }

    // Reads the terrain table from the passive skill.
    void InitSkillData();
    // The percent of a tile's cost that this piece pays.
    int GetJumpBuff(int terrainID) const;

    bool HasBuff(int buff) const;
    bool CanMove() const;
    void OnAddBuff(int buff);
    void OnRemoveBuff(int buff);

    int m_CurVit() const { return m_iCurVit; }
    // Held between 0 and the maximum; the bar is not told.
    void m_CurVit(int value) { m_iCurVit = glm::max(0, glm::min(value, m_iMaxVit)); }
    // Shows a cost that is about to be taken.
    void OnBeforeVitCost(int costVit);
    void OnVitPunish(int reduceVit);
    // A loss without the effect.
    void OnVitCost(int costVit);
    void OnVitRestore(int addVit);
    void OnRoundEnd();
    void PlayAddVit();
    void PlayReduceVit();
    void ShowEffectText(const std::string& str);

    void SetSelect(bool isSelect);
    bool IsSelect() const { return m_isSelect_; }
    void SetCanSelect(bool canSelect);
    // The flash of a refused selection.
    void Unable();
    void Clear2DParticle();

    bool m_isRandom = false;
    int m_iUnionID = 0; // by which the server names the piece
    int m_iSequence = 0;
    int m_iTeam = 0;
    int m_iMaxVit = 1;
    int m_iVitRestore = 1;
    int m_iLevel = 1;
    int m_iExp = 1;
    int m_iVitRestoreEx = 1; // for the next turn's end only
    std::vector<int> m_BuffList;
    int m_iCurVit = 1;
    std::map<int, int> m_TerrainBuffParam; // terrain -> percent; 0 stands for every other terrain
    Ref<CharacterManager> m_CharacterManager_;
    Sequence m_flight; // the move that is being shown

private:
    void initInfoText() override;

    void _PlayIdle() const;
    std::string _Name() const;
    void _FlashParticle(ParticleType type, Ref<Node> anchor, double seconds);
    // Each gives the vitality that the piece had before.
    int _LoseVit(int amount);
    int _GainVit(int64_t amount);

    const M_ItemChessCFG* m_cfg_ = nullptr;
    bool m_isSelect_ = false;
};

} // namespace hexleap
