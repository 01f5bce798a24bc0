#pragma once

#include "drive/BoardDriver.h"
#include "support/PlayThrough.h"

#include <optional>
#include <string>
#include <vector>

namespace hexleap
{

class ChessCell;
class GameController;

// A play-through in a match on map 1, from seat 0. The test plays the other seat through `Table()`, and the servers'
// clock stands still unless it calls `servers.Pump`. Every step that ends in a result waits until that has been shown,
// and checks the client's board against the server's.
class MatchPlay : public PlayThrough
{
protected:
    using Hex = standin::Hex;

    struct Dragon
    {
        int kind = 0;
        Hex at;
        std::optional<int> vitality; // full unless given
    };

    MatchPlay();

    // For the matches to come: these take the first slots of each seat.
    void Arrange(std::vector<Dragon> seat0, std::vector<Dragon> seat1 = {});

    // From the lobby, logging in first if need be, to the board that is ready for the placement.
    void EnterPlacement();
    // The same for a player who is in the queue already.
    void AwaitPlacement();
    void EndPlacement();
    void EnterTurns();

    // Waits for the replies, for the board, and for all that they have to show.
    void AwaitIdle();
    void Settle();
    // Pieces, vitality, buffs, fog, scores and the turn.
    void ExpectInSync();
    // The operation panel and the countdowns are the server's mover's.
    void ExpectTurnShown();

    void Tap(Hex cell) { BoardDriver::Tap(*driver, cell.x, cell.z); }
    // Taps the piece and then the target.
    void RequestMove(const standin::Route& route);
    void Move(const standin::Route& route);
    // An empty route passes.
    void OpponentMoves(const standin::Route& route = {});
    void Pass();
    // Both open the list on the operation panel, unless it is open, and click the entry.
    void ChooseSkill(int skill);
    void ChooseItem(int item);
    // Runs until a result's timeline is playing.
    void AwaitPlayback();
    // Whether the result screen, once it is there, shows a win.
    bool AwaitResult();

    standin::Match& Table() { return servers.Match(account); }
    int MySeat() { return servers.Seat(account); }
    int OtherSeat() { return standin::OtherSeat(MySeat()); }
    // The server's piece in that formation slot, from 1.
    standin::Piece& PieceOf(int seat, int slot);
    static GameController& Controller();
    static Ref<ChessCell> ChessAt(Hex cell);
    static bool IsMarked(Hex cell);
    // Whether a notice that holds this text is on screen.
    static bool ShowsNotice(std::string_view text);

    static constexpr const char* SkipButton = "UIBattle/OpList/Item_Skip/Skip";
    static constexpr const char* CancelButton = "UIBattle/OpList/Item_Cancel/Cancel";

    // Whose match is meant.
    std::string account = StandIn::DefaultAccount;

private:
    void ChooseEntry(const std::string& toggle, const std::string& list, int id);
};

} // namespace hexleap
