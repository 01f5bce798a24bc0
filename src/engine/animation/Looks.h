#pragma once

#include "engine/scene/Component.h"

// What tweens and clips can change in the components that draw. Asking a component for what it lacks throws.
namespace engine::Looks
{

bool HasColor(const Component& component);
Color GetColor(const Component& component);
void SetColor(Component& component, Color color);

// A fading group has an alpha and no colour.
bool IsGroup(const Component& component);
float Alpha(const Component& component);
void SetAlpha(Component& component, float alpha);

} // namespace engine::Looks
