/*
 * Saves grids to JSON files on a worker thread and builds grids from JSON text. Saves form a chain
 * through the future in LastSave: each waits for its predecessor, so they reach the disk in the
 * order of the calls. Reading a file first waits for that chain and so finds the latest save. A
 * text that cannot be read or parsed gives an empty record, and the two raw loaders then return
 * null.
 */
#include "board/SaveLoadFileSystem.h"

#include "board/Grid3D.h"
#include "board/MissionManager.h"
#include "engine/io/Files.h"
#include "framework/Log.h"
#include "framework/resources/ResourceManager.h"

namespace hexleap::SaveLoadFileSystem
{
namespace
{

// Ending the service waits for the write, so closing the editor cannot cut a save short.
struct LastSave
{
    std::shared_future<bool> write;
};

bool Write(std::shared_future<bool> earlier, const std::filesystem::path& file, const std::string& text,
           const std::string& name)
{
    // The first save has no predecessor. Waiting ignores the earlier result, so a failed save does
    // not stop the next one.
    if (earlier.valid())
        earlier.wait();
    if (!Files::Write(file, text))
        return false;
    Log::Debug("Write {0} map to JSON file at {1}", name, file.string());
    return true;
}

} // namespace

std::shared_future<bool> SaveAsyncRawJSON(Grid3D& grid, std::filesystem::path pathFile)
{
    // The record and its text are both made on the calling thread, so the worker does not touch
    // the grid, which may change or go away meanwhile.
    const Grid3DData map = Grid3DData::FromGrid(grid);
    std::shared_future<bool>& last = Service<LastSave>().write;
    // The old future is moved into the task, so the wait for it falls to the worker; overwriting
    // the last reference to an unfinished async result would block the caller.
    last = std::async(std::launch::async, Write, std::move(last), std::move(pathFile), map.ToJson(), map._name);
    return last;
}

void WaitForSaves()
{
    if (const std::shared_future<bool>& last = Service<LastSave>().write; last.valid())
        last.wait();
}

std::optional<Grid3DData> ReadRawJSON(const std::filesystem::path& path)
{
    WaitForSaves();
    const auto text = Files::Read(path);
    if (!text)
        Log::Error("加载地图配置文件失败 {0}", path.string());
    // An unreadable file has been logged above, and Parse logs its own failures.
    auto map = text ? Grid3DData::Parse(*text, path.string()) : std::nullopt;
    if (map)
        Log::Debug("Load {0} map from JSON file at {1}", map->_name, path.string());
    return map;
}

Ref<Grid3D> LoadRawJSON(const std::filesystem::path& path, const std::vector<ChessData>* seatChess)
{
    const auto map = ReadRawJSON(path);
    return map ? map->ToGrid3D(seatChess) : nullptr;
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
