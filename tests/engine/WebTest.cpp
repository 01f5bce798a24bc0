/*
 * Sends real HTTP requests to a server on the loopback address, which listens on a thread of its
 * own. Calls advance while the world is stepped, so StepUntil keeps stepping with zero time until
 * a condition holds or fifteen seconds have gone by. The "/half" route stays open until hangUp is
 * reset, which lets tests look at a call that is still under way.
 */
#include "engine/io/Web.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace engine
{
namespace
{

using httplib::Request;
using httplib::Response;

class WebTest : public testing::Test
{
protected:
    WebTest()
    {
        server.Post("/echo", [](const Request& request, Response& response) {
            const auto file = request.get_file_value("file");
            response.body = request.is_multipart_form_data()
                                ? file.filename + ":" + file.content
                                : request.get_header_value("Content-Type") + ":" + request.body;
        });
        server.Get("/escape", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        // Sends half of its body, and hangs up when the test says so.
        server.Get("/half", [this](const Request&, Response& response) {
            // Announces 8 bytes but sends 4, then blocks its server thread. Returning false breaks
            // off the reply.
            response.set_content_provider(8, "text/plain", [this](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                hungUp.wait();
                return false;
            });
        });
        // Binding comes before listening, so the port is known before the thread starts.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        StepUntil([this] { return server.is_running(); });
    }

    ~WebTest() override
    {
        // Destroying the promise makes the shared future ready and releases blocked "/half"
        // handlers. It must come first, or joining the listener could wait for them without end.
        hangUp.reset();
        server.stop();
        listener.join();
    }

    void StepUntil(const std::function<bool()>& holds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!holds())
        {
            // A failed ASSERT leaves only this function, so the caller goes on with its next line.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            world.Step(0);
            std::this_thread::yield();
        }
    }

    WebReply Ask(const WebRequest& request)
    {
        const WebCall call(request);
        EXPECT_FALSE(call.IsDone());
        StepUntil([&] { return call.IsDone(); });
        return call.Reply();
    }

    World world;
    std::optional<std::promise<void>> hangUp{std::in_place};
    // Initialised from hangUp, so it must stay declared after it. It is shared because more than
    // one request may wait on it.
    std::shared_future<void> hungUp = hangUp->get_future();
    httplib::Server server;
    std::thread listener;
    std::string base;
};

TEST_F(WebTest, SendsFormsAndFilesPastTheProxy)
{
    // Nothing useful answers at this proxy, so the requests succeed only if they go past it. The
    // no_proxy variables are cleared so that they cannot be the reason.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // Fields keep the order given, not that of the alphabet, and an empty value is still sent. The
    // marks & and = inside a value are escaped, so they do not split it.
    EXPECT_EQ(Ask(WebRequest::Post(base + "/echo", {{"z", "龙&a=1"}, {"a", ""}})).body,
              "application/x-www-form-urlencoded:z=%E9%BE%99%26a%3D1&a=");
    // The length is given because a plain literal would end at the zero byte.
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(Ask(WebRequest::Upload(base + "/echo", {"file", "one.bin", bytes})).body, "one.bin:" + bytes);
}

TEST_F(WebTest, FailuresAreReported)
{
    for (const std::string& url :
         std::vector<std::string>{base + "/missing", base + "/escape", "file:///etc/passwd", "http://127.0.0.1:1/", ""})
        EXPECT_FALSE(Ask(WebRequest::Get(url)).Ok()) << url;
    EXPECT_EQ(Ask({.url = base + "/half", .timeout = 0.05}).error, "Timeout was reached");
}

TEST_F(WebTest, FailsWhenCutShort)
{
    const WebCall call(WebRequest::Get(base + "/half"));
    // What has arrived can be read before the call is done. After the hang-up 4 of 8 bytes are
    // missing, so the call must fail.
    StepUntil([&] { return call.Reply().body == "half"; });
    hangUp.reset();
    StepUntil([&] { return call.IsDone(); });
    EXPECT_FALSE(call.Reply().Ok());
}

TEST(WebEscapeTest, KeepsOnlyLettersDigitsAndFourMarks)
{
    EXPECT_EQ(Web::Escape("AZaz09-._~"), "AZaz09-._~");
    // Includes the neighbours of the allowed ranges, such as @ and [ around the capitals and / and
    // : around the digits. The length of 17 carries the zero byte along.
    EXPECT_EQ(Web::Escape(std::string(" !*'()+@[`{/:\0\x7f\x80\xff", 17)),
              "%20%21%2A%27%28%29%2B%40%5B%60%7B%2F%3A%00%7F%80%FF");
}

Routine AwaitInVain(std::string url)
{
    // Lives in the routine's frame, so ending the routine destroys the call as well.
    const WebCall call(WebRequest::Get(url));
    co_await call.Wait();
    ADD_FAILURE();
}

TEST_F(WebTest, EndsWithItsOwner)
{
    const Ref<Node> owner = Node::Create("Owner");
    StartRoutine(*owner, AwaitInVain(base + "/half"));
    world.Step(0);
    EXPECT_TRUE(Web::IsBusy());
    owner->Destroy();
    // Destroy takes effect at the end of a frame, so one more step is needed before the routine
    // and its call are gone.
    world.Step(0);
    EXPECT_FALSE(Web::IsBusy());
}

} // namespace
} // namespace engine
