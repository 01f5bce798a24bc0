/*
 * Turns one request of a logged-in account into its reply, changing the account on the way. The
 * type of the request picks the Answer overload; for actor, bag and mail requests that overload
 * fills in the reply with the result code of a private operation. A Lobby holds only references,
 * so whatever must last between requests belongs in Account.
 */
#pragma once

#include "online/protocol/MessagesFwd.h"
#include "standin/AccountStore.h"
#include "standin/Clock.h"
#include "standin/Random.h"

namespace hexleap::standin
{

// Answers one player's request outside a match. The client books each success by itself, so every operation here
// changes the account exactly as the client will. A refused request changes nothing.
class Lobby
{
public:
    // Making one can already change the account, as it resets the daily state on a new day. All
    // the arguments must outlive the object.
    Lobby(const Content& content, const Clock& clock, Random& random, const AccountStore& accounts, Account& account);

    packetw2c_ask_login_result Answer(const packetc2w_ask_login& request);
    packetw2c_actor_rep Answer(const packetc2w_actor_req& request);
    packetw2c_bag_item_use_rep Answer(const packetc2w_bag_item_use_req& request);
    packetw2c_shop_turnable_rep Answer(const packetc2w_shop_turnable_req& request);
    packetw2c_see_adv_rep Answer(const packetc2w_see_adv_req& request);
    packetw2c_mails_rep Answer(const packetc2w_mails_req& request);

private:
    // Those that return an int return a result code.
    int Perform(const packetc2w_actor_req& request, packetw2c_actor_rep& reply);
    int SaveFormation(const packetc2w_actor_req& request);
    int ExpandBag();
    // `day` is the number of the row in the sign-in table, not a calendar day.
    int SignIn(int day, packetw2c_actor_rep& reply);
    int ListSignIns(packetw2c_actor_rep& reply) const;
    int Sell(int item, int count);
    int Rename(const std::string& name);
    int ChangeAvatar(int avatar);
    int ReportTutorialStep(int step, packetw2c_actor_rep& reply);
    int RedeemCode(const std::string& code, packetw2c_actor_rep& reply);
    // Gives all of the rewards or, with e_rmt_bag_full, none.
    int GiveRewards(const std::vector<int>& itemsAndCounts, packetw2c_actor_rep& reply);
    int OpenItem(int item, packetw2c_bag_item_use_rep& reply);

    void Restock();
    void RestockGoldShop();
    int Perform(const packetc2w_shop_turnable_req& request, packetw2c_shop_turnable_rep& reply);
    template <class Offer>
    int Buy(const Offer* offer, Purchases& purchases, int currency, packetw2c_shop_turnable_rep& reply);
    int Spin(int kind, packetw2c_shop_turnable_rep& reply);
    int DescribeWheel(packetw2c_shop_turnable_rep& reply) const;
    int DescribeGoldShop(packetw2c_shop_turnable_rep& reply) const;
    int WatchAdvert(int use, packetw2c_see_adv_rep& reply);

    int Perform(const packetc2w_mails_req& request, packetw2c_mails_rep& reply);
    int ListMails(packetw2c_mails_rep& reply);
    // An unknown id among `ids` refuses the whole request; a lack of room only skips the
    // attachments concerned.
    int TakeAttachments(const std::vector<std::string>& ids, bool markRead, packetw2c_mails_rep& reply);
    // True when at least one attachment was taken.
    bool TakeAttachments(Mail& mail, RecvFactInfo& received);
    // Null for an unknown id. The pointer leads into the account's own mails, so it must not be
    // used after one is erased.
    Mail* FindMail(const std::string& id);

    const Content& m_content;
    const Clock& m_clock;
    Random& m_random;
    const AccountStore& m_accounts;
    Account& m_account;
};

} // namespace hexleap::standin
