#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine
{

struct Keystroke;

// One line of text that the player types.
class InputField : public Control
{
public:
    InputField() : Control(false) {}

    Signal<const std::string&> onValueChanged;

    const std::string& GetText() const { return m_value; }
    // Cut to the limit, and without control characters.
    void SetText(std::string_view text);
    // What its label shows: dots, when it is masked.
    std::string ShownText() const;

    bool HasFocus() const;
    void Focus();
    void Unfocus();

protected:
    void Describe(Fields& field) override;
    void OnWake() override;
    void OnDisable() override;

private:
    friend class PointerDispatcher;

    void OnPointerDown(const PointerEvent& event) override;
    // Once a frame while it has the focus.
    void ReadKeyboard();
    void Handle(const Keystroke& stroke);
    void FocusNext(int step);
    void Replace(size_t from, size_t to, std::string_view typed);
    void MoveCaret(size_t index);
    void ShowValue();
    void ShowCaret();
    float CaretX(size_t shownIndex) const;
    std::u32string ShownCharacters() const;

    std::string m_value;
    Ref<Text> m_label;
    Ref<Node> m_placeholder;
    bool m_masked = false;
    int m_limit = 256;

    // In characters, not bytes.
    size_t m_caret = 0;
    size_t m_firstShown = 0;
    size_t m_shownCaret = 0;
    bool m_allSelected = false;
    // What an input method has not committed yet.
    std::string m_composition;
    Ref<Graphic> m_caretMark;
    double m_blinkStart = 0;
};

} // namespace engine
