#pragma once

#include "framework/config/DataTable.h"
#include "framework/config/LobbyRows.h"
#include "framework/config/MatchRows.h"
#include "framework/config/ServerRows.h"

// Applies X to the row type of every table.
#define HEXLEAP_TABLES(X)                                                                                              \
    X(M_AccCheckCFG)                                                                                                   \
    X(M_AdvDiamonCFG)                                                                                                  \
    X(M_AdvGoldBoxCFG)                                                                                                 \
    X(M_BaseInfoCFG)                                                                                                   \
    X(M_BattlePositionCFG)                                                                                             \
    X(M_BuffCFG)                                                                                                       \
    X(M_CDKEY_GiftCFG)                                                                                                 \
    X(M_ChessLevelCFG)                                                                                                 \
    X(M_ChessSkillCFG)                                                                                                 \
    X(M_EnvBG)                                                                                                         \
    X(M_GameKVCFG)                                                                                                     \
    X(M_GameMapCFG)                                                                                                    \
    X(M_GiftRewardCFG)                                                                                                 \
    X(M_GoldShopCFG)                                                                                                   \
    X(M_Guide)                                                                                                         \
    X(M_ItemCFG)                                                                                                       \
    X(M_ItemChessCFG)                                                                                                  \
    X(M_ItemFunctionCFG)                                                                                               \
    X(M_ItemUseCFG)                                                                                                    \
    X(M_LanguageCFG)                                                                                                   \
    X(M_LanguageErrorCFG)                                                                                              \
    X(M_LevelCFG)                                                                                                      \
    X(M_LuckyTurntableCFG)                                                                                             \
    X(M_ParticleCFG)                                                                                                   \
    X(M_RechangeCFG)                                                                                                   \
    X(M_RoundPunishmentCFG)                                                                                            \
    X(M_SevenDaySignCFG)                                                                                               \
    X(M_ShopCFG)                                                                                                       \
    X(M_TerrainCostCFG)

namespace hexleap
{

// The configuration tables: `ExcelDataManager::ExcelM_ItemCFGs().GetById(id)`.
class ExcelDataManager
{
public:
    // Names every table's text. Nothing is read until it is looked into.
    static void Init();
    static void UnInit();

#define X(Row) static DataTable<Row>& Excel##Row##s();
    HEXLEAP_TABLES(X)
#undef X
};

} // namespace hexleap
