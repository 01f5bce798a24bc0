#pragma once

#include "board/Grid3DData.h"
#include "framework/Callback.h"
#include "framework/Prelude.h"

#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace hexleap
{

// Maps to and from files. A map that cannot be read is logged and builds nothing; for `seatChess` see Grid3DData.
namespace SaveLoadFileSystem
{

// Takes the map as it is now and writes it in the background, after any earlier save. The outcome is logged,
// and the future tells whether the file was written.
std::shared_future<bool> SaveAsyncRawJSON(Grid3D& grid, std::filesystem::path pathFile);
void WaitForSaves();

// Reads and checks a file, and builds nothing yet.
std::optional<Grid3DData> ReadRawJSON(const std::filesystem::path& path);
Ref<Grid3D> LoadRawJSON(const std::filesystem::path& path, const std::vector<ChessData>* seatChess);
Ref<Grid3D> LoadRawStr(std::string_view strJson, const std::vector<ChessData>* seatChess);
// A packaged map with the neutral pieces of the match.
void LoadMapFromAB(const std::string& path, Callback<> callback);

} // namespace SaveLoadFileSystem
} // namespace hexleap
