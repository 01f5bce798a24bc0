#pragma once

#include "framework/config/Columns.h"

#include <string>
#include <vector>

namespace hexleap
{

// A kind of piece. Its id is a piece's union id divided by 10000.
struct M_ItemChessCFG
{
    int ID = 0;
    std::string Name;
    int Rarity = 0;    // 1 to 5: N, R, SR, SSR, SSSR
    int MaxLevel = 0;  // 0 keeps the kind out of the handbook
    int InitForce = 0; // maximum vitality at level 1
    int ForceAdd = 0;  // and what each further level adds
    int InitForeRestore = 0;
    std::vector<int> ForceRestoreAdd; // element k is added on reaching level k + 1; element 0 is unused
    std::vector<int> SkillInitiative; // the active skills, in button order
    int SkillPassive = 0;
    int SoulAbility = 0; // the handbook's category
    std::string PrefabPath;
    std::string IconPath;
    std::string TypePath;
    float Scale = 0;

    HEXLEAP_COLUMNS(ID, Name, Rarity, MaxLevel, InitForce, ForceAdd, InitForeRestore, ForceRestoreAdd, SkillInitiative,
                    SkillPassive, SoulAbility, PrefabPath, IconPath, TypePath, Scale)
};

// A piece's skill.
struct M_ChessSkillCFG
{
    int ID = 0;
    std::string Name;
    int SkillType = 0;
    int UseCostForce = 0; // the vitality that it costs
    int CondForce = 0;    // the least vitality that it needs
    int ActionType = 0;
    std::vector<int> ActionParam; // of a passive skill: pairs of terrain id and percent
    int TargetType = 0;           // a SkillTargetType
    std::string SkillDesc;
    std::string IconPath;

    HEXLEAP_COLUMNS(ID, Name, SkillType, UseCostForce, CondForce, ActionType, ActionParam, TargetType, SkillDesc,
                    IconPath)
};

// What an item does in a match. Its id is the item's.
struct M_ItemFunctionCFG
{
    int ID = 0;
    std::string Name;
    int Function = 0; // an ItemFunctionType
    int CD = 0;       // in turns
    int PersistRound = 0;
    std::vector<int> Param;
    std::string FunDesc;

    HEXLEAP_COLUMNS(ID, Name, Function, CD, PersistRound, Param, FunDesc)
};

// What it takes a piece of each rarity to leave a level.
struct M_ChessLevelCFG
{
    int ID = 0;
    int ToNextLevelExp_N = 0;
    int ToNextLevelExp_R = 0;
    int ToNextLevelExp_SR = 0;
    int ToNextLevelExp_SSR = 0;
    int ToNextLevelExp_SSSR = 0;
    int CostGold_N = 0;
    int CostGold_R = 0;
    int CostGold_SR = 0;
    int CostGold_SSR = 0;
    int CostGold_SSSR = 0;

    HEXLEAP_COLUMNS(ID, ToNextLevelExp_N, ToNextLevelExp_R, ToNextLevelExp_SR, ToNextLevelExp_SSR, ToNextLevelExp_SSSR,
                    CostGold_N, CostGold_R, CostGold_SR, CostGold_SSR, CostGold_SSSR)
};

// A kind of tile.
struct M_TerrainCostCFG
{
    int ID = 0;
    int InitForceCost = 0; // the vitality spent to enter; 0 marks a decoration
    std::string TerrainName;
    std::string TerrainDesc;
    std::vector<std::string> PrefabPath; // one for each model index
    float Scale = 0;

    HEXLEAP_COLUMNS(ID, InitForceCost, TerrainName, TerrainDesc, PrefabPath, Scale)
};

// A visual effect. Its id is a ParticleType.
struct M_ParticleCFG
{
    int ID = 0;
    std::string Describe;
    std::string Path;

    HEXLEAP_COLUMNS(ID, Describe, Path)
};

// A numeric constant of the game; GameKey names the keys.
struct M_GameKVCFG
{
    int Key = 0;
    int Value = 0;

    HEXLEAP_COLUMNS(Key, Value)
};

} // namespace hexleap
