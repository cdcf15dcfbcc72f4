#pragma once

#include <functional>
#include <string>

namespace Tavimo::Providers {

/// The dialog through which a desktop stand-in lets the person at the keyboard play the outside SDK's part: sign
/// in, consent, refuse or walk away. The providers sit below the popups, so the layer that owns them puts the dialog
/// on screen through `SetPresenter`. Main thread only.
class StandInDialog {
public:
    enum class Answer { Accepted, Declined, Dismissed };

    struct Request {
        std::string title;
        std::string message;
        std::string acceptText;
        std::string declineText;
    };

    using Reply = std::function<void(Answer)>;
    /// Shows the request and calls the reply once, when the person has answered or closed it.
    using Presenter = std::function<void(const Request&, Reply)>;

    static void SetPresenter(Presenter presenter);
    /// Opens the dialog a frame later, and `reply` comes on a frame after the answer, never inside the caller's
    /// frame. With no presenter, or when the presenter cannot show it, the dialog counts as dismissed.
    static void Show(Request request, Reply reply);
};

}  // namespace Tavimo::Providers
