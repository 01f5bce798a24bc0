#include "support/PlayThrough.h"

#include "engine/scene/World.h"
#include "match/GameManager.h"
#include "online/net/NetManager.h"
#include "online/protocol/Messages.h"

namespace hexleap
{
namespace
{

// Tests share the machine with one another, and run under sanitisers.
constexpr std::chrono::seconds Patience{40};

} // namespace

PlayThrough::PlayThrough()
{
    options.settings = servers.options.settings;
    options.settings.channel = 0; // the account form
    options.settings.test_accounts = {StandIn::DefaultAccount};
    options.dataDir = folder / "data";
    options.unseen = true;
}

void PlayThrough::Start()
{
    Stop();
    // The driver works on the client's application, so it is made after the client and, in Stop,
    // dropped before it.
    driver.emplace(client.emplace(options).App());
    driver->patience = Patience;
    servers.PumpEveryFrame();
    driver->Step(1.0 / Driver::FramesPerSecond);
}

void PlayThrough::Stop()
{
    driver.reset();
    client.reset();
}

void PlayThrough::LogIn(const std::string& account)
{
    SubmitLogin(account);
    WaitForLobby();
}

void PlayThrough::SubmitLogin(const std::string& account)
{
    if (!client)
        Start();
    driver->Wait("UILogin");
    if (Driver::IsVisible("UILogin/Panel_Agreement"))
        driver->Click("UILogin/Panel_Agreement/Btn_Accept");
    driver->Wait("UILogin/Panel_Login");

    // Type adds at the end of what a field holds, so another account that is already there must be
    // erased first.
    if (Driver::TextOf("UILogin/Panel_Login/Ipt_Acc") != account)
    {
        driver->Erase("UILogin/Panel_Login/Ipt_Acc");
        driver->Type("UILogin/Panel_Login/Ipt_Acc", account);
    }
    // A hidden placeholder is taken to mean that the field already holds a password, which more
    // typing would lengthen.
    if (Driver::IsVisible("UILogin/Panel_Login/Ipt_Pwd/Placeholder"))
        driver->Type("UILogin/Panel_Login/Ipt_Pwd", servers.options.settings.test_password);
    driver->Click("UILogin/Panel_Login/Btn_Start");
}

void PlayThrough::WaitForLobby()
{
    driver->Wait("UIIndex");
    driver->WaitUntil("the lobby's scene", [] {
        const Ref<Node> formation = World::TryFind("UIObjects");
        return formation && formation->IsActive();
    });
    WaitForReplies();
}

void PlayThrough::WaitForReplies()
{
    // Requests are answered in order, so the answer to one more heartbeat comes last.
    const Tracked listener;
    bool answered = false;
    NetManager::Instance().AddNetListener<packetg2c_heartbeat>(listener, [&](const auto&) { answered = true; });
    NetManager::Instance().SendMessage(packetc2g_heartbeat());
    driver->WaitUntil("the servers' replies", [&] { return answered; });
}

void PlayThrough::LogOut()
{
    GameManager::Instance().StartLoginOut();
    driver->Wait("UILogin");
    // The other screens go at the end of the frame.
    driver->Step(1.0 / Driver::FramesPerSecond);
}

void PlayThrough::Restart()
{
    Start();
    LogIn();
}

} // namespace hexleap
