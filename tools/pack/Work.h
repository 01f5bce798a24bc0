#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hexleap::pack
{

// Runs job(0) to job(count - 1) on all cores, then rethrows the failure with the lowest index, if any.
void InParallel(size_t count, const std::function<void(size_t)>& job);

// Runs a program, with no shell between, and gives its output. When it fails, throws what it complained of.
std::string RunProgram(std::vector<std::string> command, std::string_view input = {});

} // namespace hexleap::pack
