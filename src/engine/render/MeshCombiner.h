#pragma once

#include "engine/scene/Component.h"

namespace engine
{

// Makes the static models below its node part of the scenery: one mesh, which is lit and kept between frames.
class MeshCombiner final : public Component
{
public:
    // Takes those that are there now. They may still move, hide or go, at the price of a rebuild.
    void Combine() const;
};

} // namespace engine
