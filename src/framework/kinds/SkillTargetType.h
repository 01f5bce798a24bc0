#pragma once

namespace hexleap
{

// What a skill is aimed at.
struct SkillTargetType
{
    static constexpr int Effect_Immediately = 0;
    static constexpr int Select_Self_Chess = 1;
    static constexpr int Select_Empty_Chess = 2;
    static constexpr int Select_Board_CanMoveWithoutCost = 3;
    static constexpr int Select_Direction = 4;
};

} // namespace hexleap
