#pragma once

namespace hexleap
{

// The layers that cameras draw and rays pick.
struct LayerName
{
    static constexpr const char* Default = "Default";
    static constexpr const char* UI = "UI";
    static constexpr const char* Board = "Board";
    static constexpr const char* Chess = "Chess";
    static constexpr const char* Panel = "Panel";
    static constexpr const char* UIObject = "UIObject";
};

} // namespace hexleap
