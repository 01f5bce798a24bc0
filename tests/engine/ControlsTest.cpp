/*
 * Builds small canvases from JSON, works them through the gestures of CanvasFixture and checks the
 * controls, layouts and painting that result. Show must come first in a test, as it fills root and
 * runs one frame so that positions are laid out before a gesture aims at them. Clicks are counted
 * by handlers, and painted shapes are measured as the area of their triangles.
 */
#include "CanvasFixture.h"
#include "engine/core/Redraw.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/QuadBatch.h"

namespace engine
{
namespace
{

using testing::ElementsAre;

// Ten rows of 100 make 1000 units of content in a view of 300, which leaves 700 to scroll.
constexpr const char* List = R"(
  {"name": "List", "size": [400, 300], "ScrollView": {}, "children": [
    {"name": "Viewport", "anchor": "stretch", "children": [
      {"name": "Content", "anchor": "stretch-top", "ColumnLayout": {}, "FitContent": {"height": true}, "children": [
        {"name": "Row${i}", "repeat": 10, "anchor": "stretch-x", "size": 100, "Button": {}, "Image": {}}]}]}]})";

class ControlsTest : public CanvasFixture
{
protected:
    // A pixel is a canvas unit.
    ControlsTest() { Events().SetScreen(Canvas::ReferenceSize); }

    void Show(const std::string& children)
    {
        root = Prefab::Decode(R"({"Canvas": {}, "children": [)" + children + "]}", "Test.json")->Instantiate();
        Step();
    }

    void CountClicks(std::string_view path)
    {
        At<Button>(path)->onClick.Set(*root, [this] { ++clicks; });
    }

    // The canvas area that all the triangles cover, overlaps counted twice.
    float PaintedArea()
    {
        // The painter is called directly, so the batch can be measured without a window or a
        // picture.
        batch.Clear();
        Service<CanvasPainter>().paintScreen(batch);
        float area = 0;
        for (const QuadBatch::Call& call : batch.Calls())
            for (size_t i = 0; i < call.indices.size(); i += 3)
            {
                const auto corner = [&](size_t n) {
                    // Batch positions run from -1 to 1 across the screen, so half the reference
                    // size turns them into canvas units.
                    return Vec2(batch.Vertices()[call.indices[i + n]].position) * Canvas::ReferenceSize * 0.5f;
                };
                const Vec2 a = corner(1) - corner(0);
                const Vec2 b = corner(2) - corner(0);
                // Half the cross product of two sides is the triangle's area, and abs makes the
                // winding irrelevant.
                area += std::abs(a.x * b.y - a.y * b.x) / 2;
            }
        return area;
    }

    World world;
    QuadBatch batch;
    int clicks = 0;
};

TEST_F(ControlsTest, TheCanvasGrowsToTheShapeOfTheWindow)
{
    Show(R"({"name": "Corner", "anchor": "top-right", "size": 100, "Button": {}})");
    CountClicks("Corner");
    // One side keeps 1920 or 1080 and the other grows: 1024 by 768 is 4:3, so 1920 wide needs 1440
    // high.
    for (const auto& [window, canvas] : {std::pair<Vec2, Vec2>{{1024, 768}, {1920, 1440}}, {{1280, 540}, {2560, 1080}}})
    {
        Events().SetScreen(window);
        Step();
        EXPECT_LT(glm::distance(root->Size(), canvas), 0.01f);
        // The corner button is 100 units, about 50 pixels in both windows, so 10 pixels in from
        // the corner hits it.
        Click(window - 10.0f);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AButtonClicksOnlyWhenItIsOperableAndReleasedOnItself)
{
    // Ok lies within Back, whose clicks are counted too, so a press that fell through to the
    // parent would show. Decoration covers both but is an Image that does not block.
    Show(R"({"name": "Back", "size": 900, "Button": {}, "CanvasGroup": {}, "children": [
              {"name": "Ok", "size": 100, "Button": {}}]},
            {"name": "Decoration", "size": 900, "Image": {}})");
    CountClicks("Back");
    CountClicks("Back/Ok");
    const auto button = At<Button>("Back/Ok");
    const auto group = At<CanvasGroup>("Back");
    const Vec2 center = Center("Back/Ok");

