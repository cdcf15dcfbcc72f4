#include "net/standins/StandInDialogPopUp.h"

#include "engine/scene/Object.h"
#include "framework/popups/PopUp.h"

namespace Tavimo::Net {

using Providers::StandInDialog;

void StandInDialogPopUp::Install() {
    StandInDialog::SetPresenter([](const StandInDialog::Request& request, StandInDialog::Reply reply) {
        auto* popup = Brackwell::Runtime::PopUp::GetDefault<StandInDialogPopUp>();
        if (!popup) {
            // With no popup to show, the asker still gets an answer instead of waiting forever.
            reply(StandInDialog::Answer::Dismissed);
            return;
        }
        popup->Ask(request, std::move(reply));
    });
}

void StandInDialogPopUp::Ask(const StandInDialog::Request& request, StandInDialog::Reply next) {
    Deliver(StandInDialog::Answer::Dismissed);
    reply = std::move(next);
    title->SetText(request.title);
    message->SetText(request.message);
    acceptText->SetText(request.acceptText);
    declineText->SetText(request.declineText);
    // A popup already on screen just takes the new texts.
    if (!GetObject().ActiveSelf()) {
        Brackwell::Runtime::PopUp::Show(GetObject(), SORTING_ORDER);
    }
}

void StandInDialogPopUp::Answer(StandInDialog::Answer answer) {
    // Delivered before hiding, so that a dismissal from `OnDisable` finds no reply left and cannot
    // replace the player's answer.
    Deliver(answer);
    if (GetObject().ActiveSelf()) {
        Brackwell::Runtime::PopUp::Hide(GetObject());
    }
}

void StandInDialogPopUp::OnDisable() {
    // Closed by its frame's button, or gone with its scene: the question stays unanswered.
    Deliver(StandInDialog::Answer::Dismissed);
}

void StandInDialogPopUp::Deliver(StandInDialog::Answer answer) {
    // Emptied before the call, so each reply runs at most once.
    if (auto pending = std::exchange(reply, nullptr)) {
        pending(answer);
    }
}

}  // namespace Tavimo::Net
