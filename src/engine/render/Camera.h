#pragma once

#include "engine/render/Ray.h"
#include "engine/render/Roster.h"
#include "engine/render/Sky.h"

namespace engine
{

// A view of the 3D scene along its node's +z, over the whole screen. Screen points are pixels from the lower left.
class Camera final : public Roster<Camera>
{
public:
    // The one that is drawn: of those running, the last that was enabled.
    static Ref<Camera> Main();

    // Half the view's height.
    float OrthographicSize() const { return m_size; }
    void SetOrthographicSize(float size) { Change(m_size, size); }
    const AssetPtr<Sky>& GetSky() const { return m_sky; }
    void SetSky(AssetPtr<Sky> sky) { Change(m_sky, std::move(sky)); }
    bool IsOrthographic() const { return m_orthographic; }
    // Shown when there is no sky.
    Color Background() const { return m_background; }

    Mat4 WorldToClip() const;
    Ray ScreenPointToRay(Vec2 point) const;
    Vec2 WorldToScreenPoint(Vec3 point) const;

private:
    void Describe(Fields& field) override;
    Vec2 HalfExtent() const;

    bool m_orthographic = true;
    float m_size = 5;
    float m_fieldOfView = 45;
    float m_minAspect = 0;
    float m_near = 0.3f;
    float m_far = 200;
    Color m_background{0.08f, 0.07f, 0.2f, 1};
    AssetPtr<Sky> m_sky;
};

} // namespace engine
