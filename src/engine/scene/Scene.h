#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The active scene: its root objects, the objects kept across loads, and every way to create, find and destroy
/// them. Main thread only.
///
/// Destroying runs the disable and destroy hooks and empties every `Ref` to the object at once (or at the end of
/// the frame, or after a delay); its memory is freed at the end of the frame, so an object may destroy itself
/// inside its own hook. Loading a scene happens at the end of the frame: the old scene is destroyed first, then the
/// new one is built by the loader (see `SetLoader`).
class Scene {
public:
    /// A new object, as the last child of `parent` (null: a root of the active scene). When it and its parent are
    /// active it is active in the hierarchy at once.
    static Object& Create(std::string name = "Object", Object* parent = nullptr, bool active = true) {
        return Create<Engine::Transform>(std::move(name), parent, active);
    }
    /// The same with another kind of transform, such as `RectTransform`.
    template <class TransformKind>
    static Object& Create(std::string name, Object* parent = nullptr, bool active = true) {
        return Place(std::unique_ptr<Object>(new Object(std::move(name), Component::Make<TransformKind>())), parent,
                     active);
    }

    static void Destroy(Object& object);
    static void Destroy(Object& object, float seconds);
    static void DestroyImmediate(Object& object);
    static void Destroy(Component& component);
    static void DestroyImmediate(Component& component);

    /// `root` and its subtree survive scene loads. Only a root object may be kept; a child is kept with its root.
    static void KeepAcrossLoads(Object& root);
    static bool KeptAcrossLoads(const Object& object);

    static const std::string& Name();
    /// Loads the named scene at the end of this frame.
    static void Load(std::string name);
    /// Builds a scene's objects by name; the template system installs it. What it throws leaves `EndFrame`.
    static void SetLoader(std::function<void(const std::string& name)> loader);
    /// Called with the old scene's name before its objects are destroyed, and with the new name once it is built.
    static void OnUnloading(std::function<void(const std::string& name)> listener);
    static void OnLoaded(std::function<void(const std::string& name)> listener);

    static std::vector<Object*> Roots();
    /// The same one at a time, without building a list, for code that runs every frame. A root that is being
    /// destroyed may still be listed: check `Destroyed()`.
    static size_t RootCount();
    static Object& Root(size_t index);
    static Object* FindObject(std::string_view name);
    /// Puts `objects` in the order a depth-first walk of the roots meets them, without allocating once warm.
    static void SortInSceneOrder(std::vector<Object*>& objects);
    template <class T>
    static T* Find(bool includeInactive = false) {
        for (Object* root : Roots()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> found;
        for (Object* root : Roots()) {
            auto more = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }

    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();

    /// The loop's phases; see `Loop`.
    static void RunFixedUpdates();
    static void RunStartsAndUpdates();
    static void EndFrame();
    /// Destroys every object, kept ones included, and frees them. For tests and quitting.
    static void Clear();

private:
    friend class Object;
    friend class Component;

    static Object& Place(std::unique_ptr<Object> object, Object* parent, bool active);
    static void AddRoot(std::unique_ptr<Object> root, size_t index);
    static std::unique_ptr<Object> TakeRoot(const Object& root);
    static int RootIndex(const Object& root);
    static void MoveRoot(const Object& root, int index);
    static void RunDestroyHooks(Object& object);
    static void Tidy();
    static void FreeTheDead();
    /// Calls `call` with each running component in update order, from a copy of the list taken first, so that a
    /// hook may enable, disable or destroy any of them; one destroyed on the way is skipped.
    template <class Call>
    static void ForEachRunning(Call&& call);
    static void StartRunning(Component& component);
    static void StopRunning(Component& component);
    static void Bury(std::unique_ptr<Object> object);
    static void Bury(std::unique_ptr<Component> component);
    static int NextInstanceId();
    static uint64_t NextSerial();
};

}  // namespace Engine
