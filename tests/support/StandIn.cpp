/*
 * Runs the game's servers inside the test and moves them on with the frames of a World. The
 * constructor writes a copy of the local settings with an address of its own, then starts the
 * servers with it. After PumpEveryFrame, a system of the World calls Pump at each tick. While the
 * servers are stopped, Pump does nothing, but whatever goes through Running throws.
 */
#include "support/StandIn.h"

#include "engine/core/Service.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "online/account/AccountTexts.h"
#include "support/Loopback.h"
#include "support/SourceFolder.h"

#include <stdexcept>

namespace hexleap
{

namespace
{

class FramePump : public engine::System
{
public:
    FramePump() : System(engine::Phase::Outside) {}

    std::weak_ptr<StandIn*> servers;

private:
    void Tick() override
    {
        // The lock fails once the StandIn is gone, and the tick then does nothing. With the clock
        // off, a pump of 0 seconds still lets requests be answered.
        if (const auto alive = servers.lock())
            (*alive)->Pump((*alive)->clockRuns ? engine::Time::Delta() : 0);
    }
};

std::string LocalSettings(const std::string& host)
{
    const std::string usualHost = "127.0.0.1";
    std::string text = engine::Files::Read(SourceFolder() / "settings/local.json").value();
    for (auto at = text.find(usualHost); at != std::string::npos; at = text.find(usualHost, at + host.size()))
        text.replace(at, usualHost.size(), host);
    return text;
}

} // namespace

StandIn::StandIn(NewAccounts accounts)
{
    options.host = OwnLoopbackAddress();
    m_settingsFile = m_folder.Write("settings.json", LocalSettings(options.host));
    options.settings = Settings::Load(m_settingsFile);
    options.dataDir = m_folder / "servers";
    options.tutorialDone = accounts == NewAccounts::PastTutorial;
    options.onRequest = [this](const CMD_MSG& message) { m_requests.push_back(message); };
    Start();
}

std::string StandIn::PasswordDigest() const
{
    return SaltedDigest(options.settings.test_password, options.settings.password_salt);
}

void StandIn::PumpEveryFrame()
{
    engine::Service<FramePump>().servers = m_self;
}

void StandIn::Pump(double seconds)
{
    if (m_server)
        m_server->Pump(seconds);
}

standin::Account& StandIn::Player(const std::string& name)
{
    // The first login under a new name makes the account, so the lookup below finds it.
    if (!Running().FindAccount(name))
        Running().LogIn(name, PasswordDigest());
    return *Running().FindAccount(name);
}

standin::Match& StandIn::Match(const std::string& name)
{
    if (!HasMatch(name))
        throw std::logic_error(name + " has had no match");
    return *Running().LatestMatch(Player(name));
}

standin::Route StandIn::Suggestion(int seat, const std::string& name)
{
    return standin::Bot::BestMove(Match(name), seat, m_random);
}

void StandIn::Stop()
{
    // Saved while the server still exists, for the next Start to pick up from the same data
    // folder.
    Running().Save();
    m_server.reset();
}

void StandIn::Start()
{
    m_server = std::make_unique<standin::Server>(options);
    // Kept in the options, so that a later Start asks for the same port again.
    options.gamePort = m_server->GamePort();
}

standin::Server& StandIn::Running() const
{
    if (!m_server)
        throw std::logic_error("the stand-in servers are stopped");
    return *m_server;
}

} // namespace hexleap
