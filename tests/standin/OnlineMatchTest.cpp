/*
 * Plays matches from queue to payout over client connections, against the bot and between two
 * players. Op sends a request and returns its reply, while Notice picks out what the server
 * announces unasked. Game time moves through Pump, so the tests pump as many seconds as a rule
 * needs instead of waiting. Logging in again returns the state of a running match, with param 0
 * when there is none.
 */
#include "standin/ScriptedClient.h"

#include "framework/kinds/Currency.h"

#include <gmock/gmock.h>

namespace hexleap::standin
{

namespace
{

constexpr int Meat = 10004;

packetw2c_use_item_rep UseItem(ScriptedClient& client, int item, int unionId)
{
    packetc2w_use_item_req request;
    request.set_itemid(item);
    request.set_param(unionId);
    return client.Ask<packetw2c_use_item_rep>(request);
}

GameSceneInfo FindMatch(StandIn& servers, ScriptedClient& client)
{
    EXPECT_EQ(client.Op(GameOp::StartMatching).result(), e_rmt_success);
    // With nobody else in the queue, this is just long enough for the bot to take the other seat.
    servers.Pump(servers.Tables().Value(Rule::BotJoinsAfter));
    return client.Notice(GameNotice::MatchFound).sceneinfo();
}

} // namespace

TEST(OnlineMatch, TheTutorialFromStartToGift)
{
    StandIn servers(StandIn::NewAccounts::Fresh);
    ScriptedClient client(servers);
    client.LogIn();
    EXPECT_EQ(client.Actor(ActorOp::GuideStep, GuideGiftStep, 1).result(), e_rmt_activity_not_satisfy_cond);
    const unsigned abandoned = FindMatch(servers, client).tableid();
    const GameSceneInfo scene = FindMatch(servers, client);
    EXPECT_NE(scene.tableid(), abandoned);
    const int hero = scene.playerlist(0).chesslist(0).info().heroid();

    client.SendOp(GameOp::LoadProgress, {}, 100);
    EXPECT_EQ(client.Op(GameOp::Ready).optype(), GameOp::Ready);
    client.Notice(GameNotice::PlacingBegins);
    // Far more than the 20 seconds that end placing in an ordinary match: the tutorial waits for
    // the player's swap.
    servers.Pump(1000);
    client.Op(GameOp::PlaceSwap, {{-2, -2}, {-3, -1}});
    client.Notice(GameNotice::PlaceSwapped);
    client.SendOp(GameOp::ClaimGuideGift);
    EXPECT_EQ(client.Notice(GameNotice::TurnsBegin).srcplayer().playerindex(), 0);

    servers.Pump(1000);
    EXPECT_EQ(client.Op(GameOp::Move, {{-3, -1}, {-3, 0}}).optype(), GameOp::Move);
    client.Notice(GameNotice::Moved);
    servers.Pump(1000);
    // The opponent has to come to (1, 1), because the last hop of the winning jump, from (1, 0) to
    // (1, 2), goes over that cell.
    EXPECT_EQ(ToHex(client.Notice(GameNotice::Moved).path(1)), (Hex{1, 1}));

    const Route winningJump{{-3, 0}, {-1, 0}, {1, 0}, {1, 2}};
    EXPECT_EQ(client.Op(GameOp::Move, winningJump).result(), e_rmt_phystrength_not_enough);
    EXPECT_EQ(UseItem(client, Meat, hero).result(), e_rmt_item_not_enough);
    // Brings the meat that was missing just before; the reply carries the type ClaimGuideGift, not
    // that of the request.
    EXPECT_EQ(client.Op(GameOp::ClaimGuideItem).optype(), GameOp::ClaimGuideGift);
    const packetw2c_use_item_rep fed = UseItem(client, Meat, hero);
    // Here src is no cell: its first number is the id of the fed piece.
    EXPECT_EQ(ToHex(fed.resmove().src()), (Hex{hero, 6}));
    EXPECT_EQ(fed.nextturn().playerindex(), 0);
    EXPECT_EQ(client.Op(GameOp::Move, winningJump).result(), e_rmt_success);
    EXPECT_EQ(client.Notice(GameNotice::Balance).player().seatindex(), 0);

    EXPECT_EQ(client.Snapshot().newguildstep(), 0);
    const packetw2c_actor_rep gift = client.Actor(ActorOp::GuideStep, GuideGiftStep, 1);
    EXPECT_EQ(gift.param(), GuideGiftStep);
    // The reply lists pairs of hero and slot: slot 1 is at 0 and 1, slot 2 at 2 and 3.
    for (int slot = 1; slot <= FormationSize; ++slot)
    {
        EXPECT_EQ(gift.paramlist(2 * slot - 2), scene.playerlist(0).chesslist(slot - 1).info().heroid());
        EXPECT_EQ(gift.paramlist(2 * slot - 1), slot);
    }
    EXPECT_EQ(client.Actor(ActorOp::GuideStep, GuideGiftStep, 1).result(), e_rmt_has_receive_reward);
    EXPECT_EQ(client.Snapshot().newguildstep(), 1);
    EXPECT_NE(FindMatch(servers, client).mapid(), scene.mapid());
}

TEST(OnlineMatch, AWholeMatchAgainstTheBotWithARejoinInEveryState)
{
    StandIn servers;
    // The loop below moves for seat 0 and the item goes to a piece of seat 1, so the client's seat
    // has to be fixed.
    servers.options.match.seat = 0;
    ScriptedClient client(servers);
    client.LogIn();
    const int coins = client.Snapshot().gold();
    const auto rejoin = [&] {
        servers.Cut();
        client.AwaitClose();
        return client.LogIn();
    };

    client.Op(GameOp::StartMatching);
    EXPECT_EQ(rejoin().sceneinfo().curstate(), TableState::Matching);
    // In the queue a cancel is answered as LoadProgress and frees the player. Once a table is
    // found it is answered as CancelMatching, and the match goes on.
    EXPECT_EQ(client.Op(GameOp::CancelMatching).optype(), GameOp::LoadProgress);
    EXPECT_EQ(rejoin().param(), 0);
    FindMatch(servers, client);
    servers.Pump(servers.Tables().Value(Rule::LoadingSeconds));
    client.Notice(GameNotice::CalledOff);
    FindMatch(servers, client);
    EXPECT_EQ(client.Op(GameOp::CancelMatching).optype(), GameOp::CancelMatching);
    EXPECT_EQ(rejoin().sceneinfo().curstate(), TableState::Loading);
    client.Op(GameOp::Ready);
    EXPECT_EQ(rejoin().sceneinfo().curstate(), TableState::Placing);
    EXPECT_NE(client.Op(GameOp::ClaimGuideGift).optype(), GameOp::ClaimGuideGift);
    servers.Pump(20);
    client.Notice(GameNotice::TurnsBegin);

    const Match& match = servers.Match();
    UseItem(client, 10006, match.GetSeat(1).account->formation[0]);
    servers.Pump(10);
    const packetw2c_game_op_rep state = rejoin();
    EXPECT_EQ(state.sceneinfo().curstate(), TableState::Playing);
    EXPECT_EQ(state.sceneinfo().remainturntime(), 20);
    EXPECT_EQ(state.sceneinfo().playerlist(1).chesslist(0).buffs_size(), 1);
    EXPECT_EQ(state.selfinfo().itemcdlist(0).itemid(), 10006);

    // The limit of 100 rounds ends a game that nobody wins.
    while (!match.IsOver() && match.Round() < 100)
    {
        if (match.Turn() == 0)
            ASSERT_EQ(client.Op(GameOp::Move, servers.Suggestion(0)).result(), e_rmt_success);
        else
            servers.Pump(1);
    }
    const int winner = client.Notice(GameNotice::Balance).player().seatindex();
    EXPECT_GE(match.Score(winner), 4);
    // Either side may win, so the expected payout follows the winner.
    EXPECT_EQ(client.Snapshot().gold(), coins + servers.Tables().Value(winner == 0 ? Rule::WinGold : Rule::LoseGold));
    EXPECT_EQ(rejoin().param(), 0);
}

TEST(OnlineMatch, TwoPlayersMeetAndOneWhoVanishesWhileLoadingIsGivenUp)
{
    StandIn servers;
    ScriptedClient anna(servers);
    ScriptedClient bo(servers, "bo");
    anna.LogIn();
    bo.LogIn();
    anna.Op(GameOp::StartMatching);
    // Short enough that the bot does not take the seat meant for bo.
    servers.Pump(2);
    bo.Op(GameOp::StartMatching);
    EXPECT_EQ(anna.Notice(GameNotice::MatchFound).sceneinfo().tableid(),
              bo.Notice(GameNotice::MatchFound).sceneinfo().tableid());

    servers.Cut("bo");
    servers.Pump(30);
    anna.Notice(GameNotice::PlayerOffline);
    EXPECT_EQ(bo.LogIn().param(), 0);
    bo.Op(GameOp::StartMatching);
    bo.Notice(GameNotice::MatchFound);
    // Anna has sent no second StartMatching: giving up bo put her back in the queue.
    anna.Notice(GameNotice::MatchFound);

    anna.Op(GameOp::Ready);
    bo.Op(GameOp::Ready);
    anna.Op(GameOp::Emoji, {}, 5);
    // The emoji's number travels in the score field.
    EXPECT_EQ(bo.Notice(GameNotice::Emoji).srcplayer().score(), 5);
    EXPECT_EQ(anna.Op(GameOp::Surrender).result(), e_rmt_success);
    EXPECT_EQ(bo.Notice(GameNotice::Surrendered).srcplayer().playerindex(), servers.Seat());
    EXPECT_EQ(anna.Notice(GameNotice::Balance).player().seatindex(), servers.Seat("bo"));
    EXPECT_EQ(bo.Snapshot().grade().gradematch().wincount(), 1);
}

} // namespace hexleap::standin
