#pragma once

#include "engine/scene/Component.h"

namespace engine
{

// The root of a tree of graphics and controls. A screen canvas covers the window and is centred at the origin, so the
// world position of whatever is on it is its canvas point. A world canvas stands in the scene and takes no presses.
class Canvas : public Component
{
public:
    enum class Space
    {
        Screen,
        World
    };

    // A screen canvas is never smaller than this; it grows along one axis to take the window's shape.
    static constexpr Vec2 ReferenceSize{1920, 1080};

    static Vec2 ScreenSize();
    static float PixelsPerUnit();
    // Screen points are pixels from the window's lower left corner.
    static Vec2 FromScreen(Vec2 screenPoint);
    static Vec2 ToScreen(Vec2 canvasPoint);
    static Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
    // The upright rectangle around a node of a screen canvas, in canvas points.
    static Rect BoundsOf(const Node& node);

    Space GetSpace() const { return m_space; }
    // Higher orders draw above lower ones.
    int Order() const { return m_order; }

    void FitToScreen();

protected:
    void Describe(Fields& field) override;
    void OnEnable() override;

private:
    Space m_space = Space::Screen;
    int m_order = 0;
};

} // namespace engine
