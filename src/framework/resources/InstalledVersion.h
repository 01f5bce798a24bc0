#pragma once

#include "framework/resources/Version.h"

namespace hexleap
{

// What is known of the version of this installation.
struct InstalledVersion
{
    // The stored version. When it is absent or malformed, the program's own, which is then stored.
    static std::string Load();
    // A hot update has brought the packages to this version.
    static void StoreUpdated(const Version& version);
    // Whether a hot update has taken the local packages beyond those that ship with the program.
    static bool IsAheadOfProgram();
};

} // namespace hexleap
