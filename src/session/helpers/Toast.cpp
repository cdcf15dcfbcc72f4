/*
 * Shows short messages, either as a log entry or as an animated panel. The panel grows from
 * nothing, moves if it has an end point, waits, fades and is switched off; one panel serves all
 * messages, so a new one first finishes the toast still running.
 */
#include "session/helpers/Toast.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "platform/Log.h"

namespace Tavimo::Runtime {

void DummyToast::DisplayMessage(const std::string& message) {
    Platform::Log::Info("{}", message);
}

void DefaultToast::OnStart() {
    if (messageCanvasGroup) {
        messageCanvasGroup->GetObject().SetActive(false);
    }
}

void DefaultToast::DisplayMessage(const std::string& message) {
    // Without its text or panel the message still reaches the log.
    if (!displayText || !messageCanvasGroup) {
        DummyToast{}.DisplayMessage(message);
        return;
    }
    // Finds the running toast by the target set at the end of this method. It has to come before
    // the panel is prepared, since completing the old sequence puts its end values, such as alpha
    // 0, on the same panel.
    Engine::Tweens::Complete(*displayText, false);
    displayText->SetText(message);
    Engine::UI::CanvasGroup& group = *messageCanvasGroup;
    Engine::Object& panel = group.GetObject();
    Engine::Transform& transform = panel.GetTransform();
    panel.SetActive(true);

    transform.SetLocalScale({0, 0, 0});
    if (startPoint) {
        transform.SetPosition(startPoint->Position());
    }
    group.SetAlpha(1);

    Engine::Sequence toast;
    toast.Append(Engine::Tweens::Scale(transform, 1, scaleDuration));
    if (endPoint) {
        toast.Append(Engine::Tweens::Move(transform, endPoint->Position(), moveDuration));
    }
    toast.AppendInterval(delayHide);
    toast.Append(Engine::Tweens::To(group.AlphaProperty(), 0.0f, fadeDuration));
    toast.AppendCallback([shown = Engine::Ref<Engine::Object>(&panel)] {
        if (shown) {
            shown->SetActive(false);
        }
    });
    toast.SetTarget(*displayText);
}

}  // namespace Tavimo::Runtime
