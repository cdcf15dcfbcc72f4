/*
 * Keeps the scene tree consistent while component hooks change it. A change of flag, parent or
 * destruction ends in `RefreshActive`, which compares the wanted state with the current one and
 * activates or deactivates the subtree. Hooks run in the middle of these walks, so flags are set
 * before each hook and read again after it. Moving a node passes its owning pointer from `Detach`
 * to `Adopt` or to the scene's roots.
 */
#include "engine/scene/Object.h"

#include "engine/records/Types.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

void Hook(Component& component, void (Component::*hook)()) {
    Platform::Log::Guarded([&] { (component.*hook)(); });
}

}  // namespace

// In the body `transform` means the parameter, not the field. The field took the raw pointer
// first, since the owning one then moves into `components`, where it stays at index 0.
Object::Object(std::string name, std::unique_ptr<Engine::Transform> transform)
    : name(std::move(name)), instanceId(Scene::NextInstanceId()), transform(transform.get()) {
    transform->object = this;
    transform->serial = Scene::NextSerial();
    components.push_back(std::move(transform));
}

Object::~Object() = default;

void Object::SetActive(bool active) {
    if (activeSelf == active || destroying) {
        return;
    }
    activeSelf = active;
    RefreshActive(false);
}

// Stops where nothing changes: a child switched off by its own flag stays inactive when its parent
// comes on, and its subtree is not visited. A root has no parent to ask, so its own flags decide.
void Object::RefreshActive(bool destroyingNow) {
    const bool parentActive = parent ? parent->activeInHierarchy : !destroying;
    const bool shouldBeActive = activeSelf && parentActive && !destroying;
    if (shouldBeActive == activeInHierarchy) {
        return;
    }
    if (shouldBeActive) {
        Activate();
    } else {
        Deactivate(destroyingNow);
    }
}

void Object::Activate() {
    activeInHierarchy = true;
    // Tells a hook that switched the object off and on again from one that left it alone. Both end
    // with `activeInHierarchy` true, but the count has moved, say from 3 to 4, and the inner
    // activation has already done the rest.
    const uint64_t entered = deactivations;
    // Indexed loops throughout: any hook may add components or children, or leave the hierarchy again.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.Destroyed()) {
            continue;
        }
        if (!component.created) {
            RunCreate(component);
        } else if (component.enabled && !component.running) {
            // Set before the hook, so that an activation started inside `OnEnable` does not enable
            // the component again.
            component.running = true;
            Scene::StartRunning(component);
            Hook(component, &Component::OnEnable);
        }
        if (!activeInHierarchy || deactivations != entered) {
            return;
        }
    }
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->RefreshActive(false);
        if (!activeInHierarchy || deactivations != entered) {
            return;
        }
    }
}

void Object::RunCreate(Component& component) {
    component.created = true;
    Hook(component, &Component::OnCreate);
    // `OnCreate` may have destroyed, disabled or deactivated the component. If it switched the
    // object off and on, the inner activation has enabled it already, and a second `OnEnable`
    // would follow without this check.
    if (component.Destroyed() || !activeInHierarchy || !component.enabled || component.running) {
        return;
    }
    component.running = true;
    Scene::StartRunning(component);
    Hook(component, &Component::OnEnable);
}

void Object::Deactivate(bool destroyingNow) {
    activeInHierarchy = false;
    // Counted before any hook runs, so that an `Activate` further up the stack sees that its pass
    // is over.
    ++deactivations;
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.running) {
            component.running = false;
            Scene::StopRunning(component);
            Hook(component, &Component::OnDisable);
        }
        if (activeInHierarchy) {
            return;  // a hook turned it back on; that activation has done the rest
        }
    }
    // No check is needed here if a hook turns this object back on: each child works out its state
    // from the parent's current flag.
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->RefreshActive(destroyingNow);
    }
}

