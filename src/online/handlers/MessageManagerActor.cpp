// The replies that concern the account and its bag.

#include "online/handlers/MessageManager.h"

#include "framework/Const.h"
#include "framework/Log.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/Currency.h"
#include "lobby/UIBag.h"
#include "lobby/UIHandbook.h"
#include "lobby/UIIndex.h"
#include "lobby/UIPlayerInfo.h"
#include "lobby/UISign.h"
#include "online/handlers/Telling.h"
#include "online/player/DataManager.h"
#include "online/player/Formation.h"
#include "online/player/RewardTally.h"
#include "online/protocol/Messages.h"
#include "screens/tutorial/GuideController.h"

namespace hexleap
{
namespace
{
// A view into the reply's own storage, not a copy: it must not be used after the reply is gone.
std::span<const int> ParamList(const packetw2c_actor_rep& reply)
{
    return {reply.paramlist().data(), static_cast<std::size_t>(reply.paramlist_size())};
}

// The triples are summed in a tally first, so the player receives them all in one call.
void GiveTriples(const packetw2c_actor_rep& reply)
{
    RewardTally tally(LocalPlayer());
    tally.AddTriples(ParamList(reply));
    LocalPlayer().OnReceiveItems(tally.Totals());
}

void OnBagExpanded()
{
    // The price comes from Const, not from the reply, so the coins agree with the server only
    // while both use the same price.
    LocalPlayer().ChangeMoney(Currency::Coin, -std::int64_t{Const::Get().ExpendBagCost});
    LocalPlayer().OnExpendBag();
    Tell(&UIBag::OnAddVolumeSucess);
}

void OnSignedIn(const packetw2c_actor_rep& reply)
{
    // The day is checked before anything is booked. A reply that names day 0 or a day past the
    // week gives no reward and marks nothing.
    if (reply.param() < 1 || reply.param() > UISign::Days)
        return Log::Warning("A sign-in names day {0}, which is not in the week", reply.param());
    GiveTriples(reply);
    // Marked before the screens are told, so that they draw the new state.
    LocalPlayer().m_SignInfo[reply.param()] = true;
    Tell(&UISign::OnSign, reply.param());
    Tell(&UIIndex::OnUpdateSignState);
}

// Selling 3 of an item with a GoldValue of 20 takes 3 from the bag and adds 60 coins. An id with
// no row in the item table still leaves the bag but brings no coins.
void OnSold(int itemID, std::int64_t count)
{
    LocalPlayer().AddItem(itemID, -count);
    JumpNotice("出售道具成功");
    if (const M_ItemCFG* item = ExcelDataManager::ExcelM_ItemCFGs().GetById(itemID))
        LocalPlayer().ChangeMoney(Currency::Coin, item->GoldValue * count);
    Tell(&UIBag::OnSellSuccess, itemID);
}

void OnRenamed(const std::string& name)
{
    Tell(&UIPlayerInfo::OnFixNameConfirm);
    JumpNotice("修改昵称成功");
    PlayerData& player = LocalPlayer();
    // The name is written straight into the field, so its change has to be announced below, after
    // both values are booked.
    player.m_sNickName = name;
    player.ChangeMoney(Currency::Diamond, -std::int64_t{Const::Get().ChangeNameCost});
    player.Announce(AttrType::NickName);
    player.Announce(AttrType::Diamond);
}

void OnHeadChanged(int headID)
{
    // A server need not repeat the avatar; it then shows from the next login.
    if (headID != 0)
        LocalPlayer().m_iHeadID = headID;
    JumpNotice("修改头像成功");
    LocalPlayer().Announce(AttrType::Head);
}

void OnGuideCompleted(const packetw2c_actor_rep& reply)
{
    GuideController::Instance().OnReceiveGift(GuideController::CompletionGift);
    PlayerData& player = LocalPlayer();
    // This copy starts with the pieces in the reply and gains those already owned: 2 in the reply
    // and 5 owned make 7. Pieces that appear in both are not merged here.
    RecordList<ChessHeroInfo> pieces = reply.herolist();
    for (const auto& [unionId, owned] : player.m_ChessList)
    {
        ChessHeroInfo& piece = *pieces.Add();
        piece.set_heroid(owned->m_iUnionID);
        piece.set_curlevel(owned->m_iLevel);
        piece.set_curexp(owned->m_iExp);
    }
    // Called after the loop, because it updates the player while the loop is still reading
    // m_ChessList.
    player.UpdateCheesList(pieces, ParamList(reply));
    player.Announce(AttrType::ChessList);
    GuideController::Instance().SetComplete(true);
}

void OnSignState(std::span<const int> pairs)
{
    Console::Info("更新签到信息");
    auto& days = LocalPlayer().m_SignInfo;
    // The reply replaces the whole state, so a day it does not name is no longer in the map.
    days.clear();
    // The list holds a day and then its flag: 1, 1, 2, 0 marks day 1 as signed and day 2 as not. A
    // single value left at the end is ignored, and an empty list leaves no days.
    for (; pairs.size() >= 2; pairs = pairs.subspan(2))
        days[pairs[0]] = pairs[1] != 0;
    Tell(&UIIndex::OnUpdateSignState);
}
} // namespace

// Books the answer to an account request, chosen by its operation. A reply that ReportError
// reports as an error goes no further than that.
void MessageManager::OnMessage_ActorRep(const packetw2c_actor_rep& reply)
{
    // The formation has to learn of a refusal too, so this comes before the error check that would
    // return.
    if (reply.optype() == ActorOp::SaveFormation)
        Formation::OnAnswer(LocalPlayer(), reply.result() == ResultCode::Success);
    if (ReportError(reply.result()))
        return;
    switch (reply.optype())
    {
    case ActorOp::SaveFormation:
        Tell(&UIHandbook::OnConfirmFormat, reply.result());
        Tell(&UIIndex::Init3D);
        break;
    case ActorOp::ExpandBag:
        OnBagExpanded();
        break;
    case ActorOp::SignIn:
        OnSignedIn(reply);
        break;
    case ActorOp::Sell:
        OnSold(reply.param(), reply.param2());
        break;
    case ActorOp::Rename:
        OnRenamed(reply.str());
        break;
    case ActorOp::ChangeHead:
        OnHeadChanged(reply.param());
        break;
    case ActorOp::GuideStep:
        // Answers to the other guide steps need no booking and are ignored.
        if (reply.param() == GuideGiftStep)
            OnGuideCompleted(reply);
        break;
    case ActorOp::GiftCode:
        GiveTriples(reply);
        Tell(&UIPlayerInfo::OnReceiveCDK);
        break;
    case ActorOp::SignState:
        OnSignState(ParamList(reply));
        break;
    default:
        break;
    }
}

void MessageManager::OnMessage_BagUseNotify(const packetw2c_bag_item_use_rep& reply)
{
    // Without a resulting item nothing is booked, not even the use of the item itself.
    if (ReportError(reply.result()) || !reply.has_resitem())
        return;
    PlayerData& player = LocalPlayer();
    // One reply stands for one used item. What it yielded is added separately, through the same
    // tally as other rewards.
    player.AddItem(reply.itemid(), -1);
    const ItemInfo& given = reply.resitem();
    RewardTally tally(player);
    tally.Add(static_cast<int>(given.itemid()), given.count(), given.itemtype());
    player.OnReceiveItems(tally.Totals());
}
} // namespace hexleap
