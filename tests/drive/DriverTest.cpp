/*
 * Feeds command lines to a driver over a small screen and checks the JSON replies together with
 * clicks, typed text, game time and frames drawn. The fixture builds the screen from a prefab
 * string and counts the clicks on one button. A refused command comes back as a reply with an
 * error text, which ExpectRefusal looks for.
 */
#include "drive/Commands.h"

#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "support/LogWatcher.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace hexleap
{
namespace
{

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Two nodes are called Form, and the first is inactive with a Go that is no button, so "Form/Go"
// has to lead to the second. Cover, at 300 by 150, hides Go completely once it is active but ends
// 75 from the centre, short of Name, which begins at 155.
constexpr const char* Screen = R"({"Canvas": {}, "children": [
  {"name": "Form", "anchor": "stretch", "active": false, "children": [{"name": "Go"}]},
  {"name": "Layer", "anchor": "stretch", "children": [{"name": "Form", "anchor": "stretch", "children": [
    {"name": "Go", "size": [200, 90], "Button": {}, "children": [{"name": "Label", "Text": {"text": "<b>走</b>"}}]},
    {"name": "Name", "size": [600, 90], "position": [0, 200], "InputField": {"label": "Label"}, "children": [
      {"name": "Label", "anchor": "stretch", "Text": {}}]},
    {"name": "Cover", "size": [300, 150], "active": false, "Image": {"blocks": true}}]}]}]})";

const std::string Ok = R"({"ok":true})";

class DriverTest : public testing::Test
{
protected:
    DriverTest()
    {
        Prefab::Decode(Screen, "Screen.json")->Instantiate();
        go = Driver::Find("Form/Go")->GetComponent<Button>();
        go->onClick.Set(*go, [this] { ++clicks; });
    }

    std::string Run(std::string_view line) { return RunCommand(driver, line); }
    // An empty reason accepts whatever error text comes back.
    void ExpectRefusal(std::string_view line, const std::string& why)
    {
        EXPECT_THAT(Run(line), AllOf(StartsWith(R"({"ok":false,"error":")"), HasSubstr(why))) << line;
    }

    // Members are destroyed in reverse order, so the log watcher is still there while the driver
    // and the application shut down.
    LogWatcher log;
    Application application{{.width = 320, .height = 180, .unseen = true}};
    Driver driver{application};
    Ref<Button> go;
    int clicks = 0;
};

TEST_F(DriverTest, PressesOnlyWhatAPlayerCouldPress)
{
    EXPECT_EQ(Run("click Form/Go"), Ok);
    EXPECT_EQ(Run("hold Form/Go 2"), Ok);
    // The hold takes 2 seconds, and about a tenth is left for the presses themselves.
    EXPECT_NEAR(Time::Now(), 2.1, 0.05);
    EXPECT_EQ(clicks, 2);

    ExpectRefusal("click Form/Cover", "not visible");
    Driver::Find("Form/Cover")->SetActive(true);
    // The refusal names the node that would receive the press, and the count below shows that Go
    // did not get it.
    ExpectRefusal("click Form/Go", "would go to Screen/Layer/Form/Cover");
    EXPECT_EQ(clicks, 2);
}

TEST_F(DriverTest, TypesAndReads)
{
    // The two spaces in a row must survive, so the rest of the line is typed as it stands and not
    // split into words.
    EXPECT_EQ(Run("type Form/Name 小龙  a line longer than one text event can carry 龙"), Ok);
    EXPECT_EQ(Driver::Find("Form/Name")->GetComponent<InputField>()->GetText(),
              "小龙  a line longer than one text event can carry 龙");
    // Typing adds to what is already in the field, as the next two lines show, so the old text has
    // to go first.
    driver.Erase("Form/Name");
    Run("type Form/Name a");
    // The carriage return at the end of a line is dropped, while the quote is kept and comes back
    // escaped.
    Run("type Form/Name \"\r");
    EXPECT_EQ(Run("text Form/Name"), R"({"ok":true,"text":"a\""})");
    // The label's text carries bold tags, and the reply leaves them out.
    EXPECT_EQ(Run("text Form/Go"), R"({"ok":true,"text":"走"})");
}

TEST_F(DriverTest, WaitsInGameTimeAndGivesUpInRealTime)
{
    go->After(1, [this] { go->GetNode().SetActive(false); });
    EXPECT_EQ(Run("gone Form/Go"), Ok);
    EXPECT_NEAR(Time::Now(), 1, 0.05);
    // The button is gone for good, so game time alone would not end this wait. Patience is counted
    // on the real clock.
    driver.patience = std::chrono::milliseconds(5);
    ExpectRefusal("wait Form/Go", "gave up waiting for Form/Go");
}

TEST_F(DriverTest, AMistypedLineDoesNothing)
{
    // The list mixes wrong argument counts, numbers that are negative, huge or not finite, a byte
    // that is not valid UTF-8, and nodes that do not fit the command. The frame count of 0 proves
    // that none of them moved the game on.
    for (const char* line : {"", "jump", "step", "step 1 2", "step 1s", "step -1", "step nan", "step 1e99",
                             "click \xff", "hold Form/Go x", "type Form/Go a", "text Form/Cover"})
        ExpectRefusal(line, "");
    EXPECT_EQ(Time::Frame(), 0U);
}

TEST_F(DriverTest, DrawsOnlyForAShot)
{
    const TempFolder folder;
    EXPECT_EQ(Run("step 1"), Ok);
    EXPECT_EQ(application.FramesDrawn(), 0);
    // The file name contains a space, so the whole rest of the line must be taken as the path.
    EXPECT_EQ(Run("shot " + (folder / "a shot.png").string()), Ok);
    EXPECT_THAT(Files::Read(folder / "a shot.png").value_or(""), StartsWith("\x89PNG"));
    // This path treats the picture just written as a folder, so the write has to fail. The error
    // it logs is allowed below, or the watcher would fail the test.
    ExpectRefusal("shot " + (folder / "a shot.png/b.png").string(), "cannot write");
    log.AllowErrors("b.png");
}

} // namespace
} // namespace hexleap
