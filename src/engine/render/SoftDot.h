#pragma once

#include "engine/render/Sprite.h"

namespace engine
{

// The sprite itself, or for none a white dot that fades toward its edge.
const Sprite& OrSoftDot(const AssetPtr<Sprite>& sprite);

} // namespace engine
