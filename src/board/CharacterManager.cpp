/*
 * Builds the floating bar of a piece and keeps it placed, coloured and animated. OnEnable makes
 * the bar once from its prefab and stores the three fills, on which the other bar methods depend.
 * A change of vitality sets the main fill at once through _StartFade and leaves one trail behind;
 * OnUpdate then moves that trail until it meets the main fill. OnLateUpdate places, turns and
 * sizes the bar. The numbers in the text are read from the ChessCell on the same node, so that
 * must be changed first.
 */
#include "board/CharacterManager.h"

#include "board/BoardView.h"
#include "board/ChessCell.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "framework/Const.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/utility/Controls.h"

#include <cmath>

namespace hexleap
{
namespace
{

// The other side's red is too dark to be read on a dark rim.
constexpr Color DarkRim{0.08f, 0.06f, 0.23f};
constexpr Color LightRim{1, 0.96f, 0.9f};

// A maximum of 0 or less gives an empty bar instead of a division by zero; 3 of 4 gives 0.75.
float FillOf(int curVit, int maxVit)
{
    return maxVit > 0 ? static_cast<float>(curVit) / static_cast<float>(maxVit) : 0;
}

} // namespace

void CharacterManager::Describe(Fields& field)
{
    field("m_VitBarObject", m_VitBarObject);
}

void CharacterManager::OnEnable()
{
    BarPoint = TryFind("HealthBarPoint");
    ParticleNode2D = TryFind("ParticleNode2D");
    // Looked up at each enable, before the check for an existing bar, so a piece that is switched
    // on again follows the current camera.
    Cam = BoardView::CameraNode();
    // A piece that is switched on again keeps the bar that it has.
    if (!Cam || UIBar || !BarPoint || !m_VitBarObject)
        return;
    UIBar = m_VitBarObject->Instantiate(&GetNode());
    if (!UIBar)
        return;
    Text_Vit = UIBar->Find<Text>("Text_Vit");
    m_VitBar_ = UIBar->Find<Image>("VitSlider/VitBar");
    m_AddBar_ = UIBar->Find<Image>("VitSlider/AddBar");
    m_CostBar_ = UIBar->Find<Image>("VitSlider/CostBar");
    UpdateVitBar(1, 1);
    // Places, turns and sizes the new bar now instead of waiting for the next late update.
    OnLateUpdate();
}

void CharacterManager::OnUpdate()
{
    if (!_HasBar())
        return;
    _Fade(*m_AddBar_, m_fAddDeltaVit_, 1);
    _Fade(*m_CostBar_, m_fCostDeltaVit_, -1);
}

void CharacterManager::_Fade(Image& trail, float& speed, float direction)
{
    if (speed <= 0)
        return;
    const float goal = m_VitBar_->FillAmount();
    const float fill = trail.FillAmount() + direction * speed * Time::Delta();
    const bool arrived = (fill - goal) * direction >= 0;
    trail.SetFillAmount(arrived ? goal : fill);
    if (arrived)
    {
        speed = 0;
        ShowVitText();
    }
}

void CharacterManager::OnLateUpdate()
{
    if (UIBar && BarPoint)
        UIBar->SetPosition(BarPoint->Position());
    for (const Ref<Node>& flat : {UIBar, ParticleNode2D})
        if (flat && Cam)
            flat->SetRotation(Cam->Rotation());
    // Comes last because the scale is measured at the bar's new position.
    _SizeToWindow();
}

void CharacterManager::_SizeToWindow()
{
    const Ref<Camera> camera = UIBar && Cam ? Cam->GetComponent<Camera>() : nullptr;
    if (!camera)
        return;
    // A unit of the bar is as large on the screen as one of a screen canvas, however far the camera sees.
    const Vec3 at = UIBar->Position();
    // The length in pixels of one world unit along the camera's up axis, measured where the bar
    // is.
    const float pixelsPerWorldUnit =
        glm::distance(camera->WorldToScreenPoint(at), camera->WorldToScreenPoint(at + Cam->Rotation() * Vec3(0, 1, 0)));
    // The bar is a child of the piece and inherits its scale, so the length of the piece's y axis
    // is divided out.
    const float pieceScale = glm::length(Vec3(GetNode().WorldMatrix()[1]));
    // Zero, infinite and NaN measures are passed over, and the bar keeps its last scale. With 1
    // pixel per canvas unit, 50 pixels per world unit and a piece scale of 2, the bar gets 1 / 50
    // / 2 = 0.01.
    if (std::isnormal(pixelsPerWorldUnit) && std::isnormal(pieceScale))
        UIBar->SetLocalScale(Vec3(Canvas::PixelsPerUnit() / pixelsPerWorldUnit / pieceScale));
}

void CharacterManager::InitBarInfo(const ChessCell& chessCell)
{
    const M_ItemChessCFG* kind = ExcelDataManager::ExcelM_ItemChessCFGs().GetById(chessCell.m_iCfgID);
    if (!kind || !_HasBar())
        return;
    const Ref<Text> name = UIBar->Find<Text>("Text_Name");
    name->SetText(kind->Name);
    // A neutral piece shows its name alone, and keeps the colours of the prefab.
    if (chessCell.IsNeutralChess())
    {
        for (const char* part : {"VitSlider", "UIType", "Text_Vit"})
            UIBar->Find(part)->SetActive(false);
        return;
    }

    ShowVitText();
    Utility::SetSprite(UIBar->Find<Image>("UIType"), kind->TypePath);
    // Colours go by the viewer and not by the team number: a player of team 2 sees their own
    // pieces in Team1_Color.
    const Color color = chessCell.IsMyChess() ? Const::Team1_Color : Const::Team2_Color;
    name->SetColor(color);
    if (const Ref<Outline> rim = name->GetComponent<Outline>())
        rim->SetColor(chessCell.IsMyChess() ? DarkRim : LightRim);
    m_VitBar_->SetColor(color);
    if (const Ref<MeshRenderer> ring = TryFind<MeshRenderer>("TeamRing"))
    {
        ring->SetTint(color);
        ring->GetNode().SetActive(true);
    }
}

void CharacterManager::UpdateVitBar(int curVit, int maxVit)
{
    if (_HasBar())
        for (const Ref<Image>& bar : {m_VitBar_, m_AddBar_, m_CostBar_})
            bar->SetFillAmount(FillOf(curVit, maxVit));
}

void CharacterManager::PlayAddVit(int curVit, int maxVit)
{
    if (_HasBar())
        m_fAddDeltaVit_ = _StartFade(*m_AddBar_, m_fAddDeltaVit_ > 0, FillOf(curVit, maxVit));
}

void CharacterManager::PlayCostVit(int curVit, int maxVit)
{
    // _StartFade gives goal minus start, which is negative for a loss, while _Fade expects a
    // positive speed.
    if (_HasBar())
        m_fCostDeltaVit_ = -_StartFade(*m_CostBar_, m_fCostDeltaVit_ > 0, FillOf(curVit, maxVit));
}

float CharacterManager::_StartFade(Image& trail, bool isRunning, float fill)
{
    // Must be read before the loop overwrites the fills. If this trail is still moving, it
    // restarts from the value it was heading for: with the main bar at 0.8 and the trail at 0.9, a
    // new cost down to 0.6 starts at 0.8.
    const float from = isRunning ? m_VitBar_->FillAmount() : trail.FillAmount();
    // The other trail is set to the goal as well, so a fade still running there ends at its next
    // update.
    for (const Ref<Image>& bar : {m_VitBar_, m_AddBar_, m_CostBar_})
        bar->SetFillAmount(fill);
    trail.SetFillAmount(from);
    return (m_VitBar_->FillAmount() - from) / Const::AnimationDuring::BarFadeTime;
}

void CharacterManager::UpdateBarInfo(const std::string& str)
{
    if (Text_Vit)
        Text_Vit->SetText(str);
}

void CharacterManager::ShowVitText()
{
    if (const Ref<ChessCell> chess = GetComponent<ChessCell>())
        UpdateBarInfo(Format("{0}/{1}", chess->m_iCurVit, chess->m_iMaxVit));
}

void CharacterManager::UseSkill(const std::string& name)
{
    const Ref<Text> popUp = UIBar ? UIBar->Find<Text>("Text_Skill") : nullptr;
    if (!popUp)
        return;
    popUp->SetText(name);
    popUp->GetNode().SetActive(true);
    if (const Ref<Animator> animator = popUp->GetComponent<Animator>())
        animator->Play("JumpSkill");
}

void CharacterManager::PlayAnimation(int type)
{
    const Ref<Animator> animator = GetComponent<Animator>();
    const auto state = Const::ChessAnimation.find(static_cast<ChessAnimationType>(type));
    if (!animator || state == Const::ChessAnimation.end())
        return;
    // Needed after StopAnimation, which switches the whole animator off whatever the type.
    animator->SetEnabled(true);
    if (animator->HasClip(state->second))
        animator->Play(state->second);
}

void CharacterManager::StopAnimation(int /*type*/)
{
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetEnabled(false);
}

} // namespace hexleap
