/*
 * Prepares an installation on disk and runs the game's start against it. Ship packs assets and
 * mirrors them into the program folder; Start then makes a new world and steps it until the
 * resource manager is ready. From then on TextAt can load, and LocalFiles reads back what the copy
 * left behind.
 */
#include "framework/Installation.h"

#include "app/Registry.h"
#include "engine/io/Paths.h"
#include "framework/resources/ResourceManager.h"
#include "pack/Packages.h"

namespace hexleap
{

pack::FileTree Installation::Build(const pack::FileTree& assets) const
{
    std::vector<pack::SourceFile> sources;
    for (const auto& [path, bytes] : assets)
        sources.push_back({path, path, bytes});
    return pack::PackPackages(sources, pack::Cache(cache.Path()));
}

void Installation::Ship(const pack::FileTree& assets) const
{
    pack::Mirror(program.Path(), Build(assets));
}

void Installation::NewRun(const Settings& settings)
{
    // Must come first, since emplace destroys the old world before it makes the new one that the
    // settings and paths below are for.
    world.emplace();
    reports.clear();
    Service<Settings>() = settings;
    Paths::SetStreaming(program.Path());
    Paths::SetUser(user.Path());
    RegisterGameComponents();
}

void Installation::Start()
{
    NewRun();
    ResourceManager::Instance().Init(nullptr, [this](float, auto&, auto& detail) { reports.push_back(detail); });
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_TRUE(StepUntil([] { return ResourceManager::Instance().IsReady(); }));
}

std::string Installation::TextAt(const std::string& path)
{
    const auto asset = ResourceManager::Instance().LoadSync<TextAsset>(path);
    return asset ? asset->text : "(none)";
}

pack::FileTree Installation::LocalFiles() const
{
    pack::FileTree files;
    // The prefix is put back so that the keys compare with those of Build.
    for (const pack::SourceFile& file : pack::ReadSources(user / "Android"))
        files["Android/" + file.relative.string()] = file.bytes;
    return files;
}

} // namespace hexleap
