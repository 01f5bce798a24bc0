#pragma once

#include "online/protocol/CMD_MSG.h"
#include "online/protocol/Operations.h"
#include "standin/Account.h"
#include "standin/Clock.h"
#include "standin/match/Board.h"

namespace hexleap::standin
{

constexpr int OtherSeat(int seat)
{
    return 1 - seat;
}

// The values of a skill row's ActionType column.
struct SkillAction
{
    static constexpr int Heal = 1;         // ActionParam: the companions' terrain, the vitality
    static constexpr int ExtraRestore = 2; // the same
    static constexpr int TeamBuff = 3;     // ActionParam: the terrain of one companion, the buff
    static constexpr int Glide = 4;
    static constexpr int Charge = 5; // ActionParam: the buff for an enemy that is hit
    static constexpr int VoidWalk = 6;

    static constexpr bool EndsTurn(int action) { return action == Charge || action == VoidWalk; }
};

struct SkillUse
{
    int skill = 0;
    int unionId = 0;
    int param = 0;  // a direction number, or a cell's x
    int param2 = 0; // a cell's z
};

struct ItemUse
{
    int item = 0;
    int unionId = 0;
    std::optional<Hex> src;
    std::optional<Hex> dst;
};

// One side of a match.
struct Seat
{
    Account* account = nullptr;
    bool isBot = false;
    bool ready = false;
    double thinkSeconds = 0;
    int turnsTaken = 0;
    int turnsNotMoved = 0;
    std::map<int, int> coolDowns; // item -> turns
};

// One game, from loading to its result. It knows no sockets: a request is a call that gives a result code and changes
// nothing unless that is success, and what the players must be told waits in TakeNews.
class Match
{
public:
    static constexpr int BothSeats = -1;

    struct News
    {
        int seat = BothSeats;
        CMD_MSG message;
    };

    // The accounts must outlive the match. On the tutorial's map the match is the tutorial.
    Match(const Content& content, const Clock& clock, unsigned tableId, const Map& map, std::array<Seat, 2> seats);

    // Tells the players that they have been matched. Until then the board may be arranged freely.
    void Announce();
    // Acts on the time limits.
    void Update();
    std::vector<News> TakeNews();

    void ReportLoading(int seat, int percent);
    int Ready(int seat);
    // A player who loses the connection while loading has to load again.
    void Unready(int seat) { m_seats.at(seat).ready = false; }
    int Swap(int seat, const Route& cells);
    int EndTutorialPlacing();
    int ClaimTutorialItem(int seat);
    // An empty route passes.
    int Move(int seat, const Route& route);
    int UseSkill(int seat, const SkillUse& use);
    int UseItem(int seat, const ItemUse& use);
    int ShowEmoji(int seat, int emoji);
    int Surrender(int seat);
    // Ends the match without a result, and tells nobody.
    void Abandon() { m_isOver = true; }

    void Describe(GameSceneInfo& scene) const;
    void Describe(int seat, GameScenePlayer& player) const;
    void Describe(int seat, GameSelfInfo& self) const;

    Board& GetBoard() { return m_board; }
    const Board& GetBoard() const { return m_board; }
    Seat& GetSeat(int seat) { return m_seats.at(seat); }
    const Seat& GetSeat(int seat) const { return m_seats.at(seat); }
    int SeatOf(const Account& account) const { return m_seats[0].account == &account ? 0 : 1; }
    int MapId() const { return m_mapId; }
    bool IsTutorial() const { return m_mapId == m_content.tutorialMap; }
    // A TableState.
    int State() const { return m_state; }
    bool IsOver() const { return m_isOver; }
    std::optional<int> Winner() const { return m_winner; }
    int Turn() const { return m_turn; }
    bool IsTurnOf(int seat) const { return CheckTurn(seat) == ResultCode::Success; }
    // As the client shows it: both players move in round 1.
    int Round() const { return (m_seats[0].turnsTaken + m_seats[1].turnsTaken) / 2 + 1; }
    int Score(int seat) const { return m_board.Score(TeamOfSeat(seat)); }
    int WinningScore() const;
    std::vector<Route> LegalMoves(int seat) const;
    // Of the mover's turn, and of a seat's reserve; 0 where there is no limit.
    double TurnSecondsLeft() const;
    double ThinkSecondsLeft(int seat) const;
    // When the last thing happened, and when a client will have played back all that has.
    double LastEventAt() const { return m_lastEventAt; }
    double PlaybackEndsAt() const { return m_playbackEndsAt; }

private:
    // Seconds that the client's timeline spends on each kind of step.
    struct Playback
    {
        static constexpr double Banner = 1.0;
        static constexpr double Cost = 2.5;
        static constexpr double Hop = 0.4;
        static constexpr double Landing = 0.5;
        static constexpr double Gain = 1.5;
        static constexpr double Punishment = 2.0;
    };

