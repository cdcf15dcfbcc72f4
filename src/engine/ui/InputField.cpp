/*
 * Edits one line of UTF-8 text in whichever field holds the focus, which a single shared reference
 * tracks. The static functions route typed text, compositions and keys to that field and do
 * nothing without one. Text changes go through `SetText`, which applies the limit and notifies
 * listeners, while `Refresh` brings label, placeholder and caret in line with the state.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Time.h"
#include "engine/ui/UI.h"

namespace Engine::UI {
namespace {

// Pixels between the text's end and the caret.
constexpr float CARET_GAP = 4;

Ref<InputField>& FocusedField() {
    static Ref<InputField> focused;
    return focused;
}

bool IsContinuation(char byte) {
    // UTF-8 bytes after a character's first have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The first `characters` characters of `utf8`.
std::string_view Take(std::string_view utf8, size_t characters) {
    size_t seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        // Cuts only where a new character starts: taking 1 from "aé" stops at the first byte of
        // "é" and returns "a".
        if (!IsContinuation(utf8[i]) && seen++ == characters) {
            return utf8.substr(0, i);
        }
    }
    return utf8;
}

}  // namespace

void InputField::SetText(std::string text) {
    if (characterLimit > 0) {
        text = std::string(Take(text, static_cast<size_t>(characterLimit)));
    }
    if (this->text != text) {
        this->text = std::move(text);
        Changed();
    }
}

bool InputField::Focused() const {
    return FocusedField().Get() == this;
}

void InputField::Focus() {
    if (Focused() || !interactable) {
        return;
    }
    // The other field's `onEndEdit` actions run before this one takes the focus.
    if (InputField* other = Current()) {
        other->Blur();
    }
    FocusedField() = this;
    blink = 0;
    done = false;
    textAtFocus = text;
    composition.clear();
    Refresh();
}

void InputField::Blur() {
    if (!Focused()) {
        return;
    }
    // Released before the actions run, so a nested `Blur` returns at once. They run from a copy,
    // so they may change the list.
    FocusedField() = nullptr;
    composition.clear();
    Refresh();
    for (const Action& action : std::vector<Action>(onEndEdit)) {
        action();
    }
}

InputField* InputField::Current() {
    return FocusedField().Get();
}

void InputField::PressedOn(const Object* object) {
    InputField* focused = Current();
    if (focused && !(object && object->IsChildOf(focused->GetObject()))) {
        focused->Blur();
    }
}

void InputField::Type(std::string_view utf8) {
    InputField* field = Current();
    if (!field) {
        return;
    }
    // One line: control characters (line breaks, tabs) are not text here.
    std::string typed;
    for (char byte : utf8) {
        // Bytes of multi-byte characters are 0x80 or above and pass; the cast keeps them from
        // comparing as negative.
        if (static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F) {
            typed += byte;
        }
    }
    // A commit of the input method ends its composition.
    field->composition.clear();
    field->SetText(field->text + typed);
    // At the character limit `SetText` changes nothing, so this call is what takes the ended
    // composition off the label.
    field->Refresh();
}

void InputField::Compose(std::string_view utf8) {
    InputField* field = Current();
    if (!field || field->composition == utf8) {
        return;
    }
    field->composition = std::string(utf8);
    field->blink = 0;
    field->Refresh();
}

void InputField::Press(EditKey key) {
    InputField* field = Current();
    if (!field) {
        return;
    }
    // Checked before the composition, so cancelling also works in the middle of one.
    if (key == EditKey::Cancel) {
        field->Cancel();
        return;
    }
    // While the input method composes, its keys edit the composition, not the text.
    if (!field->composition.empty()) {
        return;
    }
    if (key == EditKey::Enter) {
        // Set before `Blur` so that `onEndEdit` actions can read it through `WasDone`.
        field->done = true;
        field->Blur();
        return;
    }
    std::string text = field->text;
    // Removes a whole character: for "é" the loop drops the second byte and the pop below the
    // first.
    while (!text.empty() && IsContinuation(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
    field->SetText(std::move(text));
}

void InputField::Cancel() {
    composition.clear();
    SetText(textAtFocus);
    done = false;
    Blur();
}

void InputField::OnPointerClick(const PointerData& /*pointer*/) {
    Focus();
}

void InputField::OnDisable() {
    if (Focused()) {
        Blur();
    }
    Refresh();
}

void InputField::OnUpdate() {
    if (!Focused()) {
        return;
    }
    // With `CARET_BLINK` at 0.5 the cycle lasts one second, and the caret shows during its first
    // half.
    blink = Repeat(blink + Time::UnscaledDelta(), 2 * CARET_BLINK);
    Refresh();
}

void InputField::Changed() {
    blink = 0;
    // Listeners run after this, with the label already up to date.
    Refresh();
    for (const Action& action : std::vector<Action>(onChanged)) {
        action();
    }
}

void InputField::Refresh() {
    if (Label* label = textLabel.Get()) {
        label->SetText(text + composition);
    }
    if (Object* shown = placeholder.Get()) {
        shown->SetActive(text.empty() && composition.empty());
    }
    if (RectTransform* bar = caret.Get()) {
        const bool visible = Focused() && blink < CARET_BLINK;
        bar->GetObject().SetActive(visible);
        if (Label* label = textLabel.Get(); visible && label) {
            const Rect area = label->Rect().GetRect();
            const Rect bounds = label->TextBounds();
            bar->SetAnchors({0, 0.5f}, {0, 0.5f});
            // Measured from the left edge, after the label has its new text: with an area from
            // -100 to 100 and text ending at -40, x is 60 + 4 = 64.
            bar->SetAnchoredPosition({bounds.max.x - area.min.x + CARET_GAP, bounds.Center().y - area.Center().y});
        }
    }
}

}  // namespace Engine::UI
