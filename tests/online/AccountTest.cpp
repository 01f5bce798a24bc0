/*
 * Follows a login from HttpHelper through a local account service to the game server, which a
 * ScriptedPeer plays. The service records each request as its path and body and answers with
 * whatever ReplyWith set last. A test starts a login, calls Settle to let it finish and collect
 * the requests, then checks the account fields in data, the log and what the peer receives. The
 * last tests enter through the SDK managers, where a platform decides whether the player gets that
 * far.
 */
#include "engine/io/DeviceId.h"
#include "framework/Const.h"
#include "online/OnlineTest.h"
#include "online/account/HttpHelper.h"
#include "online/account/LocalLoginPlatform.h"
#include "online/account/SDKManager.h"
#include "online/account/TapTapSdkManager.h"

#include <httplib.h>

namespace hexleap
{
namespace
{

using testing::ElementsAre;
using testing::StartsWith;

class Account : public OnlineTest
{
protected:
    Account()
    {
        // The salts go into the digests, so the hexadecimal values expected below hold only for
        // these strings.
        Service<Settings>().password_salt = "pepper";
        Service<Settings>().sign_salt = "salt";
        http.server_ip = data.ip = peer.ip;
        data.port = peer.port;
        peer.Listen();
        m_service.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on the server's side while the test changes the reply and collects
            // requests, so both take this lock.
            const std::scoped_lock lock(m_lock);
            EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
            m_requests.push_back(request.path + " " + request.body);
            response.status = m_status;
            response.set_content(m_reply, "text/plain");
        });
        // The port is the fixed one that HttpHelper uses, so the tests fail here if something else
        // holds it.
        EXPECT_TRUE(m_service.bind_to_port(peer.ip, HttpHelper::Port));
        m_thread = std::thread([this] { m_service.listen_after_bind(); });
        EXPECT_TRUE(Eventually([this] { return m_service.is_running(); }));
    }

    ~Account() override
    {
        m_service.stop();
        m_thread.join();
    }

    void ReplyWith(std::string reply, int status = 200)
    {
        const std::scoped_lock lock(m_lock);
        m_reply = std::move(reply);
        m_status = status;
    }

    // Lets every request under way finish.
    std::vector<std::string> Settle()
    {
        // The first step lets waiting routines send their requests, as Web would otherwise look
        // idle too early. The second lets them act on the answers. The exchange empties the list,
        // so the next call returns new requests only.
        StepWorld(0.1);
        EXPECT_TRUE(PumpUntil([] { return !Web::IsBusy(); }));
        StepWorld(0.1);
        const std::scoped_lock lock(m_lock);
        return std::exchange(m_requests, {});
    }

    HttpHelper& http = HttpHelper::Instance();
    ScriptedPeer peer;

private:
    httplib::Server m_service;
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::string> m_requests;
    // This accReal is 2^53 + 1, which a double cannot hold; it would come out as 9007199254740992
    // if the parser went through one.
    std::string m_reply = R"({"token": "secret-token", "accReal": 9007199254740993, "result": 0})";
    int m_status = 200;
};

TEST_F(Account, ALoginSendsADigestStoresTheSignAndLogsNoSecret)
{
    bool continued = false;
    http.LoginAccount("a&b", "密码", [&] { continued = true; });
    // The & of the account name is escaped, or it would end the field; the password leaves only as
    // a digest.
    EXPECT_THAT(Settle(), ElementsAre("/Acc/DefaultLogin.aspx acc=a%26b&pwd=A0C3F34CCDCB8E622DC7A5A6D4C243AB"));
    EXPECT_TRUE(continued);
    EXPECT_EQ(std::tie(data.accReal, data.token, data.sign, data.platform),
              std::tuple("9007199254740993", "secret-token", "FEA0144628BC9BD906DC1C0EBB5E10A6", "default"));
    // None of these may reach the log, and that includes the digest, which the service accepts in
    // place of the password.
    for (const char* secret :
         {"密码", "A0C3F34CCDCB8E622DC7A5A6D4C243AB", "secret-token", "FEA0144628BC9BD906DC1C0EBB5E10A6"})
        EXPECT_FALSE(log.Saw(secret)) << secret;
}

TEST_F(Account, RegistrationsCarryTheirFieldsInOrder)
{
    Service<Settings>().signature_salt = "seal";
    http.RegisterAccount("龙~", "密码");
    // The record is {"n1":"龙~","n2":"A0C3F34CCDCB8E622DC7A5A6D4C243AB"}.
    EXPECT_THAT(Settle(), ElementsAre("/Acc/RegeditAcc.aspx "
                                      "d1=eyJuMSI6Ium%2BmX4iLCJuMiI6IkEwMDYzOTkxRDU2RUQyRTNFRkM1Qjk1NUQyQTE0MDMwIn0%3D"
                                      "&d2=04614A58E63AB5A01AE0A54E5BF1025F"));
    EXPECT_EQ(data.token, "secret-token");

    Const::Get().CurChannel = 7;
    http.ReportDeviceID();
    EXPECT_THAT(Settle(), ElementsAre("/Acc/ActivationInfo.aspx deviceId=" + DeviceId() + "&channel=7"));
}

