#pragma once

#include <filesystem>

// Where things are. The packed assets lie in "data", beside the folder of the running program.
namespace engine::Paths
{

std::filesystem::path ProgramFolder();
// Built-in resources, by resource path.
std::filesystem::path Builtin();
// The packages that ship with the program.
std::filesystem::path Streaming();
// The writable folder of this user's data.
std::filesystem::path User();

// Each holds until the World ends.
void SetStreaming(std::filesystem::path folder);
void SetUser(std::filesystem::path folder);

// "$XDG_DATA_HOME/name".
std::filesystem::path DefaultUser(const std::filesystem::path& name);

} // namespace engine::Paths
