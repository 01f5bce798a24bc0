#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace hexleap
{

// Starts the game: boots the managers and opens the login screen, which carries start-up on from there.
class FrameWork : public Component
{
    void OnStart() override;
};

} // namespace hexleap
