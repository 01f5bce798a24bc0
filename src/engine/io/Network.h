#pragma once

namespace engine::Network
{

// Whether a wired or wireless local-area link is up, as opposed to a mobile modem or nothing.
bool IsOnLocalArea();

} // namespace engine::Network
