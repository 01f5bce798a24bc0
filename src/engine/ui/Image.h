#pragma once

#include "engine/core/Asset.h"
#include "engine/ui/Graphic.h"

namespace engine
{

struct Sprite;

// A sprite, or plain colour without one. A sprite that has a border is sliced, so that its rim does not stretch.
class Image : public Graphic
{
public:
    enum class Fill
    {
        None,
        Horizontal // from the left
    };

    const AssetPtr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(AssetPtr<Sprite> sprite) { Change(m_sprite, std::move(sprite)); }

    // From 0 to 1; what is not a number counts as 0.
    float FillAmount() const { return m_amount; }
    void SetFillAmount(float amount) { Change(m_amount, amount > 0 ? glm::min(amount, 1.0f) : 0.0f); }
    bool IsFilled() const { return m_fill != Fill::None; }

    // An image with a hole is plain colour all round it. The numbers are canvas points; a size of 0 closes the hole.
    void SetCircleHole(Vec2 center, float radius) { Change(m_hole, Hole{center, Vec2(radius), true}); }
    void SetRectHole(Vec2 center, Vec2 halfSize) { Change(m_hole, Hole{center, halfSize, false}); }

    // The hole, for who wants to read it back.
    struct Hole
    {
        Vec2 center{0};
        Vec2 halfSize{0};
        bool round = false;

        bool IsOpen() const { return halfSize.x > 0 && halfSize.y > 0; }
        friend bool operator==(const Hole&, const Hole&) = default;
    };
    const Hole& GetHole() const { return m_hole; }

    void Paint(QuadBatch& batch, Color tint, float pixelsPerUnit) override;

protected:
    void Describe(Fields& field) override;

private:
    Rect PictureArea() const;
    Rect FilledPart(const Rect& area) const;
    void PaintSlices(QuadBatch& batch, const Rect& area, Color color) const;
    void PaintAroundHole(QuadBatch& batch, Color color) const;

    AssetPtr<Sprite> m_sprite;
    bool m_keepAspect = false;
    float m_borderScale = 1;
    Fill m_fill = Fill::None;
    float m_amount = 1;
    Hole m_hole;
};

} // namespace engine
