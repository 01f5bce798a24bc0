#pragma once

#include "board/Cell.h"
#include "engine/animation/Tween.h"
#include "framework/kinds/BuffData.h"

#include <functional>
#include <map>
#include <vector>

namespace engine
{
class Text;
}

namespace hexleap
{

struct M_TerrainCostCFG;

// A tile of the board, or a decoration: its terrain, cost, worth and buffs, and the markers and labels that show them.
// A "frog" is the fog that a team lays on a tile to bar it to the other.
class BoardCell final : public Cell
{
public:
    // The cost of a target that is marked without a number.
    static constexpr int NoCost = -1;

    void Initialize(Int3 gridIndex, Ref<Grid3D> parent, const ChessData& cellInfo) override;
    void ResetTransform() override;
    // Draws the fog and the labels towards the viewer, so that they cover what stands on the tile.
    void PlaceFlatLayers();
    void UpdateIndexText(Int3 index);

    int GetScore() const { return m_iScore; }
    int GetTeam() const { return m_iTeam; }
    int GetCost() const { return m_iCost; }
    // What standing here is worth to the player in that seat.
    int GetSeatScore(int index) const;
    bool CanMove(int teamID) const { return m_iCost != 0 && (!HasFrog() || HasFrogOf(teamID)); }

    // Buffs. `param` is the team that lays or loses one.

    bool HasFrog() const;
    bool HasFrogOf(int teamID) const;
    bool HasMyFrog() const;
    bool HasEnemyFrog() const;
    bool HasEffectFrog(int teamID) const;
    void OnAddBuff(int buff, int param);
    void OnRemoveBuff(int buff, int param);
    // Takes every effect with it, the score markers too.
    void OnRemoveAllBuff();
    // Replaces the buffs, and leaves the other effects be.
    void InitializeBuffList(const std::vector<BuffData>& buffList);
    // Shows the fog anew after the local side has changed.
    void UpdateParticle();

    // Markers and labels.

    void Occupy();
    void Vacate();
    void OnPutChessState();
    void OnLeavePutChessState();
    // A tile that is marked already keeps its label.
    void Moveable(int cost);
    void CancelMoveable();
    // `type` is +1 when a piece of the team arrives and -1 when it leaves. False when that shows nothing.
    bool PlayScoreChangeAni(int type, int teamID, std::function<void()> callback = {});
    void PlayScoreChangeAniEnd();

    // The tutorial's hand, which glides from this tile to that one, over and over.
    void ShowGuidePointer(Int3 tarIndex);
    void RemoveGuide();

    int m_iScore = 0;
    int m_iTeam = 0;
    int m_iCost = 0; // 0 marks a decoration
    Ref<Node> UIPointer;

private:
    void initInfoText() override;
    void OnUpdate() override;

    void _ChooseScoreParticles();
    void _SetParticleActive(ParticleType type, bool active) const;
    void AddFrog(int teamID);
    void RemoveFrog(int teamID);
    Ref<Text> _FindLabel(const char* name) const;
    void _ShowLabel(const char* name, bool show);

    std::function<void()> m_ChangeScoreCallBack_;
    std::map<int, BuffData> m_BuffList_;
    const M_TerrainCostCFG* m_cfg_ = nullptr;
    ParticleType m_ScoreParticle_Normal_ = ParticleType::None;
    ParticleType m_ScoreParticle_PutChess_ = ParticleType::None;
    ParticleType m_ScoreOccupyParticle_ = ParticleType::None;
    Ref<Node> m_CostCanvas;
    Sequence GuideAniSeq;
};

} // namespace hexleap
