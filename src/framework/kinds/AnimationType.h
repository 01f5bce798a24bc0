/*
 * Each step from Ani_ActionBegin on is a different power of two, so steps can be joined with | and
 * tested with &: Ani_VitRestore | Ani_VitReduce is 4 + 32 = 36. Ani_None sets no bit.
 */
#pragma once

namespace hexleap
{

// The steps of a result animation, one bit each.
struct AnimationType
{
    static constexpr int Ani_None = 0;
    static constexpr int Ani_ActionBegin = 1;
    static constexpr int Ani_SwitchTarget = 2;
    static constexpr int Ani_VitRestore = 4;
    static constexpr int Ani_VitAdd = 8;
    static constexpr int Ani_BeforeVitReduce = 16;
    static constexpr int Ani_VitReduce = 32;
    static constexpr int Ani_BeforeVitPunish = 64;
    static constexpr int Ani_VitPunish = 128;
    static constexpr int Ani_MoveChess = 256;
    static constexpr int Ani_SwitchTargetBack = 512;
    static constexpr int Ani_EndCallback = 1024;
};

} // namespace hexleap
