#pragma once

namespace hexleap
{

// The ids of the terrain table.
struct Terrain
{
    static constexpr int Earth = 200;
    static constexpr int Bush = 201;
    static constexpr int Forest = 202;
    static constexpr int Mountain = 203;
    static constexpr int Rift = 204;
    static constexpr int Decoration = 205;
};

} // namespace hexleap
