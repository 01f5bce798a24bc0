/*
 * Drives an in-process server through scripted clients and checks who may log in, which
 * connections get closed and what outlives a restart. Logging in takes two steps: FetchToken
 * trades the password digest for a token, then Connect presents the account, the token and a sign
 * made from both. The first test changes client.credentials between these steps to break one part
 * at a time.
 */
#include "standin/ScriptedClient.h"

#include "engine/io/Files.h"
#include "online/account/AccountTexts.h"

#include <gmock/gmock.h>

namespace hexleap::standin
{

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Login, ChecksPasswordTokenAndSign)
{
    StandIn servers;
    ScriptedClient client(servers);
    ASSERT_TRUE(client.FetchToken(servers.PasswordDigest()));
    EXPECT_FALSE(client.FetchToken(SaltedDigest("another password", "")));
    EXPECT_FALSE(ScriptedClient(servers, "newcomer").FetchToken("not-a-digest"));
    EXPECT_FALSE(ScriptedClient(servers, "%FF").FetchToken(servers.PasswordDigest()));

    const PlayerConnect genuine = client.credentials;
    client.credentials.set_sign(SaltedDigest(genuine.account() + genuine.token(), "another salt"));
    EXPECT_EQ(client.Connect(), e_rmt_pwd_error);
    // The reverse case: the guessed token carries a sign made with the server's own salt, so the
    // sign is right and only the token can cause the refusal.
    client.credentials.set_token("guess");
    client.credentials.set_sign(SaltedDigest(genuine.account() + "guess", servers.options.settings.sign_salt));
    EXPECT_EQ(client.Connect(), e_rmt_pwd_error);
    EXPECT_FALSE(servers.IsOnline());

    client.credentials = genuine;
    EXPECT_EQ(client.Connect(), e_rmt_success);
}

TEST(Login, KicksTheEarlierLogin)
{
    StandIn servers;
    ScriptedClient first(servers);
    ScriptedClient second(servers);
    first.LogIn();
    second.LogIn();
    first.Await<packetw2c_player_kick>();

    // Both clients use the same account, so the 0 that second reads below shows that the kicked
    // client's request put nobody in the queue.
    first.SendOp(GameOp::StartMatching);
    EXPECT_EQ(second.Op(GameOp::QueryState).param(), 0);
}

TEST(Login, BadFramesCloseOnlyTheirOwnConnection)
{
    StandIn servers;
    ScriptedClient bystander(servers);
    bystander.LogIn();

    const FrameMarker marker = servers.options.settings.frame_marker;
    ScriptedClient rogue(servers, "rogue");
    // A foreign marker, a body cut off after a field tag, a frame that stops at 12 bytes and plain
    // text.
    for (const std::string& frame :
         {*ProtoManger::PackCmd(MessageId::Heartbeat, "", {1, 2, 3, 4}),
          *ProtoManger::PackCmd(MessageId::GameOpReq, "\x10", marker),
          ProtoManger::PackCmd(MessageId::Heartbeat, std::string(30000, 'x'), marker)->substr(0, 12),
          std::string("GET / HTTP/1.1\r\n\r\n")})
    {
        // Each bad frame has cost rogue its connection, so every round needs a new login, which
        // also shows that the account is not locked out.
        rogue.LogIn();
        rogue.SendBytes(frame);
        rogue.AwaitClose();
    }
    rogue.OpenSocket();
    rogue.Send(Encode(packetc2w_ask_login()));
    rogue.AwaitClose();

    EXPECT_EQ(bystander.Snapshot().playerid(), servers.Player().playerId);
}

TEST(Login, AccountsAndTokensSurviveARestartWithoutBeingStoredInTheClear)
{
    StandIn servers;
    ScriptedClient client(servers);
    client.LogIn();
    client.Actor(ActorOp::Rename, 0, 0, "小龙");
    msg_account_info before = client.Snapshot();
    const std::string file = engine::Files::Read(servers.options.dataDir / "accounts.json").value();
    EXPECT_THAT(file, HasSubstr("小龙"));
    EXPECT_THAT(file, Not(HasSubstr(client.credentials.token())));
    EXPECT_THAT(file, Not(HasSubstr(servers.PasswordDigest())));

    servers.Stop();
    servers.Start();
    // No FetchToken here: the token from before the restart must still be good.
    ASSERT_EQ(client.Connect(), e_rmt_success);
    const msg_account_info after = client.Snapshot();
    before.set_servertime(after.servertime());
    EXPECT_EQ(after.DebugString(), before.DebugString());
}

TEST(Login, RefusesToStartOnABusyPortAForeignAddressOrADamagedFile)
{
    StandIn servers;
    const TempFolder folder;
    ServerOptions options{.host = servers.options.host, .dataDir = folder.Path()};
    const auto start = [&] { Server server(options); };
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("port in use")));
    options.host = "0.0.0.0";
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("not a loopback")));

    // Frees the port, since a start that fails on it would not complain about the file.
    servers.Stop();
    options.host = servers.options.host;
    for (const std::string damaged : {"", R"({"tester1": {"salt")", R"({"tester1": {"salt": 3}})", "[]"})
    {
        const auto file = folder.Write("accounts.json", damaged);
        EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));
        // A refused start must not overwrite the file.
        EXPECT_EQ(engine::Files::Read(file), damaged);
    }
}

} // namespace hexleap::standin
