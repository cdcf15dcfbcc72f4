#pragma once

#include "engine/records/Json.h"
#include "engine/templates/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

enum class EditKey;

/// One line of text that the player types, in any script. A tap focuses it; a press anywhere outside it, Enter (the
/// done key) or Escape (cancel) ends editing. While focused it takes `UI::Text`, `UI::Compose` and `UI::Key`, shows a
/// blinking `caret` (a child of the text label) after the text, and keeps to `characterLimit` characters (0: no
/// limit). An input method's composition shows after the text until the method commits it as typed text; it is not
/// part of `GetText`. Cancel puts back the text the field had when it was focused. `placeholder` shows while the text
/// and the composition are empty.
class InputField : public Component, public IPointerClick {
public:
    /// Seconds the caret shows, then hides.
    static constexpr float CARET_BLINK = 0.5f;

    const std::string& GetText() const { return text; }
    /// Cut to the character limit; runs `onChanged` when it changes.
    void SetText(std::string text);
    bool Focused() const;
    void Focus();
    /// Ends editing and runs `onEndEdit`.
    void Blur();
    /// Whether the last edit ended with the done key, rather than a cancel or a press elsewhere.
    bool WasDone() const { return done; }
    const std::string& Composition() const { return composition; }

    /// The focused field, if any.
    static InputField* Current();
    /// Ends editing unless `object` lies inside the focused field.
    static void PressedOn(const Object* object);
    static void Type(std::string_view utf8);
    /// The input method's text in progress; empty when it has committed or given up.
    static void Compose(std::string_view utf8);
    static void Press(EditKey key);

    void OnPointerClick(const PointerData& pointer) override;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Refresh();
    void Changed();
    void Cancel();

    std::string text;
    int characterLimit = 0;
    bool interactable = true;
    Ref<Label> textLabel;
    Ref<Object> placeholder;
    Ref<RectTransform> caret;
    std::vector<Action> onChanged;
    std::vector<Action> onEndEdit;

    float blink = 0;
    std::string composition;
    std::string textAtFocus;
    bool done = false;

    DESCRIBE(InputField, (), (text, characterLimit, interactable, textLabel, placeholder, caret, onChanged, onEndEdit))
};

}  // namespace Engine::UI
