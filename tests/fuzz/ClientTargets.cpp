// The targets that feed a client which has been led to the lobby or into a match.
#include "board/Grid3D.h"
#include "board/Grid3DData.h"
#include "board/MissionManager.h"
#include "engine/core/Service.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/ui/Text.h"
#include "framework/Const.h"
#include "framework/config/ExcelDataManager.h"
#include "fuzz/Findings.h"
#include "fuzz/Script.h"
#include "fuzz/Stage.h"
#include "fuzz/Target.h"
#include "match/GameManager.h"
#include "screens/UIPanelManager.h"
#include "support/SourceFolder.h"

#include <map>

namespace hexleap::fuzz
{
namespace
{

// Base of the targets here. The client is launched and led through the openings once, in the
// constructor, and each input is then tried from the place they reached.
class StagedTarget : public Target
{
public:
    explicit StagedTarget(std::initializer_list<std::string_view> openings)
    {
        // m_stage already exists at this point, because members are built before the constructor's
        // body runs. The openings follow in the order given, each starting from where the one
        // before it ended.
        Stage::Launch();
        for (const std::string_view opening : openings)
            m_stage.Open(opening);
    }

protected:
    Stage m_stage;
};

// The input is a script.
class MessagesTarget final : public StagedTarget
{
public:
    using StagedTarget::StagedTarget;

    void Run(std::string_view input) override
    {
        m_stage.Try([&] { m_stage.Play(input); });
    }
    // Changes go through MutateScript, so that the input goes on being a script.
    std::string Mutate(const std::string& input, Dice& dice) const override { return MutateScript(input, dice); }
    bool TakesAnyBytes() const override { return false; }
};

// Each line of the input is a table's name, a tab, and a row that takes the place of the one with its key. A key alone
// removes the row. With these tables the client then tours the lobby and plays a match.
class TablesTarget final : public StagedTarget
{
public:
    TablesTarget() : StagedTarget({"start"})
    {
// The row type's name serves three times: as the table's key, inside its accessor's name and as
// the name of its file. All three must agree for a new table to work.
#define X(Row) m_tables[#Row].source = &ExcelDataManager::Excel##Row##s();
        HEXLEAP_TABLES(X)
#undef X
        for (auto& [name, table] : m_tables)
        {
            const auto file = SourceFolder() / "assets/packaged/Config/Excel" / (name + ".txt");
            // value() throws when a table's file cannot be read, so a missing table ends the setup
            // at once.
            table.lines = SplitLines(Files::Read(file).value());
            // No screen computes with the texts, and they are many.
            for (size_t i = HeaderLines; i < table.lines.size() && name != "M_LanguageErrorCFG"; ++i)
                m_rows.push_back(name + '\t' + table.lines[i]);
        }
    }

    void Run(std::string_view input) override
    {
        m_stage.Try([&] {
            // All lines are patched in before the single reload, so they take effect together.
            for (const std::string& line : SplitLines(input))
                Patch(line);
            Reload();
            // The order matters: the match tour needs the match that the scripts before it lead
            // to.
            for (const char* script : {"lobby", "lobby-tour", "placement", "play", "match-tour"})
                m_stage.Play(Stage::Script(script));
        });
    }

    // Many rows at once, because a tour is long.
    std::string Mutate(const std::string& input, Dice& dice) const override
    {
        Lines lines = SplitLines(input);
        // Drops about a third of the old lines, which keeps an input from growing with each
        // mutation, as up to 30 new ones follow.
        std::erase_if(lines, [&](const std::string&) { return dice.OneIn(3); });
        for (int count = dice.Between(1, 30); count > 0; --count)
            lines.push_back(Spoil(dice.Pick(m_rows), dice));
        return JoinLines(lines);
    }
    bool TakesAnyBytes() const override { return false; }

private:
    // The first lines of a table file are no rows; they are neither offered for mutation nor
    // removed by a patch.
    static constexpr size_t HeaderLines = 3;

    // One table as text, header included, with the source that reads it again. The source belongs
    // to ExcelDataManager.
    struct Table
    {
        TableSource* source = nullptr;
        Lines lines;
    };

    // Spoils a row from m_rows, which needs at least a table name and a key. Both are kept, so the
    // result still addresses an existing row. One time in six they are returned alone, which
    // Patch() takes as a removal; otherwise each further cell has a chance of one in three to be
    // replaced.
    static std::string Spoil(const std::string& row, Dice& dice)
    {
        const auto parts = Utility::Split(row, '\t');
        Lines cells(parts.begin(), parts.end());
        std::string spoiled = cells[0] + '\t' + cells[1];
        if (dice.OneIn(6))
            return spoiled;
        for (const std::string& cell : std::span(cells).subspan(2))
        {
            // MutateNumber stands here twice to make a changed number the likeliest choice. A cell
            // without digits comes back from it unchanged.
            const std::string others[] = {MutateNumber(cell, dice), MutateNumber(cell, dice), "[]", "", "{1}{"};
            spoiled += '\t' + (dice.OneIn(3) ? dice.Pick(others) : cell);
        }
        return spoiled;
    }

