#pragma once

#include "standin/match/Bot.h"

#include <functional>
#include <list>
#include <memory>

namespace hexleap::standin
{

// How matches are set up and how the bot behaves. What is left empty is drawn by lot.
struct MatchOptions
{
    double pace = 1; // scales the bot's waits
    double botLoadSeconds = 0;
    bool botPlays = true;
    bool botUsesTricks = true;
    std::optional<int> map;
    std::optional<int> seat;             // of the player who queued first
    std::function<void(Match&)> arrange; // runs on a new match before its players hear of it
};

// Pairs those who queue, with each other or with a bot, and passes their requests on to their match.
class Matchmaker
{
public:
    using Post = std::function<void(const Account&, const CMD_MSG&)>;

    Matchmaker(const Content& content, const Clock& clock, Random& random, const MatchOptions& options, Post post);

    void Answer(Account& account, const packetc2w_game_op_req& request);
    void Answer(Account& account, const packetc2w_use_skill_req& request);
    void Answer(Account& account, const packetc2w_use_item_req& request);
    // The player's place is kept: in the queue and while loading for a short time, in a running match until it ends.
    void Disconnected(Account& account);
    void Update();

    // The player's latest match, even when it is over; null before the first.
    Match* LatestMatch(const Account& account) const;
    // Grows whenever a match ends, which may change accounts without any request.
    int TablesClosed() const { return m_tablesClosed; }

private:
    struct Table
    {
        Account botAccount;
        std::optional<Match> match;
        std::optional<Bot> bot;
    };

    struct Player
    {
        Account* account = nullptr;
        std::optional<double> queuedAt;
        std::optional<double> absentSince;
        std::shared_ptr<Table> table;

        Match* RunningMatch() const { return table && !table->match->IsOver() ? &*table->match : nullptr; }
    };

    Player& Present(Account& account);
    int Perform(Player& player, const packetc2w_game_op_req& request, packetw2c_game_op_rep& reply);
    int Perform(Match& match, int seat, const packetc2w_game_op_req& request, packetw2c_game_op_rep& reply);
    int DescribeState(const Player& player, packetw2c_game_op_rep& reply) const;
    int Enqueue(Player& player);
    void GiveUpOnAbsentees();
    void PairQueue();
    void StartMatch(Player& first, Player* second);
    void Deliver();

    const Content& m_content;
    const Clock& m_clock;
    Random& m_random;
    const MatchOptions& m_options;
    Post m_post;
    std::map<int, Player> m_players;
    std::list<std::shared_ptr<Table>> m_tables;
    unsigned m_lastTableId = 0;
    int m_tablesClosed = 0;
};

} // namespace hexleap::standin
