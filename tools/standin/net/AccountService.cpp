/*
 * Serves the client's account requests over HTTP and leaves the decision on each login to the
 * callback it was given. The constructor sets up routes and limits, binds the port, and returns
 * only when the server thread is running; the destructor stops the server and joins that thread.
 * Both login routes check the form of their input and then meet in LogIn, and all results but the
 * server list go out as JSON through Reply.
 */
#include "standin/net/AccountService.h"

#include "framework/utility/Encoding.h"
#include "online/account/ErrorCode.h"
#include "standin/Names.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace hexleap::standin
{

namespace
{
constexpr std::size_t MaxAccountLength = 64;
constexpr std::size_t DigestLength = 32;
constexpr std::size_t MaxRequestBytes = 4096;
constexpr int Threads = 2;
// No plain name holds a blank, so a platform login can never reach an account that has a password.
constexpr const char* PlatformPrefix = "tap ";

bool IsAccountName(const std::string& name)
{
    return name.size() <= MaxAccountLength && IsPlainName(name);
}

bool IsDigest(const std::string& text)
{
    // Lower-case hex digits are refused as well.
    return text.size() == DigestLength && text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

void Reply(httplib::Response& response, ErrorCode::Value result, nlohmann::json fields = {})
{
    // Without fields the value is null, and this assignment turns it into an object.
    fields["result"] = result;
    response.set_content(fields.dump(), "application/json");
}
} // namespace

struct AccountService::Http
{
    void LogIn(const std::string& account, const std::string& digest, httplib::Response& response) const
    {
        // Runs on the server's pool of two threads, so the callback must bear two calls at once.
        if (const auto token = login(account, digest))
            Reply(response, ErrorCode::Success, {{"token", *token}, {"accReal", account}});
        else
            Reply(response, ErrorCode::ERR_PWD);
    }

    void AddRoutes(const std::string& gameAddress)
    {
        const nlohmann::json entry{{"sname", "本地龙岛"}, {"sip", gameAddress}};
        // Built once, as the address does not change, and copied into the handler. The explicit
        // array keeps the single entry inside a list.
        const std::string list = nlohmann::json{{"slist", nlohmann::json::array({entry})}}.dump();
        server.Post("/ServerList.aspx", [list](const httplib::Request&, httplib::Response& response) {
            response.set_content(Utility::EncodeBase64(list), "text/plain");
        });
        server.Post("/Acc/DefaultLogin.aspx", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string account = request.get_param_value("acc");
            const std::string digest = request.get_param_value("pwd");
            if (!IsAccountName(account))
                return Reply(response, ErrorCode::ERR_ACC);
            // A malformed digest gets the same answer as a wrong password, without asking the
            // callback.
            if (!IsDigest(digest))
                return Reply(response, ErrorCode::ERR_PWD);
            LogIn(account, digest, response);
        });
        // The request carries nothing but the platform's user id, so there is nothing to check it against.
        server.Post("/Platform/TapLogin.aspx", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string user = request.get_param_value("acc");
            if (!IsAccountName(user))
                return Reply(response, ErrorCode::ERR_ACC);
            // The length was checked without the prefix, so an id of 64 characters gives an
            // account name of 68. The client gets the prefixed name back as accReal.
            LogIn(PlatformPrefix + user, "", response);
        });
        server.Post("/Acc/ActivationInfo.aspx",
                    [](const httplib::Request&, httplib::Response& response) { Reply(response, ErrorCode::Success); });
    }

    Login login;
    httplib::Server server;
};

AccountService::AccountService(const std::string& host, int gamePort, Login login) : m_http(new Http{std::move(login)})
{
    httplib::Server& server = m_http->server;
    m_http->AddRoutes(host + ":" + std::to_string(gamePort));
    // The server takes ownership of the pool.
    server.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    server.set_payload_max_length(MaxRequestBytes);
    // An idle kept-alive connection would hold up the shutdown.
    server.set_keep_alive_max_count(1);
    // The library's default would quietly share the port with another server.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Binding here and not on the thread lets the failure reach the caller as an exception, while
    // there is no thread yet to join.
    if (!server.bind_to_port(host, Port))
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(Port) + ": is the port in use?");

    m_thread = std::thread([&server] { server.listen_after_bind(); });
    // A server can only be stopped once it runs.
    while (!server.is_running())
        std::this_thread::yield();
}

AccountService::~AccountService()
{
    // Makes listen_after_bind return, without which the join would wait forever. Both must be done
    // before the members go, as the thread uses the server and a std::thread may not be destroyed
    // unjoined.
    m_http->server.stop();
    m_thread.join();
}

} // namespace hexleap::standin
