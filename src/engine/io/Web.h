#pragma once

#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

using WebForm = std::vector<std::pair<std::string, std::string>>;

// What to ask of an http or https address. Any other kind of address fails.
struct WebRequest
{
    struct File
    {
        std::string field;
        std::string name;
        std::string bytes;
    };

    static WebRequest Get(std::string url);
    // The fields are URL-encoded, in their order.
    static WebRequest Post(std::string url, const WebForm& fields);
    // The body goes as it stands, under the content type of a form.
    static WebRequest PostBody(std::string url, std::string body);
    static WebRequest Upload(std::string url, File file);

    std::string url;
    std::optional<std::string> body;
    std::optional<File> file;
    // Real seconds for the whole request. With 0 it fails only when nothing has arrived for a long while.
    double timeout = 0;
};

struct WebReply
{
    // False after a connection error, a time-out, a body cut short or an HTTP error status.
    bool Ok() const { return error.empty(); }

    std::string error;
    int status = 0;
    std::string body;
};

// A request under way, which the frame moves along. Destroying it aborts the request. In a routine:
//
//   const WebCall call(WebRequest::Get(url));
//   co_await call.Wait();
//   if (call.Reply().Ok()) ...
class WebCall
{
public:
    explicit WebCall(const WebRequest& request);
    WebCall(const WebCall&) = delete;
    WebCall& operator=(const WebCall&) = delete;
    ~WebCall();

    bool IsDone() const;
    Routine Wait() const;
    // Complete once the call is done.
    const WebReply& Reply() const;

    struct Transfer;

private:
    std::unique_ptr<Transfer> m_transfer;
};

namespace Web
{

// URL-encodes a text, so that it can stand as one part of an address.
std::string Escape(const std::string& text);

// Whether any call awaits its reply.
bool IsBusy();
// Moves the calls along without waiting, as every frame does. Their owners hear of it in the next frame.
void Poll();

} // namespace Web

} // namespace engine
