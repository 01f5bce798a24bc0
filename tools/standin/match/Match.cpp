/*
 * Takes a match from loading through placing to the turns and on to its result. Requests from the
 * seats and the clock, by way of Update, change the state and queue encoded notices in m_news,
 * which the owner collects with TakeNews. Both seats being ready opens the placing, and a time
 * limit or, in the tutorial, a request ends it. A winning score, too many turns without a move or
 * a surrender leads to Finish, which books the result. The limits take effect only when Update is
 * called.
 */
#include "standin/match/Match.h"

#include "standin/Wire.h"

#include <utility>

namespace hexleap::standin
{

namespace
{
constexpr int EmojiCount = 5;
constexpr int TutorialWinningScore = 1;
// The tutorial's first dragon starts so tired that it cannot pay for the winning jump until it is fed.
constexpr int TutorialVitality = 4;
// The client starts its countdown only when the board is on screen.
constexpr double PlacingGrace = 1.0;
} // namespace

Match::Match(const Content& content, const Clock& clock, unsigned tableId, const Map& map, std::array<Seat, 2> seats)
    : m_content(content), m_clock(clock), m_tableId(tableId), m_mapId(map.id), m_board{map.tiles},
      m_seats(std::move(seats)), m_since(clock.Now())
{
    for (const int seat : {0, 1})
    {
        m_seats[seat].thinkSeconds = content.Value(Rule::ThinkSeconds);
        // Both seats play the tutorial with the fixed first formation, whatever their accounts
        // hold.
        const auto formation = IsTutorial() ? Account::FirstFormation(content) : m_seats[seat].account->formation;
        for (int slot = 1; slot <= FormationSize; ++slot)
        {
            // The reference holds only until the next piece is added, so the piece is completed
            // right here.
            Piece& piece = m_board.pieces.emplace_back(Piece::Dragon(content, formation[slot - 1]));
            piece.at = map.starts[seat][slot - 1];
            piece.team = TeamOfSeat(seat);
            piece.slot = slot;
        }
    }
    for (const Hex cell : map.neutrals)
        m_board.pieces.push_back({cell});
    // The front piece is slot 1 of seat 0, because seats and slots were added in order, with the
    // neutrals behind them.
    if (IsTutorial())
        m_board.pieces.front().vitality = TutorialVitality;
}

void Match::Announce()
{
    packetw2c_game_op_notify notice;
    notice.set_optype(GameNotice::MatchFound);
    Describe(*notice.mutable_sceneinfo());
    *notice.mutable_playerlist() = notice.sceneinfo().playerlist();
    m_news.push_back({BothSeats, Encode(notice)});
}

void Match::Update()
{
    if (m_isOver)
        return;
    // In a tutorial this is the only limit: its placing waits for EndTutorialPlacing, and its
    // turns do not run out. Elsewhere a turn is passed only once both its own time and the
    // player's reserve of thinking time are spent.
    if (m_state == TableState::Loading && SecondsInState() >= m_content.Value(Rule::LoadingSeconds))
    {
        m_news.push_back({BothSeats, Encode(Notice(GameNotice::CalledOff, 0))});
        Abandon();
    }
    else if (IsTutorial())
        return;
    else if (m_state == TableState::Placing && SecondsInState() >= m_content.Value(Rule::PlacingSeconds) + PlacingGrace)
        BeginTurns();
    else if (m_state == TableState::Playing && TurnSecondsLeft() + ThinkSecondsLeft(m_turn) <= 0)
        Pass();
}

std::vector<Match::News> Match::TakeNews()
{
    // Leaves an empty queue behind, so that each notice is handed over once.
    return std::exchange(m_news, {});
}

void Match::Enter(int state)
{
    m_state = state;
    m_since = m_clock.Now();
}

void Match::ReportLoading(int seat, int percent)
{
    if (m_state != TableState::Loading)
        return;
    packetw2c_game_op_notify notice = Notice(GameNotice::LoadProgress, seat);
    // The percentage travels in the player's score field, as the number of an emoji does in
    // ShowEmoji.
    notice.mutable_srcplayer()->set_score(std::clamp(percent, 0, 100));
    m_news.push_back({BothSeats, Encode(notice)});
}

int Match::Ready(int seat)
{
    // Being ready again after loading is no error and changes nothing.
    if (m_state != TableState::Loading)
        return e_rmt_success;
    m_seats.at(seat).ready = true;
    m_news.push_back({BothSeats, Encode(Notice(GameNotice::PlayerReady, seat))});
    // Whichever seat is ready second opens the placing, so the order does not matter.
    if (m_seats[OtherSeat(seat)].ready)
    {
        Enter(TableState::Placing);
        m_news.push_back({BothSeats, Encode(Notice(GameNotice::PlacingBegins, m_turn))});
    }
    return e_rmt_success;
}

int Match::Swap(int seat, const Route& cells)
{
    if (m_state != TableState::Placing)
        return e_rmt_game_state;
    if (cells.size() != 2)
        return e_rmt_format_invalid;
    Piece* piece = m_board.PieceAt(cells[0]);
    // May be null: the piece then simply moves to an empty tile, as long as that tile belongs to
    // its team.
    Piece* other = m_board.PieceAt(cells[1]);
    const Tile* target = m_board.TileAt(cells[1]);
    if (!piece)
        return e_rmt_not_find_chess;
    if (piece->team != TeamOfSeat(seat) || (other && other->team != piece->team))
        return e_rmt_not_self_chess;
    if (!target || target->team != piece->team)
        return e_rmt_cannot_to_dstpos;

    // Both pieces were looked up before either moves, since a lookup by cell between the two moves
    // would find two pieces in one place.
    if (other)
        other->at = cells[0];
    piece->at = cells[1];
    packetw2c_game_op_notify notice = Notice(GameNotice::PlaceSwapped, seat);
    for (const Hex cell : cells)
        SetCell(notice.add_path(), cell);
    m_news.push_back({BothSeats, Encode(notice)});
    return e_rmt_success;
}

int Match::EndTutorialPlacing()
{
    if (!IsTutorial() || m_state != TableState::Placing)
        return e_rmt_game_state;
    BeginTurns();
    return e_rmt_success;
}

// Asking again is harmless: the gift replaces the stack.
int Match::ClaimTutorialItem(int seat)
{
    if (!IsTutorial() || m_state != TableState::Playing)
        return e_rmt_game_state;
    m_seats.at(seat).account->GiveTutorialGift(m_content, Account::TutorialItemGift);
    return e_rmt_success;
}

void Match::BeginTurns()
{
    Enter(TableState::Playing);
    // The bot counts its first wait from here, so it lets this playback pass before it acts.
    AllowForPlayback(2 * Playback::Banner);
    m_news.push_back({BothSeats, Encode(Notice(GameNotice::TurnsBegin, m_turn))});
}

int Match::ShowEmoji(int seat, int emoji)
{
    if (emoji < 1 || emoji > EmojiCount)
        return e_rmt_format_invalid;
    packetw2c_game_op_notify notice = Notice(GameNotice::Emoji, seat);
    notice.mutable_srcplayer()->set_score(emoji);
    m_news.push_back({BothSeats, Encode(notice)});
    return e_rmt_success;
}

int Match::Surrender(int seat)
{
    // Relies on the states being numbered in order, with loading before placing: a match cannot be
    // given up until both seats are ready.
    if (m_isOver || m_state < TableState::Placing)
        return e_rmt_game_state;
    // The one who gives up learns of it from the reply.
    m_news.push_back({OtherSeat(seat), Encode(Notice(GameNotice::Surrendered, seat))});
    // Comes after the notice above, so that the other seat hears of the surrender before the
    // result.
    Finish(OtherSeat(seat));
    return e_rmt_success;
}

int Match::WinningScore() const
{
    return IsTutorial() ? TutorialWinningScore : m_content.Value(Rule::WinningScore);
}

void Match::CheckForWinner(int mover)
{
    // The mover is looked at first, so if one move brings both seats to the winning score, the
    // mover wins.
    if (Score(mover) >= WinningScore())
        Finish(mover);
    else if (Score(OtherSeat(mover)) >= WinningScore() ||
             m_seats[mover].turnsNotMoved >= m_content.Value(Rule::FailRound))
        Finish(OtherSeat(mover));
}

// Books the match in both accounts at each call, so it must run only once for a match.
void Match::Finish(int winner)
{
    m_isOver = true;
    m_winner = winner;
    for (const int seat : {0, 1})
        m_seats[seat].account->BookMatch(m_content, seat == winner);
    // Added with an or, so that a later match does not take back a tutorial once won.
    m_seats[winner].account->tutorialWon |= IsTutorial();

    packetw2c_game_op_notify notice;
    notice.set_optype(GameNotice::Balance);
    Describe(winner, *notice.mutable_player());
    m_news.push_back({BothSeats, Encode(notice)});
}

void Match::AllowForPlayback(double seconds)
{
    m_lastEventAt = m_clock.Now();
    // Playbacks queue up. If the last one ends at 10 and an event at 8.5 needs 2 seconds, the new
    // end is 12; had it ended at 7, the new end would be 10.5.
    m_playbackEndsAt = std::max(m_playbackEndsAt, m_lastEventAt) + seconds;
}

} // namespace hexleap::standin
