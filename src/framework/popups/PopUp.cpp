/*
 * Builds popups from templates, caches them by path, and plays their shows and hides as tween
 * sequences. `Show` and `Hide` supply only the steps; `Play` wraps them in what they share:
 * finishing older tweens, taking input and giving it back. Holds are counted in the one
 * `Registry`, so overlapping sequences switch the event system off once and on once. Activating,
 * stacking and deactivating are steps of the sequence itself, which is why they check that the
 * object still exists.
 */
#include "framework/popups/PopUp.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/popups/HUD.h"
#include "framework/transitions/TransitionControl.h"
#include "platform/Log.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace Brackwell::Runtime {
namespace {

constexpr std::string_view COMPONENT_TYPE = "Engine::Component";

struct Registry {
    std::map<std::string, Engine::Ref<IPopUp>, std::less<>> cache;
    int blockCount = 0;
    // The shows and hides that hold input now, by what they play on.
    std::multiset<std::string> holding;
};

Registry& The() {
    static Registry registry;
    return registry;
}

/// One show or hide's hold on input, released once: by the sequence's last step, by its kill, or at the latest when
/// the sequence itself is dropped.
class InputHold {
public:
    explicit InputHold(std::function<void()> release) : release(std::move(release)) {}
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;
    ~InputHold() { Release(); }

    void Release() {
        // The member is emptied before the call, so whichever of the last step, the kill and the
        // destructor comes later finds nothing to run.
        if (auto once = std::exchange(release, nullptr)) {
            once();
        }
    }

private:
    std::function<void()> release;
};

bool IgnoresBlock(const Engine::Object& object) {
    return object.GetComponent<IIgnoreBlockInput>() != nullptr;
}

}  // namespace

Engine::Object& IPopUp::GetGameObject() const {
    // `IPopUp` does not derive from the component class, so only the runtime type can tell whether
    // the same object is also a component.
    if (const auto* component = dynamic_cast<const Engine::Component*>(this)) {
        return component->GetObject();
    }
    throw std::logic_error(fmt::format("{} is not {}", boost::core::demangle(typeid(*this).name()), COMPONENT_TYPE));
}

IPopUp* PopUp::Load(std::string_view path, bool defaultActive,
                    const std::function<IPopUp*(const Engine::Object&)>& find) {
    Registry& registry = The();
    // An entry answers even when its reference is empty, so a template without the wanted class is
    // not instantiated at each request. `defaultActive` counts only for a first build.
    if (auto cached = registry.cache.find(path); cached != registry.cache.end()) {
        return cached->second.Get();
    }
    if (!Engine::Assets::Find(path, Engine::Assets::Kind::Template)) {
        Platform::Log::Error("no popup template is called \"{}\"", path);
        return nullptr;
    }
    Engine::Object* instance = nullptr;
    try {
        instance = &Engine::Templates::Instantiate(path);
    } catch (const std::exception& error) {
        // Nothing is cached on this path, so the next request tries again.
        Platform::Log::Exception(error);
        return nullptr;
    }
    if (instance->ActiveSelf() != defaultActive) {
        instance->SetActive(defaultActive);
    }
    IPopUp* popUp = find(*instance);
    if (dynamic_cast<IPersistentPopup*>(popUp)) {
        Engine::Scene::KeepAcrossLoads(*instance);
    }
    registry.cache.emplace(std::string(path), Engine::Ref<IPopUp>(popUp));
    return popUp;
}

void PopUp::HideDestroy(std::string_view path) {
    if (auto cached = The().cache.find(path); cached != The().cache.end()) {
        The().cache.erase(cached);
    }
}

int PopUp::BlockCount() {
    return The().blockCount;
}

std::vector<std::string> PopUp::Holding() {
    return {The().holding.begin(), The().holding.end()};
}

void PopUp::Block(const std::string& what) {
    The().holding.insert(what);
    // Only the step from 0 to 1 switches input off. When a show and a hide overlap, the count goes
    // 1, 2, 1, 0, and input returns at the last step.
    if (The().blockCount++ == 0) {
        Engine::UI::EventSystem::SetEnabled(false);
    }
}

void PopUp::Unblock(const std::string& what) {
    // Erasing by iterator takes a single entry; erasing by value would also drop its equals, such
    // as a second show of an object with the same name.
    if (const auto held = The().holding.find(what); held != The().holding.end()) {
        The().holding.erase(held);
    }
    if (--The().blockCount == 0) {
        Engine::UI::EventSystem::SetEnabled(true);
    }
}

