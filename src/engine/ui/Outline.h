#pragma once

#include "engine/scene/Component.h"

namespace engine
{

// A rim round the letters of the Text on its node. Of several, the first lies lowest.
class Outline : public Component
{
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    // How far the rim reaches beyond the letters.
    float Width() const { return m_width; }
    void SetWidth(float width);

protected:
    void Describe(Fields& field) override;
    void OnEnable() override { RestyleText(); }
    void OnDisable() override { RestyleText(); }

private:
    void RestyleText() const;

    Color m_color = Color::Black();
    float m_width = 2;
};

} // namespace engine
