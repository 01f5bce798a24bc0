#pragma once

#include "framework/Settings.h"

#include <filesystem>
#include <string>

namespace CLI
{
class App;
}

namespace hexleap
{

// How a client is started. An empty path stands for the default.
struct ClientOptions
{
    // Adds the options that every program with a client in it takes. Parsing then fills this object.
    void AddTo(CLI::App& commandLine);

    std::filesystem::path settingsFile;
    // Used when there is no settings file.
    Settings settings;
    std::filesystem::path dataDir;
    std::filesystem::path missions;
    // "launch", "editor", "bench", the resource path of a built-in scene, or empty for no scene.
    std::string scene = "launch";
    int width = 1280;
    int height = 720;

    // For the driver: no window is shown, and the wall clock follows game time.
    bool unseen = false;
};

} // namespace hexleap
