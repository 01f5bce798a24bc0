#pragma once

#include "framework/kinds/AttrType.h"
#include "framework/kinds/EventType.h"
#include "framework/kinds/GameStatus.h"

#include <string_view>

namespace client2world_protocols
{
class packetw2c_game_op_rep;
}

namespace hexleap
{

struct M_ChessSkillCFG;
struct M_ItemFunctionCFG;

// The name of an event together with the types of its arguments, so that the compiler catches a mismatch.
template <class... Args>
struct Event
{
    std::string_view name;
};

// The events of the game.
struct EventName
{
    // The old status, the new one and a parameter.
    static constexpr Event<GameStatus, GameStatus, int> OnGameStatusChange{"OnGameStatusChange"};
    // A seat and its load percent.
    static constexpr Event<int, int> OnLoadProgressChange{"OnLoadProgressChange"};
    static constexpr Event<> OnLoadMissionComplete{"OnLoadMissionComplete"};
    // A player's id and what changed.
    static constexpr Event<int, AttrType> OnPlayerAttrChange{"OnPlayerAttrChange"};
    static constexpr Event<int, int> OnGameMatchEvent{"OnGameMatchEvent"};
    // For TypeEvent_UseItem: the side (0 is the left) and the item's id.
    static constexpr Event<EventType, int, int> OnGameUIEvent{"OnGameUIEvent"};
    static constexpr Event<> OnDisconnect{"OnDisconnect"};
    static constexpr Event<const client2world_protocols::packetw2c_game_op_rep&> OnReconnected{"OnReconnected"};
    // The row that is being aimed, or null when the aiming is given up.
    static constexpr Event<const M_ChessSkillCFG*, int> OnUseSkill{"OnUseSkill"};
    static constexpr Event<const M_ItemFunctionCFG*, int> OnUseItem{"OnUseItem"};
    static constexpr Event<> OnRoundEnd{"OnRoundEnd"};
    static constexpr Event<> OnAnimationEnd{"OnAnimationEnd"};
    static constexpr Event<> OnZeroTime{"OnZeroTime"};
};

} // namespace hexleap
