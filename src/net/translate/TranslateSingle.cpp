/*
 * Runs the translate button of a single label through three states. A tap either sends a request
 * or replays the kept translation, and both ways end in OnGetTranslatedDataEvent, which fills the
 * second label, disables the source and moves to Revert. requestUuid ties the two halves together:
 * it selects the answer to accept and, with OriginalTextData, tells whether a kept translation
 * still fits. The button is moved under whichever label is on show, so PlaceButton has to run
 * after the status has changed.
 */
#include "net/translate/TranslateSingle.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace Net::Translate {
namespace {

// Space between the text's end and the button.
constexpr float BUTTON_GAP = 5;
// The button is four fifths of the text's size, and never smaller than this.
constexpr float SMALLEST_BUTTON = 30;

}  // namespace

void TranslateSingle::OnCreate() {
    if (!originalTextTmp) {
        originalTextTmp = GetComponent<Engine::UI::Label>();
    }
    // The template is looked up first and made as a child of the label; if it is absent the button
    // stays null, and the check below logs the error and destroys the object.
    if (!translateButton && originalTextTmp && Engine::Assets::Find(BUTTON_TEMPLATE, Engine::Assets::Kind::Template)) {
        Engine::Object& made =
            Engine::Templates::Instantiate(std::string_view(BUTTON_TEMPLATE), &originalTextTmp->GetObject());
        translateButton = made.GetComponent<TranslateButton>();
    }
    if (!translateButton || !originalTextTmp) {
        Platform::Log::Error("Cannot find Translate Button in Resources!");
        Engine::Scene::Destroy(GetObject());
        return;
    }
    // Clicked is shared by the buttons of the program, so the handler compares objects to pick out
    // its own.
    Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& clicked) {
        if (translateButton && &clicked.GetObject() == &translateButton->GetObject()) {
            OnTranslateButtonClick();
        }
    });
    // The status is still Translate at this point, so the effect is to bring the button's three
    // objects into line.
    ResetData();
}

void TranslateSingle::OnEnable() {
    answers = SCTranslateRsp::onGetDataEvent.Subscribe(
        *this, [this](const SCTranslateRsp& answer) { OnGetTranslatedDataEvent(answer); });
    // A request that was out while this was away is given up.
    if (status == TranslateStatus::Translating) {
        SetStatus(TranslateStatus::Translate);
        // With the uuid kept, the next tap would find the same text and take translatedTextData
        // for its translation, though no answer came.
        requestUuid.clear();
    }
    Refresh();
}

void TranslateSingle::OnDisable() {
    answers.Unsubscribe();
}

void TranslateSingle::SetStatus(TranslateStatus to) {
    ChangeStatus(status, to, translateButton.Get());
}

void TranslateSingle::Refresh() {
    if (translateButton) {
        // The button is hidden in one case: the translation is on show and its label is blank.
        translateButton->GetObject().SetActive(!translatedText || !Blank(translatedText->GetText()) ||
                                               status != TranslateStatus::Revert);
    }
    PlaceButton();
}

void TranslateSingle::PlaceButton() {
    if (!translateButton || status == TranslateStatus::Translating) {
        return;
    }
    // The button follows the visible label. Left under a translation whose object is inactive, it
    // would vanish with it.
    Engine::UI::Label* after =
        status == TranslateStatus::Revert && translatedText ? translatedText.Get() : originalTextTmp.Get();
    auto* button = translateButton->GetObject().GetTransform().As<Engine::UI::RectTransform>();
    if (!after || !button) {
        return;
    }
    button->GetObject().SetParent(&after->GetObject(), false);
    // A font size of 50 gives a side of 40; a size of 30 gives 24, which is raised to 30.
    const float side = std::max(after->FontSize() * 4 / 5, SMALLEST_BUTTON);
    const Engine::Rect area = after->Rect().GetRect();
    const Engine::Rect text = after->TextBounds();
    button->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    button->SetSizeDelta({side, side});
    button->GetObject().GetTransform().SetLocalScale({1, 1, 1});
    // Positions count from the centre of the label's rect, where the anchors are, hence the
    // subtraction. With the rect's centre at 0, text ending at x 120 and a side of 40, x is 120 +
    // 5 + 20 = 145: for a centred pivot the button starts 5 after the text and its lower edge is
    // level with the text's.
    button->SetAnchoredPosition(
        {text.max.x - area.Center().x + BUTTON_GAP + side / 2, text.min.y - area.Center().y + side / 2});
}

