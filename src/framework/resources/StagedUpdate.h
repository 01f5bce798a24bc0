#pragma once

#include "framework/resources/ResourceAb.h"

#include <filesystem>
#include <vector>

namespace hexleap
{

// The files of a hot update, kept beside their targets until all have arrived. What is not installed is removed.
class StagedUpdate
{
public:
    StagedUpdate() = default;
    StagedUpdate(const StagedUpdate&) = delete;
    StagedUpdate& operator=(const StagedUpdate&) = delete;
    ~StagedUpdate();

    // False, and logged, when the bytes are not what the entry lists or cannot be written.
    [[nodiscard]] bool Add(const ResourceAb& entry, std::string_view bytes);
    // Renames the files into place and merges them into the local list.
    [[nodiscard]] bool Install() const;

private:
    struct File
    {
        ResourceAb entry;
        std::filesystem::path staged;
    };

    std::vector<File> m_files;
};

} // namespace hexleap
