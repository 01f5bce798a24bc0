#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace hexleap::Utility
{

// An empty list gives the largest int.
inline int GetMinOfArray(const std::vector<int>& values)
{
    return values.empty() ? std::numeric_limits<int>::max() : std::ranges::min(values);
}

// An empty list gives the smallest int.
inline int GetMaxOfArray(const std::vector<int>& values)
{
    return values.empty() ? std::numeric_limits<int>::min() : std::ranges::max(values);
}

template <class T>
std::optional<T> GetFirstOfList(const std::vector<T>& list)
{
    return list.empty() ? std::nullopt : std::optional(list.front());
}

template <class T>
std::optional<T> GetLastOfList(const std::vector<T>& list)
{
    return list.empty() ? std::nullopt : std::optional(list.back());
}

// The next model every ten levels, and the last from there on. Throws std::out_of_range when there is none.
inline int GetModelID(int level, const std::vector<int>& modelArr)
{
    return modelArr.at(std::min(static_cast<size_t>(level / 10), modelArr.size() - 1));
}

} // namespace hexleap::Utility
