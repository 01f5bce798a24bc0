#pragma once

#include <functional>

namespace engine
{

class Camera;
class QuadBatch;

// How canvases get into the picture: Service<CanvasPainter>(). Both run only for a frame that is drawn, and begin
// with no transform, no clip and the normal look.
struct CanvasPainter
{
    // Over the 3D scene, whatever their depth. The batch's view is the camera's.
    std::function<void(QuadBatch&, const Camera&)> paintWorld;
    // Last. The batch's view is the screen in pixels, centred on the origin, until SetScreenView changes it.
    std::function<void(QuadBatch&)> paintScreen;
};

} // namespace engine
