#pragma once

#include "engine/scene/Object.h"
#include "engine/tweens/Sequence.h"
#include "framework/popups/IPopUp.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Brackwell::Runtime {

/// A popup class: a component that implements `IPopUp`.
template <class T>
concept PopUpClass = std::derived_from<T, Engine::Component> && std::derived_from<T, IPopUp>;

/// A class that names its template, as in `static constexpr const char* PATH = "Assets/UI/NotiPopUp.prefab";`.
/// A base class's key serves its subclasses.
template <class T>
concept DeclaresPath = requires {
    { T::PATH } -> std::convertible_to<std::string_view>;
};

/// The registry of popups: each is built once from the template its key names, cached, shown above the others with
/// its "ShowPopUp" transition and hidden with its "HidePopUp" one. Main thread only.
///
/// While a show or a hide plays, UI input is off (`Engine::UI::EventSystem::SetEnabled(false)`): nested ones share
/// one switch-off, and input comes back when the last of them ends. Each releases its hold exactly once, when it
/// completes or is killed early (its object destroyed mid-animation, say), so input never stays off. A popup marked
/// `IIgnoreBlockInput` leaves input alone. At every scene unload the registry forgets its popups except the
/// `IPersistentPopup` ones; the objects themselves go with their scene.
class PopUp {
public:
    /// `T`'s template key.
    template <class T>
    static std::string Path() {
        static_assert(DeclaresPath<T>, "a popup class names its template in a static PATH");
        return std::string(T::PATH);
    }

    /// The popup for `path`, built on the first request: the template is instantiated in the active scene and set
    /// to `defaultActiveWhenInitialized` when its stored state differs. Empty when there is no such template (a
    /// later call tries again), when it has no `T` (cached as empty until the scene unloads), or when the popup
    /// cached under `path` is of another class.
    template <PopUpClass T>
    static T* Get(std::string_view path, bool defaultActiveWhenInitialized = false) {
        IPopUp* popUp = Load(path, defaultActiveWhenInitialized,
                             [](const Engine::Object& object) -> IPopUp* { return object.GetComponent<T>(); });
        return dynamic_cast<T*>(popUp);
    }
    template <PopUpClass T>
    static T* GetDefault(bool defaultActiveWhenInitialized = false) {
        return Get<T>(Path<T>(), defaultActiveWhenInitialized);
    }

    /// Completes whatever show or hide still plays on `object`, then activates it, puts its canvas on top of the
    /// `HUD` and plays its "ShowPopUp" transition. The sequence returned is already playing; chain on it with
    /// `OnComplete`, since its kill callback is the registry's.
    static Engine::Sequence Show(Engine::Object& object);
    /// The same at a fixed sorting order, off the `HUD` stack.
    static Engine::Sequence Show(Engine::Object& object, int layer);
    /// Takes the canvas off the `HUD`, plays "HidePopUp" and deactivates the object.
    static Engine::Sequence Hide(Engine::Object& object);
    /// Forgets the popup cached for `path`, leaving its object as it is; the next `Get` builds a new one.
    static void HideDestroy(std::string_view path);

    /// Show and hide sequences that hold input off now.
    static int BlockCount();
    /// Those sequences in words ("the show of Settings Popup"), for a report of what holds input.
    static std::vector<std::string> Holding();

    /// Makes every scene unload forget the popups that do not persist; the start-up wave before the splash calls it.
    static void InstallSceneHook();

private:
    static IPopUp* Load(std::string_view path, bool defaultActive,
                        const std::function<IPopUp*(const Engine::Object&)>& find);
    static void Block(const std::string& what);
    static void Unblock(const std::string& what);
};

/// `PopUp::Show` and `PopUp::Hide` of a popup's object.
Engine::Sequence DoShow(IPopUp& popUp);
Engine::Sequence DoHide(IPopUp& popUp);

}  // namespace Brackwell::Runtime
