/*
 * Follows the game's tables from text to constants. Single cells are converted first, then whole
 * tables with damaged rows, then the shipped tables through ExcelDataManager, and finally Const,
 * which takes its numbers and texts from table files that the test writes. A bad cell or a missing
 * row is logged and leaves a default in place, so the tests check the errors along with the
 * values.
 */
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "framework/Const.h"
#include "framework/config/ExcelDataManager.h"
#include "support/GameWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexleap
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Three lines come before the first row. They end in a line feed, in both characters and in a lone
// carriage return, and each has to count as a line end.
const std::string Header = "names\ntypes\r\nremarks\r";

// Gives nothing when the text is refused, which keeps a refusal apart from a cell that converts to
// zero or to an empty list.
template <class T>
std::optional<T> Cell(std::string_view text)
{
    T value{};
    return DataParse::Convert(text, value) ? std::optional(value) : std::nullopt;
}

TEST(DataParse, ReadsEachFormOfCell)
{
    using Ints = std::vector<int>;
    using Texts = std::vector<std::string>;
    for (const auto& [text, truth] :
         {std::pair{"", false}, {"0", false}, {"f", true}, {"是", true}, {" TRUE ", true}, {"False", false}})
        EXPECT_EQ(Cell<bool>(text), truth) << text;
    EXPECT_EQ(Cell<bool>("yes"), std::nullopt);
    EXPECT_EQ(Cell<int>(" +7 "), 7);
    EXPECT_EQ(Cell<int>(""), 0);
    // One more than the largest int is refused, not wrapped round.
    EXPECT_EQ(Cell<int>("2147483648"), std::nullopt);
    EXPECT_EQ(Cell<float>("1.5"), 1.5f);
    EXPECT_EQ(Cell<char>(""), ' ');
    EXPECT_EQ(Cell<GameStatus>("4"), GameStatus::stat_PutChess);

    EXPECT_EQ(Cell<Ints>("[1, 2,3]"), (Ints{1, 2, 3}));
    EXPECT_EQ(Cell<Ints>("【1,2】"), (Ints{1, 2}));
    // What empty brackets mean depends on the element: no numbers for int, a refusal for float,
    // and one empty text for strings.
    EXPECT_EQ(Cell<Ints>("[]"), Ints());
    EXPECT_EQ(Cell<Ints>("[1,,2]"), std::nullopt);
    EXPECT_EQ(Cell<std::vector<float>>("[]"), std::nullopt);
    // Texts keep the blank after the comma, which numbers ignore.
    EXPECT_EQ(Cell<Texts>("[a, b]"), (Texts{"a", " b"}));
    EXPECT_EQ(Cell<Texts>("[]"), Texts{""});
    EXPECT_EQ(Cell<Texts>("无"), Texts());
    EXPECT_EQ(Cell<std::vector<Ints>>("{1,2},{3}"), (std::vector<Ints>{{1, 2}, {3}}));

    EXPECT_EQ(DataParse::DoubleArray("{1.5,2}"), (std::vector{1.5, 2.0}));

    // An empty cell gives 99999 in every component, not the origin.
    EXPECT_EQ(Cell<Vec3>(""), Vec3(99999));
    EXPECT_EQ(Cell<Vec3>("(1, 2,3,4)"), Vec3(1, 2, 3));
    EXPECT_EQ(Cell<Vec3>("(1,2)"), std::nullopt);
    // The cell holds a corner and a size, the Rect two corners: 1 + 10 = 11 and 2 + 20 = 22.
    EXPECT_EQ(Cell<Rect>("(1,2,10,20)"), (Rect{{1, 2}, {11, 22}}));
    EXPECT_EQ(Cell<std::vector<Vec3>>("[(1,2,3), (4,5,6]"), (std::vector<Vec3>{{1, 2, 3}, {4, 5, 6}}));
}

TEST(DataParse, DropsBadRowsKeepsBadCellsAndStopsAtAGap)
{
    LogWatcher log;
    // The second row 7 replaces the first but keeps its place. Row 5 has an empty type, which
    // reads as 0, and a surplus cell. The rows with key x and with too few cells are dropped, each
    // with an error. Row 8 stays, with 0 for its bad cell. The empty key ends the table, so row 9
    // is not read.
    const auto rows = DataParse::ReadTable<M_GameMapCFG>(
        Header + "7\told\t1\n5\tfive\t\textra\nx\tkey\t1\n6\tshort\n8\tcell\toops\n7\tnew\t2\n\tgap\t1\n9\tlate\t1\n");

    std::vector<std::string> read;
    for (const auto& [key, row] : rows)
        read.push_back(Format("{0} {1} {2}", key, row.Name, row.Type));
    EXPECT_THAT(read, ElementsAre("7 new 2", "5 five 0", "8 cell 0"));
    EXPECT_EQ(log.TakeErrors("[Exception] can't parse => oops field type:Type id:8"), 1);
    EXPECT_EQ(log.TakeErrors(""), 2);
    // With an empty line where the types belong, no row is read at all.
    EXPECT_THAT(DataParse::ReadTable<M_GameKVCFG>("names\n\nremarks\n1\t2\n"), IsEmpty());
}

