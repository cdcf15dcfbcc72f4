#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"
#include "providers/dialogs/StandInDialog.h"

namespace Tavimo::Net {

/// The popup in which the desktop stand-ins of outside SDKs ask their question: a title, a message, a green button
/// that accepts and a grey one that declines. Closing it by its frame's button dismisses it. One question at a time:
/// a new one dismisses the one on screen.
class StandInDialogPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/StandInDialogPopUp.prefab";
    /// Above every popup and the test ad, as the system's own dialog would be: the popups that home opens by itself
    /// never hide the question.
    static constexpr int SORTING_ORDER = 1020;

    /// Makes `Providers::StandInDialog` show its requests in this popup.
    static void Install();

    void Ask(const Providers::StandInDialog::Request& request, Providers::StandInDialog::Reply reply);
    void Accept() { Answer(Providers::StandInDialog::Answer::Accepted); }
    void Decline() { Answer(Providers::StandInDialog::Answer::Declined); }

protected:
    void OnDisable() override;
    void OnDestroy() override { Deliver(Providers::StandInDialog::Answer::Dismissed); }

private:
    void Answer(Providers::StandInDialog::Answer answer);
    void Deliver(Providers::StandInDialog::Answer answer);

    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::UI::Label> message;
    Engine::Ref<Engine::UI::Label> acceptText;
    Engine::Ref<Engine::UI::Label> declineText;
    Providers::StandInDialog::Reply reply;

    DESCRIBE(StandInDialogPopUp, (Engine::Component), (title, message, acceptText, declineText, Accept, Decline))
};

}  // namespace Tavimo::Net
