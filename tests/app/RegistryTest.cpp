#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "framework/config/ExcelDataManager.h"
#include "screens/UIPanelManager.h"
#include "support/PlayThrough.h"

namespace hexleap
{
namespace
{

using Registry = PlayThrough;

void ExpectPicture(const std::string& path)
{
    EXPECT_TRUE(Resources::Load<Sprite>(path)) << path;
}

void ExpectPrefab(const std::string& path)
{
    const auto prefab = Resources::Load<Prefab>(path);
    const Ref<Node> built = prefab ? prefab->InstantiateInactive() : nullptr;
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
        if (file.is_directory() || name == "UINotice" || name == "UILoading" || panels.Get(name))
            continue;
        SCOPED_TRACE(name);
        panels.Open(name);
        driver->Step(0.2);
        panels.Open(name);
        EXPECT_TRUE(panels.Get(name));
        WaitForReplies();
        panels.Remove(name);
        driver->Step(0.2);
        ++opened;
    }
    EXPECT_GT(opened, 0);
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
