#pragma once

#include "engine/scene/Node.h"
#include "framework/Callback.h"
#include "framework/Prelude.h"

#include <filesystem>
#include <string>
#include <vector>

namespace hexleap
{

// A file of the map folder.
struct MissionFile
{
    std::string name; // up to the first dot
    std::filesystem::path path;
};

// Gives the list of the editor's or the bench's panel one row for each file in the map folder and below it, in place
// of the rows that it had. Returns their names.
std::vector<std::string> FillMissionRows(const Tracked& owner, const Node& panel,
                                         const Callback<const MissionFile&>& picked);

// Destroys every sibling of a list's template.
void RemoveCopiesOf(const Node& model);

} // namespace hexleap
