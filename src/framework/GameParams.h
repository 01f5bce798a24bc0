#pragma once

#include "engine/core/Asset.h"
#include "framework/Prelude.h"

namespace hexleap
{

// The asset "Config/GameParams": values that replace a few of Const's at start-up.
struct GameParams : Asset
{
    static constexpr std::string_view Extension = ".json";
    static AssetPtr<GameParams> Decode(std::string bytes, std::string_view fileName);

    static void Init(const GameParams& param);

    int FPS = 60;
    float CameraDragSpeed = 25;
    int ReconnectTimes = 20;
    bool ShowAD = true;
    bool HideContent = false;
};

} // namespace hexleap
