/*
 * Animates a circular hole from beyond the canvas corners down to its target, keeping radius and
 * velocity from frame to frame.
 */
#include "screens/tutorial/CircleGuidanceController.h"

#include "engine/animation/Ease.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace hexleap
{
namespace
{

// Nearer than this the circle rests, so that a still screen need not be drawn again.
constexpr float CloseEnough = 0.05f;

} // namespace

void CircleGuidanceController::RefreshMask()
{
    const Vec2 center = TargetBounds().Center();
    // The farthest corner sets the radius: from the middle of a 1920 by 1080 canvas that is about
    // 1101. Taking the maximum means that a new target never narrows the hole at a stroke.
    for (const Vec3 corner : GetNode().GetComponentInParents<Canvas>()->GetNode().WorldCorners())
        _currentRadius = glm::max(_currentRadius, glm::distance(center, Vec2(corner)));
    GetComponent<Image>()->SetCircleHole(center, _currentRadius);
}

void CircleGuidanceController::OnLateUpdate()
{
    const Rect bounds = TargetBounds();
    // Half the diagonal, so that the circle takes in the target's corners: 60 by 80 gives 50.
    _radius = glm::length(bounds.Size()) * 0.5f;
    if (glm::abs(_radius - _currentRadius) > CloseEnough)
        _currentRadius = SmoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime, Time::Delta());
    // Set even when the radius rests, because the target may still move.
    GetComponent<Image>()->SetCircleHole(bounds.Center(), _currentRadius);
}

} // namespace hexleap
