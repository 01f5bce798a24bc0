/*
 * Tests how panels are made, reopened and removed, and how long notices stay visible. A probe
 * panel, registered by name and backed by a small prefab file written into the world's folder,
 * logs its hooks into a shared string. Tests take that log and compare it with the expected order
 * of calls. Notices are judged by the texts that can be seen after given spans of stepped time.
 */
#include "screens/UIPanelManager.h"

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/notices/UINotice.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hexleap
{
namespace
{

struct Hooks
{
    std::string text;
};

class UIProbe : public UIPanel
{
    void Init() override
    {
        m_PanelType = UIPanelType::Pop;
        Service<Hooks>().text += "init ";
    }
    void UnInit() override { Service<Hooks>().text += "uninit "; }
    void DoOpen(const PanelArgs& args) override
    {
        Service<Hooks>().text += Format("open{0} ", args.At<int>(0).value_or(0));
    }
    void DoClose() override
    {
        Service<Hooks>().text += "close ";
        // The hook has to remove the panel itself. The log shows UnInit following only once the
        // world has been stepped.
        RemoveSelf();
    }
};

class UIPanelManagerTest : public testing::Test
{
protected:
    UIPanelManagerTest()
    {
        EXPECT_TRUE(Files::Write(game.folder.Path() / "Panel/UIProbe.json", R"({"anchor": "stretch"})"));
        Resources::AddFolder(game.folder.Path());
        Service<ComponentRegistry>().Add<UIProbe>("UIProbe");
        Resources::Load<Prefab>("Scenes/Sounds")->Instantiate();
        panels = Resources::Load<Prefab>("Scenes/Screens")->Instantiate()->GetComponent<UIPanelManager>();
    }

    // Taking the log empties it, so each check sees just the hooks run since the one before.
    static std::string TakeHooks() { return std::exchange(Service<Hooks>().text, {}); }

    // The notice overlay's texts that can be seen.
    static std::string SeenTexts()
    {
        std::string seen;
        // A text may be hidden by its own alpha or by that of the canvas group above it, so both
        // must be above zero.
        for (const auto& text : World::FindFirst<UINotice>()->GetNode().GetComponentsInChildren<Text>())
            if (text->Alpha() > 0 && text->GetNode().GetComponentInParents<CanvasGroup>()->Alpha() > 0)
                seen += text->GetText() + ";";
        return seen;
    }

    GameWorld game;
    Ref<UIPanelManager> panels;
};

TEST_F(UIPanelManagerTest, APanelIsMadeOnceReopenedOnTopAndClosedOnce)
{
    panels->Open<UIProbe>({1});
    panels->Open("UIEmpty");
    panels->Hide<UIProbe>();
    panels->Open<UIProbe>({2});
    panels->Open("NoSuchPanel");
    const auto probe = panels->Get<UIProbe>();
    // Hiding runs no DoClose, and the second opening runs no Init because the panel still exists.
    // The unknown name leaves no trace in the log.
    EXPECT_EQ(TakeHooks(), "init open1 open2 ");
    EXPECT_TRUE(probe->GetNode().IsActive());
    // The last child counts as the top one, so reopening must have moved the probe behind UIEmpty
    // in the list.
    EXPECT_EQ(panels->m_popCanvas->ChildRefs().back(), &probe->GetNode());

    // Removing the old one again must not unregister its successor.
    panels->Remove<UIProbe>();
    panels->Open<UIProbe>({3});
    panels->Remove(probe);
    StepWorld();
    // The old panel's "uninit" comes after "open3" because its end waits for the step. Two
    // removals of the same panel still give one "close".
    EXPECT_EQ(TakeHooks(), "close init open3 uninit ");
    EXPECT_TRUE(panels->Get<UIProbe>());

    panels->ClearPanel();
    StepWorld();
    EXPECT_EQ(TakeHooks(), "close uninit ");
    EXPECT_TRUE(panels->m_popCanvas->Children().empty());
}

TEST_F(UIPanelManagerTest, NoticesComeAndGoAndAStoppedOneCanBeSeenAgain)
{
    panels->ShowNotice("toast");
    panels->ShowJumpNotice(true, "first");
    panels->ShowFlashNotice("flash");
    StepWorld(1.5);
    EXPECT_EQ(SeenTexts(), "toast;first;flash;");
    panels->StopAllNotice();
    // The toast outlives StopAllNotice; the other two vanish at once, without a step.
    EXPECT_EQ(SeenTexts(), "toast;");

    panels->ShowJumpNotice(true, "second");
    panels->ShowFlashNotice("again");
    StepWorld(0.5);
    EXPECT_EQ(SeenTexts(), "toast;second;again;");
    // Towards its end the toast is its text, on what is left of its plate.
    StepWorld(1.5);
    const auto texts = World::FindFirst<UINotice>()->GetNode().GetComponentsInChildren<Text>();
    const auto toast = std::ranges::find_if(texts, [](const auto& text) { return text->GetText() == "toast"; });
    ASSERT_NE(toast, texts.end());
    EXPECT_LE((*toast)->GetNode().Parent()->GetComponent<Image>()->Alpha(), (*toast)->Alpha());
    StepWorld(3.5);
    // The toast is now 7 seconds old and gone. The second flash was shown at 1.5 seconds, so it is
    // 5.5 seconds old and still visible; one more second ends it.
    EXPECT_EQ(SeenTexts(), "again;");
    StepWorld(1);
    EXPECT_EQ(SeenTexts(), "");
}

TEST_F(UIPanelManagerTest, ARewardCallsBackOnceItsIconsHaveFlown)
{
    int calls = 0;
    panels->ShowRewards(
        {{1, 250}, {987654, 1}}, [&] { ++calls; }, false);
    const auto overlay = World::FindFirst<UINotice>();
    // The click sets the icons flying. The callback must come between 0.5 and 0.7 seconds later,
    // and once only.
    overlay->GetNode().GetComponentInChildren<Button>()->onClick.Emit();
    StepWorld(0.5);
    EXPECT_EQ(calls, 0);
    // The item 987654 is unknown and gets no texts, so only those of item 1 are counted.
    EXPECT_EQ(overlay->GetNode().GetComponentsInChildren<Text>().size(), 2U) << "the count and name of the known item";
    StepWorld(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SeenTexts(), "");
}

} // namespace
} // namespace hexleap
