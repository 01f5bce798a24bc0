#pragma once

#include <string_view>

namespace hexleap
{

// The words of a command line, taken from the left. One that is missing or malformed throws a DriveError.
class Arguments
{
public:
    explicit Arguments(std::string_view line) : m_rest(line) {}

    std::string_view Word();
    double Number();
    int Integer();
    // All that is left, spaces included.
    std::string_view Rest();

private:
    std::string_view m_rest;
};

} // namespace hexleap
