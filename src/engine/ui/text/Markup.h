#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
// What the tags around a character have made of it.
struct CharacterStyle
{
    std::optional<Color> color; // none: the text's own
    float size = 0;             // 0: the text's own
    bool bold = false;
    int link = -1; // index into Markup::links
};

struct StyledCharacter
{
    char32_t code = 0;
    CharacterStyle style;
};

// A text with its tags taken out: <color=#RRGGBB[AA]|name>, <b>, <size=N> and <a href=name>.
// Whatever is not a well-formed tag is shown as it stands.
struct Markup
{
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;

    static Markup Parse(std::string_view text);
    static Markup Plain(std::string_view text);

    std::string ShownText() const;
};
} // namespace engine
