#include "app/Inspect.h"

#include "board/input/MoveBoundingBox.h"
#include "board/level/LevelManager.h"
#include "engine/records/Types.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/world/Camera.h"
#include "framework/popups/IPopUp.h"
#include "framework/popups/PopUp.h"
#include "framework/widgets/InputBlockers.h"
#include "session/hud/TargetBar.h"
#include "session/loading/Loading.h"
#include "session/winlose/WinLoseManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace Tavimo::Inspect {
namespace {

using Engine::Object;

bool Named(const Object& object, const std::string& name) {
    if (object.Name() == name) {
        return true;
    }
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Engine::Component& component = object.ComponentAt(i);
        const Engine::Types::Entry* entry = Engine::Types::Find(typeid(component));
        if (entry && (entry->name == name || std::string_view(entry->name).ends_with("." + name))) {
            return true;
        }
    }
    return false;
}

/// Depth first, shown objects only.
void Walk(Object& object, const std::function<void(Object&)>& visit) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    visit(object);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Walk(object.Child(i), visit);
    }
}

void WalkScene(const std::function<void(Object&)>& visit) {
    for (Object* root : Engine::Scene::Roots()) {
        Walk(*root, visit);
    }
}

/// The group alpha that reaches `object`; a fully faded object is not shown.
float Alpha(const Object& object) {
    float alpha = 1;
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const auto* group = at->GetComponent<Engine::UI::CanvasGroup>()) {
            alpha *= group->Alpha();
        }
    }
    return alpha;
}

const Engine::UI::Canvas* RootCanvas(const Object& object) {
    const Engine::UI::Canvas* canvas = object.GetComponentInParent<Engine::UI::Canvas>();
    while (canvas && !canvas->IsRoot()) {
        canvas = canvas->GetObject().Parent()->GetComponentInParent<Engine::UI::Canvas>();
    }
    return canvas;
}

/// A point of `rect`'s own space in window pixels, through its overlay root canvas.
Engine::Vector2 ToWindow(const Engine::UI::Canvas& root, const Engine::UI::RectTransform& rect, Engine::Vector2 local) {
    const Engine::Vector2Int size = Engine::UI::WindowSize();
    const float scale = root.ScaleFactor(size);
    const Engine::Matrix toRoot = root.Rect().WorldToLocal() * rect.LocalToWorld();
    const Engine::Vector2 point = Engine::Vector2(toRoot * Engine::Vector4(local, 0, 1));
    return {point.x * scale, (root.CanvasSize(size).y - point.y) * scale};
}

/// Whether `point` lies inside every mask above `object`, as it must to be seen: a row scrolled out of its list's
/// view is not on screen.
bool Unmasked(const Engine::UI::Canvas& root, const Object& object, Engine::Vector2 point) {
    for (const Object* at = object.Parent(); at; at = at->Parent()) {
        const auto* mask = at->GetComponent<Engine::UI::Mask>();
        const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(&at->GetTransform());
        if (!mask || !mask->Enabled() || !rect) {
            continue;
        }
        const Engine::Rect area = rect->GetRect();
        const Engine::Vector2 a = ToWindow(root, *rect, area.min);
        const Engine::Vector2 b = ToWindow(root, *rect, area.max);
        if (point.x < std::min(a.x, b.x) || point.x > std::max(a.x, b.x) || point.y < std::min(a.y, b.y) ||
            point.y > std::max(a.y, b.y)) {
            return false;
        }
    }
    return true;
}

/// Where the centre of `object` is in window pixels, when it is on screen.
std::optional<Engine::Vector2> Center(const Object& object) {
    const Engine::Vector2 window(Engine::UI::WindowSize());
    if (const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(&object.GetTransform())) {
        const Engine::UI::Canvas* root = RootCanvas(object);
        if (!root || root->GetMode() != Engine::UI::Canvas::Mode::Overlay) {
            return std::nullopt;
        }
        const Engine::Vector2 point = ToWindow(*root, *rect, rect->GetRect().Center());
        return Engine::Rect{{0, 0}, window}.Contains(point) && Unmasked(*root, object, point) ? std::optional(point)
                                                                                              : std::nullopt;
    }
    const Engine::World::Camera* camera = Engine::World::Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Engine::Vector3 point = camera->WorldToScreenPoint(object.GetTransform().Position());
    const Engine::Vector2 flat(point.x, point.y);
    return Engine::Rect{{0, 0}, window}.Contains(flat) ? std::optional(flat) : std::nullopt;
}

}  // namespace

std::optional<Target> Shown(const std::string& name) {
    std::optional<Target> found;
    WalkScene([&](Object& object) {
        if (!found && Named(object, name) && Alpha(object) > 0) {
            if (const auto center = Center(object)) {
                found = Target{object.Name(), *center};
            }
        }
    });
    return found;
}

std::optional<Target> TapTarget(const std::string& name) {
    std::optional<Target> found;
    WalkScene([&](Object& object) {
        if (!found && Named(object, name) && object.GetComponent<Engine::UI::Button>() && Alpha(object) > 0) {
            if (const auto center = Center(object)) {
                found = Target{object.Name(), *center};
            }
        }
    });
    return found ? found : Shown(name);
}

std::optional<std::string> HitAt(Engine::Vector2 point) {
    const Object* hit = Engine::UI::HitTest(point);
    if (!hit) {
        return std::nullopt;
    }
    return hit->Name();
}