TEST(ExcelDataManager, EveryShippedTableParsesAndAHeldRowSurvivesASecondInit)
{
    GameWorld game;
#define X(Row) ExcelDataManager::Excel##Row##s().TryLoadData();
    HEXLEAP_TABLES(X)
#undef X

    const M_ItemCFG* coin = ExcelDataManager::ExcelM_ItemCFGs().GetById(1);
    ASSERT_NE(coin, nullptr);
    // Makes the tables anew, so the row has another address, yet the pointer taken before still
    // has to be readable below.
    ExcelDataManager::Init();
    const M_ItemCFG* again = ExcelDataManager::ExcelM_ItemCFGs().GetById(1);
    EXPECT_NE(again, coin);
    EXPECT_EQ(again->ItemName, coin->ItemName);
}

TEST(Const, TakesWhatTheTablesHoldAndKeepsTheRest)
{
    LogWatcher log;
    const TempFolder folder;
    World world;
    Paths::SetUser(folder.Path());
    Paths::SetStreaming(folder.Path());
    // With this off, the tables are read from the plain files written below.
    Const::Get().LoadABCFG = false;
    ExcelDataManager::Init();

    // A text that is not there yet is tried again.
    EXPECT_EQ(Const::GetErrorStr(42), "操作失败 错误码:42");
    EXPECT_EQ(log.TakeErrors("M_LanguageErrorCFG"), 1);
    folder.Write("Config/Excel/M_LanguageErrorCFG.bytes", Header + "42\t\t金币不足\n");
    EXPECT_EQ(Const::GetErrorStr(42), "金币不足");

    auto& errors = ExcelDataManager::ExcelM_LanguageErrorCFGs();
    // The table has a single row, so even a random key is certain.
    EXPECT_EQ(errors.RandomKey(), 42);
    folder.Write("Config/Excel/M_LanguageErrorCFG.bytes", Header + "43\t\t背包已满\n");
    // The changed file takes effect only after the table in memory is dropped; the next use then
    // reads it again.
    errors.Unload();
    EXPECT_EQ(errors.RandomKey(), 43);

    // Row 18 is left out on purpose: the gold for a win keeps its 10, and each of the two calls of
    // Init logs the gap once.
    folder.Write("Config/Excel/M_GameKVCFG.bytes", Header + "7\t3\n13\t100\n16\t50\n17\t20\n19\t1\n");
    folder.Write("Config/Excel/M_LanguageCFG.bytes", Header + "2\t\twin\n4\t\ttimer\n");
    // The highest level is the number of rows, 2, not the largest key, and a second Init must not
    // double it.
    folder.Write("Config/Excel/M_LevelCFG.bytes", Header + "10\t1\t1\t1\n20\t1\t1\t1\n");
    folder.Write("Config/Excel/M_ChessLevelCFG.bytes", Header + "1\t11\t12\t13\t14\t15\t21\t22\t23\t24\t25\n");
    Preferences::SetInt(Const::PrefsStr_Play_Sound, 0);
    Const::Init();
    Const::Init();

    const Const& c = Const::Get();
    EXPECT_THAT((std::vector{c.FailRound, c.MaxBagVolume, c.ExpendBagCost, c.ChangeNameCost, c.WinGold, c.LoseGold,
                             c.MaxLevel}),
                ElementsAre(3, 100, 50, 20, 10, 1, 2));
    EXPECT_EQ(log.TakeErrors("no row 18"), 2);
    EXPECT_EQ(c.Text_WinCondition + c.Text_TimerForm, "wintimer");
    EXPECT_TRUE(c.PlayBGMusic && !c.PlaySound);
    EXPECT_EQ(Preferences::GetInt(Const::PrefsStr_Play_BGMusic), 1);
    // The row for 1 holds five amounts of experience and then five of gold. The third of the first
    // group is 13, the fifth of the second 25. A sixth column and a row for 2 do not exist, and
    // both give -1.
    EXPECT_THAT((std::vector{Const::GetNeedExp(3, 1), Const::GetNeedGold(5, 1), Const::GetNeedExp(6, 1),
                             Const::GetNeedGold(1, 2)}),
                ElementsAre(13, 25, -1, -1));
}

TEST(Const, ClockwiseRunsAgainstTheServersDirectionNumbers)
{
    // Away from the origin, so that a result which ignored the centre would be noticed.
    const Int3 centre{2, 1, -3};
    for (int d = 0; d < 6; ++d)
    {
        const Int3 next = Const::GetClockwiseNextPos(centre, d) - centre;
        // The clockwise neighbour has the number one below that of the direction it follows. After
        // number 0 comes 5, and (5 + 1) % 6 leads back to 0.
        EXPECT_EQ((Const::DirectType.at(next) + 1) % 6,
                  Const::DirectType.at(Const::Directions.at(static_cast<size_t>(d))));
    }
}

} // namespace
} // namespace hexleap