TEST_F(Account, AFailedLoginChangesNothing)
{
    const auto logIn = [&] {
        http.LoginAccount("user", "device", "1", [] { ADD_FAILURE() << "went on"; });
        Settle();
    };
    // In turn: nothing, no object, an object cut short, a missing accReal and a null token. Each
    // must be refused as a whole, even where a usable token came along.
    for (const char* reply :
         {"", "[]", R"({"token": "secret-token")", R"({"token": "secret-token"})", R"({"token": null, "accReal": 1})"})
    {
        ReplyWith(reply);
        logIn();
        EXPECT_EQ(log.TakeErrors("did not answer with a login"), 1) << reply;
    }
    // A valid body does not help when the status is 500: this counts as a network failure, like
    // the unreachable address below, which gives 2 of those beside the 5 bad replies.
    ReplyWith(R"({"token": "secret-token", "accReal": 1})", 500);
    logIn();
    http.server_ip = "127.255.255.254"; // nobody listens there
    logIn();
    EXPECT_EQ(log.Count("登录失败，请稍后再试"), 5);
    EXPECT_EQ(log.Count("网络无法连接"), 2);
    // Joined, the four fields read "default" because the token, accReal and sign are still empty
    // and the platform is unchanged.
    EXPECT_EQ(data.token + data.accReal + data.sign + data.platform, "default");
    EXPECT_FALSE(log.Saw("secret-token"));
}

TEST_F(Account, TheServerListIsAskedForWithoutFields)
{
    ReplyWith(R"({"slist": [{"sname": 1, "sip": "127.0.0.1:9"}]})");
    StartRoutine(server, http.PostRequest(http.Url("/ServerList.aspx"), {}, {},
                                          [&](const std::string& text) { data.InitServerList(text); }));
    // A request without fields carries the word POST as its body.
    EXPECT_THAT(Settle(), ElementsAre("/ServerList.aspx POST"));
    // A malformed list returns false and leaves the earlier one in place. The numeric sname of
    // that list has become the string 1.
    EXPECT_FALSE(data.InitServerList(R"({"slist": 3})"));
    EXPECT_EQ(log.TakeErrors("server list"), 1);
    EXPECT_THAT(data.m_ServerList.value().slist, ElementsAre(testing::FieldsAre("1", "127.0.0.1:9")));
}

TEST_F(Account, TheLocalPlatformLeadsToTheGameServerAsTheSameUserEachTime)
{
    SDKManager& sdk = SDKManager::Instance();
    // This channel has no login platform that answers, so no request goes out.
    Const::Get().CurChannel = 5;
    sdk.Init();
    sdk.CheckLogin();
    EXPECT_THAT(Settle(), testing::IsEmpty());

    Const::Get().CurChannel = 100001;
    sdk.Init();
    sdk.CheckLogin();
    const auto first = Settle();
    EXPECT_THAT(first,
                ElementsAre(testing::MatchesRegex("/Platform/TapLogin.aspx acc=local-.+&deviceID=.+&channel=200001")));
    ASSERT_TRUE(peer.Accept());
    // The account service was told channel 200001, while the game server gets the 100001 of Const.
    EXPECT_THAT(peer.Read(), testing::HasSubstr(R"(platform: "tap" channel: "100001")"));

    sdk.LoginOut();
    sdk.CheckLogin();
    // The local user name and device must survive a logout, so the second request equals the
    // first.
    EXPECT_EQ(Settle(), first);
    EXPECT_EQ(log.Count("当前未登录"), 2);
}

// The local platform, with the outcomes that it never has.
struct ScriptedPlatform : LocalLoginPlatform
{
    void LogIn(std::function<void(std::string)> done, OnFailure failed) override
    {
        failure ? failed(*failure) : LocalLoginPlatform::LogIn(done, failed);
    }
    void LogOut(std::function<void()> done, OnFailure failed) override { failure ? failed(*failure) : done(); }
    void InitAntiAddiction(const AntiAddictionConfig&, std::function<void(int)> result,
                           std::function<void(const std::string&)>) override
    {
        // Keeps the callback instead of answering, so that a test can deliver any code at a time
        // of its choice.
        calls += "init ";
        onResult = std::move(result);
    }
    int CurrentUserAgeLimit() override { return age; }
    void StartIdentification(bool, const std::string&) override { calls += "identify "; }
    void LogOutAntiAddiction() override { calls += "leave "; }

    std::optional<Failure> failure;
    int age = AdultAge;
    std::function<void(int)> onResult;
    std::string calls;
};

TEST_F(Account, OnlyAPlayerWhoMayPlayGetsPastThePlatform)
{
    auto owned = std::make_unique<ScriptedPlatform>();
    // Taken before the move. Moving the unique_ptr leaves the object where it is, so the reference
    // holds for as long as sdk lives.
    ScriptedPlatform& platform = *owned;
    TapTapSdkManager sdk(std::move(owned));
    const auto logIn = [&] {
        sdk.CheckLogin();
        return Settle().size();
    };

    platform.failure = {LoginPlatform::LoginCancelled, "no thanks"};
    EXPECT_EQ(logIn(), 0U);
    EXPECT_TRUE(log.Saw("登录取消"));
    sdk.LoginOut();
    EXPECT_EQ(log.TakeErrors("no thanks"), 1);

    platform.failure.reset();
    // At 16 the account service is asked, but no identification starts; that happens only for the
    // unidentified age, as the order of calls below shows. Init is called once for both logins.
    platform.age = 16;
    EXPECT_EQ(logIn(), 1U);
    sdk.LoginOut();
    platform.age = LoginPlatform::UnidentifiedAge;
    EXPECT_EQ(logIn(), 1U);
    // None of these codes lets the player through; only the 500 further down leads to the game
    // server.
    for (const int code : {1030, 1095, 9002, 7})
        platform.onResult(code);
    EXPECT_EQ(platform.calls, "init leave identify ");
    EXPECT_FALSE(log.Saw("实名成功"));

    platform.onResult(500);
    ASSERT_TRUE(peer.Accept());
    EXPECT_THAT(peer.Read(), StartsWith("30001"));
}

} // namespace
} // namespace hexleap