    // The release is 200 away, outside Ok but still on Back, and neither of them clicks.
    Drag(center, center + 200.0f);
    button->SetEnabled(false);
    Click(center);
    button->SetEnabled(true);
    button->SetInteractable(false);
    Click(center);
    button->SetInteractable(true);
    group->SetInteractable(false);
    Click(center);
    // A group that is not interactable still catches the pointer; at alpha 0 it no longer does.
    EXPECT_TRUE(UI::CatchesPointerAt(center));
    group->SetInteractable(true);
    group->SetAlpha(0);
    EXPECT_FALSE(UI::CatchesPointerAt(center) || UI::IsVisible(button->GetNode()));
    EXPECT_EQ(clicks, 0);

    group->SetAlpha(1);
    // Ok reaches 50 from its centre, so a release 30 away is still on it.
    Drag(center, center + 30.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AHandlerMayDestroyItsOwnNode)
{
    // All three lie on the same spot with the last on top, so they go in the order Field, Click,
    // Down. PointerSignals stands before Button in one node and after it in another, to cover both
    // orders.
    Show(R"({"name": "Down", "size": 100, "PointerSignals": {}, "Button": {}},
            {"name": "Click", "size": 100, "Button": {}, "PointerSignals": {}},
            {"name": "Field", "size": 100, "InputField": {"label": "."}, "Text": {}})");
    At<InputField>("Field")->onValueChanged.Set(*root, [this](auto&) { At("Field")->DestroyNow(); });
    At<Button>("Click")->onClick.Set(*root, [this] { At("Click")->DestroyNow(); });
    At<PointerSignals>("Down")->onDown.Set(*root, [this] { At("Down")->DestroyNow(); });
    // Taken once, because the nodes vanish while the clicks go on.
    const Vec2 center = Center("Down");
    Click(center);
    // Queued together with the next text, so input is still waiting when the first letter destroys
    // the field.
    Events().PushText("a");
    Type("b");
    Click(center);
    Click(center);
    EXPECT_TRUE(root->Children().empty());
}

TEST_F(ControlsTest, AnOverlayLetsPressesThroughItsHoleOnly)
{
    struct HoleOnTheLeft : Component, PointerFilter
    {
        // False lets the press through, so the hole is where x is not above 0.
        bool IsRaycastLocationValid(Vec2 point) const override { return Canvas::FromScreen(point).x > 0; }
    };
    Show(R"({"name": "Above", "Canvas": {"order": 1}, "Image": {"blocks": true}},
            {"name": "Ok", "size": 200, "Button": {}})");
    At("Above")->AddComponent<HoleOnTheLeft>();
    CountClicks("Ok");
    Click(Canvas::ToScreen({50, 0}));
    EXPECT_EQ(clicks, 0);
    Click(Canvas::ToScreen({-50, 0}));
    EXPECT_EQ(clicks, 1);

    // Starts with a stale entry, which HitTest must remove. The topmost hit comes first.
    std::vector<Ref<Node>> hits{root};
    UI::HitTest(Canvas::ToScreen({50, 0}), hits);
    EXPECT_THAT(hits, ElementsAre(At("Above"), At("Ok")));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndTellsOfTheOldOneFirst)
{
    Show(R"({"name": "Tabs", "ToggleGroup": {}, "RowLayout": {}, "children": [
              {"name": "A", "size": 100, "Toggle": {"group": "..", "mark": "Mark"}, "children": [{"name": "Mark"}]}]})");
    // The copy must find its own Mark and the shared group, though both were given as relative
    // paths.
    At("Tabs/A")->Clone(At("Tabs"))->SetName("B");
    std::string story;
    for (const std::string name : {"A", "B"})
        At<Toggle>("Tabs/" + name)->onValueChanged.Set(*root, [&, name](bool on) { story += (on ? "+" : "-") + name; });

    // The second call changes nothing and so tells nothing.
    At<Toggle>("Tabs/A")->SetOn(true);
    At<Toggle>("Tabs/A")->SetOn(true);
    Step();
    Click("Tabs/B");
    // A click cannot turn off the toggle that is on in its group, but SetOn(false) below can.
    Click("Tabs/B");
    EXPECT_TRUE(At("Tabs/B/Mark")->IsActive() && !At("Tabs/A/Mark")->IsActive());
    At<Toggle>("Tabs/B")->SetOn(false);
    EXPECT_EQ(story, "+A-A+B-B");
}

