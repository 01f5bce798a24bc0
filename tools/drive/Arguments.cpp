/*
 * Takes words off the left of a line without copying them. The line is held as a view that shrinks
 * with each call, so its text must outlive both this object and the words it gave.
 */
#include "drive/Arguments.h"

#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "framework/utility/Text.h"

#include <algorithm>
#include <utility>

namespace hexleap
{
namespace
{

template <class T>
T Parse(std::string_view word)
{
    const auto value = Utility::ParseNumber<T>(word);
    if (!value)
        throw DriveError(Format("\"{0}\" is not a suitable number", word));
    return *value;
}

} // namespace

std::string_view Arguments::Word()
{
    const size_t start = m_rest.find_first_not_of(' ');
    if (start == std::string_view::npos)
        throw DriveError("an argument is missing");
    const std::string_view word = m_rest.substr(start, m_rest.find(' ', start) - start);
    // Removes the word and one space behind it, so further spaces stay for Rest: "type a  b"
    // leaves " b" after two words. The minimum covers a last word with no space behind it.
    m_rest.remove_prefix(std::min(start + word.size() + 1, m_rest.size()));
    return word;
}

double Arguments::Number()
{
    return Parse<double>(Word());
}

int Arguments::Integer()
{
    return Parse<int>(Word());
}

std::string_view Arguments::Rest()
{
    return std::exchange(m_rest, {});
}

} // namespace hexleap
