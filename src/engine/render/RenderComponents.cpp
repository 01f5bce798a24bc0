#include "engine/scene/ComponentRegistry.h"

namespace engine
{

void RegisterRenderComponents(ComponentRegistry& /*registry*/) {}

} // namespace engine