    void Enter(int state);
    void BeginTurns();
    int CheckTurn(int seat) const;
    void Pass();
    // Hands the turn on, and fills in what a move notice says about that.
    void EndTurn(packetw2c_game_op_notify& outcome);
    void Punish(packetw2c_game_op_notify& outcome);
    void ExpireBuffs(packetw2c_game_op_notify& outcome);
    // Sends the reply to a skill or an item, with the state of the turn after it.
    template <class Reply>
    void Conclude(Reply& reply, bool endsTurn);
    void CheckForWinner(int mover);
    void Finish(int winner);

    int CheckSkill(const Piece* user, const M_ChessSkillCFG* skill) const;
    int ApplySkill(Piece& user, const M_ChessSkillCFG& skill, const SkillUse& use, packetw2c_use_skill_rep& reply);
    int AidCompanions(const Piece& user, const M_ChessSkillCFG& skill, packetw2c_use_skill_rep& reply);
    int Glide(Piece& user, packetw2c_use_skill_rep& reply);
    int Charge(Piece& user, int direction, int buff, packetw2c_use_skill_rep& reply);
    int VoidWalk(Piece& user, Hex target, packetw2c_use_skill_rep& reply);
    void GiveBuff(Piece& piece, int buff, packetw2c_use_skill_rep& reply);

    int ApplyItem(const M_ItemFunctionCFG& item, const ItemUse& use, packetw2c_use_item_rep& reply);
    int LayFog(std::optional<Hex> cell, int turns, packetw2c_use_item_rep& reply);
    int Shift(const ItemUse& use, packetw2c_use_item_rep& reply);
    int ChangePlaces(const ItemUse& use, packetw2c_use_item_rep& reply);
    int BlowBack(Piece* enemy, int steps, packetw2c_use_item_rep& reply);
    int Feed(Piece* own, int vitality, packetw2c_use_item_rep& reply);
    int Rotate(std::optional<Hex> centre, int cost, packetw2c_use_item_rep& reply);
    int Freeze(Piece* enemy, int turns, packetw2c_use_item_rep& reply);

    double SecondsInState() const { return m_clock.Now() - m_since; }
    void Describe(int seat, PInfo& info) const;
    void Describe(const Piece& piece, int buff, PlayerBuff& record) const;
    static void Describe(Hex cell, const Fog& fog, GridBuff& record);
    packetw2c_game_op_notify Notice(int event, int aboutSeat) const;
    void AllowForPlayback(double seconds);

    const Content& m_content;
    const Clock& m_clock;
    unsigned m_tableId;
    int m_mapId;
    Board m_board;
    std::array<Seat, 2> m_seats;
    std::vector<News> m_news;

    int m_state = TableState::Loading;
    double m_since; // the start of the state or, while playing, of the turn
    bool m_isOver = false;
    std::optional<int> m_winner;
    int m_turn = 0;
    bool m_usedSkill = false;
    bool m_usedItem = false;
    double m_lastEventAt = 0;
    double m_playbackEndsAt = 0;
};

} // namespace hexleap::standin
