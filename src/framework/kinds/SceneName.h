#pragma once

namespace hexleap
{

// The scenes of the game.
struct SceneName
{
    static constexpr const char* Launch = "Launch";
    static constexpr const char* Index = "IndexScene";
    static constexpr const char* Game = "GameScene";
};

} // namespace hexleap
