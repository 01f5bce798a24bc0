#pragma once

// The numbers that travel in the messages' plain integer fields. They are scoped but convert to int, so that they can
// be stored in a field and switched on without a cast.

namespace hexleap
{
// `opType` of packetc2w_game_op_req and of its reply.
struct GameOp
{
    enum Value : int
    {
        QueryState = 1, // the reply's param is 1 while the player is at a table
        StartMatching = 2,
        Ready = 3,
        Move = 4, // path: the piece's cell, then its route; an empty path passes the turn
        Surrender = 5,
        QueryPositions = 6,
        PlaceSwap = 7,    // path: the piece's cell, then the chosen cell
        LoadProgress = 8, // param: percent
        CancelMatching = 9,
        Emoji = 11, // param: the emoji
        ClaimGuideGift = 12,
        ClaimGuideItem = 13,
    };
};

// `opType` of packetw2c_game_op_notify.
struct GameNotice
{
    enum Value : int
    {
        Countdown = 1,
        TurnsBegin = 2,
        Balance = 3,
        PlayerReady = 5,
        Moved = 6,
        Surrendered = 7,
        MatchFound = 8,
        PlayerOffline = 9,
        BuffsEnd = 10,
        PlacingBegins = 11,
        PlaceSwapped = 12,
        LoadProgress = 13, // srcPlayer.score: percent
        CalledOff = 14,
        Emoji = 15, // srcPlayer.score: the emoji
    };
};

// `curState` of GameSceneInfo.
struct TableState
{
    enum Value : int
    {
        Matching = 1,
        Loading = 2,
        Starting = 3,
        Placing = 4,
        Playing = 5, // and anything above
    };
};

// `opType` of packetc2w_actor_req and of its reply.
struct ActorOp
{
    enum Value : int
    {
        SaveFormation = 5, // paramList: (slot, union id) pairs
        ExpandBag = 6,
        SignIn = 7,      // param: the day; the reply's paramList: reward triples
        Sell = 8,        // param: the item; param2: the count
        Rename = 9,      // str
        ChangeHead = 10, // param: the avatar
        GuideStep = 11,  // param: the step; the reply's paramList: (union id, slot) pairs
        GiftCode = 12,   // str; the reply's paramList: reward triples
        SignState = 13,  // the reply's paramList: (day, signed) pairs
    };
};

// The tutorial step whose report is answered with the gift of pieces.
inline constexpr int GuideGiftStep = 11;

// `opType` of packetc2w_shop_turnable_req and of its reply.
struct ShopOp
{
    enum Value : int
    {
        Stock = 1,
        Buy = 2, // param: the row; the reply's param2: the union id of a piece bought
        TurntableState = 3,
        Spin = 4, // param: a SpinKind; the reply's param3: the prize
        GoldShop = 5,
        GoldBuy = 6, // param: the row
        GoldRefresh = 7,
    };
};

struct SpinKind
{
    enum Value : int
    {
        Free = 1,
        Paid = 2,
    };
};

// `opType` of packetc2w_see_adv_req and of its reply.
struct AdvertOp
{
    enum Value : int
    {
        Watched = 1,
    };
};

// What an advert was watched for.
struct AdvertUse
{
    enum Value : int
    {
        Turntable = 2,
        GoldBox = 3,
    };
};

// `opType` of packetc2w_mails_req and of its reply.
struct MailOp
{
    enum Value : int
    {
        List = 1,
        Receive = 2,
        Delete = 3,
        Read = 4,
        ReceiveAll = 5,
    };
};

// The `result` codes that the client tells apart. msg_type_def.proto lists the rest.
struct ResultCode
{
    enum Value : int
    {
        Unknown = 0,
        Success = 1,
        Fail = 2,
        GameState = 32,
        AdvertTooOften = 110,
    };
};

// Most replies pass with 0 as well as with 1; those to a skill or an item pass only with 1.
constexpr bool IsErrorResult(int result)
{
    return result > ResultCode::Success;
}

// The item type that marks a reward as a piece, whose id is then a union id.
inline constexpr int PieceRewardType = 3;

// A piece's union id is its kind times this, plus a serial number.
inline constexpr int UnionIdsPerKind = 10000;

constexpr int KindOfUnionId(int unionId)
{
    return unionId / UnionIdsPerKind;
}
} // namespace hexleap
