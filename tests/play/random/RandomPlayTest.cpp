// Seeded random play through the whole client, on a network that lags and fails.
//
// HEXLEAP_SEEDS=100-120 (or one number) plays other seeds than the usual ones, and HEXLEAP_MINUTES=30 for longer, in
// game time. A seed always goes the same way; a failed one prints its log, with all that the player did, and
// leaves a picture of its last frame.
#include "board/ChessCell.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "framework/Messenger.h"
#include "framework/kinds/Currency.h"
#include "framework/kinds/SceneName.h"
#include "framework/resources/SceneKit.h"
#include "match/GameController.h"
#include "match/GameManager.h"
#include "online/net/NetManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "play/random/Agreement.h"
#include "play/random/Monkey.h"
#include "play/random/SteppedNetwork.h"
#include "play/random/Tour.h"
#include "screens/tutorial/GuideController.h"
#include "support/MatchPlay.h"

#include <array>
#include <cstdlib>

namespace hexleap
{
namespace
{

constexpr int UsualMinutes = 5;
constexpr int MostExtraMinutes = 40; // to complete the tour
constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
// The servers' stamps run this much behind Unix time, so Launch adds it back for the client's wall
// clock. A start at noon is stamp 1748664000, and 28800 more gives 1748692800, 12:00 UTC on 31 May
// 2025.
constexpr int StampOrigin = 8 * Hour;
constexpr int FirstOfAMonth = 1748736000 - StampOrigin; // 2025-06-01 00:00
constexpr int Frames = Driver::FramesPerSecond;
constexpr int UsualOdds = 40;
constexpr double Moment = 0.2;

const std::array<std::string, 2> Accounts = {StandIn::DefaultAccount, "tester2"};

// The first number ends at the dash, and what follows it is the last seed: "100-120" gives 21
// seeds. For "7" nothing follows, last is 0 and the list is just {7}; "9-5" likewise gives {9}.
std::vector<unsigned> Seeds()
{
    const char* asked = std::getenv("HEXLEAP_SEEDS");
    if (!asked)
        return {1, 2, 3};
    char* rest = nullptr;
    std::vector<unsigned> seeds{static_cast<unsigned>(std::strtoul(asked, &rest, 10))};
    for (const unsigned long last = *rest ? std::strtoul(rest + 1, nullptr, 10) : 0; seeds.back() < last;)
        seeds.push_back(seeds.back() + 1);
    return seeds;
}

// Text that is no number counts as 0, which makes the run overtime from its first second.
int Minutes()
{
    const char* asked = std::getenv("HEXLEAP_MINUTES");
    return asked ? std::atoi(asked) : UsualMinutes;
}

GameStatus Status()
{
    return GameManager::Instance().m_GameStatus;
}

bool IsMasked()
{
    return Driver::IsVisible("UILoading/Mask");
}

// One run per seed. A stretch of play alternates with checks at rest, and the client may be
// stopped and launched again many times while the servers, their accounts and the counters here
// live on.
class RandomPlay : public MatchPlay, public testing::WithParamInterface<unsigned>
{
protected:
    void SetUp() override
    {
        // The servers stand still while their options change. The network member has already put
        // its hooks into these options, so they are set one by one and never replaced as a whole.
        servers.Stop();
        servers.options.seed = GetParam();
        servers.options.match = {.botLoadSeconds = static_cast<double>(random.Between(0, 3))};
        // At noon, or so that a new day and month begin within the run.
        setenv("TZ", "UTC", 1);
        tzset();
        // The first case starts at 23:58 on 31 May, the second at 12:00 that day.
        servers.options.clock = standin::Clock(FirstOfAMonth - (random.Chance(25) ? 2 * Minute : 12 * Hour));
        servers.Start();
        m_startedAt = servers.Now();

        // Among three successive seeds one is sure to begin with a new account and so with the
        // tutorial; of the usual seeds it is 3.
        MakeAccount(Accounts[0], GetParam() % 3 == 0);
        MakeAccount(Accounts[1], random.Chance(50));
        // Drawn once per run, so some seeds are calm and others rough. The worst lag is none, a
        // sixth of a second or a full second.
        m_mishapOdds = random.Pick(std::array{15, UsualOdds, 200});
        m_worstLag = random.Pick(std::array{0, Frames / 6, Frames});
        // Random typing makes wrong names and passwords.
        log.AllowErrors("The account service did not answer with a login");
        // After a refused move the client compares positions at once, even with results still to show.
        log.AllowErrors("多出棋子");
        Launch();
    }

