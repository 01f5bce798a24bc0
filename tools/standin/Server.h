#pragma once

#include "framework/Settings.h"
#include "standin/AccountStore.h"
#include "standin/match/Matchmaker.h"
#include "standin/net/AccountService.h"
#include "standin/net/Listener.h"

#include <mutex>

namespace hexleap::standin
{

struct ServerOptions
{
    std::string host = "127.0.0.1";
    int gamePort = 0; // 0 takes a free one
    Settings settings;
    std::filesystem::path dataDir;
    unsigned seed = 0;
    bool tutorialDone = false; // new accounts start past the tutorial, with a few of every item
    Clock clock;               // what it reads at the start
    MatchOptions match;
    std::function<void(const CMD_MSG&)> onRequest; // sees every message that a client sends
    // If set, it gets every message for a client as a call that sends it, to make later or never.
    std::function<void(int connection, std::function<void()> send)> delay;
};

// The stand-in for the game's servers: joins the sockets to the accounts, the lobby and the matches.
class Server
{
public:
    // Listens once it is made. Throws std::runtime_error, with one line, when it cannot. The options must outlive it,
    // and may be changed between calls.
    explicit Server(const ServerOptions& options);

    // Waits at most `patience` for requests, answers them, and then lets `seconds` pass.
    void Pump(double seconds, std::chrono::milliseconds patience = {});

    int GamePort() const { return m_listener.Port(); }
    const Content& GetContent() const { return m_content; }
    const Clock& GetClock() const { return m_clock; }

    // Makes the account if it is new. Nothing when it has another password. Any thread may call it.
    std::optional<std::string> LogIn(const std::string& name, const std::string& passwordDigest);
    Account* FindAccount(const std::string& name);
    Match* LatestMatch(const Account& account) const { return m_matchmaker.LatestMatch(account); }
    bool IsOnline(const Account& account) const { return ConnectionOf(account).has_value(); }
    void Post(const Account& account, const CMD_MSG& message);
    // Tells the client that it is logged out, so that it does not reconnect.
    void Kick(Account& account);
    void Disconnect(Account& account);
    void Save();

private:
    // False when the message is malformed or comes before the login.
    bool Receive(int connection, const CMD_MSG& message);
    bool Connect(int connection, const CMD_MSG& message);
    template <class Request>
    bool ToLobby(Account& account, const CMD_MSG& message);
    template <class Request>
    bool ToMatchmaker(Account& account, const CMD_MSG& message);
    void Send(int connection, const CMD_MSG& message);
    std::optional<int> ConnectionOf(const Account& account) const;
    void EndSession(int connection);

    const ServerOptions& m_options;
    Content m_content;
    Clock m_clock;
    Random m_random;
    AccountStore m_accounts;
    Matchmaker m_matchmaker;
    std::map<int, Account*> m_sessions; // by connection
    std::set<int> m_loggedOut;          // connections that the client has yet to close
    // The account service's threads touch the accounts and the clock; everything else belongs to the pumping thread.
    std::mutex m_mutex;
    Listener m_listener;
    AccountService m_accountService; // last, so that its threads end first
};

} // namespace hexleap::standin
