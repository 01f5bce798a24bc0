/*
 * Fills a panel's list with one row for each mission file, for the editor and the test bench
 * alike. The files are found and sorted anew at each call, the old rows are destroyed, and each
 * row's button passes its own file to the caller's callback.
 */
#include "editor/MissionRows.h"

#include "board/SaveLoadFileSystem.h"
#include "engine/core/Service.h"
#include "framework/Log.h"
#include "framework/resources/MissionFolder.h"
#include "screens/Widgets.h"

#include <algorithm>

namespace hexleap
{
namespace
{

namespace fs = std::filesystem;

std::vector<MissionFile> ListMissionFiles()
{
    // A save still being written would otherwise be missed or listed half done.
    SaveLoadFileSystem::WaitForSaves();
    std::vector<MissionFile> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(
             Service<MissionFolder>().path, fs::directory_options::skip_permission_denied, error))
    {
        const std::string fileName = entry.path().filename();
        // The name ends at the first dot, so Mission2.json becomes Mission2; a name without a dot
        // is kept whole.
        if (entry.is_regular_file(error) && !fileName.ends_with(".meta"))
            files.push_back({fileName.substr(0, fileName.find('.')), entry.path()});
    }
    // Shorter names first, which puts Mission2 before Mission100.
    std::ranges::sort(files, {},
                      [](const MissionFile& file) { return std::tuple(file.name.size(), file.name, file.path); });
    return files;
}

} // namespace

std::vector<std::string> FillMissionRows(const Tracked& owner, const Node& panel,
                                         const Callback<const MissionFile&>& picked)
{
    const Ref<Node> model = panel.Find("Scroll View/Viewport/Content/Item");
    RemoveCopiesOf(*model);

    std::vector<std::string> names;
    for (const MissionFile& file : ListMissionFiles())
    {
        Log::Info("Name:{0}", file.name);
        names.push_back(file.name);
        const Ref<Node> row = CopyTemplate(*model, model->Parent(), file.name);
        row->Find<Text>("Button/Text")->SetPlainText(file.name);
        // Holds copies of the callback and the file, because the click comes after the loop has
        // ended.
        row->Find<Button>("Button")->onClick.Set(owner, [picked, file] { picked(file); });
    }
    return names;
}

void RemoveCopiesOf(const Node& model)
{
    // Destroyed at once, so the old rows are gone before new ones are copied in beside the
    // template.
    for (const Ref<Node>& sibling : model.Parent()->ChildRefs())
        if (sibling.Get() != &model)
            sibling->DestroyNow();
}

} // namespace hexleap