    void TearDown() override
    {
        std::cout << Format("Seed {0}: {1} s, {2} matches, {3} mishaps, {4} checks, {5} deeds\n", GetParam(),
                            SecondsPlayed(), servers.Player(Accounts[0]).games + servers.Player(Accounts[1]).games,
                            m_mishaps, m_checks, log.Count("[monkey"));
        // There is no driver if the client never came up. The picture has to be taken before Stop
        // ends the client.
        if (HasFailure() && driver)
        {
            const std::string file = Format("{0}random-play-{1}.png", testing::TempDir(), GetParam());
            driver->Shot(file);
            std::cout << "The last frame is in " << file << '\n';
        }
        Stop();
    }

    // Counted by the servers' clock, which stands during checks, so time spent on comparing does
    // not use up the run.
    int SecondsPlayed() const { return servers.Now() - m_startedAt; }
    bool IsOvertime() const { return SecondsPlayed() >= Minutes() * Minute; }

    // A stretch of play in one mood.
    void PlayAWhile()
    {
        const bool inLobby = Status() == GameStatus::stat_None && Driver::IsVisible("UIIndex");
        // Sets how much of the stretch is aimless. At 30, and with no page to explore, 30% of
        // deeds are random, 17.5% are tricks and 52.5% bring the game on; at 100 all are random.
        const int fidgeting = random.Pick(inLobby ? std::array{30, 90, 100} : std::array{10, 30, 90});
        const int restless = random.Between(50, 100);
        for (int deeds = random.Between(20, 120); deeds > 0; --deeds)
        {
            network.lagFrames = random.Between(0, m_worstLag);
            // One deed in m_mishapOdds. Overtime uses the usual 40 instead, so that a run drawn
            // with 200 still gets the mishaps its tour lacks.
            if (random.Between(1, IsOvertime() ? UsualOdds : m_mishapOdds) == 1)
                Mishap();
            if (Application::IsQuitting())
                Relaunch();
            // The login screen is the one place to change accounts. Elsewhere the account follows
            // whoever is logged in.
            if (Driver::IsVisible(Monkey::LoginButton))
                account = random.Chance(15) ? random.Pick(Accounts) : m_lastKnownAccount;
            else
                FollowAccount();

            // In overtime the tour is what keeps the run going, so pages get nearly all the deeds.
            if (IsExploring() && random.Chance(IsOvertime() ? 90 : 25))
                Player().ChangePage();
            else if (random.Chance(fidgeting))
                Player().Fidget();
            else if (random.Chance(25))
                Player().TryTrick();
            else
                Player().PlayOn(account);
            tour.NoteScreens();
            if (!random.Chance(restless))
                driver->Step(random.Between(1, Frames) / static_cast<double>(Frames));
        }
    }

    // Lets things come to rest, with the servers' clock stopped, and compares.
    void Check()
    {
        ++m_checks;
        Console::Info(Format("[check] still to reach: {0}", tour.Missing()));
        if (Application::IsQuitting())
            Relaunch();
        // With the clock stopped no turn runs out and no bot moves between one comparison and the
        // next.
        network.clockRuns = false;
        AwaitQuiet();
        if (!network.IsOnline())
            Within(5, "the login screen", [] { return Driver::IsVisible("UILogin") && !Driver::IsVisible("UIIndex"); });
        else if (servers.HasMatch(account) && !Table().IsOver() && !IsAbandonedTutorial())
            CheckMatch();
        else
            CheckLobby();
        network.clockRuns = true;
    }

    // By what any player would do, from wherever the run has led.
    void ReturnToLobby()
    {
        Console::Info("[back to the lobby]");
        network.lagFrames = 0;
        if (Application::IsQuitting())
            Relaunch();
        Within(5 * Minute, "a lobby with the tutorial behind it", [this] {
            AwaitQuiet();
            // Only the accounts in Accounts have a password that LogIn knows.
            if (!network.IsOnline())
                account = m_lastKnownAccount;
            // One deed per round. In a match, surrender is tried before Dismiss, which might close
            // the settings again; when neither finds a button the settings are opened, and the
            // next round can surrender.
            if (!GuideController::Instance().HasComplete || !network.IsOnline())
                Player().PlayOn(account);
            else if (GameManager::Instance().IsMatchRunning())
                Player().Click("UIGameSetting/Image/Btn_Surrender") || Player().Dismiss() ||
                    Player().Click("UIGame/Setting/Btn_Set");
            else if (!Player().Dismiss() && !Player().Click("UIIndex/Panel_Title/Btn_Stop"))
                return Status() == GameStatus::stat_None && Monkey::CanReach(Monkey::MatchButton);
            return false;
        });
    }

    void PlayFirstMove()
    {
        Console::Info("[one more match]");
        Within(2 * Minute, "a turn in a new match", [this] {
            // Both sides must agree, as the client may still be showing an earlier state than the
            // servers' table.
            if (GameManager::Instance().IsMyTurn() && Table().IsTurnOf(MySeat()))
                return true;
            Player().PlayOn(account);
            return false;
        });
        Check();
        ExpectMoveIsTaken(false);
    }

