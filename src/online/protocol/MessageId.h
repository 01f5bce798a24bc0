#pragma once

namespace hexleap
{
// The ids of the messages that the client sends or meets, for code that has no need of the generated headers.
// Each is the `packet_id` of its message class.
struct MessageId
{
    enum Value : int
    {
        Heartbeat = 301,
        AskLogin = 5003,
        LeaveGame = 5008,
        MailsReq = 5014,
        GameOpReq = 5091,
        UseSkillReq = 5092,
        ActorReq = 5093,
        UseItemReq = 5094,
        ShopReq = 5095,
        AdvertReq = 5096,
        BagUseReq = 5097,
        PlayerConnect = 30001,

        HeartbeatRep = 403,
        AskLoginResult = 7503,
        MailsRep = 7513,
        PlayerKick = 7541,
        GameOpNotify = 7587,
        GameOpRep = 7598,
        UseSkillRep = 7599,
        ActorRep = 7600,
        UseItemRep = 7601,
        ShopRep = 7602,
        AdvertRep = 7603,
        BagUseRep = 7604,
        PlayerConnectResult = 35001,
    };
};
} // namespace hexleap
