/*
 * Plays the client through pointer and keys, either at random or towards the next stage of the
 * game. Random deeds draw a control, a point, some text or a board cell. Purposeful ones look at
 * the visible screen and the match status and do one small thing about it, so the caller has to
 * call again until the game is where it should be. Both kinds find controls by the same hit test,
 * which keeps covered buttons out of reach. The random source belongs to the caller, and an added
 * draw shifts what a seed plays from there on.
 */
#include "play/random/Monkey.h"

#include "board/BoardController.h"
#include "board/Grid3D.h"
#include "drive/BoardDriver.h"
#include "engine/core/Console.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "screens/tutorial/GuideController.h"

#include <array>

namespace hexleap
{
namespace
{

using standin::Hex;

constexpr double Moment = 0.2;
constexpr double LongPress = 0.8;

// Beside plain words there are markup with format placeholders, a lone blank, a negative number,
// an emoji, a right-to-left override and a run of 300 letters.
const std::array<std::string, 9> Texts = {
    "HEXLEAP", "小龙", "a", "0", "-1", " ", "<color=red>{0}%s</b>", "🐉é\u202e", std::string(300, 'W')};
constexpr std::array Keys = {Key::Backspace, Key::Delete, Key::Enter, Key::Escape, Key::Tab, Key::Left, Key::Right,
                             Key::Home,      Key::End,    Key::A,     Key::C,      Key::V,   Key::X};
// Pressed as often as the others, these would let nothing get far.
constexpr std::array<std::string_view, 4> Drastic = {"Btn_Surrender", "Btn_LoginOut", "Btn_Matching", "Btn_Qualifying"};
// The order is a ranking: Dismiss takes the first name here that a reachable control bears, so a
// mask is pressed only when no cancel, close or back button is within reach.
constexpr std::array<std::string_view, 4> WaysOut = {"Btn_Cancel", "Btn_Close", "Btn_Back", "mask"};
constexpr std::array PageButtons = {"UIIndex/Panel_MenuButtom/Btn_Bag",
                                    "UIIndex/Panel_MenuButtom/Btn_HandBook",
                                    "UIIndex/Panel_MenuButtom/Btn_Mall",
                                    "UIIndex/Panel_MenuTop/Btn_Sign",
                                    "UIIndex/Panel_MenuTop/Btn_Setting",
                                    "UIIndex/Panel_MenuTop/Btn_Mail",
                                    "UIIndex/Panel_PlayerInfoMiddle/Btn_PlayerInfo"};

// The test's closing summary counts deeds by the text "[monkey", so the prefix must stay the same
// in both places.
void Note(const std::string& deed)
{
    Console::Info(Format("[monkey, frame {0}] {1}", Time::Frame(), deed));
}

// The press target at the node's centre must be the node itself. A button whose middle lies under
// a pop-up fails, even if its edge is still free.
bool TakesPress(const Node& node)
{
    return UI::IsVisible(node) && UI::PressTargetAt(UI::ScreenCenter(node)).Get() == &node;
}

// TouchBoard uses the grid without a check of its own, so Fidget has to ask here first.
bool HasBoard()
{
    return BoardController::m_Grid() && Camera::Main();
}

template <class List>
std::vector<Hex> CellsOf(const List& list)
{
    std::vector<Hex> cells;
    for (const auto& entry : list)
        cells.push_back({entry.x, entry.z});
    return cells;
}

std::vector<Hex> OwnPieces()
{
    auto pieces = BoardDriver::Look().pieces;
    std::erase_if(pieces, [](const auto& piece) { return piece.team != LocalPlayer().m_iTeamID; });
    return CellsOf(pieces);
}

} // namespace

Monkey::Monkey(Driver& driver, StandIn& servers, standin::Random& random)
    : m_driver(driver), m_servers(servers), m_random(random)
{
}

// Each chance applies to what the lines above it left over. With a board that makes 50% board,
// 37.5% controls, 5% presses, 3.75% drags and 3.75% keys; without one it is 75, 10, 7.5 and 7.5.
void Monkey::Fidget()
{
    if (HasBoard() && m_random.Chance(50))
        TouchBoard();
    else if (m_random.Chance(75))
        ClickAnyControl();
    else if (m_random.Chance(40))
        PressAnywhere();
    else if (m_random.Chance(50))
        DragAnywhere();
    else
        UseKeys();
}

void Monkey::ClickAnyControl()
{
    const std::vector<Ref<Node>> controls = Reachable();
    if (controls.empty())
        return m_driver.Step(Moment);
    const Ref<Node> control = m_random.Pick(controls);
    // Three picks in four of a drastic button are dropped, with no press and no time passed.
    if (std::ranges::count(Drastic, control->Name()) > 0 && m_random.Chance(75))
        return;

    // Both are read before the press, which may close the page and take the control with it.
    const bool isField = static_cast<bool>(control->GetComponent<InputField>());
    const Vec2 point = UI::ScreenCenter(*control);
    Press(*control, m_random.Chance(5) ? LongPress : 0);
    if (isField)
        return UseKeys();
    // Repeats go to the same point, whatever lies there by now. A second press comes 15 times in
    // 100, a third about twice.
    for (; m_random.Chance(15); m_driver.PressAt(point))
        Note("and again");
}

void Monkey::PressAnywhere()
{
    const Vec2 point = AnyPoint();
    Note(Format("press at {0},{1}", point.x, point.y));
    m_driver.PressAt(point, 0, m_random.Chance(20) ? PointerButton::Secondary : PointerButton::Primary);
}

void Monkey::DragAnywhere()
{
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Note(Format("drag from {0},{1} to {2},{3}, and turn the wheel", from.x, from.y, to.x, to.y));
    m_driver.DragBetween(from, to);
    Service<Input>().PushWheel(static_cast<float>(m_random.Between(-5, 5)));
    m_driver.Step(Moment);
}

void Monkey::UseKeys()
{
    Note("type");
    // One round at least, then another with a chance of 40 in 100: about 1.7 rounds on average.
    do
    {
        if (m_random.Chance(60))
            Service<Input>().PushText(m_random.Pick(Texts));
        const Key key = m_random.Pick(Keys);
        m_driver.PressKey(key, m_random.Chance(30));
    } while (m_random.Chance(40));
}

void Monkey::TouchBoard()
{
    const BoardState board = BoardDriver::Look();
    std::vector<Hex> tiles;
    for (const auto& [index, tile] : BoardController::m_Grid()->GetBoardEnumerator())
        tiles.push_back({index.x, index.z});
    // The list is drawn first and the cell second, so a few pieces come up as often as a whole
    // grid of tiles. An empty list, such as marks when nothing is marked, ends the deed.
    const std::array kinds = {tiles, CellsOf(board.pieces), CellsOf(board.marks), OwnPieces()};
    const std::vector<Hex>& cells = m_random.Pick(kinds);
    if (cells.empty())
        return;

    const Hex cell = m_random.Pick(cells);
    if (!m_random.Chance(board.status == GameStatus::stat_PutChess ? 80 : 10))
        return Tap(cell);
    // Each coordinate shifts by -1, 0 or 1, so one draw in nine gives the cell itself, and at the
    // rim the target may lie off the grid.
    const Hex nearby{cell.x + m_random.Between(-1, 1), cell.z + m_random.Between(-1, 1)};
    Drag(cell, m_random.Chance(80) ? nearby : m_random.Pick(tiles));
}

void Monkey::TryTrick()
{
    const bool isSkill = m_random.Chance(50);
    const std::string toggle = isSkill ? "UIBattle/OpList/Item_Skill/Skill" : "UIBattle/OpList/Item_Item/Item";
    const std::string list = toggle + (isSkill ? "/SkillList" : "/ItemList");
    if (!HasBoard() || !CanReach(toggle))
        return;
    if (isSkill)
        Tap(m_random.Pick(OwnPieces()));
    // The same button also closes the list, as Move uses it, so it is left alone while the list
    // shows.
    if (!Driver::IsVisible(list))
        Click(toggle);
    if (const auto entries = Reachable(list); !entries.empty())
        Press(*m_random.Pick(entries));

    constexpr int MostTargets = 2;
    // Marks are read anew for each target, because the first tap may change them or finish the
    // trick. Then the second round finds nothing to do.
    for (int target = 0; target < MostTargets; ++target)
    {
        const GameManager& game = GameManager::Instance();
        if (const auto marks = BoardDriver::Look().marks; !marks.empty() && (game.m_isUsingItem || game.m_isUsingSkil))
            Tap(m_random.Pick(CellsOf(marks)));
    }
}

void Monkey::PlayOn(const std::string& account)
{
    if (Dismiss() || Click("UIBalance/Img_BG/Btn_Return"))
        return m_driver.Step(Moment);

    // The order decides where conditions overlap: the tutorial comes before the match status, so
    // its matches are played by the guide's cells and not by Move.
    const GameManager& game = GameManager::Instance();
    if (Driver::IsVisible("UILogin"))
        LogIn(account);
    else if (Driver::IsVisible("UIGuide_Game"))
        FollowTutorial();
    else if (game.m_GameStatus == GameStatus::stat_None)
        Click(MatchButton);
    else if (game.m_GameStatus == GameStatus::stat_Gameing && game.IsMyTurn() && !BoardDriver::Look().busy)
        Move(account);
    // Time passes even when no case applied, so repeated calls also wait out loading, a search or
    // the opponent's turn.
    m_driver.Step(Moment);
}

void Monkey::ChangePage()
{
    if (!Dismiss())
        Click(m_random.Pick(PageButtons));
}

bool Monkey::Dismiss()
{
    if (Click("UINotice/PanelReward/Btn_Confirm") || Click("UINotice/PanelLevelUp/Btn_Confirm"))
        return true;
    const std::vector<Ref<Node>> controls = Reachable();
    for (const std::string_view name : WaysOut)
    {
        const auto way = std::ranges::find(controls, name, [](const Ref<Node>& node) { return node->Name(); });
        if (way == controls.end())
            continue;
        Press(**way);
        return true;
    }
    return false;
}

void Monkey::LogIn(const std::string& account)
{
    if (Click("UILogin/Panel_Agreement/Btn_Accept"))
        return;
    const std::pair<const char*, std::string> fields[] = {
        {"UILogin/Panel_Login/Ipt_Acc", account},
        {"UILogin/Panel_Login/Ipt_Pwd", m_servers.options.settings.test_password}};
    for (const auto& [field, text] : fields)
    {
        // Gives up before the login button when a field is covered, so a half-filled form is not
        // sent. The next PlayOn starts over, hence the old text has to be replaced and not added
        // to.
        if (!Click(field))
            return;
        m_driver.PressKey(Key::A, true);
        Service<Input>().PushText(text);
        m_driver.PressKey(Key::End);
    }
    Click(LoginButton);
}

// The guide's own buttons go first. After that its start cell is tapped, and once the status is
// stat_PutChess a later call drags from start to end.
void Monkey::FollowTutorial()
{
    if (const auto buttons = Reachable("UIGuide_Game"); !buttons.empty())
        return Press(*buttons.front());

    const GuideController& guide = GuideController::Instance();
    const Hex start{guide.m_GuideStart.x, guide.m_GuideStart.z};
    const Hex end{guide.m_GuideEnd.x, guide.m_GuideEnd.z};
    if (guide.m_GuideStart == GuideController::NoCell || !HasBoard())
    {
        // Whatever the mask has a hole for.
        if (const auto controls = Reachable("UIBattle"); !controls.empty())
            Press(*m_random.Pick(controls));
    }
    else if (GameManager::Instance().m_GameStatus == GameStatus::stat_PutChess)
        Drag(start, end);
    else
        Tap(start);
}

void Monkey::Move(const std::string& account)
{
    // Random deeds may have left a trick or a list open, so these are closed before cells are
    // tapped for the move.
    const GameManager& game = GameManager::Instance();
    if (game.m_isUsingItem || game.m_isUsingSkil)
        Click("UIBattle/OpList/Item_Cancel/Cancel");
    if (Driver::IsVisible("UIBattle/OpList/Item_Item/Item/ItemList"))
        Click("UIBattle/OpList/Item_Item/Item");
    if (Driver::IsVisible("UIBattle/OpList/Item_Skill/Skill/SkillList"))
        Click("UIBattle/OpList/Item_Skill/Skill");
    if (Driver::IsVisible("UIGame/Btn_Emoji/EmojiList"))
        Click("UIGame/Btn_Emoji");

    // The servers propose the move. Just its two ends are tapped: a route of three cells gives
    // taps on the first and the third. With no route the turn is skipped.
    const standin::Route route = m_servers.Suggestion(m_servers.Seat(account), account);
    if (route.empty())
    {
        Click("UIBattle/OpList/Item_Skip/Skip");
        return;
    }
    Tap(route.front());
    Tap(route.back());
}

bool Monkey::Click(std::string_view path)
{
    // The result lets callers chain clicks with ||, where the first reachable button is pressed
    // and the rest are not tried.
    const bool reached = CanReach(path);
    if (reached)
        Press(*Driver::Find(path));
    return reached;
}

bool Monkey::CanReach(std::string_view path)
{
    const Ref<Node> node = Driver::TryFind(path);
    return node && TakesPress(*node);
}

void Monkey::Press(const Node& node, double seconds)
{
    Note("press " + node.Path());
    m_driver.PressAt(UI::ScreenCenter(node), seconds);
}

void Monkey::Tap(Hex cell)
{
    Note(Format("tap {0},{1}", cell.x, cell.z));
    // Checked for each tap, since the board may go away between the two taps of a move.
    if (HasBoard())
        BoardDriver::Tap(m_driver, cell.x, cell.z);
}

// Makes no check for a board, unlike Tap, so callers must have made sure of one.
void Monkey::Drag(Hex from, Hex to)
{
    Note(Format("drag {0},{1} to {2},{3}", from.x, from.z, to.x, to.z));
    BoardDriver::Drag(m_driver, from.x, from.z, to.x, to.z);
}

// A path that does not exist gives an empty list and no error, so callers can ask about screens
// that are not open.
std::vector<Ref<Node>> Monkey::Reachable(std::string_view path)
{
    std::vector<Ref<Control>> controls;
    if (path.empty())
        controls = World::FindAll<Control>();
    else if (const Ref<Node> root = Driver::TryFind(path))
        controls = root->GetComponentsInChildren<Control>();

    std::vector<Ref<Node>> nodes;
    for (const Ref<Control>& control : controls)
        if (TakesPress(control->GetNode()))
            nodes.emplace_back(&control->GetNode());
    return nodes;
}

Vec2 Monkey::AnyPoint()
{
    const glm::ivec2 size = Service<Input>().ScreenSize();
    return {m_random.Between(0, size.x - 1), m_random.Between(0, size.y - 1)};
}

} // namespace hexleap
