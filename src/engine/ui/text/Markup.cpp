#include "engine/ui/text/Markup.h"

#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <charconv>

namespace engine
{
namespace
{
constexpr int LargestSize = 500;
constexpr std::size_t LongestTag = 256;

// Softer than the pure primaries, so that they can be read on parchment as well as on indigo.
constexpr std::uint32_t Blue = 0x2F7BE0FF;
constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"black", 0x000000FF}, {"white", 0xFFFFFFFF},  {"grey", 0x8A8A8AFF},   {"gray", 0x8A8A8AFF},
    {"red", 0xE0402FFF},   {"green", 0x2FA84AFF},  {"blue", Blue},         {"yellow", 0xFFD93BFF},
    {"cyan", 0x07C8E8FF},  {"orange", 0xFF8A2BFF}, {"purple", 0x9B59E0FF},
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<std::uint32_t> ParseColor(std::string_view text)
{
    for (const auto& [name, color] : NamedColors)
        if (text == name)
            return color;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const auto digits = ParseNumber<std::uint32_t>(text.substr(1), 16);
    return digits && text.size() == 7 ? std::optional(*digits << 8 | 0xFF) : digits;
}

class Parser
{
public:
    Markup Run(std::string_view text)
    {
        std::size_t shownFrom = 0;
        for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1))
        {
            const std::size_t length = text.substr(open, LongestTag).find('>');
            if (length == text.npos)
                continue;
            const CharacterStyle before = Current();
            if (!Apply(text.substr(open + 1, length - 1)))
                continue;
            Append(text.substr(shownFrom, open - shownFrom), before);
            open += length;
            shownFrom = open + 1;
        }
        Append(text.substr(shownFrom), Current());
        return std::move(m_result);
    }

private:
    struct OpenTag
    {
        std::string_view name;
        CharacterStyle style;
    };

    CharacterStyle Current() const { return m_open.empty() ? CharacterStyle{} : m_open.back().style; }

    void Append(std::string_view text, const CharacterStyle& style)
    {
        for (const char32_t code : DecodeUtf8(text))
            m_result.characters.push_back({code, style});
    }

    bool Apply(std::string_view tag)
    {
        if (tag.starts_with('/'))
            return Close(tag.substr(1));

        const std::size_t equals = tag.find('=');
        std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        CharacterStyle style = Current();
        if (tag == "b")
            style.bold = true;
        else if (const auto color = ParseColor(value); name == "color" && color)
            style.color = color;
        else if (const auto size = ParseNumber<int>(value, 10); name == "size" && size)
            style.size = float(std::clamp(*size, 1, LargestSize));
        else if (name == "a href" && !value.empty() && value.find_first_of(" \t\n") == value.npos)
        {
            name = "a";
            style.color = Blue;
            style.link = int(m_result.links.size());
            m_result.links.emplace_back(value);
        }
        else
            return false;
        m_open.push_back({name, style});
        return true;
    }

    bool Close(std::string_view name)
    {
        if (m_open.empty() || m_open.back().name != name)
            return false;
        m_open.pop_back();
        return true;
    }

    Markup m_result;
    std::vector<OpenTag> m_open;
};
} // namespace

Markup Markup::Parse(std::string_view text)
{
    return Parser().Run(text);
}

Markup Markup::Plain(std::string_view text)
{
    Markup markup;
    for (const char32_t code : DecodeUtf8(text))
        markup.characters.push_back({code, {}});
    return markup;
}

std::string Markup::ShownText() const
{
    std::u32string codes;
    for (const StyledCharacter& character : characters)
        codes += character.code;
    return EncodeUtf8(codes);
}
} // namespace engine
