#pragma once

#include "standin/Server.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hexleap
{

// The stand-in servers inside a test, on the test's own loopback address and clock. In a play-through:
//
//   StandIn servers;
//   servers.options.match.map = 1;
//   servers.Player().Give(servers.Tables(), Currency::Coin, 500);   // before the client logs in
//   ... start the client with servers.SettingsFile() ...
//   servers.PumpEveryFrame();
//
// A request is answered a frame or more after it was sent, so wait for its effect.
class StandIn
{
public:
    // The first test account of settings/local.json, which the login form offers.
    static constexpr const char* DefaultAccount = "tester1";

    enum class NewAccounts
    {
        PastTutorial, // with a formation and three of every item
        Fresh,
    };

    explicit StandIn(NewAccounts accounts = NewAccounts::PastTutorial);

    // settings/local.json, with this test's address.
    const std::filesystem::path& SettingsFile() const { return m_settingsFile; }
    // What the client makes of options.settings.test_password.
    std::string PasswordDigest() const;

    // Ties the servers to the frames and the clock of the current World. Call it again for a restarted client.
    void PumpEveryFrame();
    // Answers what has arrived, then lets that much time pass on the servers alone.
    void Pump(double seconds = 0);

    const standin::Content& Tables() const { return Running().GetContent(); }
    // The time stamp, for Account::SendMail.
    int Now() const { return Running().GetClock().Stamp(); }
    // Made, with the test password, if it is new. The client learns of a change at its next login. The reference ends
    // with Stop.
    standin::Account& Player(const std::string& name = DefaultAccount);
    bool IsOnline(const std::string& name = DefaultAccount) { return Running().IsOnline(Player(name)); }

    bool HasMatch(const std::string& name = DefaultAccount) { return Running().LatestMatch(Player(name)) != nullptr; }
    // The player's latest match, even when it is over: its board, scores, turn and legal moves. With
    // options.match.botPlays off, the test plays the other seat by calling Move, UseSkill or UseItem on it.
    standin::Match& Match(const std::string& name = DefaultAccount);
    int Seat(const std::string& name = DefaultAccount) { return Match(name).SeatOf(Player(name)); }
    // What the bot would play in that seat: the piece's cell first, the target last. Empty when it would pass.
    standin::Route Suggestion(int seat, const std::string& name = DefaultAccount);

    // The requests of one class that have arrived, in their order. Needs online/protocol/Messages.h.
    template <class Request>
    std::vector<Request> Requests() const
    {
        std::vector<Request> requests;
        for (const CMD_MSG& message : m_requests)
        {
            if (message.msgId == Request().packet_id())
                requests.push_back(ProtoManger::ProtobufDeserialize<Request>(message.body).value());
        }
        return requests;
    }
    void ForgetRequests() { m_requests.clear(); }

    // Closes the connection as a network fault would.
    void Cut(const std::string& name = DefaultAccount) { Running().Disconnect(Player(name)); }
    // As a login from elsewhere would.
    void Kick(const std::string& name = DefaultAccount) { Running().Kick(Player(name)); }
    // The accounts, their tokens and the ports outlast a restart; matches do not.
    void Stop();
    void Start();

    // `match` and `tutorialDone` may be changed at any time: map, seat, the bot's pace, and `arrange`, which may set up
    // any position before the players hear of the match.
    standin::ServerOptions options;
    // While this is off, time passes on the servers only through Pump, so no limit runs out on a slow machine.
    bool clockRuns = true;

private:
    standin::Server& Running() const;

    TempFolder m_folder;
    std::filesystem::path m_settingsFile;
    std::vector<CMD_MSG> m_requests;
    standin::Random m_random{1};
    std::unique_ptr<standin::Server> m_server;
    // What a World holds of this object, weakly: either may end first.
    std::shared_ptr<StandIn*> m_self = std::make_shared<StandIn*>(this);
};

} // namespace hexleap
