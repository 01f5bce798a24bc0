/*
 * Exercises the update step from a program start to the finished or refused update, against an
 * HTTP server on loopback. The fixture publishes a version list and a set of built packages, and
 * Run() plays one whole start of the program over the same installation. A test then compares the
 * resulting version, the requests the server saw, the progress reports and the installed files.
 * Runs within one test build on each other, so later expectations hold only after the earlier
 * runs. The server answers on threads of its own, which is why the published files and the request
 * log are shared under a mutex.
 */
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/scene/Prefab.h"
#include "framework/Const.h"
#include "framework/Installation.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/resources/UpdateManager.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexleap
{
namespace
{

using testing::ElementsAre;

// Version 1.0.1.2 of a program without tables, and an update server on loopback that offers 1.0.1.5.
class Update : public Installation
{
protected:
    Update()
    {
        log.AllowErrors("M_");
        log.AllowErrors("Config/GameParams");
        builtin.Write("version.txt", "1.0.1.2\n");
        Ship(shipped);
        Publish();

        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request.path, response);
        });
        // Binding comes before listening, because the system picks the port and the settings need
        // it in their addresses.
        const std::string base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        settings.hot_update = true;
        settings.update_cdn = base + "/";
        settings.update_version_list = base + "/versions";
        listener = std::thread([this] { server.listen_after_bind(); });
        // Tests and the destructor's stop() count on a server that is already listening.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~Update() override
    {
        // The world goes first, while the server can still answer it. stop() then lets
        // listen_after_bind() return, without which join() would wait for ever, and a thread that
        // is still joinable when destroyed ends the program.
        world.reset();
        server.stop();
        listener.join();
    }

    void Publish()
    {
        const std::scoped_lock lock(mutex);
        served = {{"/versions", "1.0.10.9\nrubbish\n1.0.1.5\n1.0.1.4\n"}};
        for (const auto& [path, bytes] : Build(updated))
            served["/1.0.1.5/" + path] = bytes;
    }

    void Serve(const std::string& path, httplib::Response& response)
    {
        // Requests are noted before the answer is chosen, so those that end in a 404 are in the
        // log too. The hang-up announces the full size, sends four bytes and returns false, which
        // breaks the connection in the middle of the body.
        const std::scoped_lock lock(mutex);
        requests.push_back(path);
        if (!served.contains(path))
            response.status = 404;
        else if (path != hangUpOn)
            response.body = served[path];
        else
            response.set_content_provider(served[path].size(), "text/plain",
                                          [](size_t, size_t, auto& sink) { return sink.write("half", 4) && false; });
    }

    // The whole update step of a new run, with the update button pressed again and again. Gives the version.
    std::string Run()
    {
        NewRun(settings);
        Resources::AddFolder(builtin.Path());
        Resources::Load<Prefab>("Scenes/Screens")->Instantiate();
        ExcelDataManager::Init();
        int completions = 0;
        UpdateManager& update = UpdateManager::Instance();
        update.Init([&] { ++completions; }, [this](float p, const std::string& title,
                                                   auto&) { reports.push_back(Format("{0} {1}", title, p)); });
        // The button is pressed before every check, so presses also fall into an update that is
        // already under way.
        EXPECT_TRUE(StepUntil([&] {
            update.OnClickUpdate();
            return completions > 0;
        }));
        // One more step gives a second completion the chance to show itself before they are
        // counted.
        StepWorld(1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Preferences::GetString(Const::PrefsStr_APK_VER), update.saveApkVer);
        return update.saveApkVer;
    }

    std::vector<std::string> TakeRequests()
    {
        // Emptying the log under the lock makes each call cover just the requests since the last
        // one.
        const std::scoped_lock lock(mutex);
        return std::exchange(requests, {});
    }

    // C/three.txt is the same in both trees, so an update has to fetch the packages of A and B but
    // not that of C.
    const pack::FileTree shipped = {{"A/one.txt", "old"}, {"B/two.txt", "old"}, {"C/three.txt", "same"}};
    const pack::FileTree updated = {{"A/one.txt", "new"}, {"B/two.txt", "new"}, {"C/three.txt", "same"}};
    const std::string folder = "/1.0.1.5/Android/";
    TempFolder builtin;
    Settings settings;

    httplib::Server server;
    std::thread listener;
    // Guards served, hangUpOn and requests, which the test and the server's threads both use.
    std::mutex mutex;
    pack::FileTree served;
    std::string hangUpOn;
    std::vector<std::string> requests;
};

