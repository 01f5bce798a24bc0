#pragma once

#include "pack/Disk.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <optional>

namespace hexleap
{

// A program with packages of the test's making, and a user's folder that lasts over several runs.
class Installation : public testing::Test
{
protected:
    // The streaming folder that the build would make of these assets, named with their extensions.
    pack::FileTree Build(const pack::FileTree& assets) const;
    void Ship(const pack::FileTree& assets) const;

    // Ends the run, wherever it is, and begins a new one.
    void NewRun(const Settings& settings = {});
    // A new run, up to the point where the resources are ready.
    void Start();

    // The text asset of that logical path, or "(none)".
    static std::string TextAt(const std::string& path);
    // Every file below the user's package folder, and the file list.
    pack::FileTree LocalFiles() const;

    LogWatcher log;
    TempFolder program;
    TempFolder user;
    TempFolder cache;
    std::optional<World> world;
    // The details that progress was reported with in this run.
    std::vector<std::string> reports;
};

} // namespace hexleap
