// A client's start with hot update on: the stored preferences, and all that the two web services answer.
#include "engine/io/Paths.h"
#include "engine/io/Web.h"
#include "framework/resources/UpdateManager.h"
#include "framework/utility/Encoding.h"
#include "fuzz/Findings.h"
#include "fuzz/Stage.h"
#include "fuzz/Target.h"
#include "online/account/HttpHelper.h"
#include "support/Loopback.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace hexleap::fuzz
{
namespace
{

// The parts of an input, in their order. A line of three dashes stands between two of them.
struct Parts
{
    explicit Parts(std::string_view input)
    {
        constexpr std::string_view Separator = "\n---\n";
        for (std::string* part : {&preferences, &versionList, &fileList, &download, &serverList, &login})
        {
            *part = input.substr(0, input.find(Separator));
            input.remove_prefix(std::min(part->size() + Separator.size(), input.size()));
        }
    }

    std::string BodyFor(std::string_view request) const
    {
        const auto asksFor = [request](std::string_view path) { return request.find(path) != std::string_view::npos; };
        if (asksFor("/ABResource/"))
            return download;
        if (asksFor("/filelist.txt"))
            return fileList;
        if (asksFor("/versions.txt"))
            return versionList;
        return asksFor("/ServerList.aspx") ? Utility::EncodeBase64(serverList) : login;
    }

    std::string preferences, versionList, fileList, download, serverList, login;
};

// Both services, without a thread. Only bodies come from the input: a header could redirect the client off the machine.
class WebStub
{
public:
    WebStub()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(HttpHelper::Port)};
        inet_pton(AF_INET, OwnLoopbackAddress().c_str(), &address.sin_addr);
        Require(bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    listen(m_listener, SOMAXCONN) == 0,
                "the web services cannot listen");
    }
    WebStub(const WebStub&) = delete;
    WebStub& operator=(const WebStub&) = delete;
    ~WebStub() { close(m_listener); }

    void Serve(const Parts& parts)
    {
        if (m_peer < 0)
            m_peer = accept(m_listener, nullptr, nullptr);
        std::array<char, 1 << 14> request;
        const ssize_t size = recv(m_peer, request.data(), request.size(), MSG_DONTWAIT);
        if (size < 0)
            return;
        const std::string body = parts.BodyFor({request.data(), static_cast<size_t>(size)});
        const std::string reply = Format("HTTP/1.1 200 OK\r\nContent-Length: {0}\r\n\r\n{1}", body.size(), body);
        send(m_peer, reply.data(), reply.size(), MSG_NOSIGNAL);
        // A reset leaves no port in use for minutes; on loopback the reply has arrived by now.
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(m_peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        close(std::exchange(m_peer, -1));
    }

private:
    int m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int m_peer = -1;
};

Settings WithHotUpdate()
{
    Settings settings;
    settings.account_host = OwnLoopbackAddress();
    settings.hot_update = true;
    settings.update_cdn = Format("http://{0}:{1}/", settings.account_host, HttpHelper::Port);
    settings.update_version_list = settings.update_cdn + "versions.txt";
    return settings;
}

class StartTarget final : public Target
{
public:
    void Run(std::string_view input) override
    {
        const Parts parts(input);
        std::filesystem::remove_all(Paths::User());
        m_stage.Folder().Write(Paths::User() / "preferences.json", parts.preferences);
        m_stage.Try([&] {
            Stage::Launch();
            RunUntilQuiet(parts);
            UpdateManager::Instance().OnClickUpdate();
            RunUntilQuiet(parts);
            // Not through the form, which would go on to connect to whatever host the input names.
            HttpHelper::Instance().LoginAccount("tester", "secret", {});
            RunUntilQuiet(parts);
        });
        Require(std::distance(std::filesystem::directory_iterator(m_stage.Folder().Path()), {}) == 1,
                "a file was written outside the user's folder");
    }

private:
    void RunUntilQuiet(const Parts& parts)
    {
        constexpr int QuietFrames = 15;
        for (int quiet = 0; quiet < QuietFrames; quiet = Web::IsBusy() ? 0 : quiet + 1)
        {
            m_web.Serve(parts);
            m_stage.Wait(0);
        }
    }

    WebStub m_web;
    Stage m_stage{WithHotUpdate()};
};

} // namespace

std::unique_ptr<Target> MakeStartTarget()
{
    return std::make_unique<StartTarget>();
}

} // namespace hexleap::fuzz
