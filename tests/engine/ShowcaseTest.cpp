/*
 * Loads the showcase scene into an unseen application window and works it like a user: typing a
 * name, confirming, dragging a list, choosing a row and closing the window. It then takes a
 * screenshot and checks the cost of drawing, including that an unchanged frame is not drawn again.
 * The same run is repeated for three window sizes. The steps build on each other, so their order
 * matters.
 */
#include "CanvasFixture.h"
#include "engine/Application.h"
#include "engine/core/Format.h"
#include "engine/io/Resources.h"
#include "engine/render/MeshCombiner.h"
#include "support/SourceFolder.h"
#include "support/TempFolder.h"

#include <cstdlib>

namespace engine
{
namespace
{

constexpr int MostDrawCalls = 40;

struct WindowSize
{
    int width;
    int height;

    // GoogleTest finds this by argument-dependent lookup. It also names the screenshot, as in
    // "1280x720.png".
    friend void PrintTo(WindowSize size, std::ostream* out) { *out << size.width << 'x' << size.height; }
};

// The whole engine at once: a lit board behind a window of the kit, in a real (if unseen) window.
// Set HEXLEAP_SHOTS to a folder to keep the pictures.
class ShowcaseTest : public CanvasFixture, public testing::WithParamInterface<WindowSize>
{
protected:
    Application application{{.width = GetParam().width, .height = GetParam().height, .unseen = true}};
};

TEST_P(ShowcaseTest, IsOperatedAndDrawnInAnyWindow)
{
    Resources::AddFolder(hexleap::SourceFolder() / "tests/engine/scenes");
    const Ref<Node> scene = Resources::Load<Prefab>("Showcase")->Instantiate();
    scene->Find<MeshCombiner>("Board")->Combine();
    root = scene->Find("Canvas/Window");
    Step(60);

    const auto field = At<InputField>("Name");
    const auto welcome = At<Text>("Welcome");
    At<Button>("Confirm")->onClick.Set(*root,
                                       [&] { welcome->SetText(Format("欢迎，<b>{0}</b>！", field->GetText())); });
    At<Button>("Btn_Close")->onClick.Set(*root, [this] { root->Destroy(); });
    Click("Name");
    Type("小飞龙 Leap");
    Click("Confirm");
    EXPECT_EQ(welcome->ShownText(), "欢迎，小飞龙 Leap！");

    const std::string last = "List/Viewport/Content/Row8";
    // Row8 starts outside the visible part of the list, so the click below works only after the
    // drag.
    EXPECT_FALSE(UI::IsVisible(*At(last)));
    // The distance is given in canvas units and turned into pixels, so the list is dragged equally
    // far in any window.
    Drag(Center("List"), Center("List") + Vec2(0, 400 * Canvas::PixelsPerUnit()));
    Step(120);
    Click(last);
    EXPECT_TRUE(At<Toggle>(last)->IsOn());

    const hexleap::TempFolder temporary;
    const char* kept = std::getenv("HEXLEAP_SHOTS");
    const auto file = (kept ? kept : temporary.Path()) / (testing::PrintToString(GetParam()) + ".png");
    application.Frame(FrameTime);
    ASSERT_TRUE(application.Screenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 50'000) << "a picture that packs so small is all but blank";
    EXPECT_LE(application.DrawCalls(), MostDrawCalls);

    // Draws whatever was still pending, so that the count taken next can be expected to stand
    // still.
    application.Frame(FrameTime);
    const int drawn = application.FramesDrawn();
    application.Frame(FrameTime);
    EXPECT_EQ(application.FramesDrawn(), drawn);

    Click("Btn_Close");
    application.Frame(FrameTime);
    EXPECT_FALSE(root);
    // Closing the window changes the picture, which costs exactly one more drawn frame.
    EXPECT_EQ(application.FramesDrawn(), drawn + 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShowcaseTest,
                         testing::Values(WindowSize{1280, 720}, WindowSize{1024, 768}, WindowSize{2560, 1080}));

} // namespace
} // namespace engine
