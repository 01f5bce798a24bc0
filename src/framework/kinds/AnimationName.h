/*
 * Gives the strings that name the animation clips, so that code refers to a constant instead of
 * repeating the text.
 */
#pragma once

namespace hexleap
{

// The clip names of the piece models.
struct AnimationName
{
    static constexpr const char* Fly_Down = "Fly_Down";
    static constexpr const char* Fly_Up = "Fly_Up";
    // A constant and its string can differ: Fly_Left holds "Fly_L", and the Sit_ constants hold
    // names without that prefix, so Sit_Fire is "Fire" while Fly_Fire is "Fly_Fire". Look clips up
    // by the value.
    static constexpr const char* Fly_Left = "Fly_L";
    static constexpr const char* Fly_Right = "Fly_R";
    static constexpr const char* Fly_Fire = "Fly_Fire";
    static constexpr const char* Sit_Fire = "Fire";
    static constexpr const char* Sit_Sick = "Sick";
    static constexpr const char* Sit_Fly = "Fly";
    static constexpr const char* Sit_Run = "Run";
    static constexpr const char* Sit_Run_L = "Run_L";
    static constexpr const char* Sit_Run_R = "Run_R";
    static constexpr const char* Sit_Walk = "Walk";
    static constexpr const char* Sit_Walk_L = "Walk_L";
    static constexpr const char* Sit_Walk_R = "Walk_R";
    static constexpr const char* Yes = "Yes";
    static constexpr const char* No = "No";
    static constexpr const char* Die = "Die";
    static constexpr const char* Jump = "Jump";
    static constexpr const char* Roar = "Roar";
    static constexpr const char* Eat = "Eat";
};

} // namespace hexleap