TEST_F(ControlsTest, ALinkTakesThePressFromTheToggleThatItLabels)
{
    Show(R"({"name": "Consent", "size": [600, 100], "Toggle": {}, "children": [
              {"name": "Label", "anchor": "stretch", "Text": {"text": "同意<a href=yhxy>协议</a>", "align": "left"}}]})");
    std::string followed;
    const auto label = At<Text>("Consent/Label");
    label->onLinkClick.Set(*root, [&](const std::string& name) { followed += name; });
    // The link lies inside the toggle, and the press must reach just one of them.
    Click(label->LocateLink("yhxy").value());
    EXPECT_FALSE(At<Toggle>("Consent")->IsOn());
    // The text is short and aligned left, so the middle of the row is clear of the link.
    Click("Consent");
    EXPECT_TRUE(At<Toggle>("Consent")->IsOn());
    EXPECT_EQ(followed, "yhxy");
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange)
{
    Show(
        R"({"name": "S", "size": [400, 80], "Slider": {"min": 2, "max": 6, "value": 2, "fill": "Fill", "handle": "Knob"},
             "children": [{"name": "Fill", "anchor": "stretch"}, {"name": "Knob", "size": 40}]})");
    const auto slider = At<Slider>("S");
    // The track runs from -200 to 200, so 100 is 0.75 of the way: 2 + 0.75 * 4 = 5, with a fill of
    // 300.
    Click(Canvas::ToScreen({100, 0}));
    EXPECT_NEAR(slider->Value(), 5, 0.02);
    EXPECT_NEAR(At("S/Fill")->Size().x, 300, 2);
    EXPECT_NEAR(At("S/Knob")->Position().x, 100, 2);
    Drag(Center("S/Knob"), Canvas::ToScreen({700, 300}));
    EXPECT_EQ(slider->Value(), 6);
    // Not a number falls back to the minimum.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 2);
}

TEST_F(ControlsTest, AFieldEditsWholeCharacters)
{
    Show(R"({"name": "Name", "size": [400, 80], "InputField": {"label": "Text", "placeholder": "Hint", "limit": 6},
             "children": [{"name": "Hint"}, {"name": "Text", "anchor": "stretch", "Text": {"align": "left"}}]},
            {"name": "Word", "position": [0, -200], "size": [100, 80], "InputField": {"label": ".", "masked": true}, "Text": {}})");
    const auto name = At<InputField>("Name");
    const auto label = At<Text>("Name/Text");
    // No field has the focus yet, so this text goes nowhere.
    Type("lost");
    Click("Name");
    Type("小飞龙");
    // The caret moves before the last character, and Backspace removes the whole middle one, which
    // is three bytes long.
    Press(Key::Left);
    Press(Key::Backspace);
    // A composition is shown at the caret but is not part of the text until it is committed.
    Events().PushComposition("huo");
    Step();
    EXPECT_EQ(label->ShownText(), "小huo龙");
    EXPECT_EQ(name->GetText(), "小龙");
    Type("火");
    // Three of the 6 characters are taken, so the paste is cut to three, and its brackets are
    // shown as plain text.
    Events().SetClipboard("<b>\nxyz");
    Press(Key::V, true);
    EXPECT_EQ(label->ShownText(), "小火<b>龙");
    EXPECT_FALSE(At("Name/Hint")->IsActive());
    Press(Key::A, true);
    Press(Key::Delete);
    EXPECT_TRUE(name->GetText().empty() && At("Name/Hint")->IsActive());

    Press(Key::Tab);
    Type("a long secret, wider than its field");
    const std::string shown = At<Text>("Word")->ShownText();
    // The bullets are limited to what fits the field. They are grouped because each is several
    // bytes long.
    EXPECT_THAT(shown, testing::MatchesRegex("(•){2,9}"));
    // A click beside both fields takes the focus away.
    Click(Vec2(5));
    Type("lost");
    EXPECT_EQ(At<InputField>("Word")->GetText(), "a long secret, wider than its field");
}

