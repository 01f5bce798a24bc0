/*
 * Defines the shared maps and looks up texts, paths and costs for the rest of the client. The
 * Const that belongs to the run comes from Service, and its constructor lets the settings replace
 * two of the defaults. Lookups by id go to the tables of ExcelDataManager on each call and have an
 * answer ready for a missing row: a generic text, an empty path or -1.
 */
#include "framework/Const.h"

#include "engine/core/Service.h"
#include "engine/io/Paths.h"
#include "framework/Settings.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/ItemClass.h"

namespace hexleap
{

namespace
{

// Quality counts from 1, the array from 0: quality 3 gives values[2], the SR column in both
// callers.
int ByQuality(int quality, std::array<int, 5> values)
{
    return quality >= 1 && quality <= std::ssize(values) ? values[static_cast<size_t>(quality - 1)] : -1;
}

} // namespace

// Opposite directions differ by 3, and the numbers fall by one with each clockwise step, going
// from 0 back to 5.
const std::map<Int3, int> Const::DirectType = {
    {{1, 0, 0}, 0}, {{0, 0, 1}, 1}, {{-1, 0, 1}, 2}, {{-1, 0, 0}, 3}, {{0, 0, -1}, 4}, {{1, 0, -1}, 5},
};

const std::map<ChessAnimationType, std::string> Const::ChessAnimation = {{ChessAnimationType::None, ""}};

const std::map<GameStatus, std::string> Const::GameStatus2Str = {
    {GameStatus::stat_None, "大厅状态"},
    {GameStatus::stat_Matching, "匹配状态"},
    {GameStatus::stat_Ready, "准备状态"},
    {GameStatus::stat_WaitBegin, "等待游戏开始状态"},
    {GameStatus::stat_PutChess, "布阵状态"},
    {GameStatus::stat_Gameing, "游戏中状态"},
    {GameStatus::stat_WaitBalance, "等待结算状态"},
    {GameStatus::stat_Balance, "结算状态"},
};

Const::Const()
{
    // Where the settings give no value, the header's default stays.
    CurChannel = Settings::Get().channel.value_or(CurChannel);
    NeedHotUpdate = Settings::Get().hot_update.value_or(NeedHotUpdate);
}

Const& Const::Get()
{
    return Service<Const>();
}

Int3 Const::GetClockwiseNextPos(Int3 srcIndex, int DirectTypeIndex)
{
    // Indexes into Directions that form one ring: 0, 4, 3, 1, 5, 2 and back to 0. From (2, 0, 2)
    // with index 0 the step is Directions[4], which gives (1, 0, 3). at() throws for an index
    // outside 0 to 5.
    constexpr std::array<size_t, Directions.size()> Following = {4, 5, 0, 1, 3, 2};
    return srcIndex + Directions[Following.at(static_cast<size_t>(DirectTypeIndex))];
}

std::string Const::GetErrorStr(int result)
{
    const M_LanguageErrorCFG* row = ExcelDataManager::ExcelM_LanguageErrorCFGs().GetById(result);
    return row ? row->Content : Format("操作失败 错误码:{0}", result);
}

std::string Const::GetItemTypeStr(int type)
{
    switch (type)
    {
    case ItemClass::Currency:
        return "货币";
    case ItemClass::MatchItem:
        return "功能道具";
    case ItemClass::Chess:
        return "英雄";
    case ItemClass::Consumable:
        return "消耗品";
    case ItemClass::BagItem:
        return "使用道具";
    default:
        return "";
    }
}

std::string Const::GetParticlePath(int type)
{
    const M_ParticleCFG* row = ExcelDataManager::ExcelM_ParticleCFGs().GetById(type);
    return row ? row->Path : "";
}

int Const::GetNeedExp(int quality, int lv)
{
    const M_ChessLevelCFG* row = ExcelDataManager::ExcelM_ChessLevelCFGs().GetById(lv);
    if (!row)
        return -1;
    return ByQuality(quality, {row->ToNextLevelExp_N, row->ToNextLevelExp_R, row->ToNextLevelExp_SR,
                               row->ToNextLevelExp_SSR, row->ToNextLevelExp_SSSR});
}

int Const::GetNeedGold(int quality, int lv)
{
    const M_ChessLevelCFG* row = ExcelDataManager::ExcelM_ChessLevelCFGs().GetById(lv);
    if (!row)
        return -1;
    return ByQuality(quality,
                     {row->CostGold_N, row->CostGold_R, row->CostGold_SR, row->CostGold_SSR, row->CostGold_SSSR});
}

std::string Const::GetStreamingAssetsPath()
{
    return Paths::Streaming();
}

} // namespace hexleap
