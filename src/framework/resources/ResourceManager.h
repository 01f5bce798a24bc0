#pragma once

#include "engine/io/Package.h"
#include "engine/io/Resources.h"
#include "framework/SingletonMono.h"
#include "framework/resources/Async.h"
#include "framework/resources/ProgressCallback.h"
#include "framework/resources/ResourcePathInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class SceneLoad;
struct Sprite;
} // namespace engine

namespace hexleap
{

class Cell;
class Grid3D;
class ResourceAsyncScene;
struct ChessData;
enum class TypeGrid3D;

// Loads an asset of one class from an open package.
using PackageLoader = AssetPtr<Asset> (*)(Package& package, std::string_view name);

// Every asset comes through here: from the packages by logical path, or from the built-in resources by resource path.
// Each is loaded once and kept. A callback is dropped when its owner goes first.
class ResourceManager : public SingletonMono<ResourceManager>
{
public:
    // Copies the packages that are missing or changed, then reads the manifest and the path list.
    void Init(Callback<> completed, ProgressCallback loading);
    // Whether loads by logical path can succeed yet.
    bool IsReady() const { return resourcePathInfo.IsRead(); }

    // Packages.

    template <class T>
    AssetPtr<T> LoadSync(const std::string& path)
    {
        return std::dynamic_pointer_cast<const T>(LoadSync(path, LoadPackaged<T>));
    }

    template <class T>
    Ref<Async> LoadAsync(const std::string& path)
    {
        return LoadAsync(path, LoadPackaged<T>);
    }

    // Calls back with the asset, or with nothing when its package lacks it. A path that is not listed is logged, gives
    // false and never calls back.
    template <class T>
    bool LoadAsync(const std::string& path, const Tracked& owner, Callback<AssetPtr<T>> loadCompleted)
    {
        return LoadAsync(path, LoadPackaged<T>, LoadBuiltin<T>, owner, Untyped(std::move(loadCompleted)));
    }

    // Built-in resources. One that is missing is logged and gives nothing.

    template <class T>
    AssetPtr<T> LoadResourcesSync(const std::string& path)
    {
        return std::static_pointer_cast<const T>(LoadResourcesSync(path, LoadBuiltin<T>));
    }

    // Calls back at once when the resource has been loaded before.
    template <class T>
    void LoadResourcesAsync(const std::string& path, const Tracked& owner, Callback<AssetPtr<T>> callback)
    {
        LoadResourcesAsync(path, LoadBuiltin<T>, owner, Untyped(std::move(callback)));
    }

    // A sheet is a folder of pictures.
    AssetPtr<Sprite> LoadSpriteFromPlist(const std::string& plistPath, const std::string& imgName);

    // Scenes.

    // The new scene replaces the active one. With `progressUpdate` the load is held until that allows its activation,
    // and is dropped, with its callbacks, by any later scene load. A load that fails is logged and does not call back.
    Ref<Async> LoadSceneAsync(const std::string& path, Callback<std::shared_ptr<SceneLoad>> progressUpdate,
                              Callback<> loadCompleted);
    void UnloadScene(const std::string& path);

    // The board, in board/BoardFactory.cpp. A cell without a row or a model is logged and gives nothing.

    // The scene's grid of that type, or else a new one; freshly initialised.
    Ref<Grid3D> InstantiateGrid3D(TypeGrid3D typegrid);
    // A tile or piece, registered and posed at the record's index.
    Ref<Cell> InstantiateCell(Grid3D& grid, const ChessData& chessData);
    // A preview, which the grid does not know.
    Ref<Cell> InstantiateCellOnly(Grid3D& grid, Int3 index, const ChessData& chessData);
    // Builds a packaged map with these neutral pieces and makes it MissionManager's. Calls back only if that succeeds.
    void LoadMap(const std::string& path, std::vector<ChessData> seatChess, Callback<> callback);

private:
    using AssetCallback = Callback<AssetPtr<Asset>>;

    template <class T>
    static AssetPtr<Asset> LoadBuiltin(std::string_view path)
    {
        return Resources::Load<T>(path);
    }

    template <class T>
    static AssetPtr<Asset> LoadPackaged(Package& package, std::string_view name)
    {
        return package.Load<T>(name);
    }

    template <class T>
    static AssetCallback Untyped(Callback<AssetPtr<T>> callback)
    {
        return [callback = std::move(callback)](const AssetPtr<Asset>& asset) {
            if (callback)
                callback(std::dynamic_pointer_cast<const T>(asset));
        };
    }

    void OnResourceUnzip();
    AssetPtr<Asset> LoadSync(const std::string& path, PackageLoader load);
    Ref<Async> LoadAsync(const std::string& path, PackageLoader load);
    bool LoadAsync(const std::string& path, PackageLoader load, Resources::Loader builtin, const Tracked& owner,
                   AssetCallback loadCompleted);
    AssetPtr<Asset> LoadResourcesSync(const std::string& path, Resources::Loader load);
    void LoadResourcesAsync(const std::string& path, Resources::Loader load, const Tracked& owner,
                            AssetCallback callback);
    template <class Handle>
    Async& HandleFor(const std::string& path);

    Callback<> onCompleted;
    ResourcePathInfo resourcePathInfo;
    // One path may name a picture and a prefab, so the loader is part of the key.
    std::map<std::string, std::map<Resources::Loader, AssetPtr<Asset>>> DictResource;
    std::map<std::string, std::unique_ptr<Async>> resourceABAsyncCache;
    std::map<std::string, AssetPtr<Asset>> resourceABSyncCache;
    Ref<ResourceAsyncScene> m_lastScene;
};

} // namespace hexleap
