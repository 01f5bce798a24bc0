// What a tile shows: its score markers, the highlight, the two labels and the tutorial's pointer.
#include "board/BoardCell.h"
#include "board/BoardView.h"
#include "board/Grid3D.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kinds/Team.h"
#include "framework/resources/ResourceManager.h"

#include <algorithm>

namespace hexleap
{
namespace
{

constexpr const char* CostLabel = "Text_Cost";
constexpr const char* ScoreLabel = "JumpText";

// One round of the pointer is pause, glide and pause: 0.5 + 2 + 0.5 = 3.
constexpr float GuidePause = 0.5f;
constexpr float GuideGlide = 2;

// The three effects for one worth of a tile, as seen by its owner or by the other side.
struct ScoreMarkers
{
    int score;
    bool mine;
    ParticleType normal, placement, occupied;
};

using enum ParticleType;
// Team1 in these names means the local side and Team2 the other, whatever the teams' ids are. A
// worth other than 1 or 2 has no row and so no markers.
constexpr ScoreMarkers Markers[] = {
    {1, true, Score1_Team1, Score1_Team1_PutChess, Score1_Team1_Occupy},
    {1, false, Score1_Team2, Score1_Team2_PutChess, Score1_Team2_Occupy},
    {2, true, Score2_Team1, Score2_Team1_PutChess, Score2_Team1_Occupy},
    {2, false, Score2_Team2, Score2_Team2_PutChess, Score2_Team2_Occupy},
};

} // namespace

void BoardCell::_ChooseScoreParticles()
{
    for (const ScoreMarkers& markers : Markers)
    {
        // At most one row passes: an enemy tile worth 2 takes the last one. If none does, the
        // three fields keep what they held, which is None in a new cell.
        if (markers.score != m_iScore || m_iTeam == Team::Neutral || markers.mine != (m_iTeam == BoardView::MyTeam()))
            continue;
        m_ScoreParticle_Normal_ = markers.normal;
        m_ScoreParticle_PutChess_ = markers.placement;
        m_ScoreOccupyParticle_ = markers.occupied;
    }
}

void BoardCell::Occupy()
{
    ShowParticle(m_ScoreOccupyParticle_, m_ParticleNode3D);
}

void BoardCell::Vacate()
{
    Remove2DParticle(m_ScoreOccupyParticle_);
}

void BoardCell::OnPutChessState()
{
    // Hidden and not destroyed, so that it stays part of the combined scenery.
    _SetParticleActive(m_ScoreParticle_Normal_, false);
    ShowParticle(m_ScoreParticle_PutChess_, m_ParticleNode3D);
}

void BoardCell::OnLeavePutChessState()
{
    Remove2DParticle(m_ScoreParticle_PutChess_);
    ShowParticle(m_ScoreParticle_Normal_, m_ParticleNode3D);
    // The effect may still be there, only hidden by OnPutChessState, so it is switched on
    // explicitly.
    _SetParticleActive(m_ScoreParticle_Normal_, true);
}

void BoardCell::_SetParticleActive(ParticleType type, bool active) const
{
    // A kind that was not shown has no entry, or an empty one, and is passed over.
    if (const auto effect = m_ParticleList.find(type); effect != m_ParticleList.end() && effect->second)
        effect->second->SetActive(active);
}

void BoardCell::Moveable(int cost)
{
    // The highlight itself serves as the record that the tile is marked. The first cost therefore
    // stands until CancelMoveable removes the effect.
    if (HasParticle(ParticleType::Moveable))
        return;
    ShowParticle(ParticleType::Moveable, m_ParticleNode3D);
    // NoCost is -1, so such a tile gets the highlight but no label, while a cost of 0 is written
    // out.
    _ShowLabel(CostLabel, cost >= 0);
    if (const Ref<Text> label = _FindLabel(CostLabel); label && cost >= 0)
        label->SetText(std::to_string(cost));
}

void BoardCell::CancelMoveable()
{
    Remove2DParticle(ParticleType::Moveable);
    _ShowLabel(CostLabel, false);
}

bool BoardCell::PlayScoreChangeAni(int type, int teamID, std::function<void()> callback)
{
    const Ref<Text> label = _FindLabel(ScoreLabel);
    const Ref<Animator> animator = GetComponent<Animator>();
    // Only a tile of another team with a positive score pays. When this returns false the callback
    // is dropped without being called, so the caller has to carry on by itself.
    if (teamID == m_iTeam || m_iTeam <= Team::None || m_iScore <= 0 || !label || !animator)
        return false;

    _ShowLabel(ScoreLabel, true);
    // With type 0 the animation plays with the label's present text, and the markers stay as they
    // are.
    if (type != 0)
    {
        type > 0 ? Occupy() : Vacate();
        label->SetText(Format(type > 0 ? "+{0}" : "-{0}", m_iScore));
    }
    m_ChangeScoreCallBack_ = std::move(callback);
    // Set before Play, so that the end of the animation cannot be missed.
    animator->onComplete.Set(*this, [this] { PlayScoreChangeAniEnd(); });
    animator->Play("3DJumpText");
    return true;
}

void BoardCell::PlayScoreChangeAniEnd()
{
    _ShowLabel(ScoreLabel, false);
    // The field is emptied before the call, so a callback may start the next animation without its
    // new callback being wiped.
    if (const auto callback = std::exchange(m_ChangeScoreCallBack_, nullptr))
        callback();
}

Ref<Text> BoardCell::_FindLabel(const char* name) const
{
    return m_CostCanvas ? m_CostCanvas->TryFind<Text>(name) : nullptr;
}

// The two labels share the canvas, which is on while either is.
void BoardCell::_ShowLabel(const char* name, bool show)
{
    const Ref<Text> label = _FindLabel(name);
    if (!label)
        return;
    // The label is switched before the canvas looks at its children. Hiding the cost while the
    // score is still jumping thus leaves the canvas on, and hiding the last label turns it off.
    label->GetNode().SetActive(show);
    m_CostCanvas->SetActive(std::ranges::any_of(m_CostCanvas->Children(), &Node::IsActiveSelf));
    if (show)
        BoardView::FaceCamera(m_CostCanvas);
}

void BoardCell::OnUpdate()
{
    // Turned again on each update, because the camera can move while a label or the pointer is up.
    if (m_CostCanvas && m_CostCanvas->IsActiveSelf())
        BoardView::FaceCamera(m_CostCanvas);
    BoardView::FaceCamera(UIPointer);
}

void BoardCell::ShowGuidePointer(Int3 tarIndex)
{
    // An earlier pointer is somewhere along its way, so a new one starts from this tile.
    RemoveGuide();
    ResourceManager& resources = ResourceManager::Instance();
    const auto prefab = resources.LoadResourcesSync<Prefab>("Prefabs/UI/GuidePointer");
    // The way to the target is worked out from the grid, so a cell without one gets no pointer.
    UIPointer = prefab && m_Parent ? prefab->Instantiate(&GetNode()) : nullptr;
    if (!UIPointer)
        return;
    BoardView::FaceCamera(UIPointer);

    // Each picture is loaded once, while the sequence is being built, and held by the callback.
    // The endless loop then only swaps sprites.
    const auto showPicture = [&resources, image = UIPointer->Find<Image>("Img_Pointer")](const char* path) {
        return [image, sprite = resources.LoadResourcesSync<Sprite>(path)] { image->SetSprite(sprite); };
    };
    // The pointer's offset from its own tile is added to the target's place, so it ends over that
    // tile as it began over this one.
    const Vec3 target = m_Parent->GetLocalPositionCell(tarIndex) + UIPointer->LocalPosition();
    GuideAniSeq = Sequence::Create(*UIPointer)
                      .AppendInterval(GuidePause)
                      .AppendCallback(showPicture("Images/Guide/Img_06"))
                      .Append(Tween::Move(UIPointer, target, GuideGlide))
                      .AppendInterval(GuidePause)
                      .AppendCallback(showPicture("Images/Guide/Img_07"))
                      .SetLoops(Tween::Forever);
}

void BoardCell::RemoveGuide()
{
    // The tween is stopped before the node it moves is destroyed. Both fields are emptied on the
    // way, so a second call finds no pointer to destroy.
    std::exchange(GuideAniSeq, {}).Kill();
    if (const Ref<Node> pointer = std::exchange(UIPointer, nullptr))
        pointer->Destroy();
}

} // namespace hexleap
