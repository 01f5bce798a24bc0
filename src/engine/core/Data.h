#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A mistake in a JSON document. The message begins "file:line: ".
class DataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A JSON value that remembers where it was written. Reading it as what it is not throws a DataError.
class Data
{
public:
    enum class Kind : uint8_t
    {
        Null,
        Bool,
        Number,
        String,
        Array,
        Object
    };

    static Data Parse(std::string_view text, std::string_view fileName);

    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsNumber() const { return m_kind == Kind::Number; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    bool AsBool() const;
    double AsNumber() const;
    const std::string& AsString() const;
    // The position of this string among `names`.
    int AsChoice(std::initializer_list<std::string_view> names) const;
    // Anything that has a `void Read(const Data&, T&)`.
    template <class T>
    T As() const
    {
        T value{};
        Read(*this, value);
        return value;
    }

    const std::vector<Data>& Elements() const;
    // An object's values in the order written; each knows its Key.
    const std::vector<Data>& Members() const;
    const std::string& Key() const { return m_key; }

    const Data* Find(std::string_view key) const;
    const Data& operator[](std::string_view key) const;
    template <class T>
    T Get(std::string_view key, T fallback) const
    {
        if (const Data* member = Find(key))
            Read(*member, fallback);
        return fallback;
    }
    // Catches misspelt keys.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    // For putting documents together. A value made this way stands at this one's place.
    Data MakeNumber(double number) const;
    Data MakeString(std::string text) const;
    Data MakeEmpty(Kind kind) const;
    std::vector<Data>& Items() { return m_items; }
    Data* Find(std::string_view key);
    Data& Set(std::string key, Data value);
    void Erase(std::string_view key);

private:
    friend class DataParser;

    void Expect(Kind kind) const;

    Kind m_kind = Kind::Null;
    int m_line = 0;
    double m_number = 0;
    std::string m_text;
    std::string m_key;
    std::vector<Data> m_items;
    std::shared_ptr<const std::string> m_file;
};

void Read(const Data& data, Data& value);
void Read(const Data& data, bool& value);
void Read(const Data& data, int& value);
void Read(const Data& data, int64_t& value);
void Read(const Data& data, float& value);
void Read(const Data& data, std::string& value);
// A vector is a list of numbers, or one number for all. A Vec3 given two numbers keeps its z.
void Read(const Data& data, Vec2& value);
void Read(const Data& data, Vec3& value);
void Read(const Data& data, Vec4& value);
void Read(const Data& data, Color& value);

template <class T>
void Read(const Data& data, std::optional<T>& value)
{
    value = data.IsNull() ? std::nullopt : std::optional<T>(data.As<T>());
}

template <class T>
void Read(const Data& data, std::vector<T>& values)
{
    values.clear();
    for (const Data& element : data.Elements())
        values.push_back(element.As<T>());
}

} // namespace engine
