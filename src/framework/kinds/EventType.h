#pragma once

namespace hexleap
{

// What the match tells the in-match screen to present.
enum class EventType
{
    None = 0,
    TypeEvent_RoundChange = 1,
    TypeEvent_UseItem = 2,
    TypeEvent_UseSkill = 3,
};

} // namespace hexleap
