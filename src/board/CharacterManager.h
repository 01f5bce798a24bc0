#pragma once

#include "engine/scene/Prefab.h"
#include "framework/Prelude.h"

#include <string>

namespace engine
{
class Image;
class Text;
} // namespace engine

namespace hexleap
{

class ChessCell;

// The name, badge and vitality bar that float over a piece. A piece made while there is no board camera, as in the
// lobby, has no bar, and calls on it do nothing.
class CharacterManager final : public Component
{
public:
    void InitBarInfo(const ChessCell& chessCell);
    // Sets all three fills at once.
    void UpdateVitBar(int curVit, int maxVit);
    // The bar jumps to the new value, and a second one follows it for a second.
    void PlayAddVit(int curVit, int maxVit);
    void PlayCostVit(int curVit, int maxVit);

    // Writes the vitality text: anything, or the piece's own numbers.
    void UpdateBarInfo(const std::string& str);
    void ShowVitText();
    // Pops a text up over the piece.
    void UseSkill(const std::string& name);

    // `type` is a ChessAnimationType.
    void PlayAnimation(int type);
    void StopAnimation(int type);

    Ref<Node> UIBar;
    Ref<Text> Text_Vit;

private:
    void Describe(Fields& field) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // The bar's size follows the window, not the camera, so that its text keeps the kit's size.
    void _SizeToWindow();
    bool _HasBar() const { return m_VitBar_ && m_AddBar_ && m_CostBar_; }
    // Moves every bar but `trail` to that fill, and gives the speed at which the trail has to follow.
    float _StartFade(Image& trail, bool isRunning, float fill);
    void _Fade(Image& trail, float& speed, float direction);

    AssetPtr<Prefab> m_VitBarObject;
    Ref<Node> BarPoint;
    Ref<Node> ParticleNode2D;
    Ref<Node> Cam;
    Ref<Image> m_VitBar_;
    Ref<Image> m_AddBar_;
    Ref<Image> m_CostBar_;
    // In fill per second; 0 while that fade rests.
    float m_fAddDeltaVit_ = 0;
    float m_fCostDeltaVit_ = 0;
};

} // namespace hexleap
