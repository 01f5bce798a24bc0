#include "engine/scene/ComponentRegistry.h"

namespace engine
{

void RegisterUIComponents(ComponentRegistry& /*registry*/) {}

} // namespace engine
