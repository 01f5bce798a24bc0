#pragma once

#include "standin/Content.h"

#include <set>
#include <string>

namespace hexleap::standin
{

struct Mail
{
    std::string id;
    std::string title;
    std::string content;
    int sent = 0;
    int expires = 0;
    bool read = false;
    std::map<int, int> attachments; // item -> count
    std::set<int> taken;

    bool HasMoreToTake() const { return taken.size() < attachments.size(); }
};

// What starts afresh every midnight.
struct DailyState
{
    int day = 0;
    bool signedIn = false;
    int timedSpinsGiven = 0;
    int wheelAdverts = 0;
    int goldBoxAdverts = 0;
};

// What an account has bought from a shop since the shop was last restocked.
using Purchases = std::map<int, int>; // offer -> times

// All that the server keeps about one player.
struct Account
{
    // The rows of M_GiftRewardCFG.
    static constexpr int CompletionGift = 1;
    static constexpr int TutorialItemGift = 2;

    // A player as at first login: some money and mail, no dragons, the tutorial still ahead.
    static Account New(const Content& content, int playerId, int now);
    // The dragons of the tutorial, which the player keeps afterwards.
    static std::array<int, FormationSize> FirstFormation(const Content& content);

    int Count(int item) const;
    bool HasRoomFor(const Content& content, int item, int count) const;
    // Books a currency, a bag item or one dragon as the client does. Gives a new dragon's union id, or else 0.
    int Give(const Content& content, int item, int count);
    // False, with nothing taken, when there is too little.
    bool Take(int item, int count);

    void GiveTutorialGift(const Content& content, int gift);
    void FinishTutorial(const Content& content);
    void GiveEveryItem(const Content& content, int count);
    void BookMatch(const Content& content, bool won);
    Mail& SendMail(std::string title, std::string content, std::map<int, int> attachments, int now);

    std::string salt;
    std::string passwordHash;
    std::string tokenHash;

    int playerId = 0;
    std::string nickName;
    int avatar = 0;
    int level = 1;
    int exp = 0;
    int games = 0;
    int wins = 0;
    bool tutorialWon = false;
    bool tutorialDone = false;

    std::map<int, int> items; // the currencies too
    int bagVolume = 0;
    std::vector<int> dragons; // union ids
    std::array<int, FormationSize> formation{};

    std::vector<Mail> mails;
    int mailsSent = 0;
    std::set<int> giftCodesUsed;
    int daysSigned = 0;
    DailyState today;

    int storeMonth = 0;
    Purchases storePurchases;
    int goldShopRestocks = 0;
    Purchases goldShopPurchases;
    bool hasTimedSpin = false;
    int nextTimedSpin = 0;
    int advertSpins = 0;
    int nextAdvert = 0;
};

} // namespace hexleap::standin
