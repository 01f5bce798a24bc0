/*
 * Stores the login, the players and their pieces, and applies the server's changes to them.
 * InitPlayerData registers a match player by id and by seat with one shared record, which for the
 * local player is m_PlayerInfo itself. The update methods find or make a record, set a field and
 * announce it. The listener added in OnStart requests fresh data when the day changes.
 */
#include "online/player/DataManager.h"

#include "engine/core/Console.h"
#include "framework/EventName.h"
#include "framework/Messenger.h"
#include "framework/Settings.h"
#include "framework/utility/TimeStamps.h"
#include "online/account/AccountTexts.h"
#include "online/net/Coords.h"
#include "online/net/Requests.h"
#include "online/protocol/Messages.h"

#include <array>

namespace hexleap
{
namespace
{
// Uses find because operator[] would add an empty entry for each unknown key.
std::shared_ptr<PlayerData> Lookup(const DataManager::Players& players, int key)
{
    const auto found = players.find(key);
    return found == players.end() ? nullptr : found->second;
}

// operator[] enters a null pointer for a new key, and it is filled before anyone can read it. An
// existing record is returned as it is, so those who hold it see later changes.
template <class Record>
Record& GetOrMake(tsl::ordered_map<int, std::shared_ptr<Record>>& records, int key)
{
    std::shared_ptr<Record>& record = records[key];
    if (!record)
        record = std::make_shared<Record>();
    return *record;
}

void ReportWrongType(AttrType type, FormatArg newValue)
{
    // Indexed by the number of the AttrType, so the names must keep the order of the enum. A value
    // past the last name makes at() throw.
    static constexpr std::array Names{"None",       "Level",     "GameCount", "WinCount",  "TeamID", "Score",
                                      "NickName",   "SeatIndex", "RoundTime", "ThinkTime", "Coin",   "Diamond",
                                      "DragonCoin", "Item",      "Head",      "ChessList"};
    Console::Error(
        Format("玩家数据更新错误 type:{0} newValue:{1}", Names.at(static_cast<std::size_t>(type)), newValue));
}

void SetNumber(PlayerData& player, AttrType type, int newValue)
{
    switch (type)
    {
    case AttrType::Level:
        player.m_iLevel = newValue;
        break;
    case AttrType::GameCount:
        player.m_MatchGameRecord.totalCount = newValue;
        break;
    case AttrType::WinCount:
        player.m_MatchGameRecord.winCount = newValue;
        break;
    case AttrType::TeamID:
        player.m_iTeamID = newValue;
        break;
    case AttrType::Score:
        player.m_iScore = newValue;
        break;
    case AttrType::SeatIndex:
        player.m_iSeatIndex = newValue;
        break;
    case AttrType::RoundTime:
        player.m_fRoundTime = static_cast<float>(newValue);
        break;
    case AttrType::ThinkTime:
        player.m_fThinkTime = static_cast<float>(newValue);
        break;
    default:
        ReportWrongType(type, newValue);
    }
    player.Announce(type);
}

void SetText(PlayerData& player, AttrType type, const std::string& newValue)
{
    if (type == AttrType::NickName)
        player.m_sNickName = newValue;
    else
        ReportWrongType(type, newValue);
    player.Announce(type);
}

void CopyProfile(const GameScenePlayer& pinfo, PlayerData& player)
{
    player.m_iPlayerID = pinfo.playerid();
    player.m_iLevel = pinfo.gamelevel();
    player.m_MatchGameRecord = {pinfo.gamecount(), pinfo.wincount()};
    player.m_iSeatIndex = pinfo.seatindex();
    player.m_fThinkTime = static_cast<float>(pinfo.remainthinktime());
    // Not taken from the record: it starts at 0 and is set by a RoundTime update.
    player.m_fRoundTime = 0;
    player.m_sNickName = pinfo.nickname();
    player.m_iScore = pinfo.score();
    player.m_iHeadID = pinfo.headid();
    player.m_iNotMoveCount = pinfo.notmovecount();
    // The team follows from the seat: seat 0 is Team::One, and any other seat is Team::Two.
    player.m_iTeamID = pinfo.seatindex() == 0 ? Team::One : Team::Two;
}

void PlacePiece(const ChessInf& piece, PlayerData& player)
{
    // An unset part would read as default values and put a piece with id 0 into the list.
    if (!piece.has_info() || !piece.has_coord())
    {
        Console::Error(Format("A piece of player {0} lacks its record or its cell", player.m_iPlayerID));
        return;
    }
    // Keyed by heroid, so a piece that is reported again is refreshed in place and not doubled.
    ChessData& chess = GetOrMake(player.m_ChessList, piece.info().heroid());
    chess.Init(piece.info(), piece.buffs());
    chess.m_Index = ToPieceIndex(piece.coord());
    chess.m_iTeamID = player.m_iTeamID;
    // Must come after Init, which sets the slot to 0.
    chess.m_iSeqID = piece.pos();
}
} // namespace

void DataManager::OnStart()
{
    // Removing first keeps a repeated OnStart from adding a second listener, which would send
    // every request twice.
    Messenger::RemoveListener(EventName::OnZeroTime, *this);
    Messenger::AddListener(EventName::OnZeroTime, *this, [] { _OnZeroTime(); });
}

void DataManager::SetLogin(std::string realAccount, std::string loginToken)
{
    accReal = std::move(realAccount);
    token = std::move(loginToken);
    // The digest covers account and token joined in this order, with nothing between them. It
    // reads the members because the parameters have been moved from. Setting accReal or token
    // directly would leave the sign out of date.
    sign = SaltedDigest(accReal + token, Settings::Get().sign_salt);
}

bool DataManager::InitServerList(std::string_view jsonStr)
{
    std::optional<ServerList> list = ParseServerList(jsonStr);
    if (!list)
    {
        Console::Error("The server list cannot be read");
        return false;
    }
    m_ServerList = std::move(list);
    return true;
}

void DataManager::InitPlayerData(const GameScenePlayer& pinfo)
{
    // m_PlayerInfo must already have its id by now, or the local player would be taken for the
    // opponent.
    const bool isLocal = pinfo.playerid() == m_PlayerInfo->m_iPlayerID;
    // A reference into the map, so filling it also registers the player. A known player keeps the
    // same object, and pointers held elsewhere see the new values.
    std::shared_ptr<PlayerData>& player = m_PlayerID2Player[pinfo.playerid()];
    if (!player)
        player = isLocal ? m_PlayerInfo : std::make_shared<PlayerData>();
    // Must run before the pieces are placed, since PlacePiece copies the team that is set here.
    CopyProfile(pinfo, *player);
    if (!isLocal)
        m_OpponentInfo = player;
    for (const ChessInf& piece : pinfo.chesslist())
        PlacePiece(piece, *player);
    // Both maps now hold the same object, so an update by seat also shows when the player is
    // looked up by id.
    m_SeatID2Player[pinfo.seatindex()] = player;
}

void DataManager::InitMyItemCD(const RecordList<ItemCdInfo>& itemCDList)
{
    // Overwrites the listed items only; the others keep the cooldown they had.
    for (const ItemCdInfo& item : itemCDList)
        m_PlayerInfo->m_ItemCold[item.itemid()] = item.remaincd();
}

std::shared_ptr<PlayerData> DataManager::FindBySeat(int seatID) const
{
    return Lookup(m_SeatID2Player, seatID);
}

std::shared_ptr<PlayerData> DataManager::FindByPlayerID(int playerID) const
{
    return Lookup(m_PlayerID2Player, playerID);
}

void DataManager::UpdatePlayerDataBySeatID(int seatID, AttrType type, int newValue)
{
    // A record made here is known by its seat only, until InitPlayerData puts the registered
    // player in its place.
    SetNumber(GetOrMake(m_SeatID2Player, seatID), type, newValue);
}

void DataManager::UpdatePlayerDataBySeatID(int seatID, AttrType type, const std::string& newValue)
{
    SetText(GetOrMake(m_SeatID2Player, seatID), type, newValue);
}

void DataManager::UpdatePlayerDataByPlayerID(int playerID, AttrType type, int newValue)
{
    PlayerData& player = GetOrMake(m_PlayerID2Player, playerID);
    // SetNumber has no case for Head and would log it as a wrong type, so it is set and announced
    // here.
    if (type != AttrType::Head)
        return SetNumber(player, type, newValue);
    player.m_iHeadID = newValue;
    player.Announce(type);
}

void DataManager::UpdatePlayerDataByPlayerID(int playerID, AttrType type, const std::string& newValue)
{
    SetText(GetOrMake(m_PlayerID2Player, playerID), type, newValue);
}

void DataManager::ClearGameData()
{
    m_PlayerID2Player.clear();
    m_SeatID2Player.clear();
    m_OpponentInfo.reset();
    // The local record outlives the match: the maps only drop their references, and the record
    // then clears its own match data.
    m_PlayerInfo->ClearGameData();
}

// Assigns to the object and keeps the pointer, so whoever holds m_PlayerInfo still has the local
// player. The login fields are not touched.
void DataManager::ClearAccountData()
{
    *m_PlayerInfo = {};
}

void DataManager::SynSignData()
{
    SendActorOp(ActorOp::SignState);
}

void DataManager::SynLotteryData()
{
    SendShopOp(ShopOp::TurntableState);
}

void DataManager::SynShopData()
{
    SendShopOp(ShopOp::Stock);
}

// On the 1st of a month three requests go out, on the 2nd only the first two. They change nothing
// here by themselves, and are dropped while there is no session.
void DataManager::_OnZeroTime()
{
    Console::Info("0点刷新");
    SynSignData();
    SynLotteryData();
    if (Utility::GetNowDate().Day == 1)
    {
        Console::Info("1号刷新");
        SynShopData();
    }
}
} // namespace hexleap
