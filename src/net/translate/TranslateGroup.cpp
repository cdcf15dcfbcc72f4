/*
 * Takes a set of labels through asking, waiting, showing and reverting, with one status for the
 * group and one for each label's unit. A click leads to TranslatePieceByPiece, which sends
 * requests and records their uuids in requestingUuidList; OnGetTranslatedData strikes them off as
 * answers arrive and moves the group to Revert once the list is empty. An answer whose uuid is not
 * listed is dropped, so clearing the list is how StopTranslate, ResetData and RefreshStatus
 * abandon what is still out. A plain revert keeps a unit's texts, which lets a later click show
 * them again.
 */
#include "net/translate/TranslateGroup.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "net/connection/NetMonobehavior.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace Net::Translate {
TranslateUnit::TranslateUnit(Engine::UI::Label& label) : originalTextTmp(&label) {
    translateData.originText = label.GetText();
}

bool TranslateUnit::NeedTranslate() const {
    const Engine::UI::Label* label = originalTextTmp.Get();
    if (!label || Blank(label->GetText())) {
        return false;
    }
    // With "Hello" kept as source and "Hallo" as its translation, the result is false while the
    // label reads "Hello" and true once it reads "Bye".
    return Blank(translateData.translatedText) || translateData.originText != label->GetText();
}

bool TranslateUnit::HasChanged() const {
    const Engine::UI::Label* label = originalTextTmp.Get();
    return !label || label->GetText() != translateData.originText;
}

std::optional<CSTranslateReq> TranslateUnit::PrepareMessage() {
    const Engine::UI::Label* label = originalTextTmp.Get();
    if (!label || Blank(label->GetText())) {
        return std::nullopt;
    }
    // The raw text is kept, tags included, because NeedTranslate and HasChanged compare it with
    // the label; just the request's copy loses its tags.
    translateData.originText = label->GetText();
    return CSTranslateReq(translateData.originText);
}

// A second label that already exists gets the new text and keeps the look of the last SpawnText;
// the first time, SpawnText has to build it.
void TranslateUnit::TranslateDependOnData() {
    if (Engine::UI::Label* shown = translatedText.Get()) {
        shown->SetText(translateData.translatedText);
        shown->GetObject().SetActive(true);
        SetOriginalAlpha(0);
        status = TranslateStatus::Revert;
    } else {
        SpawnText(translateData.translatedText);
    }
}

