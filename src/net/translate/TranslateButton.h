#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <string>

namespace Net::Translate {

/// Where a translator stands: the source is shown and the button offers a translation, a request is out, or the
/// translation is shown and the button offers the source again.
enum class TranslateStatus { Translate = 0, Translating = 1, Revert = 2 };

/// The button of a translator, on the object of its `Button`, with one object for each status, of which it shows one.
class TranslateButton : public Engine::Component {
public:
    void ShowButton(TranslateStatus status);
    void HideButton(TranslateStatus status);
    void OnStatusChanged(TranslateStatus from, TranslateStatus to);
    /// Hides all three, then shows `status`'s.
    void InitStatus(TranslateStatus status);

private:
    Engine::Object* ObjectOf(TranslateStatus status) const;

    Engine::Ref<Engine::Object> translateGo;
    Engine::Ref<Engine::Object> translatingGo;
    Engine::Ref<Engine::Object> revertGo;

    DESCRIBE(TranslateButton, (), (translateGo, translatingGo, revertGo))
};

/// Moves a translator from `status` to `to`, switching its button's objects when it has one and the status changes.
void ChangeStatus(TranslateStatus& status, TranslateStatus to, TranslateButton* button);

/// Whether `text` holds nothing but white space: such a text is never translated.
bool Blank(const std::string& text);

}  // namespace Net::Translate
