#include "net/translate/TranslateButton.h"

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

}  // namespace Net::Translate
