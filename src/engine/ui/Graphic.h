#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine
{

class QuadBatch;

// Something that a canvas draws in its node's rectangle.
class Graphic : public Component
{
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Change(m_color, color); }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

    // Drawn without its hues.
    bool IsGrey() const { return m_grey; }
    void SetGrey(bool grey) { Change(m_grey, grey); }

    // Whether it catches the pointer. Unless it is told, it does so only as a part of a control.
    std::optional<bool> BlocksPointer() const { return m_blocks; }
    void SetBlocksPointer(bool blocks) { Change(m_blocks, blocks); }

    // Adds it to the batch in its node's space, a unit of which covers about so many pixels.
    virtual void Paint(QuadBatch& batch, Color tint, float pixelsPerUnit) = 0;
    // Made for the pixel grid, and blurred when drawn off it.
    virtual bool WantsWholePixels() const { return false; }

protected:
    void Describe(Fields& field) override;

private:
    Color m_color;
    bool m_grey = false;
    std::optional<bool> m_blocks;
};

} // namespace engine