bool Within(const std::string& hit, const std::string& name) {
    bool within = false;
    WalkScene([&](Object& object) {
        if (!within && object.Name() == name) {
            within = object.Name() == hit || object.FindDeep(hit) != nullptr;
        }
    });
    return within;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    WalkScene([&](Object& object) {
        const auto* label = object.GetComponent<Engine::UI::Label>();
        if (label && label->Enabled() && !label->GetText().empty() && Alpha(object) > 0 && Center(object)) {
            texts.push_back(label->GetText());
        }
    });
    return texts;
}

namespace {

/// The shown popups with their classes, the topmost last.
std::vector<std::pair<Object*, std::string>> ShownPopUps() {
    std::vector<std::tuple<int, Object*, std::string>> shown;
    WalkScene([&](Object& object) {
        const auto* popUp = object.GetComponent<Brackwell::Runtime::IPopUp>();
        const auto* canvas = object.GetComponent<Engine::UI::Canvas>();
        if (popUp) {
            const Engine::Types::Entry* entry = Engine::Types::Find(typeid(*popUp));
            shown.emplace_back(canvas ? canvas->SortingOrder() : 0, &object, entry ? entry->name : object.Name());
        }
    });
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
    std::vector<std::pair<Object*, std::string>> popUps;
    for (auto& [order, object, name] : shown) {
        popUps.emplace_back(object, std::move(name));
    }
    return popUps;
}

}  // namespace

std::vector<std::string> PopUps() {
    std::vector<std::string> names;
    for (auto& [object, name] : ShownPopUps()) {
        names.push_back(std::move(name));
    }
    return names;
}

void ClosePopUps() {
    auto shown = ShownPopUps();
    for (auto popUp = shown.rbegin(); popUp != shown.rend(); ++popUp) {
        Brackwell::Runtime::PopUp::Hide(*popUp->first).Complete();
    }
}

std::vector<std::string> Buttons() {
    const auto popUps = ShownPopUps();
    const Object* front = popUps.empty() ? nullptr : popUps.back().first;
    std::vector<std::string> buttons;
    WalkScene([&](Object& object) {
        const auto* button = object.GetComponent<Engine::UI::Button>();
        if (!button || !button->Enabled() || !button->Interactable() || Alpha(object) <= 0) {
            return;
        }
        const auto center = Center(object);
        if (!center) {
            return;
        }
        // What the front popup lays its dim over is its background, not a button a player is offered; any other
        // cover (a canvas drawn over a popup, a banner over a list) is a fault that a tap on the button shows.
        const Object* hit = Engine::UI::HitTest(*center);
        if (front && hit && hit->IsChildOf(*front) && !object.IsChildOf(*front)) {
            return;
        }
        buttons.push_back(object.Name());
    });
    return buttons;
}

bool CameraMoving() {
    const auto* camera = Engine::World::Camera::Main();
    return camera && Engine::Tweens::IsTweening(camera->GetTransform());
}

namespace {

struct Holder {
    std::string what;
    /// Turns a player's input away; otherwise it only keeps the driver waiting.
    bool refuses = true;
};

std::vector<Holder> Holders() {
    std::vector<Holder> holders;
    if (!Engine::UI::EventSystem::Enabled()) {
        holders.push_back(
            {fmt::format("input is switched off by [{}]", fmt::join(Brackwell::Runtime::PopUp::Holding(), ", "))});
    }
    if (const auto* curtain = Runtime::Loading::Instance(); curtain && (curtain->Busy() || curtain->Covering())) {
        holders.push_back({curtain->Busy() ? "the loading curtain loads" : "the loading curtain covers the screen"});
    }
    // A board that is settling takes stacks, but a player waits for it.
    const auto* board = Runtime::LevelManager::Instance();
    const bool settling = board && board->IsLock();
    if (const auto* blocker = Runtime::UI::BlockUIInGame::Instance();
        blocker && blocker->GetObject().ActiveInHierarchy()) {
        // A win holds it until the score bar has filled and the level-end effects begin.
        const auto* ending = Engine::Scene::Find<Runtime::WinLoseManager>();
        const auto* bar = Runtime::TargetBar::Instance();
        holders.push_back(
            {ending && ending->WaitingForBar()
                 ? fmt::format("the level's input blocker is up: the win waits for the score bar ({} to fill)",
                               bar ? bar->RemainBarFill() : 0.0f)
                 : std::string("the level's input blocker is up"),
             // The settling board's own: it covers the level's buttons and leaves the board and boosters over it.
             !(settling && blocker->LiftsLevelInput())});
    }
    // Rewards on their way to the counters cover the whole screen until they land.
    if (const auto* blocker = Runtime::UI::BlockUI::Instance(); blocker && blocker->GetObject().ActiveInHierarchy()) {
        holders.push_back({fmt::format("the screen blocker is up ({} holds; tweens: {})", blocker->BlockCount(),
                                       Engine::Tweens::Describe())});
    }
    // The camera tilts to and from a booster's view under a layer that takes every tap.
    if (CameraMoving()) {
        holders.push_back({"the camera moves"});
    }
    if (settling) {
        holders.push_back({"the merge check runs", false});
    }
    if (Runtime::MoveBoundingBox::isMoving) {
        holders.push_back({"a stack is moving"});
    }
    return holders;
}

}  // namespace

std::vector<std::string> InputHolders() {
    std::vector<std::string> words;
    for (Holder& holder : Holders()) {
        words.push_back(std::move(holder.what));
    }
    return words;
}

bool InputFree() {
    return Holders().empty();
}

bool InputRefused() {
    const std::vector<Holder> holders = Holders();
    return std::any_of(holders.begin(), holders.end(), [](const Holder& holder) { return holder.refuses; });
}

}  // namespace Tavimo::Inspect
