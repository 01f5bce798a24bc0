#pragma once
// UNFINISHED

#include "framework/SingletonMono.h"

namespace hexleap
{

class CameraController : public Component
{
public:
    void OnGameExit() {}
};

} // namespace hexleap
