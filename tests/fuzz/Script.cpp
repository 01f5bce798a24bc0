/*
 * Converts script lines to protobuf messages and back, and derives changed scripts from a given
 * one. A message line is a short name from Kinds followed by the fields in protobuf text format;
 * ParseMessageStep reads it and ToStep writes it. MutateScript splits a script into steps, applies
 * several random changes and joins the steps again. Message steps are changed through reflection,
 * so the code follows whatever fields a message type declares. The Dice is passed down by
 * reference through every helper, so an added or removed draw shifts all later choices.
 */
#include "fuzz/Script.h"

#include "engine/core/Format.h"
#include "online/protocol/Messages.h"

#include <google/protobuf/text_format.h>

#include <algorithm>
#include <map>

namespace hexleap::fuzz
{
namespace
{

using engine::Format;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::TextFormat;

struct Kind
{
    std::string_view name;
    const Message* prototype;
};

// The names are part of the script format, so renaming one makes existing scripts unreadable.
// ToStep looks an entry up by message type and ParseMessageStep by name, so both must stay unique
// for a step to survive the round trip.
const Kind Kinds[] = {
    {"connect", &packetcenter2c_player_connect_result::default_instance()},
    {"account", &packetw2c_ask_login_result::default_instance()},
    {"kick", &packetw2c_player_kick::default_instance()},
    {"notice", &packetw2c_game_op_notify::default_instance()},
    {"game", &packetw2c_game_op_rep::default_instance()},
    {"skill", &packetw2c_use_skill_rep::default_instance()},
    {"item", &packetw2c_use_item_rep::default_instance()},
    {"actor", &packetw2c_actor_rep::default_instance()},
    {"shop", &packetw2c_shop_turnable_rep::default_instance()},
    {"advert", &packetw2c_see_adv_rep::default_instance()},
    {"bag", &packetw2c_bag_item_use_rep::default_instance()},
    {"mail", &packetw2c_mails_rep::default_instance()},
};

struct Place
{
    int x, y;
};

// What the openings and the tables have given a meaning.
constexpr Place Occupied[] = {{-3, -1}, {-2, -1}, {-1, -2}, {-1, -3}, {3, 1}, {2, 1}, {1, 2}, {1, 3}, {-1, 1}, {1, -1}};
const std::vector<int> Pieces{1000001, 1030002, 1040003, 1050004, 1020005, 1010011, 1020012, 1040013, 1050014, 1500001};
const std::vector<int> Items{1, 2, 3, 102, 10000, 10001, 10002, 10003, 10004, 10005, 10006, 20000, 30000, 30002, 40001};
const std::vector<int> Seats{0, 1};
// Keys are in lower case because they are compared with lowercase_name(). A value listed more
// often is drawn more often: 1 fills three of the seven places for "result". Being listed here
// also makes Fill set the field every time. The map copies the lists above, so they must stay
// defined before it.
const std::map<std::string, std::vector<int>> ValuesByField{
    {"playerid", {7, 8}},
    {"playerindex", Seats},
    {"seatindex", Seats},
    {"curturn", Seats},
    {"chessdyid", Pieces},
    {"heroid", Pieces},
    {"itemid", Items},
    {"itemtype", {1, 2, 3}},
    {"skillid", {100, 101, 102, 103, 104, 105, 200}},
    {"buffid", {1, 4, 5, 6}},
    {"camp", {1, 2, 11}},
    {"pos", {1, 2, 3, 4}},
    {"mapid", {1, 2, 3, 100}},
    {"curstate", {1, 2, 3, 4, 5}},
    {"newguildstep", {0, 1}},
    {"result", {0, 1, 1, 1, 2, 32, 110}},
};
const std::vector<std::string> Texts{
    "", "m1", "m2", "m3", "{0}{1}{", "%s%n", "龙\n龙", "\xff\xe9", "<size=999><b>", "</color>", std::string(200, 'W')};

Place AnyPlace(Dice& dice)
{
    const Place near = dice.Pick(Occupied);
    // Half of the entries are 0, which returns the chosen place itself. With {-2, -1} and a reach
    // of 1, x falls in -3 to -1 and y in -2 to 0.
    const int reach = dice.Pick(std::array{0, 0, 0, 1, 1, 4});
    // Initialisers in braces are evaluated from left to right, so x is drawn before y whatever the
    // compiler.
    return {near.x + dice.Between(-reach, reach), near.y + dice.Between(-reach, reach)};
}

int AnyNumber(const FieldDescriptor& field, Dice& dice)
{
    const std::string& name = field.lowercase_name();
    // Decided before the awkward numbers get a chance, so an operation type always lies within the
    // range of GameNotice.
    if (name == "optype")
        return dice.Between(0, GameNotice::Emoji);
    // One number in three is awkward even where meaningful values are known; the tables below
    // serve the other two thirds.
    if (dice.OneIn(3))
        return AwkwardNumber(dice);
    if (ValuesByField.contains(name))
        return dice.Pick(ValuesByField.at(name));
    // Fill sets the cells of a CoordChess in pairs, but MutateField can still pick a single
    // coordinate, which then gets its number here.
    if (name == "x" || name == "y" || name.starts_with("strike") || name.starts_with("stop"))
        return dice.Between(-5, 5);
    if (name.starts_with("param") && dice.OneIn(2))
        return dice.Pick(dice.OneIn(2) ? Items : Pieces);
    return dice.Between(0, 12);
}

// Declared ahead because Give and Fill call each other for nested messages.
void Fill(Message& record, Dice& dice);

// Sets the field, or adds to its list.
void Give(Message& record, const FieldDescriptor* field, Dice& dice)
{
    using Fields = google::protobuf::Reflection;
    const Fields& fields = *record.GetReflection();
    // Chooses between the two member functions of Reflection at run time; both must take the same
    // message, field and value.
    const auto put = [&](auto set, auto add, auto value) {
        (fields.*(field->is_repeated() ? add : set))(&record, field, value);
    };
    switch (field->cpp_type())
    {
    case FieldDescriptor::CPPTYPE_INT32:
        return put(&Fields::SetInt32, &Fields::AddInt32, AnyNumber(*field, dice));
    case FieldDescriptor::CPPTYPE_UINT32:
        return put(&Fields::SetUInt32, &Fields::AddUInt32, static_cast<uint32_t>(AnyNumber(*field, dice)));
    case FieldDescriptor::CPPTYPE_INT64:
        return put(&Fields::SetInt64, &Fields::AddInt64, AnyNumber(*field, dice));
    case FieldDescriptor::CPPTYPE_BOOL:
        return put(&Fields::SetBool, &Fields::AddBool, dice.OneIn(2));
    case FieldDescriptor::CPPTYPE_STRING:
        return put(&Fields::SetString, &Fields::AddString, dice.Pick(Texts));
    case FieldDescriptor::CPPTYPE_MESSAGE:
        // A list gains a new record, whereas a single field hands back the record it already
        // holds, so Fill then adds to the lists inside it instead of starting afresh.
        return Fill(field->is_repeated() ? *fields.AddMessage(&record, field) : *fields.MutableMessage(&record, field),
                    dice);
    // Types without a case, enums among them, are left as they are. A packet_id therefore keeps
    // its default.
    default:
        return;
    }
}

void Fill(Message& record, Dice& dice)
{
    // Both coordinates come from one place; drawn separately, they would seldom meet an occupied
    // cell.
    if (auto* cell = dynamic_cast<CoordChess*>(&record))
    {
        const Place place = AnyPlace(dice);
        cell->set_x(place.x);
        cell->set_y(place.y);
        return;
    }
    for (int i = 0; i < record.GetDescriptor()->field_count(); ++i)
    {
        const FieldDescriptor* field = record.GetDescriptor()->field(i);
        // Operation types and fields with known values are always given; any other field is given
        // half of the time. A list gets one to three entries.
        const bool isLikely = field->lowercase_name() == "optype" || ValuesByField.contains(field->lowercase_name());
        if (isLikely || dice.OneIn(2))
            for (int count = field->is_repeated() ? dice.Between(1, 3) : 1; count > 0; --count)
                Give(record, field, dice);
    }
}

// Gathers the record itself and then every record set within it, depth first, so the result is
// never empty. The pointers lead into the message and hold only until its structure changes, which
// is why MutateField collects them anew for each change.
void CollectRecords(Message& record, std::vector<Message*>& records)
{
    records.push_back(&record);
    const auto& fields = *record.GetReflection();
    std::vector<const FieldDescriptor*> present;
    // Lists only fields that are set, so the MutableMessage call below does not create absent
    // records.
    fields.ListFields(record, &present);
    for (const FieldDescriptor* field : present)
    {
        if (!field->message_type())
            continue;
        if (!field->is_repeated())
            CollectRecords(*fields.MutableMessage(&record, field), records);
        // The test for a list comes first because FieldSize may be asked only of repeated fields.
        for (int i = 0; field->is_repeated() && i < fields.FieldSize(record, field); ++i)
            CollectRecords(*fields.MutableRepeatedMessage(&record, field, i), records);
    }
}

// One field of the message, or of a record at any depth within it.
void MutateField(Message& message, Dice& dice)
{
    std::vector<Message*> records;
    CollectRecords(message, records);
    Message& record = *dice.Pick(records);
    const auto& fields = *record.GetReflection();
    const FieldDescriptor* field =
        record.GetDescriptor()->field(dice.Between(0, record.GetDescriptor()->field_count() - 1));
    if (dice.OneIn(8))
        return fields.ClearField(&record, field);

    // Taken before Give appends, so it is also the index of the new entry.
    const int size = field->is_repeated() ? fields.FieldSize(record, field) : 0;
    Give(record, field, dice);
    if (size > 0 && dice.OneIn(2))
    {
        // Turns the addition into a replacement: with three old entries the new one sits at index
        // 3, changes places with, say, index 1, and the old entry is then removed from the end.
        fields.SwapElements(&record, field, dice.Between(0, size - 1), size);
        fields.RemoveLast(&record, field);
    }
}

// The message must be of a type in Kinds, since the search result is used without a check; both
// callers create theirs from a prototype there. Text format escapes line breaks within strings, so
// the step stays on one line.
std::string ToStep(const Message& message)
{
    TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    printer.SetUseShortRepeatedPrimitives(true);
    std::string fields;
    printer.PrintToString(message, &fields);
    const auto isIt = [&](const Kind& kind) { return kind.prototype->GetDescriptor() == message.GetDescriptor(); };
    return Format("{0} {1}", std::ranges::find_if(Kinds, isIt)->name, fields);
}

std::string AnyStep(Dice& dice)
{
    constexpr int Waits[] = {0, 0, 100, 300, 600, 1000, 2500, 11000};
    constexpr int MostControls = 40;
    // Both places are drawn whatever the step turns out to be, so each kind of step uses up these
    // draws.
    const Place from = AnyPlace(dice);
    const Place to = AnyPlace(dice);
    // Of eight outcomes one is a wait, three are presses, one is a tap or drag, and the remaining
    // three are messages.
    switch (dice.Below(8))
    {
    case 0:
        return Format("wait {0}", dice.Pick(Waits));
    case 1:
    case 2:
    case 3:
        // The number may exceed the controls on screen, because Stage::Press wraps it round.
        return Format("press {0}", dice.Below(MostControls));
    case 4:
        return dice.OneIn(3) ? Format("drag {0} {1} {2} {3}", from.x, from.y, to.x, to.y)
                             : Format("tap {0} {1}", from.x, from.y);
    default:
        const std::unique_ptr<Message> message(dice.Pick(Kinds).prototype->New());
        Fill(*message, dice);
        return ToStep(*message);
    }
}

void MutateStep(std::string& step, Dice& dice)
{
    // Steps that are not messages, such as waits and presses, stay as they are.
    const std::unique_ptr<Message> message = ParseMessageStep(step);
    if (!message)
        return;
    for (int count = dice.Between(1, 3); count > 0; --count)
        MutateField(*message, dice);
    step = ToStep(*message);
}

// Follows a message with several spoiled copies, each of which costs far less than a run of its own.
void AddVolley(Lines& steps, Dice& dice)
{
    constexpr size_t VolleyBytes = 3000;
    constexpr size_t MostCopies = 16;
    const auto at = steps.begin() + static_cast<int>(dice.Below(steps.size()));
    if (!ParseMessageStep(*at))
        return;
    // A step of 500 bytes gets 6 copies and one of 100 bytes gets 16 rather than 30; beyond 3000
    // bytes there are none. The size cannot be zero here, as an empty line does not parse as a
    // message. Each copy starts from the original step, not from the copy before it.
    Lines copies(std::min(VolleyBytes / at->size(), MostCopies), *at);
    for (std::string& copy : copies)
        MutateStep(copy, dice);
    steps.insert(at + 1, copies.begin(), copies.end());
}

} // namespace

std::unique_ptr<Message> ParseMessageStep(std::string_view line)
{
    // Without a space the whole line is the name, and the text left for the fields is empty.
    const std::string_view name = line.substr(0, line.find(' '));
    const Kind* kind = std::ranges::find(Kinds, name, &Kind::name);
    if (kind == std::end(Kinds))
        return nullptr;
    std::unique_ptr<Message> message(kind->prototype->New());
    return TextFormat::ParseFromString(std::string(line.substr(name.size())), message.get()) ? std::move(message)
                                                                                             : nullptr;
}

// Several changes at once, because a run costs far more than a change.
std::string MutateScript(const std::string& script, Dice& dice)
{
    Lines steps = SplitLines(script);
    std::erase_if(steps, [](const std::string& step) { return step.starts_with('#'); });
    for (int count = dice.Between(1, 8); count > 0; --count)
    {
        // An empty script can only gain a step, so the other branches always have one to pick.
        // Otherwise a fifth of the changes insert a step, a fifth alter the order, three in twenty
        // add a volley and the remaining nine in twenty change one step. The extra 1 allows
        // insertion at the very end.
        if (steps.empty() || dice.OneIn(5))
            steps.insert(steps.begin() + static_cast<int>(dice.Below(steps.size() + 1)), AnyStep(dice));
        else if (dice.OneIn(4))
            MutateOrder(steps, dice);
        else if (dice.OneIn(4))
            AddVolley(steps, dice);
        else
            MutateStep(steps[dice.Below(steps.size())], dice);
    }
    return JoinLines(steps);
}

} // namespace hexleap::fuzz
