/*
 * Holds a formation back until the server has answered for it. Send asks for the slots and queues
 * them; OnAnswer takes the oldest queued set and, if it was accepted, has Apply write it into the
 * pieces, where PieceIn looks it up. Nothing ties an answer to its request, so answers must arrive
 * in the order of the sends.
 */
#include "online/player/Formation.h"

#include "online/net/Requests.h"

namespace hexleap::Formation
{
namespace
{
void Apply(PlayerData& player, const FormationSlots& slots)
{
    // Every number is cleared first. Otherwise a piece that the new formation leaves out would
    // keep its old slot, and two pieces could claim the same one.
    for (const auto& [unionId, piece] : player.m_ChessList)
        piece->m_iSeqID = 0;
    for (const auto& [slot, unionId] : slots)
        if (const auto piece = player.m_ChessList.find(unionId); piece != player.m_ChessList.end())
            piece->second->m_iSeqID = slot;
}
} // namespace

const ChessData* PieceIn(const PlayerData& player, int slot)
{
    for (const auto& [unionId, piece] : player.m_ChessList)
        if (piece->m_iSeqID == slot)
            return piece.get();
    return nullptr;
}

void Send(PlayerData& player, const FormationSlots& slots)
{
    std::vector<int> pairs;
    for (const auto& [slot, unionId] : slots)
        if (player.m_ChessList.contains(unionId))
            pairs.insert(pairs.end(), {slot, unionId});
    player.m_SentFormations.push_back(slots);
    SendActorList(ActorOp::SaveFormation, pairs);
}

void OnAnswer(PlayerData& player, bool accepted)
{
    auto& sent = player.m_SentFormations;
    if (sent.empty())
        return;
    if (accepted)
        Apply(player, sent.front());
    // A refused formation leaves the queue too, or the next answer would settle the wrong one.
    sent.erase(sent.begin());
}
} // namespace hexleap::Formation
