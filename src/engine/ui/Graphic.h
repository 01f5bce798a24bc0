#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Shape.h"

#include <optional>

namespace engine
{

class Texture;

// Something that a canvas draws in its node's rectangle.
class Graphic : public Component
{
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Restyle(m_color, color); }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

    // Drawn without its hues.
    bool IsGrey() const { return m_grey; }
    void SetGrey(bool grey) { Change(m_grey, grey); }

    // Whether it catches the pointer. Unless it is told, it does so only as a part of a control.
    std::optional<bool> BlocksPointer() const { return m_blocks; }
    void SetBlocksPointer(bool blocks) { Change(m_blocks, blocks); }

    // What it looks like in its node's space, when a unit of that covers so many pixels. Kept until something changes.
    const Shape& GetShape(float pixelsPerUnit);
    // Null for plain colour.
    virtual const Texture* GetTexture() const = 0;
    // Made for the pixel grid, and blurred when drawn off it.
    virtual bool WantsWholePixels() const { return false; }
    void InvalidateShape();

protected:
    void Describe(Fields& field) override;

    virtual void BuildShape(Shape& shape, float pixelsPerUnit) = 0;
    // For a reason that no setter has seen.
    virtual bool IsShapeOutdated() const { return false; }

    // Sets a member that the shape is built from. True when that changed it.
    template <class T, class U>
    bool Restyle(T& member, U&& value)
    {
        const bool changed = Change(member, std::forward<U>(value));
        m_shapeStale |= changed;
        return changed;
    }

private:
    Color m_color;
    bool m_grey = false;
    std::optional<bool> m_blocks;

    Shape m_shape;
    Rect m_shapeRect;
    float m_shapeDensity = 0;
    bool m_shapeStale = true;
};

} // namespace engine
