/*
 * Serves file requests through a popup. `Install` registers a handler that fetches the popup and
 * passes the request to `Choose`, which stores the callback in `pending`, rebuilds the rows and
 * shows the popup. A click on a row or a disable then ends in `Answer`, which is the one place
 * that calls the stored callback.
 */
#include "framework/widgets/FileDialogPopUp.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "framework/popups/PopUp.h"
#include "platform/Log.h"

namespace Tavimo::Runtime::UI {

void FileDialogPopUp::Install() {
    Platform::FileDialog::Install(
        [](const Platform::FileDialog::Request& request, Platform::FileDialog::Answer answer) {
            auto* popUp = Brackwell::Runtime::PopUp::GetDefault<FileDialogPopUp>();
            if (!popUp) {
                Platform::Log::Error("the file dialog popup cannot be built");
                // The requester gets its answer even without a popup, so it is not left waiting.
                answer(std::nullopt);
                return;
            }
            popUp->Choose(request, std::move(answer));
        });
}

void FileDialogPopUp::OnCreate() {
    Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& button) { Picked(button); });
}

void FileDialogPopUp::OnDisable() {
    Answer(std::nullopt);
}

void FileDialogPopUp::Choose(const Platform::FileDialog::Request& request, Platform::FileDialog::Answer answer) {
    // Must come before `pending` is overwritten, or the earlier requester would never hear back.
    // With nothing pending it does nothing.
    Answer(std::nullopt);
    pending = std::move(answer);
    if (title) {
        title->SetText(request.title);
    }
    // The keys are raw pointers to the buttons destroyed just below, so they are dropped first.
    rows.clear();
    if (files) {
        Engine::Object& list = files->GetObject();
        while (list.ChildCount() > 0) {
            // Destruction has to be immediate: the loop ends only because `ChildCount` falls with
            // each pass.
            Engine::Scene::DestroyImmediate(list.Child(list.ChildCount() - 1));
        }
        for (const std::filesystem::path& path : Platform::FileDialog::Matching(request)) {
            Engine::Object& row = Engine::Templates::Instantiate(std::string_view(ROW_TEMPLATE), &list);
            row.SetName(path.filename().string());
            if (auto* label = row.GetComponentInChildren<Engine::UI::Label>(true)) {
                label->SetText(path.filename().string());
            }
            rows.emplace(row.GetComponent<Engine::UI::Button>(), path);
        }
    }
    if (empty) {
        empty->SetActive(rows.empty());
    }
    Brackwell::Runtime::PopUp::Show(GetObject());
}

void FileDialogPopUp::Picked(Engine::UI::Button& button) {
    const auto row = rows.find(&button);
    // Clicks from all buttons arrive here, including ones outside the list; a second tap after the
    // answer finds `pending` empty.
    if (row == rows.end() || !pending) {
        return;
    }
    // Copied out, so the path does not depend on `rows`, which another `Choose` clears.
    const std::filesystem::path chosen = row->second;
    // Answers before hiding, because `OnDisable` answers whatever is still pending with nothing,
    // and the choice would be lost.
    Answer(chosen);
    Brackwell::Runtime::PopUp::Hide(GetObject());
}

void FileDialogPopUp::Answer(std::optional<std::filesystem::path> path) {
    // Empties `pending` before the call, so each callback runs at most once even if it leads back
    // here.
    if (Platform::FileDialog::Answer answer = std::exchange(pending, {})) {
        answer(std::move(path));
    }
}

}  // namespace Tavimo::Runtime::UI
