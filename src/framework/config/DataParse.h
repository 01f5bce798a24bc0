#pragma once

#include "framework/Prelude.h"
#include "framework/utility/Text.h"

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hexleap
{

// Turns tab-separated text into typed rows. It needs no World.
namespace DataParse
{

using Cells = std::vector<std::string_view>;

// One Convert a column type. It gives false, and leaves `value` alone, when the cell has not that type's form.
bool Convert(std::string_view cell, bool& value);
bool Convert(std::string_view cell, char& value);
bool Convert(std::string_view cell, std::string& value);
bool Convert(std::string_view cell, Vec3& value);
bool Convert(std::string_view cell, Rect& value);
bool Convert(std::string_view cell, std::vector<Vec3>& value);
bool Convert(std::string_view cell, std::vector<Rect>& value);
bool Convert(std::string_view cell, std::vector<std::vector<int>>& value);

template <class Number>
    requires std::is_arithmetic_v<Number>
bool Convert(std::string_view cell, Number& value)
{
    const std::optional<Number> number = cell.empty() ? Number() : Utility::ParseNumber<Number>(cell);
    value = number.value_or(value);
    return number.has_value();
}

// An enumeration is read from its number or, when it has an `EnumByName(name, value&)` beside it, from a member's name.
template <class Enum>
    requires std::is_enum_v<Enum>
bool Convert(std::string_view cell, Enum& value)
{
    if (const auto number = Utility::ParseNumber<std::underlying_type_t<Enum>>(cell))
    {
        value = static_cast<Enum>(*number);
        return true;
    }
    if constexpr (requires { EnumByName(cell, value); })
        return EnumByName(cell, value);
    return false;
}

// Unlike a cell, an element may be empty only when it is a text.
template <class Element>
bool ConvertElements(const Cells& parts, std::vector<Element>& value)
{
    std::vector<Element> elements(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        if ((parts[i].empty() && !std::is_same_v<Element, std::string>) || !Convert(parts[i], elements[i]))
            return false;
    }
    value = std::move(elements);
    return true;
}

// A list's cell without its first and last character, whatever they are. Nothing when it has fewer than two.
std::optional<std::string_view> Unbracketed(std::string_view cell);

template <class Element>
bool Convert(std::string_view cell, std::vector<Element>& value)
{
    const auto inner = Unbracketed(cell);
    if (!inner || (inner->empty() && std::is_same_v<Element, int>))
        return ConvertElements({}, value);
    return ConvertElements(Utility::Split(*inner, ','), value);
}

// "{1,2,3}". Empty when the text is shorter than three characters or does not parse.
template <class Number>
std::vector<Number> NumberArray(std::string_view str)
{
    std::vector<Number> numbers;
    if (str.size() >= 3)
        ConvertElements(Utility::Split(Utility::Without(str, "{}"), ','), numbers);
    return numbers;
}

inline constexpr auto IntArray = NumberArray<int>;
inline constexpr auto LongArray = NumberArray<int64_t>;
inline constexpr auto UlongArray = NumberArray<uint64_t>;
inline constexpr auto FloatArray = NumberArray<float>;
inline constexpr auto DoubleArray = NumberArray<double>;

// Fills the columns of one row from the cells of its line, and logs what does not fit.
class RowReader
{
public:
    explicit RowReader(const Cells& cells);

    template <class... Columns>
    void operator()(std::string_view names, Columns&... columns)
    {
        if (!Begin(sizeof...(columns)))
            return;
        std::size_t i = 0;
        (((Convert(m_cells[i], columns) ? void() : ReportCell(names, i)), ++i), ...);
    }

    // Nothing when the row must be dropped.
    std::optional<int> Key() const { return m_key; }

private:
    bool Begin(std::size_t columns);
    void ReportCell(std::string_view names, std::size_t column) const;

    const Cells& m_cells;
    std::optional<int> m_key;
};

// The cells of each row: after three header lines, up to an empty line or an empty first cell.
std::vector<Cells> RowLines(std::string_view text);

template <class Row>
void Parse(tsl::ordered_map<int, Row>& cache, const Cells& cells)
{
    Row row;
    RowReader reader(cells);
    row.ReadColumns(reader);
    if (reader.Key())
        cache.insert_or_assign(*reader.Key(), std::move(row));
}

// The rows of a table by key, in the order of the text.
template <class Row>
tsl::ordered_map<int, Row> ReadTable(std::string_view text)
{
    tsl::ordered_map<int, Row> rows;
    for (const Cells& cells : RowLines(text))
        Parse(rows, cells);
    return rows;
}

} // namespace DataParse

} // namespace hexleap
