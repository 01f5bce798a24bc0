#include "framework/config/DataParse.h"

#include "framework/Log.h"

#include <algorithm>
#include <cctype>

namespace hexleap::DataParse
{

namespace
{

constexpr std::size_t HeaderLines = 3;
constexpr float NoPlace = 99999; // each coordinate of an empty vector cell

// In UTF-8 every other byte continues a character.
bool BeginsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The first `count` numbers of "(a,b,c)"; none when there are fewer.
std::vector<float> Tuple(std::string_view cell, std::size_t count)
{
    const std::string bare = Utility::Without(cell, "() ");
    Cells parts = Utility::Split(bare, ',');
    parts.resize(count);
    std::vector<float> numbers;
    ConvertElements(parts, numbers);
    return numbers;
}

// "[(1,2,3),(4,5,6)]" gives "(1,2,3)" and "(4,5,6)".
Cells Groups(std::string_view cell)
{
    Cells groups;
    cell = Unbracketed(cell).value_or("");
    for (std::size_t open = cell.find('('); open != cell.npos; open = cell.find('(', open + groups.back().size()))
    {
        const std::size_t close = cell.find(')', open);
        groups.push_back(cell.substr(open, close == cell.npos ? close : close - open + 1));
    }
    return groups;
}

bool IsWord(std::string_view cell, std::string_view word)
{
    return std::ranges::equal(Utility::Trim(cell), word, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

} // namespace

std::optional<std::string_view> Unbracketed(std::string_view cell)
{
    if (std::ranges::count_if(cell, BeginsCharacter) < 2)
        return std::nullopt;
    return std::string_view(std::find_if(cell.begin() + 1, cell.end(), BeginsCharacter),
                            std::find_if(cell.rbegin(), cell.rend(), BeginsCharacter).base() - 1);
}

bool Convert(std::string_view cell, bool& value)
{
    const auto characters = std::ranges::count_if(cell, BeginsCharacter);
    if (characters > 1 && !IsWord(cell, "true") && !IsWord(cell, "false"))
        return false;
    value = characters == 1 ? cell != "0" : IsWord(cell, "true");
    return true;
}

bool Convert(std::string_view cell, char& value)
{
    if (cell.size() > 1)
        return false;
    value = cell.empty() ? ' ' : cell.front();
    return true;
}

bool Convert(std::string_view cell, std::string& value)
{
    value = cell;
    return true;
}

bool Convert(std::string_view cell, Vec3& value)
{
    const std::vector<float> numbers = cell.empty() ? std::vector<float>(3, NoPlace) : Tuple(cell, 3);
    if (!numbers.empty())
        value = {numbers[0], numbers[1], numbers[2]};
    return !numbers.empty();
}

bool Convert(std::string_view cell, Rect& value)
{
    const std::vector<float> numbers = cell.empty() ? std::vector<float>(4) : Tuple(cell, 4);
    if (!numbers.empty())
        value = {{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};
    return !numbers.empty();
}

bool Convert(std::string_view cell, std::vector<Vec3>& value)
{
    return ConvertElements(Groups(cell), value);
}

bool Convert(std::string_view cell, std::vector<Rect>& value)
{
    return ConvertElements(Groups(cell), value);
}

bool Convert(std::string_view cell, std::vector<std::vector<int>>& value)
{
    constexpr std::string_view Joint = "},{";
    std::string text(cell.size() < 2 ? "" : cell);
    for (std::size_t at = text.find(Joint); at != text.npos; at = text.find(Joint, at))
        text.replace(at, Joint.size(), "|");
    text = Utility::Without(text, "{}");

    std::vector<std::vector<int>> lists;
    for (const std::string_view part : Utility::Split(Utility::Trim(text), '|', Utility::EmptyParts::Drop))
    {
        if (!ConvertElements(Utility::Split(part, ','), lists.emplace_back()))
            return false;
    }
    value = std::move(lists);
    return true;
}

RowReader::RowReader(const Cells& cells) : m_cells(cells) {}

bool RowReader::Begin(std::size_t columns)
{
    const std::optional<int> key = Utility::ParseNumber<int>(m_cells.front());
    if (!key)
        Log::Error("A row's key is not a whole number: {0}", m_cells.front());
    else if (m_cells.size() < columns)
        Log::Error("Row {0} has {1} cells for {2} columns", *key, m_cells.size(), columns);
    else
        m_key = key;
    return m_key.has_value();
}

void RowReader::ReportCell(std::string_view names, std::size_t column) const
{
    Log::Error("The cell has the wrong form.[Exception] can't parse => {0} field type:{1} id:{2}", m_cells[column],
               Utility::Trim(Utility::Split(names, ',')[column]), m_key.value_or(0));
}

std::vector<Cells> RowLines(std::string_view text)
{
    const std::vector<std::string_view> lines = Utility::LinesUpToEmpty(text);
    std::vector<Cells> rows;
    for (std::size_t i = HeaderLines; i < lines.size() && !lines[i].starts_with('\t'); ++i)
        rows.push_back(Utility::Split(lines[i], '\t'));
    return rows;
}

} // namespace hexleap::DataParse
