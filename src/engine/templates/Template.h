#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <string>
#include <string_view>
#include <vector>

/// Templates: trees of named objects with components and field values, written as JSON under `assets/`.
///
/// ```
/// { "name": "Notice", "extends": "PopupFrame", "rect": {"sizeDelta": {"x": 900, "y": 700}},
///   "components": [{"$type": "NoticePopup", "message": "Body/Message"}],
///   "children": [{"name": "Ok", "template": "ButtonGreen", "active": true,
///                 "components": [{"$type": "Button", "onClick": ["NoticePopup.Close"]}]}] }
/// ```
///
/// `extends` starts from another template and `template` nests one; in both, the given description is laid over
/// the other: components match by class (the first not yet matched) and merge their fields, children match by name
/// and merge recursively, and anything unmatched is added. A reference field names an object by a name or a path
/// ("Body/Message"), found nearest to the object that holds the field: below it first, then below each of its
/// ancestors, so that a nested template's references stay inside it; "/Body/Message" is a path from the root. A
/// component reference takes that object's first component of the field's kind. An unknown field, component class or
/// template, or a dangling reference, is an error naming the file and the field.
namespace Engine::Templates {

/// Builds the named template under `parent` (null: a root of the active scene). The tree is built inactive, its
/// fields are read, and then the root takes its stored active state, so create and enable hooks see every field set.
Object& Instantiate(std::string_view key, Object* parent = nullptr);
/// The same from a description in memory; `source` names it in errors.
Object& Instantiate(const Json::value& description, Object* parent = nullptr, std::string_view source = "template");

/// Every text in the component fields of the named template, expanded: the asset keys that building it will read are
/// among them, for reading those ahead.
std::vector<std::string> TextsOf(std::string_view key);
/// The field values of every component of class `type` in the named template, expanded, in tree order.
std::vector<boost::json::object> ComponentsOf(std::string_view key, std::string_view type);

/// A deep copy of a live subtree: every field of every component, with references inside the subtree pointing to
/// the copies and references outside it kept.
Object& Clone(const Object& original, Object* parent = nullptr);

/// The described fields of one object's components in template form, for tools and the driver.
Json::value Describe(const Object& object);

/// Makes `Scene::Load(name)` build the template of that name.
void InstallSceneLoader();

/// Forgets parsed templates, so edited files are read again.
void ClearCache();

/// Calls a method that takes nothing, named "Class.Method", on the first component of that class on `object`.
bool Invoke(Object& object, std::string_view call);

}  // namespace Engine::Templates

namespace Engine {

/// A method to call, written "Class.Method" (on the first such component of the template, self first) or
/// "Path/To/Object:Class.Method". Buttons hold lists of these.
class Action {
public:
    Action() = default;
    Action(Ref<Component> target, std::string method) : target(std::move(target)), method(std::move(method)) {}

    void operator()() const;
    explicit operator bool() const { return static_cast<bool>(target); }

private:
    friend Json::value JsonWrite(const Action& action, Json::Writer& writer);
    friend void JsonRead(const Json::value& json, Action& action, Json::Reader& reader);

    Ref<Component> target;
    std::string method;
};

template <class T>
void Types::Component(std::string name, int executionOrder) {
    static_assert(std::is_base_of_v<Engine::Component, T>, "a component class must derive from Component");
    Entry& entry = Add(std::move(name), typeid(T));
    entry.executionOrder = executionOrder;
    if constexpr (std::is_base_of_v<Engine::Transform, T>) {
        entry.createObject = [](std::string name, Object* parent, bool active) -> Object& {
            return Scene::Create<T>(std::move(name), parent, active);
        };
    }
    entry.addComponent = [](Object& object) -> Engine::Component& {
        if constexpr (std::is_base_of_v<Engine::Transform, T>) {
            if (auto* existing = object.GetTransform().As<T>()) {
                return *existing;
            }
            throw Json::Error("a transform kind is chosen when its object is made");
        } else {
            return object.AddComponent<T>();
        }
    };
    entry.read = [](void* component, const boost::json::value& json, Json::Reader& reader) {
        if constexpr (Json::Detail::Described<T>) {
            Json::Read(json, *static_cast<T*>(component), reader);
        } else if (!json.as_object().empty() && reader.rejectUnknown) {
            reader.Fail("this component has no fields");
        }
    };
    entry.write = [](const void* component, Json::Writer& writer) -> boost::json::value {
        if constexpr (Json::Detail::Described<T>) {
            return Json::Write(*static_cast<const T*>(component), writer);
        } else {
            return boost::json::object();
        }
    };
    entry.invoke = [](void* component, std::string_view method, bool call) {
        if constexpr (Json::Detail::Described<T>) {
            return Json::Detail::Invoke(*static_cast<T*>(component), method, call);
        } else {
            return false;
        }
    };
    if constexpr (Json::Detail::Described<T>) {
        entry.fields = Json::Detail::FieldNames<T>();
        Json::Detail::ForEachBase<T>([&entry](std::type_index base) { entry.bases.push_back(base); });
    }
}

}  // namespace Engine
