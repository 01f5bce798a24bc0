/*
 * Plays the way into the game and back out: consent, the account and platform forms, refusals,
 * kicks, lost connections and the choice of server. The tests run the client against the test
 * servers, which they stop, cut or change to cause a failure. The outcome is read from the visible
 * panels, the log, the stored preferences and the recorded requests. ListService takes the place
 * of the account service where a test needs its own server list, and ExpectLoggedOut states what a
 * finished log-out looks like.
 */
#include "engine/audio/AudioSource.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Controls.h"
#include "framework/Audio.h"
#include "framework/kinds/Currency.h"
#include "framework/resources/ResourcePathConfig.h"
#include "framework/utility/Encoding.h"
#include "lobby/UILogin.h"
#include "online/account/HttpHelper.h"
#include "online/net/NetManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "screens/UIPanelManager.h"
#include "support/Loopback.h"
#include "support/NetProbe.h"
#include "support/PlayThrough.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace hexleap
{
namespace
{

constexpr const char* Consent = "UILogin/Panel_Agreement";
constexpr const char* Accept = "UILogin/Panel_Agreement/Btn_Accept";
constexpr const char* AccountForm = "UILogin/Panel_Login";
constexpr const char* PlatformForm = "UILogin/Panel_Login_TapTap";
constexpr const char* PlatformStart = "UILogin/Panel_Login_TapTap/Btn_Start";
constexpr const char* ConsentBox = "UILogin/Panel_Login_TapTap/Toggle/Background";
constexpr const char* WaitingMask = "UILoading/Mask";

class LoginPlay : public PlayThrough
{
protected:
    void StartAndAccept()
    {
        // A start with an unticked consent box shows the agreement first, and the forms come after
        // it is accepted.
        Start();
        driver->Click(Accept);
    }

    void ClickLink(const std::string& text, std::string_view link)
    {
        // Gives the panel time to settle, because the link's place on the screen is pressed.
        driver->Step(0.5);
        // value throws when the text has no such link, so a renamed link fails here and not at a
        // press elsewhere.
        driver->PressAt(Driver::Find(text)->GetComponent<Text>()->LocateLink(link).value());
    }

    void WaitForNotice(const std::string& words)
    {
        driver->WaitUntil("the notice " + words, [&] {
            const auto texts = Driver::Find("UINotice")->GetComponentsInChildren<Text>();
            // Compares the beginning only, as a notice may go on after the words, and looks at
            // every text because several can be on show.
            return std::ranges::any_of(texts,
                                       [&](const Ref<Text>& text) { return text->GetText().starts_with(words); });
        });
    }

    // Whether an effect, such as a button's click, can be heard.
    static bool IsSounding()
    {
        return std::ranges::any_of(Audio::Instance().channels,
                                   [](const Ref<AudioSource>& channel) { return channel->IsPlaying(); });
    }

    static void ExpectLoggedOut()
    {
        EXPECT_TRUE(Driver::IsVisible(AccountForm));
        EXPECT_FALSE(Driver::IsVisible(WaitingMask));
        EXPECT_FALSE(Driver::IsVisible("UIIndex"));
        EXPECT_FALSE(Driver::IsVisible("UITop"));
        // The form alone is not enough: a connection left open could still bring the player back
        // into the lobby.
        EXPECT_EQ(NetManager::Instance().GetState(), NetManager::State::Disconnect);
    }
};

TEST_F(LoginPlay, ANewPlayerReadsConsentsAndEntersThroughThePlatform)
{
    // Without a channel in the settings the client offers the platform's form and not the one for
    // accounts.
    options.settings.channel.reset();
    Start();
    ClickLink("UILogin/Panel_Agreement/SV/Viewport/Content/Text_Content", "yhxy");
    driver->Step(0.5);
    driver->Click("UILogin/Panel_User_Agreement/SV/Btn_Close");
    EXPECT_FALSE(Driver::IsVisible("UILogin/Panel_User_Agreement"));
    // The log line belongs to the start-up's update, which must wait for the player's consent.
    EXPECT_FALSE(log.Saw("资源更新完成")) << "nothing starts before the consent";

    driver->Click(Accept);
    driver->Wait(PlatformForm);
    EXPECT_FALSE(Driver::IsVisible(AccountForm));
    // Accepting the first panel does not tick the box or store the consent for later starts.
    EXPECT_FALSE(Preferences::HasKey("Agreement"));
    EXPECT_EQ(Driver::TextOf("UILogin/Text_Version/Text"), Preferences::GetString("apk_ver"));

    ClickLink("UILogin/Panel_Login_TapTap/Toggle/Label", "ysxy");
    EXPECT_TRUE(Driver::IsVisible("UILogin/Panel_Privacy_Agreement"));
    // A press beside the panel closes it.
    driver->PressAt({10, 10});
    EXPECT_FALSE(Driver::IsVisible("UILogin/Panel_Privacy_Agreement"));

    // The link has not ticked the box, so the button asks again. Like every other, it clicks.
    driver->WaitUntil("silence", [] { return !IsSounding(); });
    driver->Click(PlatformStart);
    driver->WaitUntil("the click of the platform's button", IsSounding);
    driver->Click(Accept);
    // Accepting has ticked the box but has not logged in. That takes a second click on the button.
    EXPECT_EQ(DataManager::Instance().token, "");
    driver->Click(PlatformStart);
    WaitForLobby();
    EXPECT_FALSE(Driver::IsVisible("UILogin"));
    EXPECT_FALSE(Driver::IsVisible(WaitingMask));
    const int playerId = LocalPlayer().m_iPlayerID;

    // A second start asks nothing and finds the same account.
    Start();
    // The login stored the consent, so this start goes straight to the form.
    EXPECT_FALSE(Driver::IsVisible(Consent));
    driver->Wait(PlatformForm);
    driver->Click(PlatformStart);
    WaitForLobby();
    EXPECT_EQ(LocalPlayer().m_iPlayerID, playerId);

    // The consent can be taken back.
    LogOut();
    // Unticks the box that the login left ticked, so the next start asks again and the refusal
    // quits.
    driver->Click(ConsentBox);
    Start();
    driver->Click("UILogin/Panel_Agreement/Btn_Reject");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(LoginPlay, TheAccountFormRemembersTheNameButNeverThePassword)
{
    const std::string password = options.settings.test_password;
    LogIn("somebody");
    EXPECT_EQ(Driver::TextOf("UIIndex/Panel_PlayerInfoMiddle/Panel_Name/Text_Name"),
              servers.Player("somebody").nickName);
    const auto field = Driver::Find("UILogin/Panel_Login/Ipt_Pwd")->GetComponent<InputField>();
    EXPECT_EQ(field->GetText(), password);
    // The field holds the password itself but shows something else in its place.
    EXPECT_NE(field->ShownText(), password);
    const std::string stored = Files::Read(options.dataDir / "preferences.json").value();
    // Neither secret may reach the log or the preferences on disk, and the token matters as much
    // as the password.
    for (const std::string& secret : {password, DataManager::Instance().token})
    {
        EXPECT_FALSE(log.Saw(secret));
        EXPECT_THAT(stored, testing::Not(testing::HasSubstr(secret)));
    }

    StartAndAccept();
    driver->Wait(AccountForm);
    EXPECT_EQ(Driver::TextOf("UILogin/Panel_Login/Ipt_Acc"), "somebody");
    // The placeholder shows that the password field is empty, while the name has been filled in.
    EXPECT_TRUE(Driver::IsVisible("UILogin/Panel_Login/Ipt_Pwd/Placeholder"));
}

TEST_F(LoginPlay, AWrongPasswordIsSaidAndCanBeCorrected)
{
    const std::string passwordField = "UILogin/Panel_Login/Ipt_Pwd";
    // Creates the account before the login, so that "typo" is tried against one that exists.
    servers.Player();
    StartAndAccept();
    driver->Wait(AccountForm);
    driver->Type(passwordField, "typo");
    SubmitLogin();
    WaitForNotice("登录失败，请检查账号和密码");
    // The failed login logs one error, which is expected here and taken out of the log.
    EXPECT_EQ(log.TakeErrors("did not answer with a login"), 1);
    ExpectLoggedOut();
    // The name is stored after a successful login, and this one failed.
    EXPECT_FALSE(Preferences::HasKey("acc"));

    // The rejected text is still in the field, and LogIn would type behind it.
    driver->Erase(passwordField);
    LogIn();
}

TEST_F(LoginPlay, TheSettingsScreenLogsOutOfTheGameAndOfThePlatform)
{
    // Enters from the platform's form. The consent box must be ticked already, or the button would
    // ask instead.
    const auto enter = [this] {
        driver->Wait(PlatformForm);
        driver->Click(PlatformStart);
        WaitForLobby();
    };
    options.settings.channel.reset();
    StartAndAccept();
    driver->Wait(PlatformForm);
    driver->Click(ConsentBox);
    enter();
    // Any other way back to the login screen leaves the platform's user signed in.
    LogOut();
    enter();
    // Two logins and one such line: the second found the platform's user still signed in.
    EXPECT_EQ(log.Count("当前未登录"), 1);

    driver->Click("UIIndex/Panel_MenuTop/Btn_Setting");
    driver->Click("UISetting/Frame/Btn_LoginOut");
    // The settings screen also tells the server that the player leaves, and the test waits for
    // that message.
    driver->WaitUntil("the farewell", [this] { return !servers.Requests<packetc2w_leave_game>().empty(); });
    enter();
    // The count has grown, so the log-out of the settings screen has signed the platform's user
    // out as well.
    EXPECT_EQ(log.Count("当前未登录"), 2);
}

TEST_F(LoginPlay, AnotherAccountFollowsALogOutWithoutASecondStartUp)
{
    // Given before the login, so that the two accounts differ in their coins.
    servers.Player("rich").Give(servers.Tables(), Currency::Coin, 7000);
    LogIn();
    LogOut();
    ExpectLoggedOut();
    servers.ForgetRequests();
    LogIn("rich");
    // Compares with the account and not with 7000, because a new account may own coins already.
    EXPECT_EQ(Driver::TextOf("UITop/Pos1/Panel_PlayerInfoTop/Panel_Coin/Text"),
              std::to_string(servers.Player("rich").Count(Currency::Coin)));
    // Still one after two logins, so the second did not fetch the server list again.
    EXPECT_EQ(log.Count("获取服务器列表"), 1);
    EXPECT_EQ(servers.Requests<packetc2w_ask_login>().size(), 1U);
}

TEST_F(LoginPlay, AKickLeadsToTheLoginScreenAndSaysWhy)
{
    LogIn();
    servers.Kick();
    WaitForNotice(Const::TEXT::Text_Relogin);
    // Leaves time for a reconnect that must not come, since the checks would pass too early
    // without it.
    driver->Step(2);
    ExpectLoggedOut();

    // When the server hangs up behind the kick, the loss is seen first. Its re-login must not happen.
    LogIn();
    // Remembers the attempts so far. The same number at the end proves that the re-login was
    // dropped.
    const int connects = log.Count("开始连接服务器");
    servers.Cut();
    driver->WaitUntil("the loss", [this] { return log.Saw(Const::TEXT::Text_Disconnect); });
    // Hands the client the kick after it has noticed the loss, an order that real traffic would
    // not give reliably.
    NetProbe().Receive<packetw2c_player_kick>("");
    driver->Step(2);
    ExpectLoggedOut();
    EXPECT_EQ(log.Count("开始连接服务器"), connects);
}

TEST_F(LoginPlay, ARefusedLoginReturnsToTheFormAndSaysWhy)
{
    LogIn();
    // The automatic login after a lost connection offers a token that is no longer good.
    servers.Player().tokenHash = "another";
    servers.Cut();
    WaitForNotice(Const::GetErrorStr(msg_type_def::e_rmt_pwd_error));
    driver->Step(2);
    ExpectLoggedOut();
    // Joined together the three are empty only if each of them is, so no credential is left for
    // another automatic try.
    EXPECT_EQ(DataManager::Instance().token + DataManager::Instance().accReal + DataManager::Instance().sign, "");

    // The client signs with its own salt, so the server must now refuse even a correct password.
    servers.options.settings.sign_salt = "not the client's";
    SubmitLogin();
    driver->WaitUntil("a second refusal", [&] {
        // The refused re-login above logged this result once, so the second line belongs to the
        // form.
        return log.Count(Format("e_mst_center2c_player_connect_result {0}", msg_type_def::e_rmt_pwd_error)) == 2;
    });
    driver->Step(2);
    ExpectLoggedOut();
}

TEST_F(LoginPlay, ServersThatAreDownAreReported)
{
    const std::string unreachable = "网络无法连接，请检查本地网络后再试";
    // The servers are down from the start, so the list of servers cannot be fetched and no form
    // appears.
    servers.Stop();
    StartAndAccept();
    WaitForNotice(unreachable);
    EXPECT_FALSE(Driver::IsVisible(AccountForm));

    servers.Start();
    StartAndAccept();
    driver->Wait(AccountForm);
    // This time the list is already there and the login itself finds nobody.
    servers.Stop();
    SubmitLogin();
    WaitForNotice(unreachable);
    ExpectLoggedOut();
    EXPECT_FALSE(Preferences::HasKey("acc"));
}

TEST_F(LoginPlay, TheLobbyComesBackWithItsConnectionOrGivesUp)
{
    LogIn();
    // Shortens the pause between attempts, so that the test need not wait through them.
    NetManager::Instance().timing.retryPause = std::chrono::milliseconds(5);
    servers.Cut();
    // Changes the balance while the client is away. The lobby must show the new value and not the
    // one it had before.
    servers.Player().Give(servers.Tables(), Currency::Diamond, 11);
    driver->Wait(WaitingMask);
    driver->Gone(WaitingMask);
    WaitForLobby();
    EXPECT_EQ(Driver::TextOf("UITop/Pos1/Panel_PlayerInfoTop/Panel_Diamond/Text"),
              std::to_string(servers.Player().Count(Currency::Diamond)));
    // Four models and not eight: the reopened lobby has not added its own to the old ones.
    EXPECT_EQ(Driver::Find("UIObjects")->Children().size(), 4U);

    // Now the attempts cannot succeed, and the client must end at the login screen instead of
    // waiting on.
    servers.Stop();
    driver->Wait("UILogin");
    ExpectLoggedOut();
}

// An account service that answers every request for the server list with one text.
class ListService
{
public:
    ListService(const std::string& host, std::string reply)
    {
        // The reply is captured by copy, because the handler outlives the constructor's argument.
        m_http.Post("/ServerList.aspx", [reply](const httplib::Request&, httplib::Response& response) {
            response.set_content(reply, "text/plain");
        });
        // The stand-in's last connections may linger on the port.
        m_http.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // Binds on the caller's thread, so a taken port throws here and is not lost in the
        // background.
        if (!m_http.bind_to_port(host, HttpHelper::Port))
            throw std::runtime_error("The account service's port is taken");
        m_thread = std::jthread([this] { m_http.listen_after_bind(); });
        // Once the constructor returns the service answers, and stop in the destructor meets a
        // server that is running.
        while (!m_http.is_running())
            std::this_thread::yield();
    }
    // stop makes the listening call return. Without it the join of the thread would wait forever.
    ~ListService() { m_http.stop(); }

private:
    httplib::Server m_http;
    // Declared after m_http and so destroyed before it: the thread is joined while the server
    // still exists.
    std::jthread m_thread;
};

TEST_F(LoginPlay, OnlyAServerListWithAUsableEntryBringsTheForm)
{
    using Utility::EncodeBase64;
    // Frees the port for ListService, which binds the same one.
    servers.Stop();
    log.AllowErrors("The server list cannot be read");
    // Three entries that must be skipped: one without a port, one with 65536, which is above the
    // highest port 65535, and one whose port is not a number.
    const std::string unusable =
        R"({"sname": "a", "sip": "h"}, {"sname": "b", "sip": "h:65536"}, {"sname": "c", "sip": "h:x"})";
    // The replies fail one stage later each time: nothing at all, text that is no Base64, broken
    // JSON, and sound JSON without a usable entry.
    for (const std::string& reply :
         {std::string(), std::string("<html>"), EncodeBase64("{"), EncodeBase64(R"({"slist": [)" + unusable + "]}")})
    {
        SCOPED_TRACE(reply);
        // Lives for one pass, so the port is free again for the next reply.
        const ListService service(servers.options.host, reply);
        StartAndAccept();
        WaitForNotice("服务器地址获取失败:http://" + servers.options.host + ":24011/ServerList.aspx");
        EXPECT_FALSE(Driver::IsVisible(AccountForm));
        Stop();
    }

    const std::string usable = R"({"sname": "d", "sip": "127.0.0.8:80"}, {"sname": "e", "sip": "127.0.0.9:90"})";
    const ListService service(servers.options.host, EncodeBase64(R"({"slist": [)" + unusable + "," + usable + "]}"));
    StartAndAccept();
    driver->Wait(AccountForm);
    const DataManager& data = DataManager::Instance();
    // The first usable entry is chosen, although three others stand before it in the list.
    EXPECT_EQ(Format("{0}:{1}", data.ip, data.port), "127.0.0.8:80");
    EXPECT_FALSE(Driver::IsVisible("UILogin/ServerList"));
    // The list is hidden, so its last toggle is set directly. It belongs to the last entry, "e".
    Driver::Find("UILogin/ServerList/List")->Children().back()->GetComponent<Toggle>()->SetOn(true);
    EXPECT_EQ(Format("{0}:{1}", data.ip, data.port), "127.0.0.9:90");
    Stop();
}

TEST_F(LoginPlay, ADeveloperChoosesWhoseServerListIsUsed)
{
    // A second loopback address, so that both list services can use the same port at once.
    const std::string otherHost = options.settings.server_ip_local = OwnLoopbackAddress(1);
    const ListService service(otherHost,
                              Utility::EncodeBase64(R"({"slist": [{"sname": "a", "sip": "127.0.0.8:80"}]})"));
    StartAndAccept();
    driver->Wait(AccountForm);
    // The choice of server type is not on show for players, so the test fills it and makes it
    // visible by hand.
    UIPanelManager::Instance().Get<UILogin>()->_InitServerTypeList();
    Driver::Find("UILogin/ServerType")->SetActive(true);

    for (const auto& [tab, host] : {std::pair{"Item1", std::string("127.0.0.8")}, {"Item2", servers.options.host}})
    {
        driver->Click(std::string("UILogin/ServerType/") + tab);
        driver->WaitUntil("the server " + host, [host = host] { return DataManager::Instance().ip == host; });
    }
    // The last tab has led back to the test servers, so a login must work again.
    LogIn();
}

TEST_F(LoginPlay, TheResetButtonForgetsThePackagesAndNothingElse)
{
    LogIn();
    LogOut();
    const auto packages = ResourcePathConfig::GetDataFolder();
    // Both must exist now, or their absence at the end would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(packages) && Preferences::HasKey("apk_ver"));
    EXPECT_FALSE(Driver::IsVisible("UILogin/Btn_Test"));
    Driver::Find("UILogin/Btn_Test")->SetActive(true);
    driver->Click(Accept);
    driver->Click("UILogin/Btn_Test");
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_FALSE(std::filesystem::exists(packages) || Preferences::HasKey("apk_ver"));

    Restart();
    // The restart has fetched the packages again, so the reset leaves a client that can still
    // start.
    EXPECT_TRUE(std::filesystem::exists(packages));
}

TEST_F(LoginPlay, TheUpdatePromptNamesTheSizeAndRunsItsAction)
{
    Start();
    int accepted = 0;
    const Callback<> accept = [&] { ++accepted; };
    // The two sizes lie on either side of the change of unit: 1048575 is one byte short of 1 MB
    // and is cut to 1023KB, and 1048576 is 1MB.
    for (const auto& [bytes, shown] : {std::pair<int64_t, const char*>{1048575, "1023KB"}, {1048576, "消耗1MB"}})
    {
        UIPanelManager::Instance().Open("UIHotTips", {accept, bytes});
        EXPECT_THAT(Driver::TextOf("UIHotTips/Frame/Text_Tips"), testing::HasSubstr(shown));
    }
    driver->Click("UIHotTips/Frame/Btn_Update");
    // The prompt was opened twice with the same action, and one click must still run it once.
    EXPECT_EQ(accepted, 1);
    driver->Click("UIHotTips/Frame/Btn_Close");
    EXPECT_TRUE(Application::IsQuitting());
}

} // namespace
} // namespace hexleap
