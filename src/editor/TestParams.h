#pragma once

#include "engine/core/Asset.h"
#include "online/player/ChessData.h"
#include "online/player/Records.h"

#include <vector>

namespace hexleap
{

// The asset "Config/TestParams": what the test bench puts on a map. "seat1" is seat 0, which plays team 1.
struct TestParams : Asset
{
    static constexpr std::string_view Extension = ".json";
    static AssetPtr<TestParams> Decode(std::string bytes, std::string_view fileName);

    std::vector<ChessData> MiddleChess; // the neutral pieces
    std::vector<ChessData> seat1Chess;
    std::vector<ChessData> seat2Chess;
    std::vector<ItemData> seat1Items;
    std::vector<ItemData> seat2Items;
    // The tiles that get each seat's fog.
    std::vector<Int3> seat1Frog;
    std::vector<Int3> seat2Frog;
    int CameraTeam = 1;
};

} // namespace hexleap
