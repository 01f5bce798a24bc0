/*
 * Edits one line of text that is held as UTF-8 in m_value, while caret positions count decoded
 * characters. Edits go through Replace, which ends in MoveCaret; that runs ShowValue, which picks
 * the part of the text that fits, and then ShowCaret, which places the mark by the label's new
 * layout. The focus is a single reference in PointerDispatcher, so no two fields hold it at once,
 * and the dispatcher calls ReadKeyboard on the holder. An input method's unfinished text is mixed
 * into what is shown but never into m_value.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/render/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UI.h"
#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

constexpr char32_t MaskMark = U'\u2022';
constexpr float CaretWidth = 3;
constexpr float CaretHeight = 1.15f; // of the type size
constexpr float SelectionAlpha = 0.3f;
constexpr double BlinkPeriod = 1.1;

std::u32string Printable(std::string_view text)
{
    std::u32string codes = DecodeUtf8(text);
    // Line breaks and tabs go too, so pasted lines run together: "a", a line break and "b" become
    // "ab".
    std::erase_if(codes, [](char32_t code) { return code < U' ' || code == U'\x7F'; });
    return codes;
}

} // namespace

void InputField::Describe(Fields& field)
{
    Control::Describe(field);
    field("text", m_value);
    field("label", m_label);
    field("placeholder", m_placeholder);
    field("masked", m_masked);
    field("limit", m_limit);
    field.CloneOnly(m_caretMark);
}

void InputField::OnWake()
{
    if (m_label)
    {
        // ShowValue measures a single line and leaves the cutting of its tail to the label, so the
        // label must neither wrap nor overflow.
        TextFormat format = m_label->GetFormat();
        format.wrap = false;
        format.overflow = TextOverflow::Ellipsis;
        m_label->SetFormat(format);
    }
    ShowValue();
}

void InputField::OnDisable()
{
    Control::OnDisable();
    // Otherwise the dispatcher would go on giving keys to a disabled field.
    Unfocus();
}

void InputField::SetText(std::string_view text)
{
    Replace(0, std::u32string::npos, text);
}

std::string InputField::ShownText() const
{
    return EncodeUtf8(ShownCharacters());
}

bool InputField::HasFocus() const
{
    return Service<PointerDispatcher>().focus.Get() == this;
}

void InputField::Focus()
{
    if (HasFocus() || !IsOperable() || !m_label)
        return;
    Ref<InputField>& focus = Service<PointerDispatcher>().focus;
    // The old field must let go first: its Unfocus stops text input, which MoveCaret below starts
    // again for this one.
    if (focus)
        focus->Unfocus();
    focus = this;
    if (!m_caretMark)
        m_caretMark = Node::Create("Caret", &m_label->GetNode())->AddComponent<Image>();
    MoveCaret(std::u32string::npos);
}

void InputField::Unfocus()
{
    if (!HasFocus())
        return;
    // Cleared before ShowValue, which then sees a field without focus, shows the text from its
    // beginning and hides the mark.
    Service<PointerDispatcher>().focus = nullptr;
    Service<Input>().StopTextInput();
    m_composition.clear();
    m_allSelected = false;
    ShowValue();
}

void InputField::FocusNext(int step)
{
    auto fields = World::FindAll<InputField>();
    // Not one that a pop-up covers.
    std::erase_if(fields, [this](const Ref<InputField>& field) {
        const Node& node = field->GetNode();
        // This field stays in the list whatever its state, so the search below finds it and the
        // list is not empty.
        return field.Get() != this &&
               (!field->IsOperable() || UI::PressTargetAt(UI::ScreenCenter(node)).Get() != &node);
    });
    const auto count = std::ssize(fields);
    const auto index = std::ranges::find(fields, Ref<InputField>(this)) - fields.begin();
    // Adding the count keeps a step back from going negative: with 3 fields, index 0 and step -1
    // give (0 - 1 + 3) % 3 = 2. A field that is alone gets itself, and Focus does nothing.
    fields[static_cast<size_t>((index + step + count) % count)]->Focus();
}

void InputField::OnPointerDown(const PointerEvent& event)
{
    Focus();
    if (!HasFocus())
        return;
    // Measured from the label's left edge, as the glyphs' pens are. Focus may just have changed
    // the shown part, so the glyphs and m_firstShown are both read after it.
    const float x = Canvas::ScreenToLocal(m_label->GetNode(), event.position).x - m_label->GetNode().LocalRect().min.x;
    // A glyph counts as before the caret when its middle is left of the press: with its pen at 10
    // and a width of 8, from just beyond 14.
    const auto before = std::ranges::count_if(
        m_label->GetLayout().Glyphs(), [x](const PlacedGlyph& glyph) { return glyph.pen.x + glyph.Width() / 2 < x; });
    MoveCaret(m_firstShown + static_cast<size_t>(before));
}

void InputField::ReadKeyboard()
{
    if (!IsOperable() || !m_label || !m_caretMark)
        return Unfocus();

    // After a Tab the rest of this frame's keys belong to the next field.
    const Input& input = Service<Input>();
    // A reference to the dispatcher's own field, so the loop sees at once when a key moves the
    // focus. After Escape or Enter it is null and the remaining keys are dropped.
    const Ref<InputField>& focus = Service<PointerDispatcher>().focus;
    for (const Keystroke& stroke : input.Keystrokes())
        if (focus)
            focus->Handle(stroke);
    if (!HasFocus())
        return;

    if (m_composition != input.Composition())
    {
        m_composition = input.Composition();
        ShowValue();
    }
    // Lit for the first 0.55 of each 1.1 seconds. MoveCaret restarts the count, so the mark is
    // visible right after a move. A selection does not blink.
    const bool lit = std::fmod(Time::Now() - m_blinkStart, BlinkPeriod) < BlinkPeriod / 2;
    m_caretMark->SetColor(m_label->GetColor().WithAlpha(m_allSelected ? SelectionAlpha : static_cast<float>(lit)));
}

void InputField::Handle(const Keystroke& stroke)
{
    // At the beginning this equals the caret, so Backspace erases an empty range.
    const size_t previous = m_caret > 0 ? m_caret - 1 : 0;
    const auto edit = [this](size_t from, size_t to, std::string_view typed) {
        // With everything selected any edit replaces the whole text, so Backspace and Delete,
        // which type nothing, empty it.
        m_allSelected ? SetText(typed) : Replace(from, to, typed);
    };
    switch (stroke.key)
    {
    case Key::None:
        return edit(m_caret, m_caret, stroke.text);
    case Key::Backspace:
        return edit(previous, m_caret, "");
    case Key::Delete:
        return edit(m_caret, m_caret + 1, "");
    case Key::Left:
        return MoveCaret(m_allSelected ? 0 : previous);
    case Key::Right:
        return MoveCaret(m_caret + 1);
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(std::u32string::npos);
    case Key::Tab:
        return FocusNext(stroke.shift ? -1 : 1);
    case Key::Escape:
    case Key::Enter:
        return Unfocus();
    case Key::V:
        if (stroke.control)
            edit(m_caret, m_caret, Service<Input>().Clipboard());
        return;
    case Key::A:
        if (stroke.control && !m_value.empty())
        {
            // MoveCaret clears the selection, so the flag is set after it, and ShowCaret runs once
            // more to widen the mark over the text.
            MoveCaret(std::u32string::npos);
            m_allSelected = true;
            ShowCaret();
        }
        return;
    default:
        return;
    }
}

// Puts the typed text in place of the characters from `from` up to `to`. `from` must not lie
// beyond the end, or erase throws; `to` may, so Delete at the end erases nothing.
void InputField::Replace(size_t from, size_t to, std::string_view typed)
{
    std::u32string codes = DecodeUtf8(m_value);
    codes.erase(from, to - from);
    const size_t limit = m_limit > 0 ? static_cast<size_t>(m_limit) : std::u32string::npos;
    // Only the addition is cut, never what was there: with a limit of 5 and 4 characters kept,
    // typing "abc" adds "a". A limit of 0 or less means none.
    const std::u32string added = Printable(typed).substr(0, limit - std::min(limit, codes.size()));
    codes.insert(from, added);

    const std::string value = EncodeUtf8(codes);
    const bool changed = std::exchange(m_value, value) != value;
    MoveCaret(from + added.size());
    // Comes last, when text, caret and label agree, and passes the local copy, which stays the
    // same if a handler sets the text again.
    if (changed)
        onValueChanged.Emit(value);
}

void InputField::MoveCaret(size_t index)
{
    // Any index may be passed; npos means the end.
    m_caret = std::min(index, DecodeUtf8(m_value).size());
    m_allSelected = false;
    m_blinkStart = Time::Now();
    ShowValue();
}

std::u32string InputField::ShownCharacters() const
{
    std::u32string codes = DecodeUtf8(m_value);
    // The caret is held to the text's length because Describe can change m_value without moving
    // it.
    codes.insert(std::min(m_caret, codes.size()), Printable(m_composition));
    if (m_masked)
        std::ranges::fill(codes, MaskMark);
    return codes;
}

void InputField::ShowValue()
{
    const std::u32string codes = ShownCharacters();
    if (m_placeholder)
        m_placeholder->SetActive(codes.empty());
    if (!m_label)
        return;

    // A long text is shown from where the caret is still in sight, with room for the ellipsis behind it.
    const size_t caret = HasFocus() ? m_caret + Printable(m_composition).size() : 0;
    const TextFormat& format = m_label->GetFormat();
    float room = m_label->GetNode().Size().x - (caret < codes.size() ? format.size : 0);
    // Walks back from the caret while the characters still fit. With 80 of room and characters 10
    // wide, it stops 8 before the caret. Without focus the caret counts as 0, so the text starts
    // at its beginning.
    for (m_firstShown = caret; m_firstShown > 0; --m_firstShown)
    {
        room -= Service<Font>().Find(codes[m_firstShown - 1], format.bold).advance * format.size;
        if (room < 0)
            break;
    }
    m_shownCaret = caret - m_firstShown;
    m_label->SetPlainText(EncodeUtf8(std::u32string_view(codes).substr(m_firstShown)));
    ShowCaret();
}

void InputField::ShowCaret()
{
    if (!m_caretMark)
        return;
    m_caretMark->SetEnabled(HasFocus());
    if (!HasFocus())
        return;

    // The mark serves as caret and as selection: if the shown text ends at 50 and starts at 0,
    // selecting all gives a mark 53 wide, otherwise it is 3 wide at the caret.
    const float left = CaretX(m_allSelected ? 0 : m_shownCaret);
    const TextFormat& format = m_label->GetFormat();
    const float alignY = ToFractions(format.align).y;
    Node& mark = m_caretMark->GetNode();
    // With both anchors and the pivot on one point, the size delta is the mark's full size and it
    // grows to the right from `left`.
    mark.SetAnchors({{0, alignY}, {0, alignY}, {0, alignY}});
    mark.SetAnchoredPosition({left, 0});
    mark.SetSizeDelta({CaretX(m_shownCaret) - left + CaretWidth, format.size * CaretHeight});
    m_caretMark->SetColor(m_label->GetColor());

    const Rect bounds = Canvas::BoundsOf(mark);
    // Repeated at each placing, so that the input method has the caret's present rectangle on the
    // screen.
    Service<Input>().StartTextInput({Canvas::ToScreen(bounds.min), Canvas::ToScreen(bounds.max)});
}

float InputField::CaretX(size_t shownIndex) const
{
    const auto glyphs = m_label->GetLayout().Glyphs();
    // Without glyphs the alignment decides: in a centred label 200 wide the caret stands at 100.
    if (glyphs.empty())
        return m_label->GetNode().Size().x * ToFractions(m_label->GetFormat().align).x;
    return shownIndex < glyphs.size() ? glyphs[shownIndex].pen.x : glyphs.back().pen.x + glyphs.back().Width();
}

} // namespace engine
