/*
 * Registers the seven component types of rendering, each under its class name as a string. The
 * registry belongs to the caller, and a new component type needs its own line here to be added
 * with them.
 */
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Line.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine
{

void RegisterRenderComponents(ComponentRegistry& registry)
{
    registry.Add<Camera>("Camera");
    registry.Add<Collider>("Collider");
    registry.Add<Line>("Line");
    registry.Add<MeshCombiner>("MeshCombiner");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<Particles>("Particles");
    registry.Add<SpriteRenderer>("SpriteRenderer");
}

} // namespace engine
