/*
 * Answers clients over two paths that meet in m_sessions. An account service thread calls LogIn,
 * which makes the account if needed and issues a token; the client then shows that token on a game
 * connection, and Connect binds the connection to the account. From there Pump feeds messages to
 * Receive, which hands requests to a short-lived Lobby or to the matchmaker, and their replies go
 * out through Post, which looks the connection up again. Pump holds m_mutex from the end of its
 * wait until it returns, because LogIn may run at any moment.
 */
#include "standin/Server.h"

#include "online/account/AccountTexts.h"
#include "standin/Wire.h"
#include "standin/lobby/Lobby.h"

namespace hexleap::standin
{

namespace
{
constexpr int FewItems = 3;
} // namespace

// The listener must exist before the account service: with gamePort 0 the real port is known only
// once the listener is open, and the service is given that port.
Server::Server(const ServerOptions& options)
    : m_options(options), m_clock(options.clock), m_random(options.seed), m_accounts(options.dataDir / "accounts.json"),
      m_matchmaker(m_content, m_clock, m_random, options.match, std::bind_front(&Server::Post, this)),
      m_listener(options.host, options.gamePort, options.settings.frame_marker),
      m_accountService(options.host, m_listener.Port(), std::bind_front(&Server::LogIn, this))
{
    // A folder that cannot be written should be known now, not after the first match.
    Save();
}

void Server::Pump(double seconds, std::chrono::milliseconds patience)
{
    // The wait happens before the lock is taken, so that logins on other threads are not held up
    // for the length of `patience`.
    const std::vector<Listener::Event> events = m_listener.Poll(patience);
    const std::scoped_lock lock(m_mutex);
    const int tablesClosed = m_matchmaker.TablesClosed();
    std::set<int> closed;
    for (const auto& [connection, message] : events)
    {
        // An event without a message, or a message that Receive refuses, ends the connection.
        // Later events of the same batch from that connection are skipped, since its session is
        // already gone.
        if (closed.contains(connection) || (message && Receive(connection, *message)))
            continue;
        closed.insert(connection);
        m_listener.Close(connection);
        m_loggedOut.erase(connection);
        EndSession(connection);
    }

    // Time moves after the requests are answered, so they still see the clock as the previous call
    // left it.
    m_clock.Advance(seconds);
    m_matchmaker.Update();
    // Calls the store directly because Save() would lock m_mutex a second time, and std::mutex is
    // not recursive. Calls with no event and no closed table write nothing.
    if (!events.empty() || tablesClosed != m_matchmaker.TablesClosed())
        m_accounts.Save();
}

template <class Request>
bool Server::ToLobby(Account& account, const CMD_MSG& message)
{
    const auto request = ProtoManger::ProtobufDeserialize<Request>(message.body);
    // The Lobby lives for this one request. A body that does not parse gets no reply and returns
    // false, which makes Pump close the connection.
    if (request)
        Post(account, Encode(Lobby(m_content, m_clock, m_random, m_accounts, account).Answer(*request)));
    return request.has_value();
}

template <class Request>
bool Server::ToMatchmaker(Account& account, const CMD_MSG& message)
{
    const auto request = ProtoManger::ProtobufDeserialize<Request>(message.body);
    // Nothing is posted here: the matchmaker sends its own messages through the Post callback
    // bound in the constructor.
    if (request)
        m_matchmaker.Answer(account, *request);
    return request.has_value();
}

bool Server::Receive(int connection, const CMD_MSG& message)
{
    // The hook sees messages before any check, even those ignored below. It runs under Pump's
    // lock, so it must not call LogIn, FindAccount or Save.
    if (m_options.onRequest)
        m_options.onRequest(message);
    // Closing on a request that crossed the kick would make the client reconnect, and kick the new login in turn.
    if (m_loggedOut.contains(connection))
        return true;
    if (message.msgId == MessageId::PlayerConnect)
        return Connect(connection, message);
    const auto session = m_sessions.find(connection);
    if (session == m_sessions.end())
        return false;

    Account& account = *session->second;
    switch (message.msgId)
    {
    case MessageId::Heartbeat:
        Post(account, Encode(packetg2c_heartbeat()));
        return true;
    case MessageId::LeaveGame:
        // The connection stays open until the client closes it; whatever still arrives on it is
        // ignored.
        m_loggedOut.insert(connection);
        EndSession(connection);
        return true;
    case MessageId::AskLogin:
        return ToLobby<packetc2w_ask_login>(account, message);
    case MessageId::ActorReq:
        return ToLobby<packetc2w_actor_req>(account, message);
    case MessageId::ShopReq:
        return ToLobby<packetc2w_shop_turnable_req>(account, message);
    case MessageId::AdvertReq:
        return ToLobby<packetc2w_see_adv_req>(account, message);
    case MessageId::BagUseReq:
        return ToLobby<packetc2w_bag_item_use_req>(account, message);
    case MessageId::MailsReq:
        return ToLobby<packetc2w_mails_req>(account, message);
    case MessageId::GameOpReq:
        return ToMatchmaker<packetc2w_game_op_req>(account, message);
    case MessageId::UseSkillReq:
        return ToMatchmaker<packetc2w_use_skill_req>(account, message);
    case MessageId::UseItemReq:
        return ToMatchmaker<packetc2w_use_item_req>(account, message);
    default:
        return true; // the protocol has more requests than the client ever makes
    }
}

bool Server::Connect(int connection, const CMD_MSG& message)
{
    const auto request = ProtoManger::ProtobufDeserialize<packetc2center_player_connect>(message.body);
    if (!request)
        return false;
    const PlayerConnect& login = request->connectinfo();
    Account* account = m_accounts.Find(login.account());
    const bool isGenuine =
        account && login.sign() == SaltedDigest(login.account() + login.token(), m_options.settings.sign_salt) &&
        AccountStore::HoldsToken(*account, login.token());
    if (isGenuine)
    {
        // Ending this connection's own session first matters when a client logs in twice on it:
        // otherwise Kick would find this very connection and add it to m_loggedOut, and its later
        // requests would be ignored.
        EndSession(connection);
        Kick(*account);
        m_sessions[connection] = account;
    }

    packetcenter2c_player_connect_result reply;
    // A failed login is answered but not cut off, and a session that the connection already had
    // goes on.
    reply.mutable_resultinfo()->set_result(isGenuine ? e_rmt_success : e_rmt_pwd_error);
    reply.mutable_resultinfo()->set_servertime(m_clock.Stamp());
    Send(connection, Encode(reply));
    return true;
}

std::optional<std::string> Server::LogIn(const std::string& name, const std::string& passwordDigest)
{
    const std::scoped_lock lock(m_mutex);
    Account* account = m_accounts.Find(name);
    if (!account)
    {
        Account fresh = Account::New(m_content, m_accounts.NextPlayerId(), m_clock.Stamp());
        if (m_options.tutorialDone)
        {
            fresh.FinishTutorial(m_content);
            fresh.GiveEveryItem(m_content, FewItems);
        }
        account = &m_accounts.Add(name, std::move(fresh), passwordDigest);
    }
    return AccountStore::IssueToken(*account, passwordDigest);
}

Account* Server::FindAccount(const std::string& name)
{
    const std::scoped_lock lock(m_mutex);
    return m_accounts.Find(name);
}

void Server::Save()
{
    const std::scoped_lock lock(m_mutex);
    m_accounts.Save();
}

void Server::Send(int connection, const CMD_MSG& message)
{
    // The call keeps its own copy of the message, since the caller's is gone by the time a delayed
    // call is made.
    if (m_options.delay)
        m_options.delay(connection, [this, connection, message] { m_listener.Send(connection, message); });
    else
        m_listener.Send(connection, message);
}

std::optional<int> Server::ConnectionOf(const Account& account) const
{
    for (const auto& [connection, owner] : m_sessions)
    {
        // Accounts are told apart by address, so an account must not move while it has a session.
        if (owner == &account)
            return connection;
    }
    return std::nullopt;
}

void Server::Post(const Account& account, const CMD_MSG& message)
{
    if (const auto connection = ConnectionOf(account))
        Send(*connection, message);
}

void Server::Kick(Account& account)
{
    if (const auto connection = ConnectionOf(account))
    {
        Send(*connection, Encode(packetw2c_player_kick()));
        m_loggedOut.insert(*connection);
        EndSession(*connection);
    }
}

void Server::Disconnect(Account& account)
{
    if (const auto connection = ConnectionOf(account))
    {
        // Unlike Kick, this sends no notice and leaves m_loggedOut alone, as the server closes the
        // connection itself.
        m_listener.Close(*connection);
        EndSession(*connection);
    }
}

void Server::EndSession(int connection)
{
    // The session leaves the map before the matchmaker is told, so anything posted to this account
    // during that call finds no connection.
    if (const auto session = m_sessions.extract(connection))
        m_matchmaker.Disconnected(*session.mapped());
}

} // namespace hexleap::standin
