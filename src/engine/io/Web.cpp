/*
 * Sends HTTP requests through libcurl's multi interface without holding up the frame. A WebCall
 * makes a Transfer, whose Start sets up an easy handle and adds it to the multi handle that the
 * transfers share. WebSystem's Tick calls Web::Poll, which moves the transfers along and passes
 * finished ones to Transfer::Finish, found through the pointer stored in each easy handle. Finish
 * fills in the status and error and sets done, which WebCall::Wait checks between frames. libcurl
 * is opened on first use, and without it a call is done at once with an error.
 */
#include "engine/io/Web.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/core/System.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <dlfcn.h>

namespace engine
{
namespace
{

// Serves both as the limit for connecting and as the time a transfer may go without data.
constexpr long StallSeconds = 20;
constexpr long MaxRedirects = 5;
// Redirects are followed, so a 3xx status that is still there at the end brought no usable page
// and counts as an error.
constexpr long FirstErrorStatus = 300;
constexpr const char* Protocols = "http,https";
constexpr const char* CurlMissing = "libcurl could not be loaded";

// The deleter is a function pointer because the cleanup functions are known only at run time. It
// may be null as long as the pointer is too, since unique_ptr does not call it then.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Names without their curl_ prefix. The list is expanded twice, into the members of Curl and into
// their lookups, so a function added here is both declared and loaded.
#define HEXLEAP_CURL_FUNCTIONS(X)                                                                                      \
    X(multi_init)                                                                                                      \
    X(multi_cleanup)                                                                                                   \
    X(multi_add_handle)                                                                                                \
    X(multi_remove_handle)                                                                                             \
    X(multi_perform)                                                                                                   \
    X(multi_info_read)                                                                                                 \
    X(easy_init)                                                                                                       \
    X(easy_cleanup)                                                                                                    \
    X(easy_setopt)                                                                                                     \
    X(easy_getinfo)                                                                                                    \
    X(easy_strerror)                                                                                                   \
    X(mime_init)                                                                                                       \
    X(mime_free)                                                                                                       \
    X(mime_addpart)                                                                                                    \
    X(mime_name)                                                                                                       \
    X(mime_filename)                                                                                                   \
    X(mime_data)                                                                                                       \
    X(url)                                                                                                             \
    X(url_cleanup)                                                                                                     \
    X(url_set)                                                                                                         \
    X(url_get)                                                                                                         \
    X(free)

// libcurl's functions, looked up at the first request. Linking the library would load two dozen more at every start,
// before anything needs them.
struct Curl
{
// decltype takes the signature from curl.h without evaluating the name, so no link to the library
// arises.
#define X(name) decltype(&curl_##name) name = nullptr; // NOLINT(bugprone-macro-parentheses): it names a member
    HEXLEAP_CURL_FUNCTIONS(X)
#undef X
};

// Null if libcurl or one of its functions is missing, which is logged once.
const Curl* LoadCurl()
{
    // A static initialiser runs once, so a failure is kept as well and later requests do not try
    // to load the library again.
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        void* const library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        Curl functions;
        bool found = library != nullptr;
// The && chain stops at the first failure, so dlerror below still speaks of that one, be it the
// library or a function.
#define X(name)                                                                                                        \
    found = found && (functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(library, "curl_" #name)));
        HEXLEAP_CURL_FUNCTIONS(X)
#undef X
        if (found)
            return functions;
        // Read dlerror before dlclose, which may replace the message.
        Console::Error(Format("Web requests will fail: {0}", dlerror()));
        if (library)
            dlclose(library);
        return std::nullopt;
    }();
    return curl ? &*curl : nullptr;
}

// Shared with the transfers, since a call may outlive the World.
struct Connections
{
    Connections() = default;
    // A copy would clean up the same multi handle twice.
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    ~Connections()
    {
        if (curl)
            curl->multi_cleanup(multi);
    }

    // Must stay ahead of multi, whose initialiser calls through it.
    const Curl* curl = LoadCurl();
    CURLM* multi = curl ? curl->multi_init() : nullptr;
    // Transfers that Start has counted and Finish has not yet taken off. Poll does nothing while
    // it is 0.
    int pending = 0;
};

class WebSystem final : public System
{
public:
    WebSystem() : System(Phase::Outside) {}

    std::shared_ptr<Connections> connections = std::make_shared<Connections>();

private:
    void Tick() override { Web::Poll(); }
};

bool IsLoopback(const Curl& curl, const std::string& url)
{
    const Owned<CURLU> parts(curl.url(), curl.url_cleanup);
    char* text = nullptr;
    if (curl.url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl.url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK)
        return false;
    // The text belongs to libcurl, so it is copied and then released with libcurl's own free.
    const std::string host = text;
    curl.free(text);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

// libcurl calls this for each piece of the body as it arrives. Returning anything but count would
// make it abort the transfer.
size_t Append(char* bytes, size_t /*one*/, size_t count, void* body)
{
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

} // namespace

// libcurl keeps the address of this object and of its reply body, so a Transfer must not move
// while it runs. WebCall therefore holds it by unique_ptr.
struct WebCall::Transfer
{
    // easy_setopt is variadic and converts nothing, so the value must already have the type the
    // option expects: long, curl_off_t or a pointer. That is why the flags are written 1L.
    template <class T>
    void Set(CURLoption option, T value)
    {
        curl->easy_setopt(easy.get(), option, value);
    }

    // A file wins over a body, and with neither the request stays a GET. An empty body is still a
    // POST, since the optional is set.
    void SetContent(const WebRequest& request)
    {
        if (request.file)
        {
            form.reset(curl->mime_init(easy.get()));
            curl_mimepart* part = curl->mime_addpart(form.get());
            curl->mime_name(part, request.file->field.c_str());
            curl->mime_filename(part, request.file->name.c_str());
            curl->mime_data(part, request.file->bytes.data(), request.file->bytes.size());
            Set(CURLOPT_MIMEPOST, form.get());
        }
        else if (request.body)
        {
            // The size has to come first: COPYPOSTFIELDS copies at once, and without a size it
            // would stop at the first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
        }
    }

    // The request may be gone once this returns, because libcurl copies the strings and the
    // content it is given.
    void Start(const WebRequest& request)
    {
        // Nothing was counted as pending here, so Finish, which would take one off, is not used.
        if (!curl)
        {
            reply.error = CurlMissing;
            done = true;
            return;
        }
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        if (IsLoopback(*curl, request.url))
            Set(CURLOPT_PROXY, "");
        // Keeps libcurl from using signals for its time-outs, which does not go well with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Requests are rare, and a connection left open would only tie up the server.
        Set(CURLOPT_FORBID_REUSE, 1L);
        // Seconds become whole milliseconds, so 2.5 gives 2500. For libcurl 0 means no limit, and
        // then only the two stall checks below can end a silent request.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        Set(CURLOPT_CONNECTTIMEOUT, StallSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, StallSeconds);
        Set(CURLOPT_WRITEFUNCTION, Append);
        Set(CURLOPT_WRITEDATA, &reply.body);
        Set(CURLOPT_PRIVATE, this);
        SetContent(request);

        // Counted before the handle is added, because Finish takes one off on the failure path
        // too.
        ++connections->pending;
        if (curl->multi_add_handle(connections->multi, easy.get()) != CURLM_OK)
            return Finish(CURLE_FAILED_INIT);
        // Each step of a request takes a frame, and the first need not wait for one.
        int running = 0;
        // Even a transfer that completes in this step is not marked done here, since only Poll
        // reads the results.
        curl->multi_perform(connections->multi, &running);
    }

    // Ends a counted transfer, and must run once for each: from Poll on completion, from Start
    // when adding fails, or from ~WebCall on an abort. A transport error goes before the HTTP
    // status, so a body cut short under status 200 is still an error. The status stays 0 if no
    // response came.
    void Finish(CURLcode result)
    {
        long status = 0;
        curl->easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        if (result != CURLE_OK)
            reply.error = curl->easy_strerror(result);
        else if (status >= FirstErrorStatus)
            reply.error = Format("HTTP status {0}", status);
        curl->multi_remove_handle(connections->multi, easy.get());
        --connections->pending;
        done = true;
    }

    // The order of the members matters. They are destroyed from the last up, so the easy handle
    // goes before the form it sends, and both go before this share of the multi handle.
    std::shared_ptr<Connections> connections = Service<WebSystem>().connections;
    const Curl* curl = connections->curl;
    Owned<curl_mime> form{nullptr, curl ? curl->mime_free : nullptr};
    Owned<CURL> easy{curl ? curl->easy_init() : nullptr, curl ? curl->easy_cleanup : nullptr};
    WebReply reply;
    bool done = false;
};

void Web::Poll()
{
    Connections* const connections = Service<WebSystem>().connections.get();
    if (connections->pending == 0)
        return;
    // Only a call that has started is pending, and only with libcurl.
    const Curl& curl = *connections->curl;
    // Only an output that both calls demand. The loop ends when multi_info_read returns null, not
    // by this count.
    int left = 0;
    curl.multi_perform(connections->multi, &left);
    while (const CURLMsg* finished = curl.multi_info_read(connections->multi, &left))
    {
        WebCall::Transfer* transfer = nullptr;
        curl.easy_getinfo(finished->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The message is no longer valid once Finish removes the handle, so the result is passed
        // by value and finished is not touched afterwards.
        transfer->Finish(finished->data.result);
    }
}

WebRequest WebRequest::Get(std::string url)
{
    return {.url = std::move(url)};
}

// The fields {"a", "1 2"} and {"b", "&"} become a=1%202&b=%26.
WebRequest WebRequest::Post(std::string url, const WebForm& fields)
{
    std::string body;
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + Web::Escape(name) + "=" + Web::Escape(value);
    return PostBody(std::move(url), std::move(body));
}

WebRequest WebRequest::PostBody(std::string url, std::string body)
{
    return {.url = std::move(url), .body = std::move(body)};
}

WebRequest WebRequest::Upload(std::string url, File file)
{
    return {.url = std::move(url), .file = std::move(file)};
}

WebCall::WebCall(const WebRequest& request) : m_transfer(std::make_unique<Transfer>())
{
    m_transfer->Start(request);
}

// An unfinished transfer has to leave the multi handle before it is freed, or Poll would later
// follow a pointer to a dead Transfer.
WebCall::~WebCall()
{
    if (!IsDone())
        m_transfer->Finish(CURLE_ABORTED_BY_CALLBACK);
}

bool WebCall::IsDone() const
{
    return m_transfer->done;
}

// A call that is already done returns without waiting for a frame. The routine reads this object
// each time it resumes, so the WebCall must outlive it.
Routine WebCall::Wait() const
{
    while (!IsDone())
        co_await NextFrame;
}

const WebReply& WebCall::Reply() const
{
    return m_transfer->reply;
}

namespace Web
{

// As curl_easy_escape does, but by hand, so that a form can be built without libcurl.
std::string Escape(const std::string& text)
{
    // Works byte by byte, so a two-byte UTF-8 letter such as C3 A9 becomes %C3%A9, and a space
    // becomes %20.
    constexpr const char* Digits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text)
    {
        // char may be signed, and then a byte such as 0xC3 would be negative and index outside
        // Digits.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~')
            escaped += c;
        else
            escaped += {'%', Digits[byte >> 4], Digits[byte & 0xF]};
    }
    return escaped;
}

bool IsBusy()
{
    return Service<WebSystem>().connections->pending > 0;
}

} // namespace Web

} // namespace engine
