#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

/// A node of the scene tree: a name, an active flag, one transform, components and ordered children.
///
/// The scene owns every object, and an object owns its components and children; all else holds a `Ref`. Create
/// objects with `Scene::Create` or `Scene::Instantiate`, remove them with `Scene::Destroy`. An object is active in
/// the hierarchy when it and all its ancestors are active; only then do its components receive hooks.
class Object final : public Tracked {
public:
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string name) { this->name = std::move(name); }
    /// Unique for the run, never reused.
    int InstanceId() const { return instanceId; }

    bool ActiveSelf() const { return activeSelf; }
    /// True from the moment it or an ancestor starts being destroyed: it can no longer be moved out to survive.
    bool Destroying() const { return destroying; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Activating runs the create and enable hooks below, deactivating the disable hooks, depth first.
    void SetActive(bool active);
    /// Grows each time the object leaves the active hierarchy; routines started before then have ended.
    uint64_t Deactivations() const { return deactivations; }

    Engine::Transform& GetTransform() const { return *transform; }

    Object* Parent() const { return parent; }
    /// Moves this object under `parent` (null: the root of the active scene) as its last child. With
    /// `keepWorldPose` its world position, rotation and scale stay; otherwise its local values do.
    void SetParent(Object* parent, bool keepWorldPose = true);
    size_t ChildCount() const { return children.size(); }
    Object& Child(size_t index) const { return *children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    bool IsChildOf(const Object& ancestor) const;
    /// The descendant at a path of names separated by '/', as in "Panel/Close"; null when there is none.
    Object* Find(std::string_view path) const;
    /// The first descendant, depth first, with this name, inactive ones included.
    Object* FindDeep(std::string_view name) const;

    /// Adds a component. When the object is active in the hierarchy, its create and enable hooks run before this
    /// returns.
    template <class T>
    T& AddComponent() {
        auto component = Component::Make<T>();
        T& added = *component;
        Attach(std::move(component), typeid(T));
        return added;
    }

    /// These find classes and interfaces alike, in component order.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* found = Match<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect<T>(found, false, true, false);
        return found;
    }
    /// Calls `visit` with each of them without building a list, for code that runs every frame. `visit` must not
    /// add or remove components of this object.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& component : components) {
            if (auto* match = Match<T>(component.get())) {
                visit(*match);
            }
        }
    }
    /// Self first, then descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) {
            return nullptr;
        }
        if (auto* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : children) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect<T>(found, includeInactive, true, true);
        return found;
    }
    /// Self first, then ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* at = this; at; at = at->parent) {
            if (auto* found = at->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(size_t index) const { return *components.at(index); }

private:
    friend class Scene;
    friend class Component;

    Object(std::string name, std::unique_ptr<Engine::Transform> transform);

    template <class T>
    static T* Match(Component* component) {
        if (!component || component->Destroyed()) {
            return nullptr;
        }
        return component->As<T>();
    }

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive, bool self, bool deep) const {
        if (!includeInactive && deep && !activeInHierarchy) {
            return;
        }
        if (self) {
            for (const auto& component : components) {
                if (auto* match = Match<T>(component.get())) {
                    found.push_back(match);
                }
            }
        }
        if (deep) {
            for (const auto& child : children) {
                child->Collect(found, includeInactive, true, true);
            }
        }
    }

    void Attach(std::unique_ptr<Component> component, std::type_index type);
    void Activate();
    void Deactivate(bool destroying);
    void RefreshActive(bool destroying);
    void RunCreate(Component& component);
    std::unique_ptr<Object> Detach();
    void Adopt(std::unique_ptr<Object> child, size_t index);
    void ExpireAll();

    std::string name;
    int instanceId = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroying = false;
    uint64_t deactivations = 0;
    Object* parent = nullptr;
    Engine::Transform* transform = nullptr;  // also the first of `components`
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Object>> children;
};

template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}

}  // namespace Engine
