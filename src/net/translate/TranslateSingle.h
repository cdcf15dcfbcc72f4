#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/Label.h"
#include "net/translate/TranslateButton.h"
#include "net/translate/TranslateMessages.h"

#include <string>

namespace Net::Translate {

/// A translate button for one label, placed just after its text. A tap asks the server for the label's text and
/// shows the answer in a second label in its place; the next tap brings the source back, and a tap after that shows
/// the kept translation again without asking while the text is the same. Owners that change the label's text call
/// `ResetData` (a new text) and `Refresh`. Without a button of its own it takes the "Translate Button" template.
class TranslateSingle : public Engine::Component {
public:
    static constexpr const char* BUTTON_TEMPLATE = "Translate Button";

    void ResetData();
    void Refresh();
    void OnTranslateButtonClick();
    void OnGetTranslatedDataEvent(const SCTranslateRsp& answer);

    TranslateStatus Status() const { return status; }
    Engine::UI::Label* Translated() const { return translatedText.Get(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetStatus(TranslateStatus to);
    void PlaceButton();

    Engine::Ref<Engine::UI::Label> originalTextTmp;
    Engine::Ref<TranslateButton> translateButton;
    Engine::Ref<Engine::UI::Label> translatedText;
    std::string requestUuid;
    std::string OriginalTextData;
    std::string translatedTextData;
    TranslateStatus status = TranslateStatus::Translate;
    Engine::Subscription answers;

    DESCRIBE(TranslateSingle, (), (originalTextTmp, translateButton, OnTranslateButtonClick))
};

}  // namespace Net::Translate
