#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "framework/popups/IPopUp.h"

#include <string>

namespace Engine::UI {
class InputField;
class Label;
}  // namespace Engine::UI

/// A player who still carries the default name (none, or the account's display name) is asked to choose the name that
/// other players' boards show.
namespace Tavimo::Runtime::Leaderboard {

/// Checks once, when it starts; a name chosen elsewhere is recorded as a rename without asking.
class CheckRename : public Engine::Component {
public:
    /// Whether the profile still shows the default name.
    static bool HasDefaultName();
    static void CheckForceRename();

protected:
    void OnStart() override { CheckForceRename(); }

    DESCRIBE(CheckRename, (), ())
};

class ForceRenamePopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Leaderboard/ForceRenamePopup";

    /// Raised once a rename's popup has gone.
    static inline Engine::Notice<> onCompleteRename;
    static void CompleteRename() { onCompleteRename(); }

    DESCRIBE(ForceRenamePopup, (), ())
};

/// The save button: a name that is not blank becomes the profile's name, cut to its first `LONGEST_NAME` characters,
/// and the popup closes.
class ForceRenameSaveButton : public Engine::Component {
public:
    static constexpr size_t LONGEST_NAME = 15;
    static constexpr const char* PLACEHOLDER = "Your name here!";

    /// Bound to the button.
    void DoRename();
    /// The name that `typed` gives, or empty when it is blank.
    static std::string NameOf(const std::string& typed);

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::InputField> inputField;
    Engine::Ref<Engine::UI::Label> placeholder;

    DESCRIBE(ForceRenameSaveButton, (), (inputField, placeholder, DoRename))
};

}  // namespace Tavimo::Runtime::Leaderboard
