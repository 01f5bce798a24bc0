/*
 * Makes a folder with a unique name on construction and removes it with its contents on
 * destruction, so the object must outlive the use of its paths.
 */
#include "support/TempFolder.h"

#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace hexleap
{

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "hexleap-test-XXXXXX";
    // mkdtemp writes the unique name over the six X's in place, so afterwards the pattern is the
    // real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code, a failed removal is passed over. An exception leaving a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& relative, std::string_view bytes) const
{
    EXPECT_TRUE(engine::Files::Write(m_path / relative, bytes));
    return m_path / relative;
}

} // namespace hexleap
