/*
 * Brings a client up from its options: the window first, then the settings, the folders, the
 * components and the first scene. The constructor does this in a fixed order, and each step finds
 * what the earlier ones put in place, mostly in shared services rather than in the client itself.
 * A folder that cannot be used or a scene that cannot be loaded ends the construction with an
 * exception that names it.
 */
#include "app/Client.h"

#include "app/Registry.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scenes.h"
#include "framework/resources/MissionFolder.h"

#include <map>

namespace hexleap
{

namespace
{

// Runs while the application member is being built, before the settings reach their service, so it
// may use the options alone.
Application::Options WindowOptions(const ClientOptions& options)
{
    Application::Options window;
    window.title = "六角跃棋";
    window.width = options.width;
    window.height = options.height;
    window.unseen = options.unseen;
    if (options.scene == "launch")
        window.firstSprites = {"Kit/Card",
                               "Kit/Icons/Check",
                               "Images/Logo",
                               "Images/Login/Sky",
                               "Images/Login/Island",
                               "Images/Login/Clouds",
                               "Images/Login/NearClouds",
                               "Images/Login/Moon",
                               "Images/Chess/Sprout",
                               "Images/Chess/Cloud",
                               "Images/Chess/Ember",
                               "Images/Chess/Frost"};
    return window;
}

// A folder that already exists is no error. The path comes back absolute, so that it still holds
// if the working directory changes: "data" under /srv becomes /srv/data.
std::filesystem::path MakeFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(Format("{0}: cannot be used as a folder: {1}", folder.string(), error.message()));
    return std::filesystem::absolute(folder);
}

void LoadFirstScene(const std::string& scene)
{
    const std::map<std::string, std::string> shortNames = {
        {"launch", "Scenes/Launch"}, {"editor", "Scenes/Editor"}, {"bench", "Scenes/Bench"}};
    // A name that is not in the table is taken as a path itself. "launch" becomes Scenes/Launch,
    // and the scene is then loaded under the last part, Launch.
    const std::filesystem::path path = shortNames.contains(scene) ? shortNames.at(scene) : scene;
    const auto prefab = Resources::Load<Prefab>(path.string());
    // A scene keeps only its root's children, so a page whose root is its canvas is built whole.
    const bool isPage = prefab && prefab->Source().Find("Canvas");
    // A missing prefab stops the test at its first part, so it is never dereferenced.
    if (!prefab || (isPage ? !prefab->Instantiate() : !Service<Scenes>().Load(path.filename(), *prefab)))
        throw std::runtime_error(Format("the scene \"{0}\" cannot be loaded; try launch, editor or bench", scene));
}

} // namespace

// The settings are read first, so that a mistake in them is reported before any window opens.
Client::Client(const ClientOptions& options)
    : Client(options, options.settingsFile.empty() ? options.settings : Settings::Load(options.settingsFile))
{
}

Client::Client(const ClientOptions& options, Settings settings) : m_application(WindowOptions(options))
{
    Service<Settings>() = std::move(settings);
    Paths::SetUser(MakeFolder(options.dataDir.empty() ? Paths::DefaultUser("hexleap") : options.dataDir));
    if (!options.missions.empty())
        Service<MissionFolder>().path = MakeFolder(options.missions);
    if (options.unseen)
        Time::StepWallClockFrom(std::chrono::system_clock::now());

    // Ahead of the scene, whose prefab may be made of these components.
    RegisterGameComponents();
    // With no scene named, the client starts empty.
    if (!options.scene.empty())
        LoadFirstScene(options.scene);
}

} // namespace hexleap
