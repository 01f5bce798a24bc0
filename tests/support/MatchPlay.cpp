/*
 * Steps a match through its phases with the real client on one side and the test on the other.
 * Actions go in by taps and clicks, or straight into the server's match for the opponent. Settle
 * then waits for the replies and the playback, and compares both boards as sets of text lines. The
 * servers' clock moves only where the test pumps time into it, so the waits for an opponent and
 * for the end of placement do that themselves.
 */
#include "support/MatchPlay.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "screens/notices/UINotice.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace hexleap
{
namespace
{

// Part of an arranged dragon's union id: slot 2 adds 902 to its kind's base.
constexpr int FirstArrangedSerial = 900;
constexpr double LongestPlayback = 60;
constexpr double PollSeconds = 0.1;
// The mover's countdown runs on the client while the server's clock stands still, from the turn's start on the
// timeline to the end of that timeline.
constexpr int LongestTurnStartShown = 10;

// One line a fact, so that a difference reads well.
using Facts = std::set<std::string>;

// Both sides describe their pieces here, so equal states give equal lines. The ordered set makes
// the order of buffs irrelevant, and a neutral piece counts by its place alone.
std::string DescribePiece(int team, int unionId, int x, int z, int vitality, const std::set<int>& buffs)
{
    if (team == Team::Neutral)
        return Format("stone at {0},{1}", x, z);
    std::string text = Format("piece {0} of team {1} at {2},{3} with {4}", unionId, team, x, z, vitality);
    for (const int buff : buffs)
        text += Format(" buff {0}", buff);
    return text;
}

Facts ServerFacts(const standin::Match& match)
{
    Facts facts{Format("score {0}:{1}", match.Score(0), match.Score(1))};
    for (const standin::Piece& piece : match.GetBoard().pieces)
    {
        std::set<int> buffs;
        // Which buffs a piece has is compared, not how many turns they have left.
        for (const auto& [buff, turns] : piece.buffs)
            buffs.insert(buff);
        facts.insert(DescribePiece(piece.team, piece.unionId, piece.at.x, piece.at.z, piece.vitality, buffs));
    }
    for (const auto& [cell, fog] : match.GetBoard().fogs)
        facts.insert(Format("fog of team {0} at {1},{2}", fog.team, cell.x, cell.z));
    if (match.State() == TableState::Playing)
        facts.insert(Format("turn {0}", match.Turn()));
    return facts;
}

Facts ClientFacts()
{
    const DataManager& data = DataManager::Instance();
    const Grid3D& grid = *BoardController::m_Grid();
    Facts facts{Format("score {0}:{1}", data.m_SeatID2Player.at(0)->m_iScore, data.m_SeatID2Player.at(1)->m_iScore)};
    for (const auto& [index, chess] : grid.GetChessEnumerator())
    {
        facts.insert(DescribePiece(chess->m_iTeam, chess->m_iUnionID, index.x, index.z, chess->m_iCurVit,
                                   {chess->m_BuffList.begin(), chess->m_BuffList.end()}));
        // The server never states this fact, so a piece drawn off its cell always shows up as a
        // difference.
        if (glm::distance(chess->GetNode().Position(), grid.GetPositionCell(index)) > 0.01f)
            facts.insert(Format("the piece of {0},{1} is drawn elsewhere", index.x, index.z));
    }
    for (const auto& [index, tile] : grid.GetBoardEnumerator())
        for (const int team : {Team::One, Team::Two})
            if (tile->HasFrogOf(team))
                facts.insert(Format("fog of team {0} at {1},{2}", team, index.x, index.z));
    // Matches the server's Playing condition; during placement neither side should list a turn.
    if (GameManager::Instance().m_GameStatus > GameStatus::stat_PutChess)
        facts.insert(Format("turn {0}", GameManager::Instance().m_iCurRoundIndex));
    return facts;
}

} // namespace

MatchPlay::MatchPlay()
{
    servers.clockRuns = false;
    servers.options.match.map = 1;
    servers.options.match.seat = 0;
    servers.options.match.botPlays = false;
}

void MatchPlay::Arrange(std::vector<Dragon> seat0, std::vector<Dragon> seat1)
{
    // Runs when a match is set up, after this call has returned, hence the copies of both lists.
    servers.options.match.arrange = [this, seats = std::array{seat0, seat1}](standin::Match& match) {
        for (standin::Piece& piece : match.GetBoard().pieces)
        {
            // Teams and slots count from 1. With two dragons given for a seat, slots 1 and 2 are
            // replaced and slot 3 stays as it was.
            if (piece.IsNeutral() || piece.slot > std::ssize(seats[piece.team - 1]))
                continue;
            const Dragon& wanted = seats[piece.team - 1][piece.slot - 1];
            // Built anew from the tables, so that its stats fit its kind; team, slot, place and
            // vitality are then laid over it.
            auto dragon = standin::Piece::Dragon(servers.Tables(),
                                                 wanted.kind * UnionIdsPerKind + FirstArrangedSerial + piece.slot);
            dragon.team = piece.team;
            dragon.slot = piece.slot;
            dragon.at = wanted.at;
            dragon.vitality = wanted.vitality.value_or(dragon.maxVitality);
            piece = dragon;
        }
    };
}

void MatchPlay::EnterPlacement()
{
    if (!client)
        LogIn(account);
    driver->Click("UIIndex/Panel_Button/Btn_Matching");
    AwaitPlacement();
}

void MatchPlay::AwaitPlacement()
{
    // Each look also moves the servers' clock on. A finished match may still be on record for the
    // account, so only one that is not over will do.
    driver->WaitUntil("an opponent", [this] {
        servers.Pump(1);
        return servers.HasMatch(account) && !Table().IsOver();
    });
    // The clock is no longer moved here, so a slow client loses no placement time.
    driver->WaitUntil("the placement",
                      [] { return GameManager::Instance().m_GameStatus == GameStatus::stat_PutChess; });
    Settle();
}

void MatchPlay::EndPlacement()
{
    // Lets the placement time run out on the server instead of confirming in the client.
    while (Table().State() == TableState::Placing)
        servers.Pump(1);
    Settle();
}

void MatchPlay::EnterTurns()
{
    EnterPlacement();
    EndPlacement();
}

void MatchPlay::AwaitIdle()
{
    // Controller() dereferences what it finds, so the scene must be there before the loop below.
    driver->WaitUntil("the board", [] { return World::FindFirst<GameController>() && BoardController::m_Grid(); });
    // Before the idle check, since a board still waiting for a reply looks idle too.
    WaitForReplies();
    for (double waited = 0; !Controller().IsIdle() || BoardDriver::Look().busy; waited += PollSeconds)
    {
        if (waited > LongestPlayback)
            throw DriveError("the board stays busy");
        driver->Step(PollSeconds);
    }
}

void MatchPlay::Settle()
{
    // A comparison in the middle of playback would report differences that are about to vanish.
    AwaitIdle();
    ExpectInSync();
}

void MatchPlay::ExpectInSync()
{
    // What follows a difference would only repeat it.
    const Facts server = ServerFacts(Table());
    const Facts shown = ClientFacts();
    std::string differences;
    // Looks in both directions: a piece with vitality 3 on the server and 2 on the client gives
    // one line from each.
    for (const std::string& fact : server)
        differences += shown.contains(fact) ? "" : "\n  server: " + fact;
    for (const std::string& fact : shown)
        differences += server.contains(fact) ? "" : "\n  client: " + fact;
    if (!differences.empty())
        throw DriveError("the client and the server disagree" + differences);
}

void MatchPlay::ExpectTurnShown()
{
    const standin::Match& table = Table();
    if (table.State() != TableState::Playing || table.IsOver())
        return;
    const int mover = table.Turn();
    EXPECT_EQ(Driver::IsVisible("UIBattle"), mover == MySeat())
        << "the operation panel, on seat " << mover << "'s turn";
    for (const int seat : {0, 1})
    {
        // The player's own seat is on the left, whichever number it has.
        const std::string timer = Format("UIGame/GameInfo/{0}Panel/Timer/", seat == MySeat() ? "Left" : "Right");
        EXPECT_EQ(Driver::TextOf(timer + "Text_ThinkTimer"),
                  std::to_string(static_cast<int>(std::ceil(table.ThinkSecondsLeft(seat)))))
            << "seat " << seat;
        if (seat != mover)
            continue;
        // The round time gets a range, unlike the think time. With 29.2 seconds left, told is 30,
        // and 20 to 30 are accepted.
        const int shown = std::stoi(Driver::TextOf(timer + "Text_RoundTimer"));
        const int told = static_cast<int>(std::ceil(table.TurnSecondsLeft()));
        EXPECT_LE(shown, told) << "the mover's round time";
        EXPECT_GE(shown, told - LongestTurnStartShown) << "the mover's round time";
    }
}

// Only the two ends are tapped; the cells between are not passed on to the client.
void MatchPlay::RequestMove(const standin::Route& route)
{
    Tap(route.front());
    Tap(route.back());
}

void MatchPlay::Move(const standin::Route& route)
{
    RequestMove(route);
    Settle();
    // A move that was made hands over the turn, so having it still means that nothing happened.
    // Use RequestMove where a refusal is expected.
    if (Table().Turn() == MySeat())
        throw DriveError(Format("the move from {0},{1} to {2},{3} was not made", route.front().x, route.front().z,
                                route.back().x, route.back().z));
}

void MatchPlay::OpponentMoves(const standin::Route& route)
{
    // Acts on the server's match directly, with no second client. The pump after it moves no time;
    // it lets the servers pass the result on.
    if (const int result = Table().Move(OtherSeat(), route); result != ResultCode::Success)
        throw DriveError(Format("the opponent's move was refused with {0}", result));
    servers.Pump();
    Settle();
}

void MatchPlay::Pass()
{
    driver->Click(SkipButton);
    Settle();
}

void MatchPlay::ChooseSkill(int skill)
{
    ChooseEntry("UIBattle/OpList/Item_Skill/Skill", "SkillList", skill);
}

void MatchPlay::ChooseItem(int item)
{
    ChooseEntry("UIBattle/OpList/Item_Item/Item", "ItemList", item);
}

void MatchPlay::ChooseEntry(const std::string& toggle, const std::string& list, int id)
{
    const std::string entry = Format("{0}/{1}/{2}", toggle, list, id);
    // Clicking the toggle of an open list would close it.
    if (!Driver::IsVisible(entry))
        driver->Click(toggle);
    driver->Wait(entry);
    driver->Click(entry);
}

void MatchPlay::AwaitPlayback()
{
    // Returns in the middle of playback and compares nothing, so call Settle before relying on the
    // board.
    driver->WaitUntil("a result", [] { return GameManager::Instance().m_isAnimation > 0; });
}

bool MatchPlay::AwaitResult()
{
    driver->Wait("UIBalance");
    driver->Step(1);
    return Driver::IsVisible("UIBalance/Img_BG/Img_Success");
}

// Relies on the pieces lying seat by seat in slot order: seat 0, slot 1 is index 0, and seat 1,
// slot 1 is index FormationSize.
standin::Piece& MatchPlay::PieceOf(int seat, int slot)
{
    return Table().GetBoard().pieces.at(seat * standin::FormationSize + slot - 1);
}

// The controller must exist, as it does after AwaitIdle.
GameController& MatchPlay::Controller()
{
    return *World::FindFirst<GameController>();
}

Ref<ChessCell> MatchPlay::ChessAt(Hex cell)
{
    return BoardController::m_Grid()->GetChess({cell.x, PieceLayer, cell.z});
}

bool MatchPlay::IsMarked(Hex cell)
{
    return std::ranges::any_of(BoardDriver::Look().marks, [&](auto mark) { return Hex{mark.x, mark.z} == cell; });
}

bool MatchPlay::ShowsNotice(std::string_view text)
{
    // Without a UINotice in the World the answer is false, not an error.
    const Ref<UINotice> notices = World::FindFirst<UINotice>();
    return notices && std::ranges::any_of(notices->GetNode().GetComponentsInChildren<Text>(), [&](Ref<Text> line) {
               return line->GetText().find(text) != std::string::npos;
           });
}

} // namespace hexleap
