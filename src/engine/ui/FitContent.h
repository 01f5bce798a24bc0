#pragma once

#include "engine/ui/LayoutElement.h"

namespace engine
{

// Sizes its node to its text or its layout.
class FitContent : public Component, public LayoutElement
{
public:
    void Arrange() override;

protected:
    void Describe(Fields& field) override;

private:
    Vec2 ContentSize() const;

    bool m_width = false;
    bool m_height = false;
    Vec2 m_padding{0};
    Vec2 m_min{0};
    // 0: no limit.
    Vec2 m_max{0};
};

} // namespace engine
