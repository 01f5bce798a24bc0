// Two real clients at one table: this process in seat 0, and hexleap-drive in seat 1.
#include "engine/io/Files.h"
#include "play/DriveProcess.h"
#include "support/MatchPlay.h"

#include <nlohmann/json.hpp>

#include <set>
#include <thread>

namespace hexleap
{
namespace
{

using Json = nlohmann::json;

// Seat 0 is played in this process through `driver`, seat 1 by a second process that takes text
// commands and answers in JSON. Both use this process's servers, so whoever waits for the rival
// has to keep those running.
class TwoClients : public MatchPlay
{
protected:
    static constexpr const char* Rival = "rival";

    void StartRival()
    {
        // The rival gets the settings of the running servers, with its own account and data
        // directory, so that the two clients share nothing but the servers.
        Json settings = Json::parse(Files::Read(servers.SettingsFile()).value());
        settings["test_accounts"] = {Rival};
        settings["channel"] = 0;
        rival.emplace(std::vector<std::string>{"--settings", folder.Write("rival.json", settings.dump()), "--data-dir",
                                               folder / "rival"},
                      folder / "rival.log");
        RivalSees("UILogin/Panel_Agreement");
        RivalDoes("click UILogin/Panel_Agreement/Btn_Accept");
        RivalSees("UILogin/Panel_Login");
        RivalDoes("click UILogin/Panel_Login/Btn_Start");
        RivalSees("UIIndex/Panel_MenuTop/Btn_Sign/Img_Rp");
    }

    // Only the servers run meanwhile.
    Json Ask(const std::string& command)
    {
        rival->Send(command);
        for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1)))
        {
            // The rival may need a reply from the servers before it can answer, so they are pumped
            // while this waits.
            servers.Pump();
            if (const auto answer = rival->TakeAnswer())
                return Json::parse(*answer);
        }
    }

    // For commands that must succeed: a refusal throws, with the rival's log attached. Ask hands
    // the refusal back instead.
    Json RivalDoes(const std::string& command)
    {
        Json answer = Ask(command);
        if (answer["ok"] != true)
            throw DriveError(Format("{0}: {1}\n{2}", command, answer.dump(), *Files::Read(folder / "rival.log")));
        return answer;
    }

    // The driver's own patience is too short for a loaded machine.
    void RivalSees(const std::string& path)
    {
        // Three waits may fail quietly; the fourth goes through RivalDoes and throws.
        for (int tries = 0; tries < 3; ++tries)
            if (Ask("wait " + path)["ok"] == true)
                return;
        RivalDoes("wait " + path);
    }

    void AwaitRivalInSync()
    {
        // Sets, because the two sides may list their pieces in different orders. Neutral pieces
        // are left out of both. The server's side is read once, so its board must stand still
        // during the wait.
        std::set<std::array<int, 4>> pieces;
        for (const standin::Piece& piece : Table().GetBoard().pieces)
            if (!piece.IsNeutral())
                pieces.insert({piece.at.x, piece.at.z, piece.team, piece.vitality});
        const int turn = Table().State() == TableState::Playing ? Table().Turn() : -1;

        driver->WaitUntil("the rival's board to equal the server's", [&] {
            // The rival's time passes only by command, so its animations need these steps to
            // finish.
            RivalDoes("step 0.25");
            const Json board = RivalDoes("board");
            std::set<std::array<int, 4>> shown;
            for (const Json& piece : board["pieces"])
                if (piece["team"] != Team::Neutral)
                    shown.insert(std::array<int, 4>{piece["x"], piece["z"], piece["team"], piece["vit"]});
            return shown == pieces && board["turn"] == turn && board["busy"] == false;
        });
    }

    // The commands end in a request, which has been answered when this returns.
    void RivalPlays(const std::vector<std::string>& commands, const std::function<bool()>& isDone)
    {
        for (const std::string& command : commands)
            RivalDoes(command);
        // The server must have carried out the request first, or the boards could agree on the
        // position before it.
        driver->WaitUntil("the rival's request", isDone);
        AwaitRivalInSync();
        Settle();
    }

    std::optional<DriveProcess> rival;
};

TEST_F(TwoClients, PlayEachOtherToTheResult)
{
    constexpr int Sprout = 100;
    Arrange({{Sprout, {-2, 2}}, {Sprout, {-3, 2}}, {Sprout, {-2, 3}}, {Sprout, {-1, 3}}},
            {{Sprout, {-2, -2}}, {Sprout, {-3, -1}}, {Sprout, {-1, -1}}, {Sprout, {2, 1}}});
    LogIn();
    StartRival();
    driver->Click("UIIndex/Panel_Button/Btn_Matching");
    WaitForReplies();
    RivalDoes("click UIIndex/Panel_Button/Btn_Matching");
    RivalSees("UIMatch");
    driver->WaitUntil("both to have loaded", [&] {
        // Steps the rival while the driver runs this client, as placing begins only when both have
        // loaded.
        RivalDoes("step 0.1");
        return Table().State() == TableState::Placing;
    });
    // The same object for both accounts: they were matched with each other.
    ASSERT_EQ(&servers.Match(Rival), &Table());
    AwaitRivalInSync();
    Settle();

    // The rival's fourth piece, arranged at (2, 1), moves one cell while placing.
    RivalPlays({"drag 2 1 2 2"}, [&] { return PieceOf(1, 4).at == Hex{2, 2}; });
    EndPlacement();
    Move({{-3, 2}, {-1, 2}});
    AwaitRivalInSync();
    // The item is used on the piece that has just landed on (-1, 2), the second of seat 0, which
    // must then be unable to act.
    RivalPlays(
        {"click UIBattle/OpList/Item_Item/Item", "click UIBattle/OpList/Item_Item/Item/ItemList/10006", "tap -1 2"},
        [&] { return !PieceOf(0, 2).CanAct(); });
    RivalPlays({"tap -1 -1", "tap -2 -1"}, [&] { return Table().IsOver(); });

    // This side has lost, and the rival must be shown the win.
    EXPECT_FALSE(AwaitResult());
    RivalSees("UIBalance/Img_BG/Img_Success");
}

} // namespace
} // namespace hexleap
