#include "engine/scene/ComponentRegistry.h"

namespace engine
{

void RegisterAnimationComponents(ComponentRegistry& /*registry*/) {}

} // namespace engine
