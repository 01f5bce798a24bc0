#include "engine/scene/ComponentRegistry.h"

namespace engine
{

void RegisterAudioComponents(ComponentRegistry& /*registry*/) {}

} // namespace engine
