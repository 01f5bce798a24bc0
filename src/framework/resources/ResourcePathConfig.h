#pragma once

#include "engine/io/Paths.h"

namespace hexleap
{

// Where the packages and their lists lie: "packaged" beside the program, "local" in the user's data.
struct ResourcePathConfig
{
    using Path = std::filesystem::path;

    static constexpr const char* FILELIST_TXT = "filelist.txt";
    static constexpr const char* PATHLIST_TXT = "pathlist.txt";
    static constexpr const char* PlatformPath = "Android";
    static constexpr const char* ABRESOURCE_PATH = "ABResource"; // the package folder, and the manifest package in it
    static constexpr const char* AB_EXT = ".ab";
    static constexpr const char* RESOURCE_AB_PATH = "Assets/ResourcesAB/";

    static Path GetDataFolder() { return engine::Paths::User() / PlatformPath; }
    static Path GetLocalFileListPath() { return GetDataFolder() / FILELIST_TXT; }
    static Path GetLocalAssetBunlePath() { return GetDataFolder() / ABRESOURCE_PATH; }

    static Path GetPackagedFolder() { return engine::Paths::Streaming() / PlatformPath; }
    static Path GetPackagedFileListPath() { return GetPackagedFolder() / FILELIST_TXT; }
    static Path GetPackagedAssetBunlePath() { return GetPackagedFolder() / ABRESOURCE_PATH; }
};

} // namespace hexleap