    void Patch(std::string_view line)
    {
        const auto cells = Utility::Split(line, '\t');
        // A line without a tab or with an unknown table is ignored, so a damaged input still tests
        // its other lines.
        const auto table = cells.size() < 2 ? m_tables.end() : m_tables.find(std::string(cells[0]));
        if (table == m_tables.end())
            return;
        Lines& lines = table->second.lines;
        // The tab belongs to the prefix; without it, key 1 would also match the row of key 10.
        const auto isOld = [&](const std::string& row) { return row.starts_with(Format("{0}\t", cells[1])); };
        // A key alone erases the matching rows below the header. A full row loses its table name
        // and is appended, while the old row stays above it, so the replacement rests on the
        // loader letting the later row win.
        if (cells.size() == 2)
            lines.erase(std::remove_if(lines.begin() + HeaderLines, lines.end(), isOld), lines.end());
        else
            lines.emplace_back(line.substr(cells[0].size() + 1));
    }

    // Through the loose files that a table may come from instead of its package.
    void Reload()
    {
        // The streaming folder is swapped only while the tables load and is put back before the
        // scripts play. Each file has to be written before its source is told to load.
        const auto streaming = Paths::Streaming();
        Paths::SetStreaming(m_stage.Folder().Path());
        Const::Get().LoadABCFG = false;
        ExcelDataManager::Init();
        for (const auto& [name, table] : m_tables)
        {
            m_stage.Folder().Write(Format("Config/Excel/{0}.bytes", name), JoinLines(table.lines));
            table.source->TryLoadData();
        }
        Paths::SetStreaming(streaming);
        Const::Init();
    }

    std::map<std::string, Table> m_tables;
    // Rows as "table, tab, row", the same form that Patch() reads.
    Lines m_rows;
};

// The input is a map file. It is built as the editor builds it, and then played on.
class MapsTarget final : public StagedTarget
{
public:
    MapsTarget() : StagedTarget({"start", "lobby", "placement", "play"}) {}

    void Run(std::string_view input) override
    {
        // Most damaged inputs end here, before the stage is touched.
        const auto map = Grid3DData::Parse(input);
        if (!map)
            return;
        Require(Grid3DData::Parse(map->ToJson()) == map, "a map changes when it is saved");
        m_stage.Try([&] {
            // With nullptr the map is built as in the editor, and what the editor would save from
            // that grid must be readable again.
            Build(*map, nullptr);
            Require(Grid3DData::Parse(Grid3DData::FromGrid(*MissionManager::Instance().m_Grid).ToJson()).has_value(),
                    "the editor saves a map that cannot be read");
            // An empty list is not the same as nullptr: it asks for a grid to play on, without
            // neutral pieces.
            const std::vector<ChessData> noNeutralPieces;
            Build(*map, &noNeutralPieces);
            GameManager::Instance().AfterLoadMission();
            m_stage.Play(m_tour);
        });
    }

private:
    // Replaces the manager's grid in place, since grid is a reference to its member. The old node
    // is destroyed at once, before the new grid is built, so the two never stand in the scene
    // together. A grid must already exist, which the openings see to.
    static void Build(const Grid3DData& map, const std::vector<ChessData>* seatChess)
    {
        Ref<Grid3D>& grid = MissionManager::Instance().m_Grid;
        grid->GetNode().DestroyNow();
        grid = map.ToGrid3D(seatChess);
    }

    std::string m_tour = Stage::Script("map-tour");
};

// The input is a text with tags. It is laid out in every way, and shown as a notice.
class TextTarget final : public StagedTarget
{
public:
    TextTarget() : StagedTarget({"start"}) {}

    void Run(std::string_view input) override
    {
        m_stage.Try([&] {
            const Markup markup = Markup::Parse(input);
            // A link is an index into markup.links and must stay below their number, or a click
            // would look past the end.
            for (const StyledCharacter& character : markup.characters)
                Require(character.style.link < std::ssize(markup.links), "a character belongs to no link");
            // Three overflows, three boxes and two wrappings make 18 layouts, among them a box
            // without any area and one too small for a letter.
            for (const auto overflow : {TextOverflow::Shrink, TextOverflow::Ellipsis, TextOverflow::Spill})
                for (const Vec2 box : {Vec2(0, 0), Vec2(1, 1), Vec2(200, 90)})
                    for (const bool wrap : {true, false})
                        TextLayout().Arrange(Service<Font>(), markup, {.wrap = wrap, .overflow = overflow}, box);
            UIPanelManager::Instance().ShowFlashNotice(std::string(input));
            UIPanelManager::Instance().ShowLoading(true, std::string(input));
        });
    }
};

// Every messages target passes through "start" and "lobby" first; the arguments only add what
// comes after. The list need not outlive the call, because the constructor walks it and stores
// none of it.
template <class... Openings>
std::unique_ptr<Target> MessagesAfter(Openings... openings)
{
    return std::make_unique<MessagesTarget>(std::initializer_list<std::string_view>{"start", "lobby", openings...});
}

} // namespace

std::unique_ptr<Target> MakeLobbyTarget()
{
    return MessagesAfter();
}

std::unique_ptr<Target> MakePlacementTarget()
{
    return MessagesAfter("placement");
}

std::unique_ptr<Target> MakePlayTarget()
{
    // "play" comes after "placement", as a match follows the placing of pieces.
    return MessagesAfter("placement", "play");
}

std::unique_ptr<Target> MakeTablesTarget()
{
    return std::make_unique<TablesTarget>();
}

std::unique_ptr<Target> MakeMapsTarget()
{
    return std::make_unique<MapsTarget>();
}

std::unique_ptr<Target> MakeTextTarget()
{
    return std::make_unique<TextTarget>();
}

} // namespace hexleap::fuzz
