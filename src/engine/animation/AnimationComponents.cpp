/*
 * Makes Animator known to the component registry under the name "Animator".
 */
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine
{

void RegisterAnimationComponents(ComponentRegistry& registry)
{
    registry.Add<Animator>("Animator");
}

} // namespace engine
