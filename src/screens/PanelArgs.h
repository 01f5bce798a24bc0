#pragma once

#include <any>
#include <initializer_list>
#include <optional>
#include <vector>

namespace hexleap
{

// What a panel is opened with: `Open("UIShop", {3})`, and then `args.At<int>(0)`.
class PanelArgs
{
public:
    PanelArgs() = default;
    PanelArgs(std::initializer_list<std::any> values) : m_values(values) {}

    bool IsEmpty() const { return m_values.empty(); }

    // Nothing when there is no such argument, or it is of another type.
    template <class T>
    std::optional<T> At(size_t index) const
    {
        const T* value = index < m_values.size() ? std::any_cast<T>(&m_values[index]) : nullptr;
        return value ? std::optional<T>(*value) : std::nullopt;
    }

private:
    std::vector<std::any> m_values;
};

} // namespace hexleap
