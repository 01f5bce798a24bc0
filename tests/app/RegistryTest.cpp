/*
 * Logs in to a running game and checks that its panels, texts and assets fit together. The panel
 * tests take their list from the files in the built-in Panel folder, so a new panel is covered as
 * soon as its file is there; the asset test walks the rows of the config tables in the same way.
 * Panels are opened and removed one after another in the same world, so whatever one leaves behind
 * can disturb the next.
 */
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/text/TextLayout.h"
#include "framework/config/ExcelDataManager.h"
#include "screens/UIPanelManager.h"
#include "support/PlayThrough.h"

namespace hexleap
{
namespace
{

using Registry = PlayThrough;

// The design's least text, in units of the canvas.
constexpr float LeastTextSize = 28;

// Every letter that is shown anywhere, after scaling and shrinking.
void ExpectKitSizedTexts()
{
    for (const auto& root : World::Current().Roots())
        for (const Ref<Text>& text : root->GetComponentsInChildren<Text>())
        {
            if (!UI::IsVisible(text->GetNode()) || text->ShownText().empty())
                continue;
            // Column 1 of the world matrix is the node's vertical axis, so its length is the scale
            // that the text's height ends up with. A glyph of size 40 under a scale of 0.5 counts
            // as 20 and fails against 28.
            const float scale = glm::length(Vec3(text->GetNode().WorldMatrix()[1]));
            for (const PlacedGlyph& glyph : text->GetLayout().Glyphs())
                if (glyph.style.size * scale < LeastTextSize)
                {
                    ADD_FAILURE() << text->ShownText() << " in " << text->GetNode().Name() << " is "
                                  << glyph.style.size * scale << " high";
                    // One report for a text is enough; its other glyphs would mostly repeat it.
                    break;
                }
        }
}

void ExpectPicture(const std::string& path)
{
    EXPECT_TRUE(Resources::Load<Sprite>(path)) << path;
}

void ExpectPrefab(const std::string& path)
{
    const auto prefab = Resources::Load<Prefab>(path);
    const Ref<Node> built = prefab ? prefab->InstantiateInactive() : nullptr;
    // A failed assertion leaves this helper alone, so the caller's loop goes on and reports the
    // other bad paths too.
    ASSERT_TRUE(built) << path;
    built->DestroyNow();
}

// A child or an asset that a panel misses is an error in the log, and fails the test.
TEST_F(Registry, EveryPanelOpensTwiceAndClosesEvenOutOfItsPlace)
{
    LogIn();
    auto& panels = UIPanelManager::Instance();
    int opened = 0;
    for (const auto& file : std::filesystem::directory_iterator(Paths::Builtin() / "Panel"))
    {
        const std::string name = file.path().stem();
        // Panels that are already open after the login are left alone, as removing them would
        // change the screen that the others are opened on.
        if (file.is_directory() || name == "UINotice" || name == "UILoading" || panels.Get(name))
            continue;
        SCOPED_TRACE(name);
        panels.Open(name);
        driver->Step(0.2);
        // The second call comes while the panel is still open, and must leave it open.
        panels.Open(name);
        EXPECT_TRUE(panels.Get(name));
        WaitForReplies();
        panels.Remove(name);
        driver->Step(0.2);
        ++opened;
    }
    // Without this the test would pass on a folder where the loop skips everything.
    EXPECT_GT(opened, 0);
}

TEST_F(Registry, EveryPanelWritesAtLeastAsLargeAsTheKitAllows)
{
    options.width = 1024;
    options.height = 768;
    LogIn();
    auto& panels = UIPanelManager::Instance();
    for (const auto& file : std::filesystem::directory_iterator(Paths::Builtin() / "Panel"))
    {
        const std::string name = file.path().stem();
        if (file.is_directory() || panels.Get(name))
            continue;
        SCOPED_TRACE(name);
        panels.Open(name);
        WaitForReplies();
        driver->Step(0.5);
        ExpectKitSizedTexts();
        panels.Remove(name);
        driver->Step(0.2);
    }
    // Texts behind a tab are not visible at first and ExpectKitSizedTexts passes over them, so
    // these two panels are measured again after a click on the tab.
    for (const auto& [panel, tab] :
         {std::pair{"UIShop", "UIShop/Menu/Toggle01"}, {"UIHandbook", "UIHandbook/Btn_Formation"}})
    {
        SCOPED_TRACE(tab);
        panels.Open(panel);
        WaitForReplies();
        driver->Click(tab);
        driver->Step(0.5);
        ExpectKitSizedTexts();
        panels.Remove(panel);
        driver->Step(0.2);
    }
}

TEST_F(Registry, EveryAssetThatATableNamesIsThere)
{
    LogIn();
    for (const auto& [id, row] : ExcelDataManager::ExcelM_ItemCFGs().GetAll())
        ExpectPicture(row.ImagePath);
    for (const auto& [id, row] : ExcelDataManager::ExcelM_ChessSkillCFGs().GetAll())
        ExpectPicture(row.IconPath);
    for (const auto& [id, row] : ExcelDataManager::ExcelM_ItemChessCFGs().GetAll())
    {
        ExpectPrefab(row.PrefabPath);
        ExpectPicture(row.IconPath);
        ExpectPicture(row.TypePath);
    }
    for (const auto& [id, row] : ExcelDataManager::ExcelM_TerrainCostCFGs().GetAll())
        for (const std::string& path : row.PrefabPath)
            ExpectPrefab(path);
    for (const auto& [id, row] : ExcelDataManager::ExcelM_ParticleCFGs().GetAll())
        ExpectPrefab(row.Path);
}

} // namespace
} // namespace hexleap
