#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"

#include <string>
#include <vector>

namespace Veltra::VeltraCore::Scripts::ForceUpdate {

/// Once the SDK's start-up has fetched the configuration, compares the app's version with the configured minimum and
/// target: below the minimum the player is asked to update with no way around it, below the target with a cancel
/// button as well. Once a run.
class CorePopupForceUpdate : public Engine::Component {
public:
    /// Follows the start-up's end. Called after the first scene is loaded.
    static void Init();
    /// 1 when `first` is the later version, -1 when it is the earlier or either has a part that is no number, 0 when
    /// their common leading parts are equal.
    static int CompareVersion(const std::string& first, const std::string& second);

protected:
    void OnCreate() override;

private:
    static void OnInitComplete();
    void LoadResources();

    DESCRIBE(CorePopupForceUpdate, (Engine::Component), ())
};

/// The texts of the update popup in one system language.
struct LocalizeInfo {
    std::string Language;
    std::string Cancel;
    std::string Update;
    std::string Title;

    DESCRIBE(LocalizeInfo, (), (Language, Cancel, Update, Title))
};

struct VeltraPopupForceUpdateLanguage {
    static constexpr const char* PATH = "VeltraPopupForceUpdateLanguage";

    std::vector<LocalizeInfo> localizeInfos;

    DESCRIBE(VeltraPopupForceUpdateLanguage, (), (localizeInfos))
};

/// The update popup. It outlives scene loads; the update button opens the store page and leaves the popup up.
class VeltraPopupForceUpdate : public Engine::Component,
                               public Brackwell::Runtime::IPopUp,
                               public Brackwell::Runtime::IPersistentPopup {
public:
    static constexpr const char* PATH = "Resources/VeltraPopupForceUpdate.prefab";
    /// Above every other popup: nothing may cover the way out of an outdated build.
    static constexpr int LAYER = 1000;

    void ShowOkOnly();
    void ShowOkCancel();
    /// The texts in the system's language, when the table has it.
    void UpdateUI();
    void ButtonUpdate();
    void ButtonCancel();

    /// The store page: the configured address, else the app's own page.
    static std::string StoreUrl();

private:
    Engine::Ref<Engine::Object> groupOkCancel;
    Engine::Ref<Engine::Object> groupOk;
    Engine::Ref<Engine::UI::Label> textTitle;
    Engine::Ref<Engine::UI::Label> textUpdate;
    Engine::Ref<Engine::UI::Label> textUpdate1;
    Engine::Ref<Engine::UI::Label> textCancel;

    DESCRIBE(VeltraPopupForceUpdate, (Engine::Component),
             (groupOkCancel, groupOk, textTitle, textUpdate, textUpdate1, textCancel, ButtonUpdate, ButtonCancel))
};

}  // namespace Veltra::VeltraCore::Scripts::ForceUpdate