namespace {

/// Builds a show or hide around `body`: the object's own tweens are completed first, and unless the popup ignores
/// the block, input stays off from now until the sequence ends or dies.
Engine::Sequence Play(Engine::Object& object, std::string_view kind, const std::function<void(Engine::Sequence&)>& body,
                      const std::function<void(const std::string&)>& block,
                      const std::function<void(const std::string&)>& unblock) {
    // Comes first, since an older hide left running could deactivate the object in the middle of a
    // new show.
    Engine::Tweens::Complete(object);
    Engine::Sequence sequence;
    sequence.SetTarget(object);
    std::shared_ptr<InputHold> hold;
    if (!IgnoresBlock(object)) {
        // The text is built once and kept by the release, so `Unblock` looks for the same entry
        // even if the object is renamed or gone by then.
        std::string what = fmt::format("{} of {}", kind, object.Name());
        block(what);
        // Shared by the two callbacks below. If both are dropped without having run, or `body`
        // throws, the destructor releases the hold.
        hold = std::make_shared<InputHold>([unblock, what] { unblock(what); });
    }
    // Runs during this call, so `body` may capture by reference; the callbacks it appends run
    // later and hold a `Ref` to the object instead.
    body(sequence);
    if (hold) {
        // Appended after `body`, so input stays off through the transition and, in a hide, through
        // the deactivation.
        sequence.AppendCallback([hold] { hold->Release(); });
        sequence.OnKill([hold] { hold->Release(); });
    }
    sequence.Play();
    return sequence;
}

void AppendTransition(Engine::Sequence& sequence, const Engine::Object& object, PlayOn playOn) {
    if (Engine::Tween transition = Transition::Get(object, playOn)) {
        sequence.Append(transition);
    }
}

}  // namespace

Engine::Sequence PopUp::Show(Engine::Object& object) {
    Engine::Ref<Engine::Object> target(object);
    return Play(
        object, "the show",
        [&](Engine::Sequence& sequence) {
            sequence.AppendCallback([target] {
                if (!target) {
                    return;
                }
                if (!target->ActiveSelf()) {
                    target->SetActive(true);
                }
                HUD::Top(target.Get());
            });
            AppendTransition(sequence, object, PlayOn::ShowPopUp);
        },
        Block, Unblock);
}

Engine::Sequence PopUp::Show(Engine::Object& object, int layer) {
    Engine::Ref<Engine::Object> target(object);
    return Play(
        object, "the show",
        [&](Engine::Sequence& sequence) {
            sequence.AppendCallback([target, layer] {
                if (!target) {
                    return;
                }
                target->SetActive(true);
                if (auto* canvas = target->GetComponent<Engine::UI::Canvas>()) {
                    // This order is not on the stack: with a popup here at 50, the first stacked
                    // one still gets 13 by default.
                    canvas->SetSortingOrder(layer);
                }
            });
            AppendTransition(sequence, object, PlayOn::ShowPopUp);
        },
        Block, Unblock);
}

Engine::Sequence PopUp::Hide(Engine::Object& object) {
    Engine::Ref<Engine::Object> target(object);
    return Play(
        object, "the hide",
        [&](Engine::Sequence& sequence) {
            sequence.AppendCallback([target] {
                if (target) {
                    // Leaves the stack before the transition, so a popup shown meanwhile takes its
                    // order from the canvases that remain.
                    HUD::Remove(target.Get());
                }
            });
            AppendTransition(sequence, object, PlayOn::HidePopUp);
            sequence.AppendCallback([target] {
                if (target) {
                    target->SetActive(false);
                }
            });
        },
        Block, Unblock);
}

void PopUp::InstallSceneHook() {
    Engine::Scene::OnUnloading([](const std::string& /*scene*/) {
        // The cast of an empty reference is null too, so entries cached without a popup are
        // forgotten here as well.
        std::erase_if(The().cache,
                      [](const auto& entry) { return dynamic_cast<IPersistentPopup*>(entry.second.Get()) == nullptr; });
    });
}

Engine::Sequence DoShow(IPopUp& popUp) {
    return PopUp::Show(popUp.GetGameObject());
}

Engine::Sequence DoHide(IPopUp& popUp) {
    return PopUp::Hide(popUp.GetGameObject());
}

}  // namespace Brackwell::Runtime
