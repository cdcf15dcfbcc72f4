#include "providers/dialogs/StandInDialog.h"

#include "platform/Workers.h"

#include <memory>

namespace Tavimo::Providers {
namespace {

StandInDialog::Presenter& ThePresenter() {
    static StandInDialog::Presenter presenter;
    return presenter;
}

}  // namespace

void StandInDialog::SetPresenter(Presenter presenter) {
    ThePresenter() = std::move(presenter);
}

void StandInDialog::Show(Request request, Reply reply) {
    Platform::MainQueue::Post([request = std::move(request), reply = std::move(reply)]() mutable {
        // One answer, always a frame after it was given, whatever the presenter does.
        auto answered = std::make_shared<bool>(false);
        Reply later = [answered, reply = std::move(reply)](Answer answer) {
            if (*answered) {
                return;
            }
            *answered = true;
            Platform::MainQueue::Post([reply, answer] { reply(answer); });
        };
        if (!ThePresenter()) {
            later(Answer::Dismissed);
            return;
        }
        ThePresenter()(request, later);
    });
}

}  // namespace Tavimo::Providers
