// What the lobby and the versus screen make of replies that the stand-in has no cause to send.

#include "framework/Const.h"
#include "match/GameManager.h"
#include "online/protocol/Messages.h"
#include "play/PagePlay.h"
#include "screens/UIPanelManager.h"
#include "support/NetProbe.h"

namespace hexleap
{
namespace
{

constexpr const char* StartMatching = "UIIndex/Panel_Button/Btn_Matching";

class MatchmakingPlay : public PagePlay
{
protected:
    MatchmakingPlay()
    {
        // The long loading time holds the opponent back, so LoadMatch can stop where just the
        // player's seat, number 1, has reported ready.
        servers.clockRuns = false;
        servers.options.match.seat = 1;
        servers.options.match.pace = 1;
        servers.options.match.botLoadSeconds = 1000;
        LogIn();
    }

    void WaitForOpponent()
    {
        driver->WaitUntil("an opponent", [this] {
            // The step is 1 while no match exists and 0 once it does, so waiting for UIMatch to
            // show does not push the new match onwards.
            servers.Pump(servers.HasMatch() ? 0 : 1);
            return Driver::IsVisible("UIMatch");
        });
    }

    // Up to where only the opponent is still loading.
    void LoadMatch()
    {
        Press(StartMatching);
        WaitForOpponent();
        driver->WaitUntil("the ready report", [this] { return servers.Match().GetSeat(1).ready; });
        WaitForReplies();
    }

    // The message is parsed from its text form and handed straight to the client; the server
    // neither sends it nor knows of it.
    static void Reply(const char* text) { NetProbe().Receive<packetw2c_game_op_rep>(text); }
    static void Notice(const char* text) { NetProbe().Receive<packetw2c_game_op_notify>(text); }
    static GameStatus Status() { return GameManager::Instance().m_GameStatus; }
};

TEST_F(MatchmakingPlay, ARefusedStartLeavesTheLobbyIdle)
{
    // No start was asked for, so this refusal reaches a client at rest. The press afterwards shows
    // that it left nothing behind that blocks a real start.
    Reply("opType: 2 result: 20");
    EXPECT_EQ(Status(), GameStatus::stat_None);
    EXPECT_EQ(TakeNotice(), Const::GetErrorStr(20));
    Press(StartMatching);
    EXPECT_EQ(Status(), GameStatus::stat_Matching);
}

TEST_F(MatchmakingPlay, ARefusedReadyReportLeadsBackToALobbyThatWorks)
{
    LoadMatch();
    // The real report has already logged its line by now. Comparing with this count, rather than
    // with a fixed number, shows that the refusal adds no second one.
    const int readyLines = log.Count("我方准备");
    servers.Match().Abandon();
    Reply("opType: 3 result: 5");
    WaitForLobby();
    EXPECT_EQ(log.Count("我方准备"), readyLines);
    EXPECT_EQ(Status(), GameStatus::stat_None);
    EXPECT_FALSE(Driver::TryFind("UIMatch"));
    EXPECT_TRUE(Driver::IsVisible("UITop"));
    Press(StartMatching);
    EXPECT_EQ(Status(), GameStatus::stat_Matching);
}

TEST_F(MatchmakingPlay, NoticesAreToldApartByTheirSeat)
{
    // The player holds seat 1, so index 1 is the own side and index 0 the opponent. An opType 5
    // logs the opponent as ready and an opType 9 leads back to the lobby, but both must come from
    // seat 0 to do so; from seats 1 and 5 the opType 9 changes nothing.
    LoadMatch();
    EXPECT_TRUE(log.Saw("我方准备"));
    EXPECT_FALSE(log.Saw("对方准备"));
    // Nobody sits in seat 5: it is neither side.
    Notice("opType: 5 srcPlayer {playerIndex: 5}");
    Notice("opType: 9 srcPlayer {playerIndex: 5}");
    EXPECT_FALSE(log.Saw("对方准备"));
    EXPECT_TRUE(UIPanelManager::Instance().Get("UIMatch"));
    Notice("opType: 5 srcPlayer {playerIndex: 0}");
    EXPECT_TRUE(log.Saw("对方准备"));

    Notice("opType: 9 srcPlayer {playerIndex: 1}");
    EXPECT_EQ(Status(), GameStatus::stat_Ready);
    EXPECT_TRUE(UIPanelManager::Instance().Get("UIMatch"));
    Notice("opType: 9 srcPlayer {playerIndex: 0}");
    WaitForLobby();
    EXPECT_EQ(Status(), GameStatus::stat_Matching);
}

TEST_F(MatchmakingPlay, AMatchThatIsFoundWithoutTheLobbyStillClosesItsPages)
{
    const auto pages = {"UIBag", "UIShop", "UIHandbook", "UIPlayerInfo", "UISetting", "UISign", "UIMail"};
    UIPanelManager& panels = UIPanelManager::Instance();
    Press(StartMatching);
    for (const char* page : pages)
        panels.Open(page);
    // The lobby is removed while the search is running, so the match is found with no UIIndex to
    // go through. That costs exactly one logged error, and the seven pages opened above must be
    // gone all the same.
    panels.Remove("UIIndex");
    WaitForOpponent();
    EXPECT_EQ(log.TakeErrors("uiIndex == null"), 1);
    for (const char* page : pages)
        EXPECT_FALSE(panels.Get(page)) << page;
}

} // namespace
} // namespace hexleap
