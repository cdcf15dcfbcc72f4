#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/Label.h"
#include "net/translate/TranslateButton.h"
#include "net/translate/TranslateMessages.h"

#include <optional>
#include <string>
#include <vector>

namespace Net::Translate {

/// What was sent for one text and what came back.
struct TranslateData {
    std::string requestUuid;
    std::string originText;
    std::string translatedText;
};

/// One label of a group. The translation is shown in a second label, made on first need as the source label's child
/// and laid over it, while the source label turns transparent; reverting shows the source again.
class TranslateUnit {
public:
    explicit TranslateUnit(Engine::UI::Label& label);

    /// A request is needed unless the kept translation is of the label's current text; never for a blank text.
    bool NeedTranslate() const;
    /// The label's text is no longer the one that was translated.
    bool HasChanged() const;
    /// A request for the label's current text, which becomes the unit's source; none for a blank text.
    std::optional<CSTranslateReq> PrepareMessage();
    /// Shows the kept translation.
    void TranslateDependOnData();
    void SpawnText(const std::string& text);
    void Revert();
    void ResetData();

    Engine::UI::Label* Original() const { return originalTextTmp.Get(); }
    Engine::UI::Label* Translated() const { return translatedText.Get(); }

    TranslateStatus status = TranslateStatus::Translate;
    TranslateData translateData;

private:
    void SetOriginalAlpha(float alpha);

    Engine::Ref<Engine::UI::Label> originalTextTmp;
    Engine::Ref<Engine::UI::Label> translatedText;
    bool textAvailable = false;
    float defaultTmpAlpha = 1;
};

/// One translate button for a fixed set of labels of a screen. A tap asks the server for every label whose kept
/// translation is stale and shows the others' at once; once every answer has come the button offers the source
/// again. Owners call `PublicRefresh` after they change the texts: a changed text drops the translation, and answers
/// to requests sent before are ignored.
class TranslateGroup : public Engine::Component {
public:
    void PublicRefresh() { RefreshStatus(); }
    void OnClickTranslateButton();
    /// Asks for the labels that need it and leaves the others as they are; shows every kept translation when none
    /// needs a request.
    void Translate();
    void ResetData();
    void AddLabel(Engine::UI::Label& label);

    TranslateStatus Status() const { return status; }
    const std::vector<TranslateUnit>& Units() const { return translateUnitList; }

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetStatus(TranslateStatus to);
    void TranslatePieceByPiece();
    void OnGetTranslatedData(const SCTranslateRsp& answer);
    void StopTranslate();
    void Revert();
    void RefreshStatus();
    /// Sends the requests of the units in order; false, with an error logged, while no session is active.
    bool SessionAvailable() const;

    Engine::Ref<TranslateButton> translateButton;
    std::vector<Engine::Ref<Engine::UI::Label>> needTranslateList;

    std::vector<TranslateUnit> translateUnitList;
    std::vector<std::string> requestingUuidList;
    TranslateStatus status = TranslateStatus::Translate;
    Engine::Subscription answers;

    DESCRIBE(TranslateGroup, (), (translateButton, needTranslateList, OnClickTranslateButton, PublicRefresh))
};

}  // namespace Net::Translate