    // Shared with Monkey by reference, so one more draw in either class changes the rest of what a
    // seed plays.
    standin::Random random{GetParam()};
    SteppedNetwork network{servers};
    Tour tour;

private:
    // A Monkey holds nothing but three references, so it costs little to make one per deed, and
    // none is kept across a relaunch.
    Monkey Player() { return {*driver, servers, random}; }

    bool IsExploring() const
    {
        return tour.NeedsLobby() && GuideController::Instance().HasComplete && Status() == GameStatus::stat_None &&
               Driver::IsVisible("UIIndex");
    }

    void MakeAccount(const std::string& name, bool isNew)
    {
        // One option serves all accounts, so it is set anew before each is first asked for.
        servers.options.tutorialDone = !isNew;
        standin::Account& player = servers.Player(name);
        if (random.Chance(70))
            for (const int currency : {Currency::Coin, Currency::Diamond, Currency::DragonCoin})
                player.Give(servers.Tables(), currency, 20000);
    }

    void Launch()
    {
        // The client must be up before the clock is set and the listeners are added, and all of
        // this is repeated after each restart.
        Start();
        Time::StepWallClockFrom(std::chrono::system_clock::from_time_t(servers.Now() + StampOrigin));
        network.Attach();
        WatchForUnshownResults();
    }

    // A match that ends in the midst of a login shows no result, and the client learns what it paid at the next login.
    void WatchForUnshownResults()
    {
        NetManager& net = NetManager::Instance();
        // The flag rises with the notice of a result. It falls when the result is shown or when a
        // login result arrives, whichever is first.
        net.AddNetListener<packetw2c_game_op_notify>(network, [this](const packetw2c_game_op_notify& notice) {
            m_hasUnshownResult |= notice.optype() == GameNotice::Balance;
        });
        net.AddNetListener<packetw2c_ask_login_result>(network, [this](const auto&) { m_hasUnshownResult = false; });
        Messenger::AddListener(EventName::OnGameStatusChange, network, [this](GameStatus, GameStatus status, int) {
            m_hasUnshownResult &= status != GameStatus::stat_Balance;
        });
    }

    void CatchUpOnResult()
    {
        if (!m_hasUnshownResult)
            return;
        // Losing the connection forces a login, and its result clears the flag. Without that the
        // belongings could differ from the server's for a good reason.
        network.Cut(0);
        Within(Minute, "the new login", [this] { return !m_hasUnshownResult; });
        AwaitQuiet();
        driver->Step(1);
    }

    void Relaunch()
    {
        Console::Info("[restart]");
        Stop();
        // Comes after Stop, because it waits for the servers to see the connection end.
        network.Detach();
        // The servers play on for up to 30 s without the client, so it may come back to a later
        // turn or to a match that is over.
        for (int seconds = random.Pick(std::array{0, 3, 30}); seconds > 0; --seconds)
            servers.Pump(1);
        Launch();
    }

    void Mishap()
    {
        using Event = Tour::Event;
        ++m_mishaps;
        driver->Step(random.Between(0, Frames / 4) / static_cast<double>(Frames));
        // With nothing lacking, an online client sees 10% restarts, 9% kicks and 81% cuts; with
        // both lacking it is 30, 21 and 49.
        if (random.Chance(tour.Lacks(Event::Restart) ? 30 : 10))
        {
            tour.Note(Event::Restart);
            return Relaunch();
        }
        if (!network.IsOnline())
            return;
        if (random.Chance(tour.Lacks(Event::Kick) ? 30 : 10))
        {
            Console::Info("[kick]");
            tour.Note(Event::Kick);
            return network.Kick();
        }
        Console::Info("[cut]");
        // Noted before the cut, which may change the screen.
        if (GameManager::Instance().IsMatchRunning())
            tour.Note(Event::CutInMatch);
        else if (Driver::IsVisible("UIIndex"))
            tour.Note(Event::CutInLobby);
        // Zero stands twice, so two cuts in five are noticed at once. The others stay hidden for
        // half a second, 3 s or 12 s.
        network.Cut(random.Pick(std::array{0, 0, Frames / 2, 3 * Frames, 12 * Frames}));
    }

    // Random typing makes further accounts, whose passwords nobody knows.
    void FollowAccount()
    {
        if (!network.Account().empty())
            account = network.Account();
        if (std::ranges::count(Accounts, account) > 0)
            m_lastKnownAccount = account;
    }

    // The limit is in game time.
    void Within(double seconds, const char* what, const std::function<bool()>& holds)
    {
        // The condition is tried before any time passes. It may step the driver itself, and the
        // deadline is looked at only after it returns, so a nested wait can overrun the outer
        // limit.
        for (const double deadline = Time::Now() + seconds; !holds(); driver->Step(Moment))
        {
            tour.NoteScreens();
            if (Time::Now() > deadline)
                throw DriveError(Format("gave up waiting for {0}", what));
        }
    }

