/*
 * Implements the checked reading and the editing of a JSON tree. The As accessors test the kind
 * first, and the Read overloads that As<T> and Get call are built on them. Mistakes end in Fail,
 * which throws a DataError with the place and key of the value at fault. The Make functions copy
 * that place, so a document put together in code still reports a useful line.
 */
#include "engine/core/Data.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine
{
namespace
{

std::string Listed(std::initializer_list<std::string_view> names)
{
    std::string list;
    for (const std::string_view name : names)
        list += Format(list.empty() ? "{0}" : ", {0}", name);
    return list;
}

// A fraction differs from its floor and an infinity falls outside the bounds, so what is returned
// can be cast to an integer type that covers the range.
double WholeNumber(const Data& data, double lowest, double highest)
{
    const double number = data.AsNumber();
    if (number != std::floor(number) || number < lowest || number > highest)
        data.Fail("expected a whole number within range");
    return number;
}

// One number fills the whole vector. A list may hold from `fewest` numbers up to the vector's
// length, and components beyond its end keep what `value` held: Get with a fallback of (0, 0, 5)
// and the list [1, 2] gives (1, 2, 5).
template <class Vector>
void ReadVector(const Data& data, Vector& value, size_t fewest)
{
    if (data.IsNumber())
    {
        value = Vector(data.As<float>());
        return;
    }
    const auto& numbers = data.Elements();
    if (numbers.size() < fewest || numbers.size() > static_cast<size_t>(Vector::length()))
        data.Fail(Format("expected {0} numbers", Vector::length()));
    for (size_t i = 0; i < numbers.size(); ++i)
        value[static_cast<int>(i)] = numbers[i].As<float>();
}

} // namespace

void Data::Expect(Kind kind) const
{
    // Indexed by Kind, so the order must match the enum.
    static constexpr std::string_view Names[] = {"null", "true or false", "a number", "a text", "a list", "an object"};
    if (m_kind != kind)
        Fail(Format("expected {0}", Names[static_cast<int>(kind)]));
}

bool Data::AsBool() const
{
    Expect(Kind::Bool);
    return m_number != 0;
}

double Data::AsNumber() const
{
    Expect(Kind::Number);
    return m_number;
}

const std::string& Data::AsString() const
{
    Expect(Kind::String);
    return m_text;
}

// With the names "low" and "high", the text "high" gives 1. Callers that turn the result into an
// enum depend on the order of the names.
int Data::AsChoice(std::initializer_list<std::string_view> names) const
{
    const auto* found = std::ranges::find(names, AsString());
    if (found == names.end())
        Fail(Format("\"{0}\" is not one of: {1}", m_text, Listed(names)));
    return static_cast<int>(found - names.begin());
}

const std::vector<Data>& Data::Elements() const
{
    Expect(Kind::Array);
    return m_items;
}

const std::vector<Data>& Data::Members() const
{
    Expect(Kind::Object);
    return m_items;
}

// A linear search that gives the first match, or null when the key is absent. It throws when this
// is not an object. The pointer lasts only until the member list changes.
const Data* Data::Find(std::string_view key) const
{
    const auto found = std::ranges::find(Members(), key, &Data::m_key);
    return found == m_items.end() ? nullptr : &*found;
}

Data* Data::Find(std::string_view key)
{
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

const Data& Data::operator[](std::string_view key) const
{
    const Data* member = Find(key);
    if (!member)
        Fail(Format("\"{0}\" is missing", key));
    return *member;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    // The unknown member itself fails, not the object, so the message names the misspelt key and
    // its line.
    for (const Data& member : Members())
        if (std::ranges::find(keys, member.m_key) == keys.end())
            member.Fail(Format("unknown key; known are: {0}", Listed(keys)));
}

std::string Data::Place() const
{
    return Format("{0}:{1}", m_file ? *m_file : "?", m_line);
}

void Data::Fail(std::string_view problem) const
{
    // The root and the elements of a list have no key, so for them the pattern leaves out {1}.
    // With a key the message reads like: a.json:3: "size": expected a number.
    throw DataError(Format(m_key.empty() ? "{0}: {2}" : "{0}: \"{1}\": {2}", Place(), m_key, problem));
}

// The key is not copied, because the new value gets its own from Set.
Data Data::MakeEmpty(Kind kind) const
{
    Data value;
    value.m_kind = kind;
    value.m_line = m_line;
    value.m_file = m_file;
    return value;
}

Data Data::MakeNumber(double number) const
{
    Data value = MakeEmpty(Kind::Number);
    value.m_number = number;
    return value;
}

Data Data::MakeString(std::string text) const
{
    Data value = MakeEmpty(Kind::String);
    value.m_text = std::move(text);
    return value;
}

// A member that exists is replaced where it stands, and a new one goes to the end, so the written
// order is kept. The search must come before the key is moved away. Adding may reallocate the list
// and so invalidate earlier references to members.
Data& Data::Set(std::string key, Data value)
{
    Data* member = Find(key);
    value.m_key = std::move(key);
    return member ? *member = std::move(value) : m_items.emplace_back(std::move(value));
}

void Data::Erase(std::string_view key)
{
    std::erase_if(m_items, [key](const Data& member) { return member.m_key == key; });
}

void Read(const Data& data, Data& value)
{
    value = data;
}

void Read(const Data& data, bool& value)
{
    value = data.AsBool();
}

void Read(const Data& data, int& value)
{
    // Both limits of a 32-bit int are exact as doubles, so the range test is exact too.
    value = static_cast<int>(WholeNumber(data, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Read(const Data& data, int64_t& value)
{
    // Up to this size a double can hold each whole number; beyond it there are gaps.
    constexpr double LargestExact = 0x1p53;
    value = static_cast<int64_t>(WholeNumber(data, -LargestExact, LargestExact));
}

void Read(const Data& data, float& value)
{
    // Tested before the cast, because converting a double outside the range of float is undefined.
    if (std::abs(data.AsNumber()) > std::numeric_limits<float>::max())
        data.Fail("the number is too large");
    value = static_cast<float>(data.AsNumber());
}

void Read(const Data& data, std::string& value)
{
    // A parameter that is a number, such as the counter of a run, may stand for a whole text.
    value = data.IsNumber() ? Format("{0}", data.AsNumber()) : data.AsString();
}

void Read(const Data& data, Vec2& value)
{
    ReadVector(data, value, 2);
}

void Read(const Data& data, Vec3& value)
{
    ReadVector(data, value, 2);
}

void Read(const Data& data, Vec4& value)
{
    // Unlike Vec3, a Vec4 given as a list needs all four numbers.
    ReadVector(data, value, 4);
}

void Read(const Data& data, Color& value)
{
    const auto color = Color::Parse(data.AsString());
    if (!color)
        data.Fail("expected a colour such as \"#rrggbb\" or \"#rrggbbaa\"");
    value = *color;
}

} // namespace engine
