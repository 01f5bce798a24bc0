#include "board/SaveLoadFileSystem.h"

#include "board/Grid3D.h"
#include "board/Grid3DData.h"
#include "board/MissionManager.h"
#include "engine/io/Files.h"
#include "framework/Log.h"
#include "framework/resources/ResourceManager.h"

#include <future>

namespace hexleap::SaveLoadFileSystem
{
namespace
{

// Ending the service waits for the write, so closing the editor cannot cut a save short.
struct LastSave
{
    std::future<void> write;
};

void Write(std::future<void> earlier, const std::filesystem::path& file, const std::string& text,
           const std::string& name)
{
    if (earlier.valid())
        earlier.get();
    if (Files::Write(file, text))
        Log::Debug("Write {0} map to JSON file at {1}", name, file.string());
}

} // namespace

void SaveAsyncRawJSON(Grid3D& grid, std::filesystem::path pathFile)
{
    const Grid3DData map = Grid3DData::FromGrid(grid);
    std::future<void>& last = Service<LastSave>().write;
    last = std::async(std::launch::async, Write, std::move(last), std::move(pathFile), map.ToJson(), map._name);
}

void WaitForSaves()
{
    if (std::future<void>& last = Service<LastSave>().write; last.valid())
        last.get();
}

Ref<Grid3D> LoadRawJSON(const std::filesystem::path& path, const std::vector<ChessData>* seatChess)
{
    WaitForSaves();
    const auto text = Files::Read(path);
    if (!text)
        Log::Error("加载地图配置文件失败 {0}", path.string());
    const auto map = text ? Grid3DData::Parse(*text, path.string()) : std::nullopt;
    if (!map)
        return nullptr;
    const Ref<Grid3D> grid = map->ToGrid3D(seatChess);
    Log::Debug("Load {0} map from JSON file at {1}", map->_name, path.string());
    return grid;
}

Ref<Grid3D> LoadRawStr(std::string_view strJson, const std::vector<ChessData>* seatChess)
{
    Log::Debug("加载服务器配置关卡");
    const auto map = Grid3DData::Parse(strJson);
    return map ? map->ToGrid3D(seatChess) : nullptr;
}

void LoadMapFromAB(const std::string& path, Callback<> callback)
{
    ResourceManager::Instance().LoadMap(path, MissionManager::Instance().m_MiddleChessList, std::move(callback));
}

} // namespace hexleap::SaveLoadFileSystem