void TranslateUnit::SpawnText(const std::string& text) {
    Engine::UI::Label* original = originalTextTmp.Get();
    if (!original) {
        return;
    }
    // The translation takes the source label's look (font, colour, alignment, markup, hit area) and fits itself
    // between three fifths of its size and its size.
    Engine::Json::value look = Engine::Json::Write(*original);
    boost::json::object& fields = look.as_object();
    const float size = original->FontSize();
    fields["text"] = text;
    fields["autoSize"] = true;
    fields["wrap"] = true;
    // A size of 24 gives 14.4, floored to 14, as the smallest size and 24 as the largest; the
    // lower bound of 1 keeps a tiny label from ending at 0.
    fields["minSize"] = std::max(1.0, std::floor(size * 3.0 / 5.0));
    fields["maxSize"] = std::floor(size);
    Engine::UI::Label* shown = translatedText.Get();
    if (!shown) {
        auto& rect = Engine::Scene::Create<Engine::UI::RectTransform>(original->GetObject().Name() + " (Translated)",
                                                                      &original->GetObject());
        shown = &rect.AddComponent<Engine::UI::Label>();
        translatedText = shown;
        // Read once, before the source is first made transparent. Taken on a later call it could
        // be 0, and Revert would then leave the source invisible.
        defaultTmpAlpha = original->GetColor().a;
    }
    Engine::Json::Reader reader;
    Engine::Json::Read(look, *shown, reader);
    if (auto* rect = shown->GetObject().GetTransform().As<Engine::UI::RectTransform>()) {
        // Anchors in the parent's corners with no size delta make the translation fill the source
        // label's rect.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    // Has to follow the Read above, which copies the source's colour: when the source is already
    // transparent that copy has alpha 0, and the translation would not be seen.
    shown->SetColor(original->GetColor().WithAlpha(defaultTmpAlpha));
    shown->GetObject().SetActive(true);
    SetOriginalAlpha(0);
    status = TranslateStatus::Revert;
    textAvailable = true;
}

// Leaves translateData alone, so the same text can be shown again without a new request; ResetData
// is the call that forgets it.
void TranslateUnit::Revert() {
    SetOriginalAlpha(defaultTmpAlpha);
    if (Engine::UI::Label* shown = translatedText.Get()) {
        shown->GetObject().SetActive(false);
    }
    status = TranslateStatus::Translate;
}

void TranslateUnit::ResetData() {
    const Engine::UI::Label* label = originalTextTmp.Get();
    translateData = {.requestUuid = "", .originText = label ? label->GetText() : "", .translatedText = ""};
    Revert();
}

void TranslateUnit::SetOriginalAlpha(float alpha) {
    if (Engine::UI::Label* original = originalTextTmp.Get()) {
        original->SetColor(original->GetColor().WithAlpha(alpha));
    }
}

void TranslateGroup::OnCreate() {
    if (needTranslateList.empty()) {
        Platform::Log::Warning("The group does not have any texts that need to be translated - Destroy Group..");
        Engine::Scene::Destroy(GetObject());
        return;
    }
    // Dead references go first, because the loop below dereferences what is left.
    std::erase_if(needTranslateList, [](const Engine::Ref<Engine::UI::Label>& label) { return !label; });
    for (const Engine::Ref<Engine::UI::Label>& label : needTranslateList) {
        translateUnitList.emplace_back(*label);
    }
}

void TranslateGroup::OnStart() {
    SetStatus(TranslateStatus::Translate);
    if (translateButton) {
        // SetStatus reaches the button only when the status differs, and it starts as Translate,
        // so the objects have to be set here whatever state they were loaded in.
        translateButton->InitStatus(status);
    }
}

void TranslateGroup::OnEnable() {
    // Answers are not heard while the group is disabled, so a group that was waiting goes back to
    // Translate here instead of waiting for uuids whose answers may have passed.
    RefreshStatus();
    answers = SCTranslateRsp::onGetDataEvent.Subscribe(
        *this, [this](const SCTranslateRsp& answer) { OnGetTranslatedData(answer); });
}

void TranslateGroup::OnDisable() {
    answers.Unsubscribe();
}

void TranslateGroup::AddLabel(Engine::UI::Label& label) {
    // Labels are compared by address: adding the same label twice has no effect, while two labels
    // with equal text get a unit each.
    const bool known = std::any_of(translateUnitList.begin(), translateUnitList.end(),
                                   [&](const TranslateUnit& unit) { return unit.Original() == &label; });
    if (!known) {
        needTranslateList.emplace_back(&label);
        translateUnitList.emplace_back(label);
    }
}

void TranslateGroup::SetStatus(TranslateStatus to) {
    ChangeStatus(status, to, translateButton.Get());
}

void TranslateGroup::OnClickTranslateButton() {
    switch (status) {
    case TranslateStatus::Translate:
        TranslatePieceByPiece();
        break;
    case TranslateStatus::Translating:
        // A tap during the wait cancels it; the answers still to come then find no uuid in the
        // list.
        StopTranslate();
        break;
    case TranslateStatus::Revert:
        Revert();
        break;
    }
}

bool TranslateGroup::SessionAvailable() const {
    if (!NetMonobehavior::SessionActive()) {
        Platform::Log::Error("Session is not available!");
        return false;
    }
    return true;
}

// Splits the units in one pass. Of three labels, one with a current translation and two with new
// texts, the first is shown at once and two requests go out, so the group stays in Translating
// until both are answered.
void TranslateGroup::TranslatePieceByPiece() {
    if (!SessionAvailable()) {
        return;
    }
    std::vector<CSTranslateReq> requests;
    for (TranslateUnit& unit : translateUnitList) {
        std::optional<CSTranslateReq> request = unit.NeedTranslate() ? unit.PrepareMessage() : std::nullopt;
        if (request) {
            unit.status = TranslateStatus::Translating;
            // Copied before the request is moved into the list, as a moved-from string has no
            // dependable value.
            unit.translateData.requestUuid = request->request_uuid;
            requests.push_back(std::move(*request));
        } else {
            unit.TranslateDependOnData();
        }
    }
    if (requests.empty()) {
        SetStatus(TranslateStatus::Revert);
        return;
    }
    SetStatus(TranslateStatus::Translating);
    requestingUuidList.clear();
    // The uuids are listed in full before the first Send, so even an answer delivered inside Send
    // finds its uuid and cannot empty the list while other requests have yet to go.
    for (const CSTranslateReq& request : requests) {
        requestingUuidList.push_back(request.request_uuid);
    }
    for (CSTranslateReq& request : requests) {
        request.Send();
    }
}

void TranslateGroup::Translate() {
    if (!SessionAvailable()) {
        return;
    }
    std::vector<CSTranslateReq> requests;
    for (TranslateUnit& unit : translateUnitList) {
        if (!unit.NeedTranslate()) {
            continue;
        }
        if (std::optional<CSTranslateReq> request = unit.PrepareMessage()) {
            unit.status = TranslateStatus::Translating;
            unit.translateData.requestUuid = request->request_uuid;
            requests.push_back(std::move(*request));
        }
    }
    if (requests.empty()) {
        for (TranslateUnit& unit : translateUnitList) {
            unit.TranslateDependOnData();
        }
        SetStatus(TranslateStatus::Revert);
        return;
    }
    SetStatus(TranslateStatus::Translating);
    // A new batch replaces the uuids of an earlier one, whose late answers are then ignored.
    requestingUuidList.clear();
    for (CSTranslateReq& request : requests) {
        requestingUuidList.push_back(request.request_uuid);
        request.Send();
    }
}

void TranslateGroup::OnGetTranslatedData(const SCTranslateRsp& answer) {
    const auto expected = std::find(requestingUuidList.begin(), requestingUuidList.end(), answer.request_uuid);
    if (answer.request_uuid.empty() || expected == requestingUuidList.end()) {
        return;
    }
    // Striking the uuid off makes a repeated answer harmless and counts down the wait: with two
    // listed, the first answer leaves the group in Translating and the second moves it to Revert.
    requestingUuidList.erase(expected);
    for (TranslateUnit& unit : translateUnitList) {
        if (unit.translateData.requestUuid == answer.request_uuid) {
            unit.translateData.translatedText = answer.text_translated;
            unit.SpawnText(answer.text_translated);
        }
    }
    if (requestingUuidList.empty()) {
        SetStatus(TranslateStatus::Revert);
    }
}

// Units are in a mixed state here: those still waiting have nothing to undo but their status,
// while those already answered or shown from kept data must get their source back.
void TranslateGroup::StopTranslate() {
    for (TranslateUnit& unit : translateUnitList) {
        if (unit.status == TranslateStatus::Translating) {
            unit.status = TranslateStatus::Translate;
        } else if (unit.status == TranslateStatus::Revert) {
            unit.Revert();
        }
    }
    requestingUuidList.clear();
    SetStatus(TranslateStatus::Translate);
}

void TranslateGroup::Revert() {
    SetStatus(TranslateStatus::Translate);
    for (TranslateUnit& unit : translateUnitList) {
        unit.Revert();
    }
}

void TranslateGroup::ResetData() {
    for (TranslateUnit& unit : translateUnitList) {
        unit.ResetData();
    }
    requestingUuidList.clear();
    SetStatus(TranslateStatus::Translate);
}

// One button serves the whole group, so a single changed or destroyed label takes every unit back
// to its source. A group in Translating is stopped whether or not a text changed; in Translate
// there is just the list to clear.
void TranslateGroup::RefreshStatus() {
    requestingUuidList.clear();
    if (status == TranslateStatus::Revert) {
        const bool changed = std::any_of(translateUnitList.begin(), translateUnitList.end(),
                                         [](const TranslateUnit& unit) { return unit.HasChanged(); });
        if (changed) {
            for (TranslateUnit& unit : translateUnitList) {
                unit.Revert();
            }
            SetStatus(TranslateStatus::Translate);
        }
    } else if (status == TranslateStatus::Translating) {
        StopTranslate();
    }
}

}  // namespace Net::Translate
