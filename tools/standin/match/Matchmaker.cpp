/*
 * Brings players into matches and carries requests and news between the clients and their match.
 * An Answer call marks the sender present, acts on the request, posts the direct reply if there is
 * one, and then calls Deliver. Update does the timed work, from giving up on absentees through
 * pairing to the ticks of matches and bots, and ends in Deliver too. A Table keeps a match
 * together with its bot, and is shared by the list of tables and the players seated at it. Deliver
 * drops finished tables from the list, but a player's own pointer keeps the last match readable.
 */
#include "standin/match/Matchmaker.h"

#include "standin/Wire.h"

namespace hexleap::standin
{

namespace
{
constexpr double SecondsToReturn = 20;
constexpr double TutorialQueueSeconds = 1;

// The client acts on a reply's number whatever its result: 8 ends the matching and 12 brings the tutorial's item. So
// those two numbers go to the requests that mean that, and never with an error. Nothing means no reply.
std::optional<int> ReplyNumber(int operation, int result)
{
    const bool succeeded = result == e_rmt_success;
    switch (operation)
    {
    // Silent because a successful cancel goes out under this very number, so a reply to a loading
    // report would end the matching.
    case GameOp::LoadProgress:
        return std::nullopt;
    case GameOp::CancelMatching:
        return succeeded ? GameOp::LoadProgress : operation;
    case GameOp::ClaimGuideGift:
        // A failed claim goes out as 0, because its own number would bring the item. Success needs
        // no reply.
        return succeeded ? std::nullopt : std::optional(0);
    case GameOp::ClaimGuideItem:
        return succeeded ? GameOp::ClaimGuideGift : operation;
    default:
        return operation;
    }
}
} // namespace

// All arguments but the post function are held by reference and must outlive the matchmaker. The
// options are read at each use, so a change made by their owner counts from the next match or bot
// step.
Matchmaker::Matchmaker(const Content& content, const Clock& clock, Random& random, const MatchOptions& options,
                       Post post)
    : m_content(content), m_clock(clock), m_random(random), m_options(options), m_post(std::move(post))
{
}

Matchmaker::Player& Matchmaker::Present(Account& account)
{
    // The first contact creates the record. Nodes of a std::map stay where they are, so references
    // to a Player hold while others are added. The account is kept as a pointer and must outlive
    // its use here.
    Player& player = m_players[account.playerId];
    player.account = &account;
    player.absentSince.reset();
    return player;
}

void Matchmaker::Answer(Account& account, const packetc2w_game_op_req& request)
{
    packetw2c_game_op_rep reply;
    reply.set_result(Perform(Present(account), request, reply));
    if (const auto number = ReplyNumber(request.optype(), reply.result()))
    {
        reply.set_optype(*number);
        m_post(account, Encode(reply));
    }
    // Comes after the reply, so the client reads the answer first and then the news its request
    // caused. Present has already cleared the absence, so a returning player gets that news too.
    Deliver();
}

int Matchmaker::Perform(Player& player, const packetc2w_game_op_req& request, packetw2c_game_op_rep& reply)
{
    Match* match = player.RunningMatch();
    switch (request.optype())
    {
    case GameOp::QueryState:
        return DescribeState(player, reply);
    case GameOp::StartMatching:
        return Enqueue(player);
    case GameOp::CancelMatching:
        // The place in the queue is given up in either case. When a match has already been made,
        // the error keeps the cancel's own number, so the client does not take the matching as
        // ended.
        player.queuedAt.reset();
        return match ? e_rmt_has_in_table : e_rmt_success;
    default:
        return match ? Perform(*match, match->SeatOf(*player.account), request, reply) : int{e_rmt_not_in_game};
    }
}

int Matchmaker::Perform(Match& match, int seat, const packetc2w_game_op_req& request, packetw2c_game_op_rep& reply)
{
    Route path;
    std::ranges::transform(request.path(), std::back_inserter(path), ToHex);
    switch (request.optype())
    {
    case GameOp::LoadProgress:
        match.ReportLoading(seat, request.param());
        return e_rmt_success;
    case GameOp::Ready:
        return match.Ready(seat);
    case GameOp::PlaceSwap:
        return match.Swap(seat, path);
    case GameOp::Move:
        return match.Move(seat, path);
    case GameOp::Surrender:
        return match.Surrender(seat);
    case GameOp::Emoji:
        return match.ShowEmoji(seat, request.param());
    case GameOp::ClaimGuideGift:
        return match.EndTutorialPlacing();
    case GameOp::ClaimGuideItem:
        return match.ClaimTutorialItem(seat);
    case GameOp::QueryPositions:
        // Side 0 comes before side 1 whichever seat asks, so the position in the list tells the
        // side.
        for (const int side : {0, 1})
            match.Describe(side, *reply.add_playerlist());
        return e_rmt_success;
    default:
        return e_rmt_not_open_function;
    }
}

void Matchmaker::Answer(Account& account, const packetc2w_use_skill_req& request)
{
    const SkillUse use{request.skillid(), request.chessdyid(), request.param(), request.param2()};
    Match* match = Present(account).RunningMatch();
    packetw2c_use_skill_rep refusal;
    refusal.set_result(match ? match->UseSkill(match->SeatOf(account), use) : int{e_rmt_not_in_game});
    // Only a refusal is answered directly. After a success the client hears whatever news the
    // match has for it, through Deliver.
    if (refusal.result() != e_rmt_success)
        m_post(account, Encode(refusal));
    Deliver();
}

void Matchmaker::Answer(Account& account, const packetc2w_use_item_req& request)
{
    ItemUse use{request.itemid(), request.param()};
    // A hex that was not sent leaves the default in place, instead of being read from an empty
    // message.
    if (request.moveparam().has_src())
        use.src = ToHex(request.moveparam().src());
    if (request.moveparam().has_dst())
        use.dst = ToHex(request.moveparam().dst());
    Match* match = Present(account).RunningMatch();
    packetw2c_use_item_rep refusal;
    refusal.set_result(match ? match->UseItem(match->SeatOf(account), use) : int{e_rmt_not_in_game});
    if (refusal.result() != e_rmt_success)
        m_post(account, Encode(refusal));
    Deliver();
}

int Matchmaker::DescribeState(const Player& player, packetw2c_game_op_rep& reply) const
{
    if (const Match* match = player.RunningMatch())
    {
        match->Describe(*reply.mutable_sceneinfo());
        match->Describe(match->SeatOf(*player.account), *reply.mutable_selfinfo());
    }
    else if (player.queuedAt)
        reply.mutable_sceneinfo()->set_curstate(TableState::Matching);
    // Touching mutable_sceneinfo is what makes the field present, so this is 1 for a player in a
    // match or in the queue and 0 for an idle one, who gets no scene at all.
    reply.set_param(reply.has_sceneinfo());
    return e_rmt_success;
}

int Matchmaker::Enqueue(Player& player)
{
    if (Match* match = player.RunningMatch())
    {
        // A tutorial is given up for a new start, while any other running match stands and the
        // request is refused.
        if (!match->IsTutorial())
            return e_rmt_has_in_table;
        match->Abandon();
    }
    // Asking twice keeps the first time: a player queued at 100 who asks again at 105 still counts
    // from 100, and so keeps the claim to an opponent or a bot.
    player.queuedAt = player.queuedAt.value_or(m_clock.Now());
    return e_rmt_success;
}

void Matchmaker::Disconnected(Account& account)
{
    Player& player = Present(account);
    // Must follow Present, which clears the absence.
    player.absentSince = m_clock.Now();
    Match* match = player.RunningMatch();
    const bool isLoading = match && match->State() == TableState::Loading;
    if (isLoading)
        match->Unready(match->SeatOf(account));

    // The client counts the tutorial's steps from the lobby, so one that has not begun must begin there again.
    if (!account.tutorialDone)
    {
        player.queuedAt.reset();
        if (isLoading)
            match->Abandon();
    }
}

void Matchmaker::Update()
{
    // Goes before the pairing, so a player whose opponent stayed away is back in the queue and can
    // be paired in the same pass.
    GiveUpOnAbsentees();
    PairQueue();
    for (const auto& table : m_tables)
    {
        table->match->Update();
        // Not tied to botPlays, so a bot that is told not to play still loads.
        if (table->bot)
            table->bot->Load(m_options.botLoadSeconds * m_options.pace);
        if (table->bot && m_options.botPlays)
            table->bot->Update(m_options.pace, m_options.botUsesTricks);
    }
    Deliver();
}

void Matchmaker::GiveUpOnAbsentees()
{
    for (auto& [id, player] : m_players)
    {
        // A player gone since 100 is given up by the first Update at 120 or later. The absence
        // itself stays set until the next request, as pairing and delivery look at it.
        if (!player.absentSince || m_clock.Now() < *player.absentSince + SecondsToReturn)
            continue;
        player.queuedAt.reset();
        Match* match = player.RunningMatch();
        if (!match || match->State() != TableState::Loading)
            continue;

        // The pointer stays good after this, because the table is removed only in Deliver.
        match->Abandon();
        const int seat = match->SeatOf(*player.account);
        const Seat& other = match->GetSeat(OtherSeat(seat));
        if (other.isBot)
            continue;
        // On this notice the other client goes on matching without asking again.
        packetw2c_game_op_notify notice;
        notice.set_optype(GameNotice::PlayerOffline);
        notice.mutable_srcplayer()->set_playerindex(seat);
        Player& waiting = m_players.at(other.account->playerId);
        // Queued even when away as well, but then without a notice. PairQueue passes over that
        // player until the return, and this loop takes the place away once that absence has lasted
        // too long.
        waiting.queuedAt = m_clock.Now();
        if (!waiting.absentSince)
            m_post(*other.account, Encode(notice));
    }
}

void Matchmaker::PairQueue()
{
    // Holds the one player still without an opponent. The map runs by player id, not by waiting
    // time, so each pair is put in order by queue time. With ids 3, 7 and 9 queued at 50, 40 and
    // 45, players 3 and 7 meet, 7 counts as first, and 9 is left over.
    Player* waiting = nullptr;
    for (auto& [id, player] : m_players)
    {
        if (!player.queuedAt || player.absentSince)
            continue;
        if (!player.account->tutorialDone)
        {
            if (m_clock.Now() >= *player.queuedAt + TutorialQueueSeconds)
                StartMatch(player, nullptr);
        }
        else if (!waiting)
            waiting = &player;
        else if (*waiting->queuedAt <= *player.queuedAt)
            StartMatch(*std::exchange(waiting, nullptr), &player);
        else
            StartMatch(player, std::exchange(waiting, nullptr));
    }
    // Checked after the whole pass, so a bot joins only when no other player was free.
    if (waiting && m_clock.Now() >= *waiting->queuedAt + m_content.Value(Rule::BotJoinsAfter))
        StartMatch(*waiting, nullptr);
}

void Matchmaker::StartMatch(Player& first, Player* second)
{
    const bool isTutorial = !first.account->tutorialDone;
    // value_or evaluates its argument even when the option is set, so outside the tutorial
    // m_random is asked for a map and a seat either way.
    const int map = isTutorial ? m_content.tutorialMap : m_options.map.value_or(m_random.Pick(m_content.matchMaps));
    const int seat = isTutorial ? 0 : m_options.seat.value_or(m_random.Between(0, 1));

    // The table lives on the heap and never moves, since the seats point to its bot account and
    // the bot is built on its match. So the account is filled first, then the match, then the bot.
    // The match must exist before this method returns, as the other loops over m_tables use it
    // unchecked.
    const auto table = m_tables.emplace_back(std::make_shared<Table>());
    if (!second)
        table->botAccount = Bot::NewAccount(m_content, m_random, isTutorial);
    std::array<Seat, 2> seats;
    seats.at(seat) = {first.account};
    seats.at(OtherSeat(seat)) = {second ? second->account : &table->botAccount, !second};
    Match& match = table->match.emplace(m_content, m_clock, ++m_lastTableId, m_content.maps.at(map), seats);
    if (!second)
        table->bot.emplace(m_content, m_clock, m_random, match, OtherSeat(seat));

    for (Player* player : {&first, second})
    {
        if (!player)
            continue;
        player->queuedAt.reset();
        // Lets go of the player's previous match, so a pointer got earlier from LatestMatch may no
        // longer be valid.
        player->table = table;
    }
    if (m_options.arrange)
        m_options.arrange(match);
    match.Announce();
}

// Whoever is away hears nothing, and is told the whole state on asking for it.
void Matchmaker::Deliver()
{
    for (const auto& table : m_tables)
    {
        for (const Match::News& news : table->match->TakeNews())
        {
            for (const int seat : {0, 1})
            {
                const Seat& side = table->match->GetSeat(seat);
                // News for seat 0 or 1 goes to that seat alone, and any other value reaches both.
                // The bot test must come before the lookup, because a bot has no entry in
                // m_players and at would throw.
                if (news.seat != OtherSeat(seat) && !side.isBot && !m_players.at(side.account->playerId).absentSince)
                    m_post(*side.account, news.message);
            }
        }
    }
    // Done after the news is taken, so the last messages of a finished match still go out.
    m_tablesClosed += static_cast<int>(m_tables.remove_if([](const auto& table) { return table->match->IsOver(); }));
}

Match* Matchmaker::LatestMatch(const Account& account) const
{
    const auto player = m_players.find(account.playerId);
    return player != m_players.end() && player->second.table ? &*player->second.table->match : nullptr;
}

} // namespace hexleap::standin