void TranslateSingle::OnTranslateButtonClick() {
    Engine::UI::Label* label = originalTextTmp.Get();
    if (!label || Blank(label->GetText())) {
        return;
    }
    switch (status) {
    case TranslateStatus::Revert:
        SetStatus(TranslateStatus::Translate);
        // Puts back the text that was sent. An owner that sets a new text while the translation is
        // shown has to call ResetData, or this overwrites it.
        label->SetText(OriginalTextData);
        label->SetEnabled(true);
        if (translatedText) {
            translatedText->GetObject().SetActive(false);
        }
        PlaceButton();
        break;
    case TranslateStatus::Translate:
        SetStatus(TranslateStatus::Translating);
        // The kept translation is replayed as an answer under the current uuid, so it passes the
        // same check and is shown by the same code as one from the server.
        if (!requestUuid.empty() && OriginalTextData == label->GetText()) {
            SCTranslateRsp kept;
            kept.request_uuid = requestUuid;
            kept.text_translated = translatedTextData;
            OnGetTranslatedDataEvent(kept);
        } else {
            CSTranslateReq request(label->GetText());
            // The uuid and source are stored before Send, so an answer is matched however soon it
            // comes.
            requestUuid = request.request_uuid;
            OriginalTextData = label->GetText();
            request.Send();
        }
        break;
    // A tap during the wait is ignored here, whereas in a TranslateGroup it cancels.
    case TranslateStatus::Translating:
        break;
    }
}

void TranslateSingle::OnGetTranslatedDataEvent(const SCTranslateRsp& answer) {
    if (requestUuid.empty() || answer.request_uuid != requestUuid) {
        return;
    }
    Engine::UI::Label* label = originalTextTmp.Get();
    if (!label || Blank(label->GetText()) || Blank(answer.text_translated)) {
        ResetData();
        return;
    }
    // The translation takes the source's look and place, and fits between three quarters of its size (24 at the
    // least, never above the size) and its size.
    Engine::Json::value look = Engine::Json::Write(*label);
    boost::json::object& fields = look.as_object();
    const double size = std::floor(label->FontSize());
    fields["text"] = answer.text_translated;
    fields["fontSize"] = size;
    fields["autoSize"] = true;
    // A size of 40 gives 30; 28 gives 21, raised to 24; 20 gives 15, raised to 24 and then capped
    // at 20, so the minimum does not exceed the maximum.
    fields["minSize"] = std::floor(std::min(size, std::max(size * 3 / 4, 24.0)));
    fields["maxSize"] = size;
    Engine::UI::Label* shown = translatedText.Get();
    if (!shown) {
        // The new object is a sibling of the source, not its child, so the source's rect values
        // copied below put it in the same place. A source without a parent gets a translation
        // without one.
        Engine::Object* parent = label->GetObject().GetTransform().Parent()
                                     ? &label->GetObject().GetTransform().Parent()->GetObject()
                                     : nullptr;
        auto& made =
            Engine::Scene::Create<Engine::UI::RectTransform>(label->GetObject().Name() + " (Translated)", parent);
        shown = &made.AddComponent<Engine::UI::Label>();
        translatedText = shown;
    }
    Engine::Json::Reader reader;
    Engine::Json::Read(look, *shown, reader);
    if (auto* from = label->GetObject().GetTransform().As<Engine::UI::RectTransform>()) {
        // Copied on each showing, so the translation follows a source that was moved or resized
        // since the last one.
        Engine::Json::Reader rectReader;
        Engine::Json::Read(Engine::Json::Write(*from),
                           *shown->GetObject().GetTransform().As<Engine::UI::RectTransform>(), rectReader);
    }
    translatedTextData = answer.text_translated;
    shown->GetObject().SetActive(true);
    label->SetEnabled(false);
    // Must precede PlaceButton, which does nothing in Translating and picks the label to follow by
    // the status.
    SetStatus(TranslateStatus::Revert);
    PlaceButton();
}

void TranslateSingle::ResetData() {
    if (status == TranslateStatus::Translating) {
        SetStatus(TranslateStatus::Translate);
    } else if (status == TranslateStatus::Revert) {
        SetStatus(TranslateStatus::Translate);
        if (originalTextTmp) {
            originalTextTmp->SetEnabled(true);
        }
        if (translatedText) {
            translatedText->GetObject().SetActive(false);
        }
        // With the uuid and both texts gone, the next tap sends a request even for an unchanged
        // text.
        requestUuid.clear();
        OriginalTextData.clear();
        translatedTextData.clear();
    }
    if (translateButton) {
        // Runs even when the status did not change, which SetStatus would skip. The button's place
        // is not touched: after a reset from Revert it still hangs under the hidden translation
        // until Refresh places it.
        translateButton->InitStatus(TranslateStatus::Translate);
    }
}

}  // namespace Net::Translate
