#pragma once

#include "framework/Prelude.h"

#include <vector>

namespace hexleap::Utility
{

bool Approximately(Vec3 p0, Vec3 p1);
float SqrMagnitudeIngoreYAxis(Vec3 p0, Vec3 p1);
float DistanceIngoreYAxis(Vec3 p0, Vec3 p1);
// The point at a longitude and a latitude, in degrees, on a sphere about the origin.
Vec3 GetEarthPoint(float longitude, float latitude, float radius);
// Inserts the point between the two neighbours that are nearest to it, and gives its index.
size_t InsertApproachPoint(std::vector<Vec3>& path, Vec3 waitPoint);

} // namespace hexleap::Utility
