#pragma once

#include "framework/Prelude.h"
#include "online/protocol/MessagesFwd.h"

#include <memory>

namespace hexleap
{

class BoardCell;
class BoardController;
class ChessCell;
struct M_ItemFunctionCFG;
struct PlayerData;

// Reads the records of a result against the board, and hands what they say to the timeline. A player, piece or tile
// that is not there is logged and passed over.
namespace Playback
{

std::shared_ptr<PlayerData> PlayerInSeat(int seat);
std::shared_ptr<PlayerData> PlayerWithID(int playerID);
// The player that a notice is about.
std::shared_ptr<PlayerData> SourceOf(const packetw2c_game_op_notify& notice);
Ref<ChessCell> ChessOf(const PlayerData& owner, int unionID);
Ref<ChessCell> ChessAt(const CoordChess& cell);
Ref<BoardCell> TileAt(const CoordChess& cell);
// The signs of the way from one cell to another: along a line of tiles, one step.
Int3 StepTowards(Int3 from, Int3 to);

// At once.

void StoreTimes(const PInfo& info);
void EndBuffs(const packetw2c_game_op_notify& notice);

// As steps of the timeline.

// Only if it differs from the stored one.
void StoreScore(const PInfo& info);
// The price of sitting on one's own scoring tiles. A move shows it without the preview.
void Punish(const PlayerData& owner, const RecordList<DeductionChess>& deductions, bool withPreview);
void ShowSkill(BoardController& board, const PlayerData& owner, ChessCell& user, const packetw2c_use_skill_rep& resp);
void ShowItem(BoardController& board, const PlayerData& user, const M_ItemFunctionCFG& item,
              const packetw2c_use_item_rep& resp);

} // namespace Playback
} // namespace hexleap
