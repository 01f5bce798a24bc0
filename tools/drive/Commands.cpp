/*
 * Turns one line of text into calls on the driver and one line of JSON. Run looks up the first
 * word among the commands, compares the number of words with the usage, and calls the entry's
 * function, which takes its own arguments and may add fields to the answer. A failure on the way
 * is thrown and becomes the error in the answer, so the caller can go on with the next line. The
 * usage strings serve the lookup, the check and the help alike.
 */
#include "drive/Commands.h"

#include "drive/Arguments.h"
#include "drive/BoardDriver.h"
#include "engine/core/Format.h"
#include "framework/utility/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace hexleap
{
namespace
{

using Answer = nlohmann::ordered_json;

struct Command
{
    // The name, then a word for each argument. TEXT and FILE take the rest of the line.
    std::string_view usage;
    void (*run)(Driver&, Arguments&, Answer&);
};

void DescribeBoard(Answer& out)
{
    const BoardState board = BoardDriver::Look();
    out["status"] = static_cast<int>(board.status);
    out["turn"] = board.turn;
    out["busy"] = board.busy;
    out["pieces"] = Answer::array();
    for (const auto& [x, z, team, uid, vit] : board.pieces)
        out["pieces"].push_back({{"x", x}, {"z", z}, {"team", team}, {"uid", uid}, {"vit", vit}});
    out["marks"] = Answer::array();
    for (const auto& [x, z, cost] : board.marks)
        out["marks"].push_back({{"x", x}, {"z", z}, {"cost", cost}});
}

const Command Commands[] = {
    {"step SECONDS", [](Driver& driver, Arguments& in, Answer&) { driver.Step(in.Number()); }},
    {"wait PATH", [](Driver& driver, Arguments& in, Answer&) { driver.Wait(Utility::Trim(in.Rest())); }},
    {"gone PATH", [](Driver& driver, Arguments& in, Answer&) { driver.Gone(Utility::Trim(in.Rest())); }},
    {"click PATH", [](Driver& driver, Arguments& in, Answer&) { driver.Click(Utility::Trim(in.Rest())); }},
    {"hold PATH SECONDS",
     [](Driver& driver, Arguments& in, Answer&) {
         // Taken in a statement of its own, since C++ does not fix the order in which a call's
         // arguments are evaluated, and the path must be read before the number.
         const std::string_view path = in.Word();
         driver.Hold(path, in.Number());
     }},
    {"type PATH TEXT",
     [](Driver& driver, Arguments& in, Answer&) {
         const std::string_view path = in.Word();
         driver.Type(path, in.Rest());
     }},
    {"tap X Z",
     [](Driver& driver, Arguments& in, Answer&) {
         // Braces are evaluated from left to right, unlike the arguments of a call, so "tap 3 -1"
         // is sure to give x 3 and z -1.
         const int cell[] = {in.Integer(), in.Integer()};
         BoardDriver::Tap(driver, cell[0], cell[1]);
     }},
    {"drag X Z X Z",
     [](Driver& driver, Arguments& in, Answer&) {
         const int cells[] = {in.Integer(), in.Integer(), in.Integer(), in.Integer()};
         BoardDriver::Drag(driver, cells[0], cells[1], cells[2], cells[3]);
     }},
    {"board", [](Driver&, Arguments&, Answer& out) { DescribeBoard(out); }},
    {"text PATH", [](Driver&, Arguments& in, Answer& out) { out["text"] = Driver::TextOf(Utility::Trim(in.Rest())); }},
    {"shot FILE", [](Driver& driver, Arguments& in, Answer&) { driver.Shot(in.Rest()); }},
};

int CountWords(std::string_view line)
{
    return static_cast<int>(Utility::Split(line, ' ', Utility::EmptyParts::Drop).size());
}

// Checked before the command runs, so that a mistyped line does nothing.
bool Fits(std::string_view line, std::string_view usage)
{
    // "tap 3" has 2 words against 3, so the spare is -1 and the line is refused. "click A B" has 3
    // against 2 and passes, because a last PATH may hold spaces. The path of "hold PATH SECONDS"
    // may not, as it is read as a single word.
    const int spare = CountWords(line) - CountWords(usage);
    return spare == 0 || (spare > 0 && (usage.ends_with("TEXT") || usage.ends_with("FILE") || usage.ends_with("PATH")));
}

void Run(Driver& driver, std::string_view line, Answer& answer)
{
    Arguments arguments(line);
    // An empty or blank line gets an empty name, which matches no command, so it is answered as an
    // unknown one.
    const std::string_view name = CountWords(line) > 0 ? arguments.Word() : "";
    const auto* command =
        std::ranges::find(Commands, name, [](const Command& each) { return Arguments(each.usage).Word(); });
    if (command == std::end(Commands))
        throw DriveError(Format("unknown command \"{0}\"", name));
    if (!Fits(line, command->usage))
        throw DriveError(Format("usage: {0}", command->usage));
    command->run(driver, arguments, answer);
}

} // namespace

std::string RunCommand(Driver& driver, std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    Answer answer = {{"ok", true}};
    try
    {
        Run(driver, line, answer);
    }
    catch (const std::exception& error)
    {
        // Replaces the whole answer, so fields that the command had already added do not appear
        // beside the error.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the JSON on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw, and this call stands outside the try block.
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

std::string DescribeCommands()
{
    std::string text;
    for (const Command& command : Commands)
        text += Format("  {0}\n", command.usage);
    return text;
}

} // namespace hexleap
