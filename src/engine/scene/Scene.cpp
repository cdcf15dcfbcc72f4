/*
 * Holds the state of the one running scene: its roots, the running components in update order, the
 * queues of things to destroy and the dead whose memory is still needed. Objects report components
 * that start or stop running, and the frame loop calls the fixed updates, then the starts and
 * updates, then `EndFrame`. Destruction and loading asked for during a frame are queued until
 * `EndFrame`. Loops over running components walk copies, so hooks may change the scene freely.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Time.h"
#include "platform/Log.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_set>

namespace Engine {
namespace {

using Listener = std::function<void(const std::string&)>;

struct State {
    std::vector<std::unique_ptr<Object>> roots;
    // Holds addresses of roots only. `TakeRoot` removes the entry whenever a root leaves the list,
    // so a later object at the same address cannot inherit the mark.
    std::unordered_set<const Object*> kept;
    std::string name;
    std::optional<std::string> pending;
    std::function<void(const std::string&)> loader;
    std::vector<Listener> unloading;
    std::vector<Listener> loaded;

    // Components between their enable and disable hooks: the first `ordered` in update order, those enabled since
    // after them. Disabling leaves a hole.
    std::vector<Component*> running;
    // `running` up to `ordered` is sorted apart from holes; `holes` counts the null slots, and
    // `firstHole` is the lowest of them, or SIZE_MAX without any.
    size_t ordered = 0;
    size_t holes = 0;
    size_t firstHole = SIZE_MAX;
    // Room for merging the newly enabled into the ordered ones, kept between frames.
    std::vector<Component*> merging;
    // Components enabled but not yet started. One may appear twice if it was disabled and enabled
    // again before its start; the `started` flag keeps `OnStart` to one call.
    std::vector<Ref<Component>> toStart;
    // The copies of `running` that loops over it walk, one for each loop inside a hook of another, kept between
    // frames to reuse their memory. They hold plain pointers: a component destroyed during a loop keeps its memory
    // until the dead are freed, which waits while any loop runs, so the loop reads `Destroyed()` to skip it.
    std::vector<std::vector<Component*>> snapshots;
    size_t snapshotDepth = 0;

    // These queues hold references, since a queued object or component may be destroyed by other
    // means before its turn.
    std::vector<Ref<Object>> destroyAtEnd;
    std::vector<Ref<Component>> destroyComponentsAtEnd;
    // The time is a reading of `Time::Elapsed()`, not a remaining duration.
    std::vector<std::pair<double, Ref<Object>>> timed;

    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;

    int nextInstanceId = 1;
    uint64_t nextSerial = 1;
};

State& TheState() {
    static State state;
    return state;
}

void Hook(Component& component, void (Component::*hook)()) {
    Platform::Log::Guarded([&] { (component.*hook)(); });
}

}  // namespace

// Closes the holes and merges the newly enabled into update order. Take A, hole, C, D with
// `ordered` 3 and execution orders 0, 2 and 1 for A, C and D. Closing gives A, C, D with two
// ordered; D belongs before C, so merging gives A, D, C, and only slots 1 and 2 are renumbered.
void Scene::Tidy() {
    State& state = TheState();
    std::vector<Component*>& running = state.running;
    if (state.holes == 0 && state.ordered == running.size()) {
        return;
    }
    // Views of a list come and go every frame of a fling: only the stretch from the first hole or the first place a
    // newly enabled component goes is moved and renumbered, and only the newly enabled are sorted.
    size_t from = std::min(state.firstHole, state.ordered);
    // Everything before `from` is sorted and without holes, so both counts can start there.
    size_t keptOrdered = from;
    size_t kept = from;
    for (size_t i = from; i < running.size(); ++i) {
        if (Component* component = running[i]) {
            // Counts the survivors of the old ordered part; they come first and are still sorted,
            // as closing holes does not change their order.
            keptOrdered += i < state.ordered ? 1 : 0;
            running[kept++] = component;
        }
    }
    running.resize(kept);
    state.holes = 0;
    state.firstHole = SIZE_MAX;
    if (keptOrdered < running.size()) {
        auto before = [](const Component* a, const Component* b) {
            return a->ExecutionOrder() != b->ExecutionOrder() ? a->ExecutionOrder() < b->ExecutionOrder()
                                                              : a->serial < b->serial;
        };
        const auto middle = running.begin() + static_cast<std::ptrdiff_t>(keptOrdered);
        std::sort(middle, running.end(), before);
        // Ordered entries up to the smallest newcomer are already in place, so the merge starts
        // after them.
        const auto start = std::upper_bound(running.begin(), middle, *middle, before);
        // Merged into a second list, because writing straight into `running` would overwrite
        // entries not yet read.
        state.merging.clear();
        std::merge(start, middle, middle, running.end(), std::back_inserter(state.merging), before);
        std::copy(state.merging.begin(), state.merging.end(), start);
        from = std::min(from, static_cast<size_t>(start - running.begin()));
    }
    state.ordered = running.size();
    // `StopRunning` finds a component by its slot without a search, so the slots must match after
    // every move.
    for (size_t i = from; i < running.size(); ++i) {
        running[i]->updateSlot = i;
    }
}

// Calls `call` for the components that were running when the loop began. Those enabled meanwhile
// wait for the next loop; those disabled meanwhile are still visited, so a caller that minds must
// check `running`.
template <class Call>
void Scene::ForEachRunning(Call&& call) {
    Tidy();
    State& state = TheState();
    if (state.snapshots.size() <= state.snapshotDepth) {
        state.snapshots.emplace_back();
    }
    // Taken out of its slot while in use, so that a nested loop adding a slot cannot move it.
    std::vector<Component*> snapshot = std::move(state.snapshots[state.snapshotDepth]);
    snapshot.assign(state.running.begin(), state.running.end());
    ++state.snapshotDepth;
    // A destructor, so that the depth drops even if `call` throws; a depth left too high would
    // keep the dead from ever being freed. The depth is lowered first because it then names the
    // slot the list came from, and `clear` keeps the memory for reuse.
    struct Return {
        State& state;
        std::vector<Component*>& snapshot;
        ~Return() {
            snapshot.clear();
            --state.snapshotDepth;
            state.snapshots[state.snapshotDepth] = std::move(snapshot);
        }
    } giveBack{state, snapshot};
    for (Component* component : snapshot) {
        if (!component->Destroyed()) {
            call(*component);
        }
    }
}

Object& Scene::Place(std::unique_ptr<Object> object, Object* parent, bool active) {
    Object& placed = *object;
    // Set before the object joins the tree, so that an object placed inactive runs no hooks.
    placed.activeSelf = active;
    if (parent) {
        parent->Adopt(std::move(object), parent->children.size());
    } else {
        AddRoot(std::move(object), SIZE_MAX);
    }
    // The first hooks run here, with the parent already in place.
    placed.RefreshActive(false);
    return placed;
}

void Scene::AddRoot(std::unique_ptr<Object> root, size_t index) {
    auto& roots = TheState().roots;
    roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots.size())), std::move(root));
}

std::unique_ptr<Object> Scene::TakeRoot(const Object& root) {
    auto& roots = TheState().roots;
    const auto at = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    std::unique_ptr<Object> taken = std::move(*at);
    roots.erase(at);
    TheState().kept.erase(&root);
    return taken;
}

int Scene::RootIndex(const Object& root) {
    const auto& roots = TheState().roots;
    const auto at = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    return static_cast<int>(at - roots.begin());
}

// `TakeRoot` drops the kept mark, so it is read before and restored after. As with children, the
// index counts places after the root is taken out.
void Scene::MoveRoot(const Object& root, int index) {
    const bool wasKept = KeptAcrossLoads(root);
    AddRoot(TakeRoot(root), static_cast<size_t>(std::max(index, 0)));
    if (wasKept) {
        TheState().kept.insert(&root);
    }
}

// Appended behind the ordered part, where the next `Tidy` sorts it in. A component that has
// started before is not queued again, so enabling it anew does not repeat `OnStart`.
void Scene::StartRunning(Component& component) {
    State& state = TheState();
    component.updateSlot = state.running.size();
    state.running.push_back(&component);
    if (!component.started) {
        state.toStart.emplace_back(&component);
    }
}

// Leaves a null instead of erasing, which would shift the components behind it and make their
// slots wrong. The slot is used only if it still holds this very component.
void Scene::StopRunning(Component& component) {
    State& state = TheState();
    if (component.updateSlot < state.running.size() && state.running[component.updateSlot] == &component) {
        state.running[component.updateSlot] = nullptr;
        ++state.holes;
        state.firstHole = std::min(state.firstHole, component.updateSlot);
    }
    component.updateSlot = SIZE_MAX;
}

int Scene::NextInstanceId() {
    return TheState().nextInstanceId++;
}

// Breaks ties between equal execution orders: the component with the lower serial, made earlier,
// runs first.
uint64_t Scene::NextSerial() {
    return TheState().nextSerial++;
}

void Scene::Bury(std::unique_ptr<Object> object) {
    TheState().deadObjects.push_back(std::move(object));
}

void Scene::Bury(std::unique_ptr<Component> component) {
    TheState().deadComponents.push_back(std::move(component));
}

void Scene::RunDestroyHooks(Object& object) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (component.created && !component.Destroyed()) {
            // Cleared before the hook, so that a destruction started inside it does not call
            // `OnDestroy` twice.
            component.created = false;
            Hook(component, &Component::OnDestroy);
        }
    }
    for (size_t i = 0; i < object.children.size(); ++i) {
        RunDestroyHooks(*object.children[i]);
    }
}

// The order matters: mark the subtree, run the disable hooks, run the destroy hooks, expire, then
// detach. Hooks thus still find the object in the tree and its references alive. The memory goes
// to the dead list, since loops and callers up the stack may still point to it.
void Scene::DestroyImmediate(Object& object) {
    if (object.destroying || object.Destroyed()) {
        return;
    }
    // The whole subtree is marked before the first hook, so no hook can add a component to any
    // part of it or switch one back on.
    std::function<void(Object&)> mark = [&](Object& at) {
        at.destroying = true;
        for (auto& child : at.children) {
            mark(*child);
        }
    };
    mark(object);
    object.RefreshActive(true);
    RunDestroyHooks(object);
    object.ExpireAll();
    Bury(object.Detach());
}

void Scene::Destroy(Object& object) {
    TheState().destroyAtEnd.emplace_back(&object);
}

// Asked for at 10 seconds with a delay of 2.5, the object goes at the end of the first frame whose
// elapsed time reaches 12.5. A delay of 0 means the end of the current frame.
void Scene::Destroy(Object& object, float seconds) {
    TheState().timed.emplace_back(Time::Elapsed() + seconds, &object);
}

void Scene::DestroyImmediate(Component& component) {
    if (component.Destroyed()) {
        return;
    }
    if (&component == &component.GetObject().GetTransform()) {
        throw std::logic_error("a transform is destroyed only with its object");
    }
    if (component.running) {
        component.running = false;
        StopRunning(component);
        Hook(component, &Component::OnDisable);
    }
    // Asked again, because `OnDisable` may itself have destroyed the component.
    if (component.created && !component.Destroyed()) {
        component.created = false;
        Hook(component, &Component::OnDestroy);
    }
    component.Expire();
    auto& components = component.GetObject().components;
    const auto at =
        std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
    // A hook that destroyed the component has already moved it to the dead list, and then there is
    // nothing left to remove.
    if (at != components.end()) {
        Bury(std::move(*at));
        components.erase(at);
    }
}

void Scene::Destroy(Component& component) {
    TheState().destroyComponentsAtEnd.emplace_back(&component);
}

void Scene::KeepAcrossLoads(Object& root) {
    if (root.Parent()) {
        throw std::logic_error(fmt::format("only a root object can be kept across loads, not \"{}\"", root.Name()));
    }
    TheState().kept.insert(&root);
}

// The mark sits on the root, so every descendant of a kept root counts as kept.
bool Scene::KeptAcrossLoads(const Object& object) {
    const Object* root = &object;
    while (root->Parent()) {
        root = root->Parent();
    }
    return TheState().kept.contains(root);
}

const std::string& Scene::Name() {
    return TheState().name;
}

// Only notes the name: the change happens in `EndFrame`, and of several calls before it the last
// one wins.
void Scene::Load(std::string name) {
    TheState().pending = std::move(name);
}

void Scene::SetLoader(std::function<void(const std::string& name)> loader) {
    TheState().loader = std::move(loader);
}

void Scene::OnUnloading(std::function<void(const std::string& name)> listener) {
    TheState().unloading.push_back(std::move(listener));
}

void Scene::OnLoaded(std::function<void(const std::string& name)> listener) {
    TheState().loaded.push_back(std::move(listener));
}

// Builds a new list, so that callers can destroy roots while they walk it.
std::vector<Object*> Scene::Roots() {
    std::vector<Object*> roots;
    for (const auto& root : TheState().roots) {
        if (!root->Destroyed()) {
            roots.push_back(root.get());
        }
    }
    return roots;
}

size_t Scene::RootCount() {
    return TheState().roots.size();
}

Object& Scene::Root(size_t index) {
    return *TheState().roots.at(index);
}

// Searches the whole subtree of one root before it looks at the next root.
Object* Scene::FindObject(std::string_view name) {
    for (Object* root : Roots()) {
        if (root->Name() == name) {
            return root;
        }
        if (Object* found = root->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

// Orders objects as a depth-first walk would meet them. Paths 0-2, 0-2-1 and 1 sort in just that
// order: a path that begins another comes first, so a parent precedes its descendants. The lists
// are static to reuse their memory.
void Scene::SortInSceneOrder(std::vector<Object*>& objects) {
    // Each object's sibling indices from its root down, all in one kept list.
    struct Entry {
        Object* object;
        size_t begin;
        size_t end;
    };
    static std::vector<Entry> entries;
    static std::vector<int> paths;
    entries.clear();
    paths.clear();
    for (Object* object : objects) {
        const size_t begin = paths.size();
        for (const Object* at = object; at; at = at->Parent()) {
            paths.push_back(at->SiblingIndex());
        }
        // The climb collects indices from the object upwards, while the comparison needs the
        // root's index first.
        std::reverse(paths.begin() + static_cast<std::ptrdiff_t>(begin), paths.end());
        entries.push_back({object, begin, paths.size()});
    }
    const auto path = [](size_t offset) { return paths.begin() + static_cast<std::ptrdiff_t>(offset); };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(path(a.begin), path(a.end), path(b.begin), path(b.end));
    });
    for (size_t i = 0; i < entries.size(); ++i) {
        objects[i] = entries[i].object;
    }
}

void Scene::BroadcastPause(bool paused) {
    ForEachRunning([paused](Component& component) { Platform::Log::Guarded([&] { component.OnPause(paused); }); });
}

void Scene::BroadcastFocus(bool focused) {
    ForEachRunning([focused](Component& component) { Platform::Log::Guarded([&] { component.OnFocus(focused); }); });
}

void Scene::BroadcastQuit() {
    ForEachRunning([](Component& component) { Hook(component, &Component::OnQuit); });
}

void Scene::RunFixedUpdates() {
    ForEachRunning([](Component& component) {
        // An earlier hook in the same loop may have disabled the component. One not yet started is
        // passed over too: fixed steps come before the starts in a frame, so its first fixed
        // update falls in a later frame.
        if (component.running && component.started) {
            Hook(component, &Component::OnFixedUpdate);
        }
    });
}

void Scene::RunStartsAndUpdates() {
    State& state = TheState();
    // An `OnStart` may enable further components, which land in the emptied queue. The loop goes
    // on until none are left, so they too start before the first update of this frame.
    while (!state.toStart.empty()) {
        const std::vector<Ref<Component>> starting = std::exchange(state.toStart, {});
        for (const Ref<Component>& component : starting) {
            Component* alive = component.Get();
            // One disabled before its start is dropped here without loss, because enabling it
            // again puts it back in the queue.
            if (alive && alive->running && !alive->started) {
                alive->started = true;
                Hook(*alive, &Component::OnStart);
            }
        }
    }
    ForEachRunning([](Component& component) {
        if (component.running && component.started) {
            Hook(component, &Component::OnUpdate);
        }
    });
}

void Scene::EndFrame() {
    State& state = TheState();
    // The queue is emptied before the walk: an object that a destroy hook queues here waits for
    // the next frame instead of changing the list under the loop.
    for (const Ref<Object>& object : std::exchange(state.destroyAtEnd, {})) {
        if (Object* alive = object.Get()) {
            DestroyImmediate(*alive);
        }
    }
    for (const Ref<Component>& component : std::exchange(state.destroyComponentsAtEnd, {})) {
        if (Component* alive = component.Get()) {
            DestroyImmediate(*alive);
        }
    }
    const double now = Time::Elapsed();
    // Moves the due entries to the back, in the order they were queued. They are copied out and
    // erased before any is destroyed, since hooks may add new timed entries.
    auto due = std::stable_partition(state.timed.begin(), state.timed.end(),
                                     [now](const auto& entry) { return entry.first > now; });
    std::vector<std::pair<double, Ref<Object>>> expired(due, state.timed.end());
    state.timed.erase(due, state.timed.end());
    for (const auto& [time, object] : expired) {
        if (Object* alive = object.Get()) {
            DestroyImmediate(*alive);
        }
    }

    if (state.pending) {
        // Taken out first, so that a load asked for by a listener, a hook or the loader itself
        // stays pending until the next frame.
        const std::string next = *std::exchange(state.pending, std::nullopt);
        // Listeners get the old name while the old objects still exist.
        for (const Listener& listener : state.unloading) {
            Platform::Log::Guarded([&] { listener(state.name); });
        }
        for (Object* root : Roots()) {
            if (!state.kept.contains(root)) {
                DestroyImmediate(*root);
            }
        }
        // Set before the loader runs, so that hooks of the new objects already read the new name.
        state.name = next;
        if (!state.loader) {
            throw std::logic_error("no scene loader is installed");
        }
        // A scene that cannot be built is a broken asset, not a passing fault: it stops the game with its cause.
        state.loader(next);
        Platform::Log::Info("Loaded scene {}", next);
        for (const Listener& listener : state.loaded) {
            Platform::Log::Guarded([&] { listener(next); });
        }
    }

    FreeTheDead();
}

void Scene::FreeTheDead() {
    // A loop over the running components may still hold pointers to them.
    State& state = TheState();
    // Inside a running loop nothing is freed; the dead wait for a later call at depth 0.
    if (state.snapshotDepth == 0) {
        state.deadComponents.clear();
        state.deadObjects.clear();
    }
}

// Destroys kept roots as well, with all their hooks, and then drops whatever those hooks queued
// for destruction. The loader, the listeners and the counters stay, so instance ids are not reused
// afterwards.
void Scene::Clear() {
    State& state = TheState();
    for (Object* root : Roots()) {
        DestroyImmediate(*root);
    }
    state.kept.clear();
    state.destroyAtEnd.clear();
    state.destroyComponentsAtEnd.clear();
    state.timed.clear();
    state.toStart.clear();
    FreeTheDead();
    state.roots.clear();
    state.running.clear();
    state.ordered = 0;
    state.holes = 0;
    state.firstHole = SIZE_MAX;
}

}  // namespace Engine
