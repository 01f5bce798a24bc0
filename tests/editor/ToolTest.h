#pragma once

#include "drive/BoardDriver.h"
#include "support/PlayThrough.h"
#include "support/SourceFolder.h"

#include <gmock/gmock.h>

namespace hexleap
{

// The editor or the bench under the driver, on a copy of the map folder.
class ToolTest : public PlayThrough
{
protected:
    explicit ToolTest(const char* scene)
    {
        options.scene = scene;
        options.missions = missions;
        // By name, so that a map which a designer has added does not lengthen the lists.
        std::filesystem::create_directory(missions);
        for (const char* file : {"Mission1.json", "Mission2.json", "Mission3.json", "Mission100.json"})
            std::filesystem::copy(shipped / file, missions);
    }

    void Tap(int x, int z) { BoardDriver::Tap(*driver, x, z); }
    void ClickMission(const std::string& panel, const std::string& name)
    {
        driver->Click("Canvas/" + panel + "/Scroll View/Viewport/Content/" + name + "/Button");
    }

    const std::filesystem::path shipped = SourceFolder() / "assets/packaged/Config/MissionData";
    const std::filesystem::path missions = folder / "missions";
};

} // namespace hexleap