TEST_F(Update, SwitchedOffItAsksNobodyAndBearsABadVersionAndMissingParameters)
{
    settings.hot_update.reset();
    for (const auto& [stored, expected] :
         {std::pair{"", "1.0.1.2"}, {"1.x.3", "1.0.1.2"}, {"2.0", "1.0.1.2"}, {"0.9.0", "0.9.0"}})
    {
        // This run exists to store the version; Run() then starts another one that finds it.
        NewRun();
        Preferences::SetString(Const::PrefsStr_APK_VER, stored);
        EXPECT_EQ(Run(), expected);
    }
    // Without Config/GameParams the value is 20; once the file is shipped below, its 7 takes over.
    EXPECT_EQ(Const::Get().ReconnectTimes, 20);
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());

    Ship({{"Config/GameParams.json", R"({"ReconnectTimes": 7})"}});
    Run();
    EXPECT_EQ(Const::Get().ReconnectTimes, 7);
}

TEST_F(Update, DownloadsWhatDiffersOnceAndKeepsItUntilTheProgramCatchesUp)
{
    EXPECT_EQ(Run(), "1.0.1.5");
    EXPECT_THAT(TakeRequests(), ElementsAre("/versions", folder + "filelist.txt", folder + "ABResource/a.ab",
                                            folder + "ABResource/b.ab"));
    EXPECT_THAT(reports, testing::IsSupersetOf({"开始更新 0", "开始更新 0.5", "正在解压资源文件 1"}));
    EXPECT_EQ(TextAt("A/one") + TextAt("C/three"), "newsame");

    EXPECT_EQ(Run(), "1.0.1.5");
    EXPECT_THAT(TakeRequests(), ElementsAre("/versions"));
    EXPECT_THAT(reports, testing::IsEmpty());
    EXPECT_EQ(TextAt("B/two"), "new");

    builtin.Write("version.txt", "1.0.1.6");
    Ship({{"A/one.txt", "newest"}});
    Run();
    EXPECT_EQ(TextAt("A/one"), "newest");
}

TEST_F(Update, AnyFailureLeavesTheInstallationAsItWas)
{
    const std::string list = folder + "filelist.txt";
    const std::string last = folder + "ABResource/b.ab";
    // Each fault is paired with the error it must log, or nullptr where none is expected. Flipping
    // a bit keeps a package's length and pop_back() changes it, and both must be noticed. The
    // hang-up stays last because Publish() does not reset it.
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] { served.erase("/versions"); }, "/versions failed"},
        {[&] { served["/versions"] = "1.0.10.9\n"; }, nullptr},
        {[&] { served.erase(list); }, "filelist.txt failed"},
        {[&] { served[list].clear(); }, "list is damaged"},
        {[&] { served[list] += "../../preferences.json p 900150983cd24fb0d6963f7d28e17f72 0 3\n"; }, "list is damaged"},
        {[&] { served.erase(last); }, "b.ab failed"},
        {[&] { served[last][20] ^= 1; }, "b.ab does not match"},
        {[&] { served[last].pop_back(); }, "b.ab does not match"},
        {[&] { hangUpOn = last; }, "b.ab failed"},
    };
    Start();
    for (const auto& [fault, complaint] : faults)
    {
        SCOPED_TRACE(complaint);
        Publish();
        {
            const std::scoped_lock lock(mutex);
            fault();
        }
        EXPECT_EQ(Run(), "1.0.1.2");
        // Comparing all the files also catches a half-finished download that was left behind.
        EXPECT_EQ(LocalFiles(), Build(shipped));
        // No report of unpacking may appear. Each also holds for an empty list, as when the update
        // ends before its first report.
        EXPECT_THAT(reports, testing::Each(testing::StartsWith("开始更新")));
        EXPECT_TRUE(!complaint || log.TakeErrors(complaint) == 1);
    }
    EXPECT_EQ(log.TakeErrors("can't parse"), 2);
}

} // namespace
} // namespace hexleap