TEST_F(ControlsTest, ADragOnARowScrollsGlidesAndComesToRest)
{
    Show(List);
    const std::string rows = "List/Viewport/Content/Row";
    const auto view = At<ScrollView>("List");
    CountClicks(rows + "3");
    // Row4 would lie at -200, but the view ends at -150 and its clip hides it from the pointer as
    // well.
    EXPECT_FALSE(UI::IsVisible(*At(rows + "5")) || UI::CatchesPointerAt(Canvas::ToScreen({0, -200})));

    // Dragging 140 of the 700 units moves the position from 1 to about 0.8, and the row does not
    // take the release as a click.
    Drag(Center(rows + "3"), Center(rows + "3") + Vec2(0, 140));
    const float released = view->Position();
    EXPECT_NEAR(released, 0.8f, 0.03f);
    EXPECT_EQ(clicks, 0);
    Step(120);
    EXPECT_LT(view->Position(), released - 0.1f);

    view->SetPosition(1);
    // Pulls beyond the top; the view must spring back until Row1 is centred 50 below its upper
    // edge at 150.
    Drag(Center("List"), Center("List") - Vec2(0, 300));
    Step(120);
    EXPECT_NEAR(At(rows + "1")->Position().y, 100, 0.1f);
    // Once at rest, the view must stop asking for redraws.
    const uint64_t changes = Redraw::Count();
    Step(5);
    EXPECT_EQ(Redraw::Count(), changes);

    Events().PushMove(Center("List"));
    Events().PushWheel(-20);
    Step();
    EXPECT_EQ(view->Position(), 0);
    view->SetPosition(1);
    Click(rows + "3");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, NestedLayoutsSettleWithinTheFrame)
{
    Show(
        R"({"name": "Page", "size": [340, 0], "ColumnLayout": {"spacing": 10, "padding": 20}, "FitContent": {"height": true},
      "children": [
        {"name": "Ground", "anchor": "stretch"},
        {"name": "Words", "anchor": "stretch-x", "Text": {"size": 100, "lineSpacing": 1}, "FitContent": {"height": true}},
        {"name": "Hidden", "size": 500, "active": false},
        {"name": "Grid", "anchor": "stretch-x", "GridLayout": {"cell": 90, "spacing": 15}, "FitContent": {"height": true},
         "children": [{"name": "Cell${i}", "repeat": 4}]}]})");
    // Four characters of 100 in a width of 340 - 40 = 300 wrap into two lines. The grid fits three
    // cells, 3 * 90 + 2 * 15 = 300, and so needs two rows, 195 high. Ground takes the size of the
    // page without adding to it, and Hidden counts for nothing.
    At<Text>("Page/Words")->SetText("一二三四");
    Step();
    EXPECT_EQ(At("Page/Ground")->Size(), Vec2(340, 20 + 200 + 10 + 195 + 20));
    // Cell4 opens the second row: half a cell in from the left edge at -150, and above the bottom
    // padding.
    EXPECT_EQ(Vec2(At("Page/Grid/Cell4")->Position()), Vec2(-105, -222.5f + 20 + 45));
}

TEST_F(ControlsTest, AGridOfSetColumnsIsNoWiderThanItsChildren)
{
    Show(
        R"({"name": "Grid", "GridLayout": {"cell": [100, 50], "columns": 2, "spacing": 10, "padding": 5},
            "FitContent": {"width": true, "height": true}, "children": [{"name": "Cell${i}", "repeat": 3}]})");
    EXPECT_EQ(At("Grid")->Size(), Vec2(5 + 100 + 10 + 100 + 5, 5 + 50 + 10 + 50 + 5));
    // One cell is left, so the second column and row go together with their spacing.
    for (const char* cell : {"Grid/Cell2", "Grid/Cell3"})
        At(cell)->SetActive(false);
    Step();
    EXPECT_EQ(At("Grid")->Size(), Vec2(5 + 100 + 5, 5 + 50 + 5));
}

TEST_F(ControlsTest, FillsAndClipsPaintTheirShareOfTheArea)
{
    Show(
        R"({"name": "Clip", "size": [200, 200], "RectClip": {}, "children": [
              {"name": "Bar", "size": 200, "Image": {"fill": "horizontal"}}]})");
    const auto bar = At<Image>("Clip/Bar");
    bar->SetFillAmount(0.375f);
    // 0.375 * 200 = 75 wide and 200 high.
    EXPECT_NEAR(PaintedArea(), 15000, 5);
    bar->SetFillAmount(1);
    bar->SetCircleHole({0, 0}, 50);
    // The circle of radius 50 has an area of about 7854; the margin allows for its being built
    // from triangles.
    EXPECT_NEAR(PaintedArea(), 40000 - 7854, 1200);
    bar->SetCircleHole({0, 0}, 0);
    bar->GetNode().SetAnchoredPosition({150, 0});
    // The bar now spans 50 to 250 and the clip ends at 100, leaving 50 by 200.
    EXPECT_NEAR(PaintedArea(), 10000, 5);
}

} // namespace
} // namespace engine