    void AwaitQuiet()
    {
        Within(Minute, "the waiting mask to go", [this] {
            // A frame must run before asking, so that requests from the last deed have gone out.
            driver->Step(Moment);
            return network.IsQuiet() && !IsMasked();
        });
        FollowAccount();
    }

    // It stays on the server until the player starts another.
    bool IsAbandonedTutorial() { return Table().IsTutorial() && Status() <= GameStatus::stat_Matching; }

    void CheckMatch()
    {
        // Nothing can be compared while the table loads; it is enough that the client reports
        // ready.
        if (Table().State() == TableState::Loading)
            return Within(10, "the client to be ready", [this] { return Table().GetSeat(MySeat()).ready; });
        Within(Minute, "the board to come to rest", [this] {
            AwaitQuiet();
            if (!World::FindFirst<GameController>() || !Controller().IsIdle())
                return false;
            // The tutorial holds the gate itself.
            return Table().IsTutorial() || (!BoardDriver::Look().busy && !PutDownPiece());
        });
        if (Table().IsTutorial())
            return;

        tour.Note(Tour::Event::BoardCompared);
        ExpectInSync();
        // What an unshown result paid is not yet known to the client, so belongings would differ.
        if (!m_hasUnshownResult)
            Agreement::ExpectBelongings(servers.Player(account));
        Agreement::ExpectMatchScreens(Table(), MySeat());
        if (Table().IsTurnOf(MySeat()) && random.Chance(50))
            ExpectMoveIsTaken(true);
    }

    // A piece that was let go beside the board stays in the hand. False when none is there.
    bool PutDownPiece()
    {
        // True also when the piece was just put down: the caller then waits one more round and
        // looks again.
        const Ref<ChessCell> held = Status() == GameStatus::stat_PutChess ? Controller().m_CurSelectCell : nullptr;
        if (held && !Player().Dismiss())
            Tap({0, 0});
        return static_cast<bool>(held);
    }

    // Random dragging may have put the piece under a button or out of view. Then a pass must do.
    void ExpectMoveIsTaken(bool mayPass)
    {
        // The clock stands, so the turn cannot pass by running out of time and look like a move.
        // It is started again at the end, which is why CheckMatch calls this after its
        // comparisons.
        network.clockRuns = false;
        // Passing is allowed for the second half of the 20 s, when a real move has had its chance.
        const double passFrom = Time::Now() + 10;
        Within(20, "the player's move to be taken", [&] {
            if (!(mayPass && Time::Now() > passFrom && Player().Click(SkipButton)))
                Player().PlayOn(account);
            AwaitQuiet();
            return !Table().IsTurnOf(MySeat());
        });
        network.clockRuns = true;
    }

    void CheckLobby()
    {
        Within(Minute, "a lobby at rest", [this] {
            AwaitQuiet();
            // The shop's wheel holds the gate while it turns.
            return Status() <= GameStatus::stat_Matching && SceneKit::m_ActiveScene() == SceneName::Index &&
                   GameManager::Instance().m_isAnimation == 0;
        });
        // The cut may log the client in afresh, so quiet is awaited again before comparing.
        CatchUpOnResult();
        AwaitQuiet();
        tour.Note(Tour::Event::LobbyCompared);
        Agreement::ExpectBelongings(servers.Player(account));
        Agreement::ExpectLobbyScreens(servers.Player(account));
    }

    std::string m_lastKnownAccount = account;
    bool m_hasUnshownResult = false;
    int m_startedAt = 0;
    int m_mishapOdds = 0; // one in so many deeds
    int m_worstLag = 0;
    int m_mishaps = 0;
    int m_checks = 0;
};

TEST_P(RandomPlay, EndsInAWorkingLobby)
{
    // Ends when the time is up and the tour is complete, or at the first failure. By default the
    // assertion below gives up at 45 minutes of game time.
    while (!(IsOvertime() && tour.Missing().empty()) && !HasFailure())
    {
        ASSERT_LT(SecondsPlayed(), (Minutes() + MostExtraMinutes) * Minute) << "never reached: " << tour.Missing();
        PlayAWhile();
        if (IsOvertime() || random.Chance(60))
            Check();
    }
    // The loop also ends on a failure, and then there is no point in playing on.
    ASSERT_FALSE(HasFailure());
    ReturnToLobby();
    Check();
    PlayFirstMove();
    ReturnToLobby();
    Check();
}

// The seeds are read before the first test runs, and the seed number becomes the end of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::ValuesIn(Seeds()), testing::PrintToStringParamName());

} // namespace
} // namespace hexleap
