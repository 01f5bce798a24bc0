#pragma once

namespace engine
{

// Has the renderer draw the canvases from now on.
void InstallCanvasPainters();

} // namespace engine
