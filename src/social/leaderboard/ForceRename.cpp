/*
 * Asks a player with a default name for a new one and stores it. The renamed flag in Database
 * links both halves: CheckForceRename stops early once it is set, and DoRename sets it after
 * saving the profile.
 */
#include "social/leaderboard/ForceRename.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "home/profile/ProfileDataManager.h"
#include "home/profile/ProfileRepairers.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"

namespace Tavimo::Runtime::Leaderboard {

namespace {

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

}  // namespace

bool CheckRename::HasDefaultName() {
    const std::string name = Database::Profile().playerName.value_or("");
    // A profile without a name reads as empty here, and so counts as default.
    return name.empty() ||
           name == Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.displayName;
}

void CheckRename::CheckForceRename() {
    if (Database::HasRenamed()) {
        return;
    }
    if (!HasDefaultName()) {
        Database::SetHasRenamed(true);
        return;
    }
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<ForceRenamePopup>()) {
        Brackwell::Runtime::DoShow(*popup);
    }
}

std::string ForceRenameSaveButton::NameOf(const std::string& typed) {
    if (Blank(typed)) {
        return {};
    }
    return UI::FirstCharacters(typed, LONGEST_NAME);
}

void ForceRenameSaveButton::OnEnable() {
    if (placeholder) {
        placeholder->SetText(PLACEHOLDER);
    }
    if (inputField) {
        inputField->SetText("");
    }
}

void ForceRenameSaveButton::DoRename() {
    if (!inputField) {
        return;
    }
    const std::string name = NameOf(inputField->GetText());
    // Blank input changes nothing and leaves the popup open for another try.
    if (name.empty()) {
        return;
    }
    PlayerProfile profile = Database::Profile();
    profile.playerName = name;
    ::ProfileDataManager::Save(profile);
    // A typed name equal to the display name is accepted too, since the flag is tested before the
    // name.
    Database::SetHasRenamed(true);
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<ForceRenamePopup>()) {
        // Listeners are told only when the hiding completes, not when the name is saved.
        Brackwell::Runtime::DoHide(*popup).OnComplete([] { ForceRenamePopup::CompleteRename(); });
    }
}

}  // namespace Tavimo::Runtime::Leaderboard