// On an inactive object the component is only stored, and its create hook waits for the first
// `Activate`. The reference stays good when the vector grows, because only the owning pointers
// move.
void Object::Attach(std::unique_ptr<Component> component, std::type_index type) {
    if (destroying) {
        throw std::logic_error("a component was added to an object that is being destroyed");
    }
    Component& added = *component;
    added.object = this;
    added.executionOrder = Types::ExecutionOrder(type);
    added.serial = Scene::NextSerial();
    components.push_back(std::move(component));
    if (activeInHierarchy) {
        RunCreate(added);
    }
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent) {
        SetAsLastSibling();
        return;
    }
    // The walk starts at the new parent itself, so it also refuses the object as its own parent. A
    // cycle would leave the subtree owning itself, out of reach of the roots.
    for (const Object* at = newParent; at; at = at->parent) {
        if (at == this) {
            throw std::logic_error("an object cannot become a child of itself or of its descendants");
        }
    }
    // The world pose costs a walk up the parents: it is worked out only when it is to be kept.
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::optional<Pose> pose;
    // Read before `Detach`, which clears the parent that the world values depend on.
    if (keepWorldPose) {
        pose = Pose{transform->Position(), transform->Rotation(), transform->LossyScale()};
    }

    Object* formerParent = parent;
    std::unique_ptr<Object> self = Detach();
    if (newParent) {
        newParent->Adopt(std::move(self), newParent->children.size());
    } else {
        Scene::AddRoot(std::move(self), SIZE_MAX);
    }
    transform->Moved();
    transform->Rehung(formerParent);
    if (pose) {
        transform->SetPosition(pose->position);
        transform->SetRotation(pose->rotation);
        // Undoes the new parent's scale on each axis: a world scale of 6 under a parent scale of
        // -2 gives 6 / 2 * -1 = -3. The lower bound keeps the division finite for a parent axis of
        // 0, where the sign then makes the result 0.
        const Vector3 parentScale = parent ? parent->transform->LossyScale() : Vector3(1);
        transform->SetLocalScale(pose->scale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) *
                                 glm::sign(parentScale));
    }
    // Comes last, so that enable and disable hooks already see the new parent and the final pose.
    RefreshActive(false);
}

// The returned pointer is the sole owner of the subtree: dropping it would free the object at
// once. No hooks run and the active flags stay, so the caller must refresh them if the parent
// changes.
std::unique_ptr<Object> Object::Detach() {
    if (!parent) {
        return Scene::TakeRoot(*this);
    }
    auto& siblings = parent->children;
    auto at = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
    std::unique_ptr<Object> self = std::move(*at);
    siblings.erase(at);
    parent = nullptr;
    return self;
}

void Object::Adopt(std::unique_ptr<Object> child, size_t index) {
    child->parent = this;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), std::move(child));
}

int Object::SiblingIndex() const {
    if (!parent) {
        return Scene::RootIndex(*this);
    }
    const auto& siblings = parent->children;
    const auto at = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    return static_cast<int>(at - siblings.begin());
}

// The index counts places after the object is taken out: in A, B, C, moving A to 1 leaves B, C and
// gives B, A, C. Negative values mean the first place and large ones the last.
void Object::SetSiblingIndex(int index) {
    if (!parent) {
        Scene::MoveRoot(*this, index);
        return;
    }
    // Where it would land, the count of the others being the last place: an object already there stays put.
    const auto last = static_cast<int>(parent->children.size()) - 1;
    if (SiblingIndex() == std::clamp(index, 0, last)) {
        return;
    }
    // `Detach` clears `parent`, so the owner is remembered here.
    Object* owner = parent;
    std::unique_ptr<Object> self = Detach();
    owner->Adopt(std::move(self), static_cast<size_t>(std::max(index, 0)));
    transform->Rehung(owner);
}

// An object counts as a child of itself.
bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* at = this; at; at = at->parent) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

// Takes the first living child that matches each part and never goes back: with two children named
// "Panel", "Panel/Close" is looked up only in the first. An empty path gives null, not this
// object.
Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& child : at->children) {
            if (child->name == part && !child->Destroyed()) {
                next = child.get();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at == this ? nullptr : at);
}

Object* Object::FindDeep(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->Destroyed()) {
            continue;
        }
        if (child->name == wanted) {
            return child.get();
        }
        if (Object* found = child->FindDeep(wanted)) {
            return found;
        }
    }
    return nullptr;
}

// Runs no hooks, so it must follow the destroy hooks.
void Object::ExpireAll() {
    for (auto& child : children) {
        child->ExpireAll();
    }
    for (auto& component : components) {
        component->Expire();
    }
    Expire();
}

}  // namespace Engine
