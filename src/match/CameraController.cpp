/*
 * Moves the local seat's camera rig between its home, a cell it follows and wherever the player
 * drags it. Enabling the component picks the rig and publishes its camera to the match. When the
 * board has loaded, the rig's position becomes the home and the tiles give the drag bounds;
 * hasInitCamera then lets glides and drags through. In the placement phase an intro plays between
 * BeginPresentation and EndPresentation and hands over to the placement. Glides share one tween,
 * and drags are read late in the frame, only during play.
 */
#include "match/CameraController.h"

#include "board/BoardCell.h"
#include "board/Grid3D.h"
#include "board/MissionManager.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UI.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "framework/Messenger.h"
#include "framework/resources/ResourceManager.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"

#include <algorithm>
#include <optional>

namespace hexleap
{
namespace
{

// The orthographic size used when GameViewMove is off; otherwise the grid supplies its own.
constexpr float CameraSize = 5.8f;
constexpr float IntroSeconds = 1;
constexpr float CornerSeconds = 1.5f;
constexpr float HomeSeconds = 1;
constexpr float UnitsPerAxis = 0.1f;
constexpr int FarSeat = 1;

Ref<Camera> CameraOf(Ref<Node> rig)
{
    return rig ? rig->GetComponentInChildren<Camera>(true) : nullptr;
}

} // namespace

void CameraController::Describe(Fields& field)
{
    field("myCameraObject", m_MyCameraObject);
    field("oppCameraObject", m_OppCameraObject);
}

float CameraController::m_DragSpeed_()
{
    return Const::Get().CameraDragSpeed;
}

void CameraController::OnEnable()
{
    _AddEventListener();
    // Every seat but FarSeat uses the first rig, and only the chosen rig's camera is left enabled.
    // The seat must therefore be known before this component is enabled.
    m_CurCamera = LocalPlayer().m_iSeatIndex == FarSeat ? m_OppCameraObject : m_MyCameraObject;
    for (const Ref<Node>& rig : {m_MyCameraObject, m_OppCameraObject})
        if (const Ref<Camera> camera = CameraOf(rig))
            camera->SetEnabled(rig == m_CurCamera);

    GameManager& game = GameManager::Instance();
    game.m_CurCamera = CameraOf(m_CurCamera);
    if (game.m_CurCamera)
        game.m_CurCamera->SetSky(ResourceManager::Instance().LoadResourcesSync<Sky>("Materials/SkyBox"));
    game.m_CameraController = this;
}

void CameraController::_AddEventListener()
{
    // Removing first keeps a repeated call from registering the handlers twice.
    _RemoveEventListener();
    Messenger::AddListener(EventName::OnLoadMissionComplete, *this, &CameraController::_OnLoadMissionComplete);
    Messenger::AddListener(EventName::OnGameStatusChange, *this, &CameraController::_OnGameStatusChange);
}

void CameraController::_RemoveEventListener()
{
    Messenger::RemoveListener(EventName::OnLoadMissionComplete, *this);
    Messenger::RemoveListener(EventName::OnGameStatusChange, *this);
}

bool CameraController::InitGridRange()
{
    // A found camera also proves that m_CurCamera is set, which the lines below depend on.
    const Ref<Camera> camera = CameraOf(m_CurCamera);
    if (!camera)
    {
        Log::Debug("InitGridRange Error m_CurCamera == null");
        return false;
    }
    const Ref<Grid3D> grid = MissionManager::Instance().m_Grid;
    if (!grid)
    {
        Log::Debug("InitGridRange Error Grid == null");
        return false;
    }

    // The home has to be stored before _FindBounds runs, because the bounds are offsets from it.
    m_CameraOffset_ = m_CurCamera->Position();
    camera->SetOrthographicSize(Const::Get().GameViewMove ? grid->_camera_size : CameraSize);
    _FindBounds(*grid);
    Log::Debug("Camera init pos :{0} {1} {2}", m_CameraOffset_.x, m_CameraOffset_.y, m_CameraOffset_.z);
    return true;
}

// The bounds are the extent of the tiles, moved by the home position and drawn in by one axis
// length on each side. With the home at x 2, tiles from x -4 to 4 and an axis of length 1, the rig
// may go from x -1 to x 5.
void CameraController::_FindBounds(const Grid3D& grid)
{
    std::optional<Vec3> least;
    std::optional<Vec3> most;
    for (const auto& [index, tile] : grid.GetBoardEnumerator())
    {
        const Vec3 position = tile->GetNode().Position();
        // The first tile serves as both extremes. Later ones widen them per component, so the
        // resulting corner need not be the position of a tile.
        least = glm::min(least.value_or(position), position);
        most = glm::max(most.value_or(position), position);
    }
    const float step = glm::length(grid.GetAxe(0));
    // A board without tiles counts as a single point at the origin, which leaves the lower bound
    // above the upper one.
    const Vec3 min = m_CameraOffset_ + least.value_or(Vec3(0)) + step;
    const Vec3 max = m_CameraOffset_ + most.value_or(Vec3(0)) - step;
    m_iMinX_ = min.x;
    m_iMaxX_ = max.x;
    m_iMinZ_ = min.z;
    m_iMaxZ_ = max.z;
}

void CameraController::_OnLoadMissionComplete()
{
    Log::Debug("加载关卡完毕");
    // Without a camera or a grid there is no intro, and hasInitCamera is not set, since neither
    // home nor bounds would mean anything.
    if (!InitGridRange())
        return;
    if (GameManager::Instance().m_GameStatus == GameStatus::stat_PutChess)
        _PlayIntro();
    hasInitCamera = true;
}

void CameraController::_PlayIntro()
{
    // Paired with the EndPresentation in the completion callback below, which runs even when the
    // placement phase is already over.
    GameManager::Instance().BeginPresentation();
    // The pieces of the intro are appended to this one sequence, so the handover comes after the
    // last of them, whether that is a tour or a plain wait.
    const Sequence intro = Sequence::Create(*this);
    if (Const::Get().GameViewMove)
        _TourCorners(intro);
    else
        intro.AppendInterval(IntroSeconds);
    intro.OnComplete([] {
        // A player who rejoins at the last moment may have missed the placement by now.
        if (GameManager::Instance().m_GameStatus == GameStatus::stat_PutChess)
            _BeginPlacement();
        GameManager::Instance().EndPresentation();
    });
}

// Visits the corners of the drag bounds in an order that follows the edges and never cuts across.
// Four legs of 1.5 seconds and a last one of 1 second make 7 seconds. It needs the bounds and home
// that InitGridRange has set.
void CameraController::_TourCorners(const Sequence& intro) const
{
    Log::Debug("四角镜头动画开始");
    const float height = m_CameraOffset_.y;
    const Vec3 corners[] = {{m_iMinX_, height, m_iMinZ_},
                            {m_iMinX_, height, m_iMaxZ_},
                            {m_iMaxX_, height, m_iMaxZ_},
                            {m_iMaxX_, height, m_iMinZ_}};
    for (const Vec3 corner : corners)
        intro.Append(Tween::Move(m_CurCamera, corner, CornerSeconds));
    // The tour stops at the home x but on the z bound of the player's own side, so the rig is not
    // home yet. The glide at the start of play takes it there.
    const Vec3 ownEdge{m_CameraOffset_.x, height, LocalPlayer().m_iSeatIndex == FarSeat ? m_iMaxZ_ : m_iMinZ_};
    intro.Append(Tween::Move(m_CurCamera, ownEdge, IntroSeconds)).AppendCallback([] {
        Log::Debug("四角镜头动画完毕");
    });
}

void CameraController::_OnGameStatusChange(GameStatus /*oldStat*/, GameStatus newStat, int /*param*/)
{
    // Before the board has loaded there is no home yet.
    if (newStat == GameStatus::stat_Gameing && hasInitCamera)
        _GlideTo(m_CameraOffset_, HomeSeconds);
}

void CameraController::OnSwitchTarget(Ref<Cell> cell)
{
    // A rig that already hangs on this cell is left alone, so repeated calls do not restart the
    // glide. A null cell passes this test and sends the rig home.
    if (!hasInitCamera || (cell && m_CurCamera->Parent() == Ref(&cell->GetNode())))
        return;
    m_isMouseDrag_ = false;
    // The goal is a world position, so the rig must first leave its old cell, whose movement would
    // otherwise carry it along. Keeping the world transform avoids a jump.
    m_CurCamera->SetParentKeepingWorld(nullptr);
    // The home doubles as the viewing offset: with the home at (0, 10, -6), a cell at (3, 0, 2)
    // gives the goal (3, 10, -4).
    const Vec3 goal = cell ? m_CameraOffset_ + cell->GetNode().Position() : m_CameraOffset_;
    _GlideTo(goal, Const::AnimationDuring::SwitchTargetDuration).OnComplete([this, cell] {
        if (!cell)
            return;
        m_CurCamera->SetParentKeepingWorld(&cell->GetNode());
        // The cell may have moved during the glide, whose goal was fixed at the start, so the
        // position is taken again from where the cell is now.
        m_CurCamera->SetPosition(m_CameraOffset_ + cell->GetNode().Position());
    });
}

Tween CameraController::_GlideTo(Vec3 position, float seconds)
{
    // Two tweens on the same rig would pull it in different directions, so the newest one replaces
    // its predecessor.
    m_glide.Kill();
    return m_glide = Tween::Move(m_CurCamera, position, seconds).SetOwner(*this);
}

// A drag spans several frames: the press only sets the flag, later frames pan while the pointer is
// held, and the first frame without it ends the drag. GameController ignores the board while the
// flag is set.
void CameraController::OnLateUpdate()
{
    const GameManager& game = GameManager::Instance();
    if (game.m_isAnimation != 0 || game.m_GameStatus != GameStatus::stat_Gameing || !hasInitCamera)
        return;

    const Input& input = Service<Input>();
    if (!m_isMouseDrag_)
    {
        // A press that the UI catches does not start a drag, so using a panel leaves the view
        // still.
        m_isMouseDrag_ = input.WentDown() && !UI::CatchesPointerAt(input.PointerPosition());
        if (m_isMouseDrag_)
            Log::Debug("视角移动 按下");
    }
    else if (input.IsHeld())
        _Pan(input.PointerAxes());
    else
    {
        Log::Debug("视角移动 松开");
        m_isMouseDrag_ = false;
    }
}

// Turns pointer movement into a step of the rig in x and z, with its height kept. Where the bounds
// cross, the lower one wins: with a minimum of 3 and a maximum of 1, the result is 3.
void CameraController::_Pan(Vec2 axes)
{
    const Vec3 from = m_CurCamera->Position();
    const Vec3 right = m_CurCamera->Rotation() * Vec3(1, 0, 0);
    // The minus sign moves the rig against the pointer, so the board seems to go with it. An x
    // axis of 2 gives 0.2 units against the rig's right.
    const Vec3 offset = -UnitsPerAxis * (m_CurCamera->Forward() * axes.y + right * axes.x);
    // The sign flips for the other seat because its camera is turned round inside a rig that faces
    // the same way.
    const Vec3 wanted = LocalPlayer().m_iSeatIndex == 0 ? from + offset : from - offset;
    // Not std::clamp: the bounds of a tiny board cross.
    const Vec3 way = Vec3(std::max(std::min(wanted.x, m_iMaxX_), m_iMinX_), from.y,
                          std::max(std::min(wanted.z, m_iMaxZ_), m_iMinZ_)) -
                     from;
    // The step is capped by the drag speed. At speed 5 and a frame of 0.02 seconds the rig may go
    // 0.1 units, so a goal 0.4 away is approached by a quarter. Testing for zero first avoids a
    // division by zero.
    if (const float distance = glm::length(way); distance > 0)
        m_CurCamera->SetPosition(from + way * std::min(1.0f, Time::Delta() * m_DragSpeed_() / distance));
}

} // namespace hexleap
