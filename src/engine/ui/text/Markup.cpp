/*
 * Turns tagged text into a flat list of characters, each carrying the style in force where it
 * stands. The parser goes from one '<' to the next and keeps a stack of open tags whose top holds
 * the complete current style, so opening copies and changes it and closing just pops. Text is
 * appended once the tag behind it has been accepted, or at the end, which is how a refused tag
 * stays in the shown text.
 */
#include "engine/ui/text/Markup.h"

#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <charconv>

namespace engine
{
namespace
{
constexpr int LargestSize = 500;
// Counted from the '<' up to and including the '>'. It bounds the search that each '<' starts.
constexpr std::size_t LongestTag = 256;

// Softer than the pure primaries, so that they can be read on parchment as well as on indigo.
constexpr std::pair<std::string_view, std::string_view> SoftColors[] = {
    {"red", "#E0402F"}, {"green", "#2FA84A"}, {"blue", "#2F7BE0"}, {"yellow", "#FFD93B"}};

std::optional<Color> ParseColor(std::string_view text)
{
    for (const auto& [name, digits] : SoftColors)
        if (text == name)
            return Color::Parse(digits);
    return Color::Parse(text);
}

// The whole text has to be a number: "12px" and an empty text give nothing.
std::optional<int> ParseNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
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
            // Taken before Apply changes the stack, because the text in front of the tag still has
            // the old style. In "a<b>c" the 'a' stays plain.
            const CharacterStyle before = Current();
            if (!Apply(text.substr(open + 1, length - 1)))
                continue;
            Append(text.substr(shownFrom, open - shownFrom), before);
            // Now at the '>', so that the search goes on behind it.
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
        else if (const auto size = ParseNumber(value); name == "size" && size)
            style.size = float(std::clamp(*size, 1, LargestSize));
        else if (name == "a href" && !value.empty() && value.find_first_of(" \t\n") == value.npos)
        {
            // The closing tag says just "a", and Close compares whole names.
            name = "a";
            style.color = ParseColor("blue");
            // Read before the link is added, so it is the index that the link is about to get.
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
        // Only the innermost tag can be closed; a crossed or stray closing tag is refused and
        // stays visible.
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
