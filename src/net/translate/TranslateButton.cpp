/*
 * Switches the three status objects of a button and keeps them in step with a translator's status.
 * ChangeStatus writes the new status before it tells the button, and moving to the current status
 * ends early. That path touches just the old and the new object, so it relies on InitStatus having
 * hidden the rest beforehand.
 */
#include "net/translate/TranslateButton.h"

#include <algorithm>
#include <cctype>

namespace Net::Translate {

Engine::Object* TranslateButton::ObjectOf(TranslateStatus status) const {
    switch (status) {
    case TranslateStatus::Translate:
        return translateGo.Get();
    case TranslateStatus::Translating:
        return translatingGo.Get();
    case TranslateStatus::Revert:
        return revertGo.Get();
    }
    return nullptr;
}

void TranslateButton::ShowButton(TranslateStatus status) {
    if (Engine::Object* shown = ObjectOf(status)) {
        shown->SetActive(true);
    }
}

void TranslateButton::HideButton(TranslateStatus status) {
    if (Engine::Object* shown = ObjectOf(status)) {
        shown->SetActive(false);
    }
}

void TranslateButton::OnStatusChanged(TranslateStatus from, TranslateStatus to) {
    HideButton(from);
    ShowButton(to);
}

void TranslateButton::InitStatus(TranslateStatus status) {
    for (TranslateStatus each : {TranslateStatus::Translate, TranslateStatus::Translating, TranslateStatus::Revert}) {
        HideButton(each);
    }
    ShowButton(status);
}

void ChangeStatus(TranslateStatus& status, TranslateStatus to, TranslateButton* button) {
    if (to == status) {
        return;
    }
    const TranslateStatus from = status;
    status = to;
    if (button) {
        button->OnStatusChanged(from, to);
    }
}

bool Blank(const std::string& text) {
    // The cast keeps bytes above 127 from reaching isspace as negative values, which is undefined;
    // an empty text counts as blank, since all_of holds for an empty range.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace Net::Translate
