#pragma once

#include "engine/io/Web.h"
#include "framework/SingletonMono.h"

#include <functional>
#include <optional>
#include <string>

namespace hexleap
{
// The client of the HTTP account service: the server list, the two logins and the registration of the device.
// Every request stands alone and none is repeated; a failure shows a notice and calls nobody back.
class HttpHelper : public SingletonMono<HttpHelper>
{
public:
    using Action = std::function<void()>;
    using ReplyHandler = std::function<void(const std::string&)>;

    static constexpr int Port = 24011;

    // The address of a path on the account service.
    std::string Url(std::string_view path) const;

    // One request, for the caller to start on its own object. `data`, a JSON text, takes the place of the form.
    Routine PostRequest(std::string url, std::optional<std::string> data, const WebForm& formFields,
                        ReplyHandler callback) const;
    static Routine LoadDataFromServer(std::string path, ReplyHandler callback);

    // Both logins store the token, the real account and the sign in DataManager, and then run `action`.
    void LoginAccount(const std::string& acc, const std::string& pwd, Action action);
    void LoginAccount(const std::string& objectID, const std::string& deviceID, const std::string& channel,
                      Action action);
    void RegisterAccount(const std::string& acc, const std::string& pwd);
    void ReportDeviceID();

    int timeout = 5; // real seconds
    std::string server_ip = "127.0.0.1";

private:
    enum class Secrecy
    {
        Public,
        Secret, // the reply is kept out of the log
    };

    Routine Post(WebRequest request, Secrecy secrecy, ReplyHandler callback) const;
    void PostLogin(std::string_view path, const WebForm& form, const char* refusal, Action action);
    static void ShowFailure(const std::string& notice);
};
} // namespace hexleap
