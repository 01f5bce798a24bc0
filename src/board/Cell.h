#pragma once

#include "board/CellIndex.h"
#include "board/ParticleType.h"
#include "engine/scene/Prefab.h"

#include <map>

namespace hexleap
{

class Grid3D;
struct ChessData;

// What tiles and pieces share: a place in the grid, and the effects that are shown on them.
class Cell : public Component
{
public:
    // Only gives the cell its place.
    void Initialize(Int3 gridIndex, Ref<Grid3D> parent);
    // Fills the cell from its record. A preview in the editor has no grid.
    virtual void Initialize(Int3 gridIndex, Ref<Grid3D> parent, const ChessData& cellInfo) = 0;
    // Puts the object where its index says.
    virtual void ResetTransform() = 0;
    // Also renames the object; the grid's maps are the grid's to change.
    void SetNewIndex(Int3 gridIndex);

    Int3 GetIndex() const { return m_Grid_Index; }
    int GetCfg() const { return m_iCfgID; }
    ChessData GetInfo() const;
    Ref<Grid3D> GetGridParent();
    bool Equals(const Cell& other) const { return m_Grid_Index == other.m_Grid_Index; }
    size_t GetHashCode() const { return std::hash<Int3>{}(m_Grid_Index); }

    // Turns the cell's labels to the current camera.
    void ResetCanvas() const;

    bool HasParticle(ParticleType type) const { return m_ParticleList.contains(type); }
    void Remove2DParticle(ParticleType type);
    void RemoveAllParticle();

    Int3 m_Grid_Index;
    int m_iModelindex = 0; // which of its terrain's models a tile shows
    Ref<Grid3D> m_Parent;
    int m_iCfgID = 0; // a terrain or a kind of piece
    Ref<Node> m_ParticleNode3D;
    Ref<Node> m_ParticleNode2D; // for effects that are drawn in front
    std::map<ParticleType, Ref<Node>> m_ParticleList;

protected:
    void OnDisable() override;

    // The steps of Initialize that both kinds take.
    void Attach(Int3 gridIndex, Ref<Grid3D> parent, const ChessData& cellInfo);
    // Hides the label that only the editor shows.
    virtual void initInfoText() {}
    static AssetPtr<Prefab> LoadParticle(ParticleType type);
    // False when the effect is there already, or cannot be loaded.
    bool ShowParticle(ParticleType type, Ref<Node> anchor);
    void ToggleParticle(ParticleType type, Ref<Node> anchor, bool show);
};

} // namespace hexleap
