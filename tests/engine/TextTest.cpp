/*
 * Tests text from markup to glyph textures: parsing tags and damaged UTF-8, breaking and shrinking
 * lines, and the atlas pages that hold drawn glyphs. Layout results are turned back into a string
 * with line marks, so they can be compared at a glance. The atlas tests fill a page by asking for
 * one glyph in ever smaller sizes. The last test starts an application without fonts and expects a
 * helpful message.
 */
#include "engine/Application.h"
#include "engine/core/Service.h"
#include "engine/render/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine
{
namespace
{

class TextTest : public testing::Test
{
protected:
    // The text as it was laid out, with "|" between its lines.
    std::string Lines(std::string_view text, const TextFormat& format, Vec2 box)
    {
        layout.Arrange(Service<Font>(), Markup::Parse(text), format, box);
        std::u32string lines;
        const PlacedGlyph* previous = nullptr;
        for (const PlacedGlyph& glyph : layout.Glyphs())
        {
            // A change in pen height marks a new line. Line feeds are placed as glyphs too, at the
            // end of the line they close, which is how an empty line shows up as "|\n|".
            if (previous && glyph.pen.y != previous->pen.y)
                lines += U'|';
            lines += glyph.code;
            previous = &glyph;
        }
        return EncodeUtf8(lines);
    }

    World world;
    TextLayout layout;
};

TEST_F(TextTest, TagsStyleTheirCharactersAndAllElseIsShown)
{
    const Markup markup = Markup::Parse("a<color=#ff0000><b>b</b><size=50>c</size></color><a href=yhxy>d</a>e");
    ASSERT_EQ(markup.ShownText(), "abcde");
    const auto style = [&](size_t i) { return markup.characters[i].style; };
    EXPECT_TRUE(style(1).bold && style(1).color == (Color{1, 0, 0, 1}));
    // Closing the inner bold tag leaves the surrounding colour in force.
    EXPECT_TRUE(!style(2).bold && style(2).size == 50 && style(2).color);
    // The style holds an index into links, negative where there is no link.
    EXPECT_EQ(markup.links.at(static_cast<size_t>(style(3).link)), "yhxy");
    EXPECT_TRUE(!style(4).color && style(4).link < 0);

    // Whatever does not form a known tag with a valid value stays in the text as written.
    for (const char* text : {"1 < 2 > 0", "<color=nope>x</color>", "</b>", "<size=>", "<b", "<>"})
        EXPECT_EQ(Markup::Parse(text).ShownText(), text);
    // The cut-off sequence of two bytes before the closing tag becomes one replacement mark, not
    // two, and does not swallow the tag.
    EXPECT_EQ(Markup::Parse("a\xFF<b>\xE4\xB8</b>中\xE4").ShownText(), "a\uFFFD\uFFFD中\uFFFD");
}

TEST_F(TextTest, LinesBreakByChineseAndLatinRules)
{
    const TextFormat format{.size = 10, .overflow = TextOverflow::Spill};
    // Four Chinese characters of size 10 fill the width of 40. A comma may not begin a line, so 四
    // moves down with it, and an opening 《 may not end one. A Latin word stays whole unless it is
    // longer than a line, like the zeros.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六", "一二三四|五六"}, {"一二三四，五", "一二三|四，五"}, {"一二三《四》", "一二三|《四》"},
        {"一二 jump 三", "一二 |jump 三"}, {"一\n\n二", "一\n|\n|二"},        {"0000000000", "0000000|000"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Lines(text, format, {40, 0}), lines);
}

TEST_F(TextTest, ALongNameShrinksAndIsThenCutShort)
{
    const TextFormat format{.size = 20, .wrap = false};
    const Vec2 box(100, 10);
    // Five characters of 20 fill the 100 exactly, so nothing shrinks, even though the box is only
    // 10 high.
    EXPECT_EQ(Lines("一二三四五", format, box), "一二三四五");
    EXPECT_EQ(layout.Glyphs()[0].style.size, 20);
    EXPECT_EQ(Lines("一二三四五六七", format, box), "一二三四五六七");
    EXPECT_LE(layout.Size().x, 100.5f);
    // Shrinking has a limit: ten characters would need size 10, so the text is cut to what fits at
    // the smallest size allowed.
    EXPECT_EQ(Lines("一二三四五六七八九十", format, box), "一二三四五六七…");
    EXPECT_EQ(Lines("一二三四五六七八九十", {.size = 20, .overflow = TextOverflow::Ellipsis}, {60, 50}),
              "一二三|四五…");
}

TEST_F(TextTest, AFullAtlasTurnsThePageAndKeepsThisFramesGlyphs)
{
    GlyphAtlas atlas;
    const Glyph glyph = Service<Font>().Find(U'棋', false);
    const auto first = atlas.Find(glyph, 300, 0);
    const auto outlined = atlas.Find(glyph, 300, 5);
    // An outline of 5 adds to both sides, so the area grows by about 10.
    EXPECT_NEAR(outlined.area.Size().x - first.area.Size().x, 10, 2);
    EXPECT_EQ(atlas.Find(glyph, 300, 0).uv, first.uv);

    // A new size takes new room on the page until it turns. The lower bound ends the loop if that
    // does not happen.
    for (float size = 299; atlas.Generation() == 0 && size > 200; --size)
        atlas.Find(glyph, size, 0);
    const auto again = atlas.Find(glyph, 300, 0);
    // No frame has passed since the first glyph, so all of them are still in use and the next page
    // has to be larger.
    EXPECT_GT(again.texture->Width(), first.texture->Width());
    EXPECT_EQ(again.area, first.area);
}

TEST_F(TextTest, AGlyphPageSuitsTheWindowAndGrowsOnlyWhenItFillsQuickly)
{
    const Glyph glyph = Service<Font>().Find(U'棋', false);
    const auto side = [&](GlyphAtlas& atlas) { return atlas.Find(glyph, 300, 0).texture->Width(); };
    // Fills the current page until it turns, then returns the side of the page that replaced it.
    const auto fill = [&](GlyphAtlas& atlas) {
        const uint32_t generation = atlas.Generation();
        for (float size = 299; atlas.Generation() == generation && size > 100; --size)
            atlas.Find(glyph, size, 0);
        return side(atlas);
    };

    for (const auto& [window, first] : {std::pair{Vec2(1280, 720), 1024},
                                        {Vec2(1024, 768), 1024},
                                        {Vec2(1920, 1080), 2048},
                                        {Vec2(2560, 1080), 2048}})
    {
        // The page is sized by the window, so the screen must be set before the atlas is first
        // used.
        Service<Input>().SetScreen(window);
        GlyphAtlas atlas;
        EXPECT_EQ(side(atlas), first) << window.x << "x" << window.y;
    }

    Service<Input>().SetScreen({1280, 720});
    GlyphAtlas atlas;
    const int first = side(atlas);
    // Screens come and go for a long while: the glyphs of those left behind go, and the page keeps its size.
    for (int second = 0; second < 90; ++second)
        world.Step(1);
    // The first glyph is ninety seconds old by now, so the page is replaced by one of equal size.
    // The second filling follows without a frame between, and that doubles it.
    EXPECT_EQ(fill(atlas), first);
    // What is shown at once does not fit.
    EXPECT_EQ(fill(atlas), 2 * first);
}

TEST(FontTest, WithoutTheFontTheProgramSaysWhatToInstall)
{
    const hexleap::TempFolder folder;
    // Has to be set before the application looks for fonts. The configuration names no font
    // folder, so none is found.
    setenv("FONTCONFIG_FILE",
           folder.Write("fonts.conf", "<fontconfig><cachedir>/nonexistent</cachedir></fontconfig>").c_str(), 1);
    EXPECT_THAT([] { const Application application({.unseen = true}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("fonts-noto-cjk")));
    // Lets later tests in the same process find their fonts again.
    unsetenv("FONTCONFIG_FILE");
}

} // namespace
} // namespace engine
