#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"

#include <string>

/// The three plain popups that every screen may open: a one-line notice, a loading wait and the no-connection
/// notice. Their templates extend the kit's popup frame.
namespace Tavimo::Runtime::UI {

/// A notice with one line of text, as "SAVED!" or "Login Failed!".
class NotiPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/NotiPopUp.prefab";

    /// Replaces the whole text.
    void SetText(std::string text);

private:
    Engine::Ref<Engine::UI::Label> notiText;

    DESCRIBE(NotiPopUp, (), (notiText))
};

/// A wait for something to load; its close button stays usable meanwhile.
class LoadingPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/LoadingPopUp.prefab";

    DESCRIBE(LoadingPopUp, (), ())
};

/// The no-connection notice: it outlives scene loads and leaves input alone while it comes and goes, so the game
/// below it keeps running. The connection checker shows it at sorting order 999 and waits while it stays active.
class UINetworkConnection : public Engine::Component,
                            public Brackwell::Runtime::IPopUp,
                            public Brackwell::Runtime::IPersistentPopup,
                            public Brackwell::Runtime::IIgnoreBlockInput {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/NoInternetPopup.prefab";
    static constexpr int LAYER = 999;

    /// Hides its own object through the popup registry.
    void Hide();

    DESCRIBE(UINetworkConnection, (), (Hide))
};

}  // namespace Tavimo::Runtime::UI
