#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace hexleap::standin
{

// The HTTP account service: the server list, the two logins and the device report. It answers on threads of its own.
class AccountService
{
public:
    static constexpr int Port = 24011;

    // Gives the token for an account and its password digest; nothing when the password is wrong.
    using Login = std::function<std::optional<std::string>(const std::string& account, const std::string& digest)>;

    // Throws std::runtime_error when the port is in use.
    AccountService(const std::string& host, int gamePort, Login login);
    ~AccountService();

private:
    struct Http;
    std::unique_ptr<Http> m_http;
    std::thread m_thread;
};

} // namespace hexleap::standin
