#pragma once

#include "engine/scene/Component.h"

namespace engine
{

// Hides whatever of its node's subtree lies outside the node's rectangle, from the eye and from the pointer.
class RectClip : public Component
{
};

} // namespace engine
