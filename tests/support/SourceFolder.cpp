#include "support/SourceFolder.h"

#include "engine/io/Paths.h"

namespace hexleap
{

std::filesystem::path SourceFolder()
{
    // Programs land in build/PRESET/bin.
    return engine::Paths::ProgramFolder().parent_path().parent_path().parent_path();
}

} // namespace hexleap
