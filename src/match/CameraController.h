#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "framework/Prelude.h"
#include "framework/kinds/GameStatus.h"

namespace hexleap
{

class Cell;
class Grid3D;

// The camera of a match: it looks from the local seat's side, opens the placement, and lets the player drag the view.
// Both rigs face the same way and only seat 1's camera is turned round within its rig, which the drag relies on.
class CameraController final : public Component
{
public:
    // Takes the rig's place as its home, and the bounds of the drag from the board. False without either.
    bool InitGridRange();
    // Goes to a cell and follows it; given none, goes home.
    void OnSwitchTarget(Ref<Cell> cell);
    bool IsDragingCamera() const { return m_isMouseDrag_; }
    void CancelDragingCamera() { m_isMouseDrag_ = false; }
    void OnGameExit() { _RemoveEventListener(); }

    Ref<Node> m_MyCameraObject;
    Ref<Node> m_OppCameraObject; // seat 1's
    Ref<Node> m_CurCamera;       // the rig in use
    bool hasInitCamera = false;

private:
    static float m_DragSpeed_();

    void Describe(Fields& field) override;
    void OnEnable() override;
    // Late, so that the board has seen a press before the press becomes a drag.
    void OnLateUpdate() override;

    void _AddEventListener();
    void _RemoveEventListener();
    void _OnLoadMissionComplete();
    void _OnGameStatusChange(GameStatus oldStat, GameStatus newStat, int param);

    void _FindBounds(const Grid3D& grid);
    void _PlayIntro();
    void _TourCorners(const Sequence& intro) const;
    static void _BeginPlacement();
    Tween _GlideTo(Vec3 position, float seconds);
    void _Pan(Vec2 axes);

    // Where the rig may go, in the world.
    float m_iMinX_ = 0;
    float m_iMaxX_ = 0;
    float m_iMinZ_ = 0;
    float m_iMaxZ_ = 0;
    Vec3 m_CameraOffset_{0}; // its home
    bool m_isMouseDrag_ = false;
    Tween m_glide;
};

} // namespace hexleap
