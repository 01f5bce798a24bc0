/*
 * Binds the command line's options to the fields of a ClientOptions, so that parsing writes into
 * the object and an option left out keeps the field's default. The window's size alone needs a
 * reader of its own, which throws for a bad text.
 */
#include "app/ClientOptions.h"

#include "framework/utility/Text.h"

#include <CLI/CLI.hpp>

namespace hexleap
{

namespace
{

void ReadSize(const std::string& text, int& width, int& height)
{
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    std::vector<int> sides;
    // A side that is no number becomes 0 and so fails the range check below: "800x600" gives 800
    // and 600, "800xa" gives 800 and 0.
    for (const std::string_view side : Utility::Split(text, 'x'))
        sides.push_back(Utility::ParseNumber<int>(side).value_or(0));
    // The count is tested first, because the smallest of an empty list is undefined.
    if (sides.size() != 2 || std::ranges::min(sides) < Smallest || std::ranges::max(sides) > Largest)
        throw CLI::ValidationError("--size", "must be WxH, each from " + std::to_string(Smallest) + " to " +
                                                 std::to_string(Largest));
    width = sides[0];
    height = sides[1];
}

} // namespace

void ClientOptions::AddTo(CLI::App& commandLine)
{
    commandLine.add_option("--settings", settingsFile, "The deployment's hosts, salts and keys")->type_name("FILE");
    commandLine.add_option("--data-dir", dataDir, "The player's data (default: $XDG_DATA_HOME/hexleap)")
        ->type_name("DIR");
    commandLine.add_option("--scene", scene, "Where to begin (default: launch)")->type_name("launch|editor|bench");
    commandLine
        .add_option("--missions", missions, "The writable map folder (default: MissionData in the player's data)")
        ->type_name("DIR");
    // The lambda holds `this`, so the object must not move before parsing is done.
    const auto readSize = [this](const std::string& text) { ReadSize(text, width, height); };
    commandLine.add_option_function<std::string>("--size", readSize, "The window's size (default: 1280x720)")
        ->type_name("WxH");
}

} // namespace hexleap
