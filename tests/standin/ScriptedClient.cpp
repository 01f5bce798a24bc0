/*
 * Plays the client's side of the protocol from a test: HTTP posts fetch a token and the server
 * list, and a TCP socket then carries framed messages. What the socket brings goes through
 * m_reader into m_inbox, from where Take picks messages by predicate. Waits on the socket run in
 * PumpUntil, which pumps the servers on this same thread. The posts block without pumping, so they
 * count on being answered from elsewhere. A login needs FetchToken before Connect, as the latter
 * sends what the former left in credentials.
 */
#include "standin/ScriptedClient.h"

#include "framework/utility/Encoding.h"
#include "online/account/AccountTexts.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <poll.h>

namespace hexleap::standin
{

namespace
{
constexpr std::chrono::seconds Patience(20);
}

ScriptedClient::ScriptedClient(StandIn& servers, std::string name) : m_servers(servers), m_name(std::move(name)) {}

ScriptedClient::~ScriptedClient()
{
    close(m_socket);
}

std::string ScriptedClient::Post(const std::string& path, const std::string& form) const
{
    httplib::Client http(m_servers.options.host, AccountService::Port);
    http.set_read_timeout(Patience);
    const httplib::Result reply = http.Post(path, form, "application/x-www-form-urlencoded");
    // Empty only when no response came at all; an HTTP error status still passes and gives its
    // body.
    if (!reply)
        throw std::runtime_error("no answer to " + path);
    return reply->body;
}

bool ScriptedClient::FetchToken(const std::string& passwordDigest)
{
    const auto reply =
        nlohmann::json::parse(Post("/Acc/DefaultLogin.aspx", "acc=" + m_name + "&pwd=" + passwordDigest));
    // On a refusal, credentials keeps what it held before.
    if (!reply.contains("token"))
        return false;
    credentials.set_account(reply["accReal"].get<std::string>());
    credentials.set_token(reply["token"].get<std::string>());
    // The digest covers the account as the service returned it, followed by the token, so both
    // must be set first.
    credentials.set_sign(
        SaltedDigest(credentials.account() + credentials.token(), m_servers.options.settings.sign_salt));
    return true;
}

void ScriptedClient::OpenSocket()
{
    // The list is JSON inside Base64, and its first entry gives host and port: in "a.b.c.d:80" the
    // colon is at 7, so the port starts at 8.
    const auto list = nlohmann::json::parse(Utility::DecodeBase64(Post("/ServerList.aspx", "POST")).value());
    const std::string sip = list["slist"][0]["sip"];
    const std::size_t colon = sip.find(':');
    sockaddr_in address{AF_INET, htons(std::stoi(sip.substr(colon + 1))), {inet_addr(sip.substr(0, colon).c_str())}};

    // Opening again drops the former connection.
    close(std::exchange(m_socket, socket(AF_INET, SOCK_STREAM, 0)));
    const int yes = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    if (connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect to " + sip);
    // Leftovers would spoil the new connection: a set flag makes waits throw, half a frame would
    // run into the new stream, and old messages would pass for new replies.
    m_isClosed = false;
    m_reader = {};
    m_inbox.clear();
}

int ScriptedClient::Connect()
{
    OpenSocket();
    packetc2center_player_connect request;
    *request.mutable_connectinfo() = credentials;
    return Ask<packetcenter2c_player_connect_result>(request).resultinfo().result();
}

packetw2c_game_op_rep ScriptedClient::LogIn()
{
    if (!FetchToken(m_servers.PasswordDigest()) || Connect() != e_rmt_success)
        throw std::runtime_error(m_name + " was refused");
    return Op(GameOp::QueryState);
}

void ScriptedClient::SendBytes(std::string_view bytes) const
{
    // MSG_NOSIGNAL turns a write to a closed peer into an error here instead of a SIGPIPE that
    // ends the process.
    if (send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        throw std::runtime_error("cannot send");
}

void ScriptedClient::Send(const CMD_MSG& message) const
{
    SendBytes(ProtoManger::PackCmd(message.msgId, message.body, m_servers.options.settings.frame_marker).value());
}

void ScriptedClient::SendOp(int operation, const Route& path, int param) const
{
    packetc2w_game_op_req request;
    request.set_optype(operation);
    request.set_param(param);
    for (const Hex cell : path)
        SetCell(request.add_path(), cell);
    Send(Encode(request));
}

packetw2c_game_op_rep ScriptedClient::Op(int operation, const Route& path, int param)
{
    SendOp(operation, path, param);
    // Takes the oldest such reply, so one left unread after SendOp would be returned here first.
    return Await<packetw2c_game_op_rep>();
}

packetw2c_game_op_notify ScriptedClient::Notice(int event)
{
    return Await<packetw2c_game_op_notify>([event](const auto& notice) { return notice.optype() == event; });
}

packetw2c_actor_rep ScriptedClient::Actor(int operation, int param, int param2, const std::string& text)
{
    packetc2w_actor_req request;
    request.set_optype(operation);
    request.set_param(param);
    request.set_param2(param2);
    request.set_str(text);
    return Ask<packetw2c_actor_rep>(request);
}

void ScriptedClient::AwaitClose()
{
    PumpUntil([this] { return m_isClosed; });
}

CMD_MSG ScriptedClient::Take(const std::function<bool(const CMD_MSG&)>& fits)
{
    // Once this returns, a match is in the inbox, so the search below cannot come up empty.
    PumpUntil([&] { return std::ranges::any_of(m_inbox, fits); });
    const auto found = std::ranges::find_if(m_inbox, fits);
    CMD_MSG message = std::move(*found);
    m_inbox.erase(found);
    return message;
}

// The servers' clock stands still meanwhile, so no outcome depends on how fast the machine is.
void ScriptedClient::PumpUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!done())
    {
        // The condition is tested before this, so AwaitClose ends normally on a closed socket
        // while other unmet waits throw.
        if (m_isClosed || std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(m_name + " waited in vain");
        m_servers.Pump();
        pollfd readable{m_socket, POLLIN};
        // Waits a millisecond at most, so that the servers soon get pumped again.
        if (poll(&readable, 1, 1) <= 0)
            continue;
        std::array<char, 4096> bytes;
        const ssize_t count = recv(m_socket, bytes.data(), bytes.size(), 0);
        // End of stream, a read error and a rejected frame all count as closed. The count is
        // tested first, since a negative one would become a huge size.
        m_isClosed = count <= 0 || !m_reader.Feed({bytes.data(), static_cast<std::size_t>(count)}, m_inbox);
    }
}

} // namespace hexleap::standin
