/*
 * Turns JSON templates into live object trees, and object trees back into JSON. `Load` parses and
 * caches a file, `Expand` and `Merge` flatten its links to other templates into one tree, and
 * `InstantiateExpanded` builds that tree in two passes: first objects and components, then their
 * fields, so that a reference can name something anywhere in the tree. `Clone` has `Node` describe
 * an object and feeds the result to the same builder. `Action` is stored as text and calls its
 * method through the type registry. The cache of parsed files is the state kept here between
 * calls.
 */
#include "engine/templates/Template.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Sprite.h"
#include "platform/Log.h"

#include <fmt/std.h>

#include <optional>
#include <unordered_map>

namespace Engine::Templates {
namespace {

using boost::json::array;
using boost::json::object;
using Json::value;

constexpr std::string_view SOURCE = "$source";
constexpr std::string_view TYPE = "$type";
constexpr std::array NODE_KEYS = {"name",  "active", "extends",    "template", "position", "rotation",
                                  "scale", "rect",   "components", "children", "$source"};
// Deeper than this is a template that nests itself.
constexpr size_t MAX_DEPTH = 32;

// Holds files as parsed and tagged, by normalised key, with their links not yet expanded; each
// instantiation expands afresh.
std::unordered_map<std::string, value>& Cache() {
    static std::unordered_map<std::string, value> cache;
    return cache;
}

/// Marks every node and component description with the file it came from, for error messages.
void Tag(value& node, const std::string& source) {
    if (!node.is_object()) {
        throw Json::Error(fmt::format("{}: a template node must be an object", source));
    }
    object& fields = node.as_object();
    fields[SOURCE] = source;
    // Lists of the wrong kind are passed over here: `Expand` reports a bad "children" and `Build`
    // a bad "components".
    if (auto* components = fields.if_contains("components"); components && components->is_array()) {
        for (value& component : components->as_array()) {
            if (component.is_object()) {
                component.as_object()[SOURCE] = source;
            }
        }
    }
    if (auto* children = fields.if_contains("children"); children && children->is_array()) {
        for (value& child : children->as_array()) {
            Tag(child, source);
        }
    }
}

// The reference stays good while other templates load, since an `unordered_map` doesn't move its
// elements when it grows; `Expand` relies on this when it loads a base in the middle of walking
// another template. `ClearCache` ends it.
const value& Load(std::string_view key) {
    const std::string normal = Assets::Normalise(key);
    auto& cache = Cache();
    if (const auto found = cache.find(normal); found != cache.end()) {
        return found->second;
    }
    const auto path = Assets::Find(key, Assets::Kind::Template);
    if (!path) {
        throw Json::Error(fmt::format("there is no template \"{}\"", key));
    }
    const std::string source = path->filename().string();
    value parsed = Json::Parse(Assets::ReadText(*path), source);
    Tag(parsed, source);
    // Stored last, so a file that fails to parse or to be tagged leaves no entry and is read again
    // at the next call.
    return cache.emplace(normal, std::move(parsed)).first->second;
}

std::string SourceOf(const object& node) {
    const value* source = node.if_contains(SOURCE);
    return source && source->is_string() ? std::string(source->get_string()) : "template";
}

std::string TypeOf(const object& component) {
    const value* type = component.if_contains(TYPE);
    if (!type || !type->is_string()) {
        throw Json::Error(fmt::format("{}: a component needs a \"$type\"", SourceOf(component)));
    }
    return std::string(type->get_string());
}

object Expand(const object& node, size_t depth);

/// Lays `over` on `base`; both are expanded already.
object Merge(object base, const object& over) {
    // Components and children are merged item by item and "rect" field by field. The rest is
    // replaced whole, `$source` included, so errors in a merged node are reported under the
    // overlay's file.
    for (const auto& [key, item] : over) {
        if (key == "components" && item.is_array()) {
            array& components =
                base["components"].is_array() ? base["components"].as_array() : base["components"].emplace_array();
            // One flag per slot, kept in step with `components`. A taken slot isn't offered again,
            // so two overlay components of one class don't fall onto the same base one: over a
            // base with a single `A`, an overlay `A`, `A` fills slot 0 and then appends slot 1.
            std::vector<bool> matched(components.size(), false);
            for (const value& component : item.as_array()) {
                const std::string type = TypeOf(component.as_object());
                // The base's component of the same class, else one of a class this one derives from: a derived
                // component takes over its base's slot and the fields set there.
                std::optional<size_t> slot;
                for (size_t i = 0; i < components.size() && !slot; ++i) {
                    if (!matched[i] && TypeOf(components[i].as_object()) == type) {
                        slot = i;
                    }
                }
                // Runs only when the exact search found nothing, so an exact match late in the
                // list beats a base class early in it.
                if (const Types::Entry* derived = slot ? nullptr : Types::Find(type)) {
                    for (size_t i = 0; i < components.size() && !slot; ++i) {
                        const Types::Entry* base = Types::Find(TypeOf(components[i].as_object()));
                        if (!matched[i] && base && derived->IsA(base->type)) {
                            slot = i;
                        }
                    }
                }
                if (slot) {
                    for (const auto& [field, fieldValue] : component.as_object()) {
                        // `$type` is among the copied fields, so a slot taken over by a derived
                        // class changes to that class, while base fields that the overlay doesn't
                        // set stay.
                        components[*slot].as_object()[field] = fieldValue;
                    }
                    matched[*slot] = true;
                } else {
                    components.push_back(component);
                    matched.push_back(true);
                }
            }
        } else if (key == "children" && item.is_array()) {
            array& children =
                base["children"].is_array() ? base["children"].as_array() : base["children"].emplace_array();
            for (const value& child : item.as_array()) {
                const value* name = child.as_object().if_contains("name");
                // Children are paired by equal "name"; one without a name is appended. A pair
                // merges recursively, so an overlay reaches a grandchild by repeating the names on
                // the way down.
                auto same = std::find_if(children.begin(), children.end(), [&](const value& existing) {
                    const value* existingName = existing.as_object().if_contains("name");
                    return name && existingName && *name == *existingName;
                });
                if (same != children.end()) {
                    *same = Merge(same->as_object(), child.as_object());
                } else {
                    children.push_back(child);
                }
            }
        } else if (key == "rect" && item.is_object() && base["rect"].is_object()) {
            // An overlay that sets one rect field keeps the base's others.
            for (const auto& [field, fieldValue] : item.as_object()) {
                base["rect"].as_object()[field] = fieldValue;
            }
        } else {
            base[key] = item;
        }
    }
    return base;
}

object Expand(const object& node, size_t depth) {
    // Child levels and template links both add one, starting from 0: depth 32 passes and 33
    // throws. Without the limit, a template that links to itself would recurse until the stack ran
    // out.
    if (depth > MAX_DEPTH) {
        throw Json::Error(fmt::format("{}: templates nest too deep (one may contain itself)", SourceOf(node)));
    }
    // `$source` is in the list because `Tag` has already added it. A misspelt key such as
    // "postion" throws here instead of being silently ignored.
    for (const auto& [key, item] : node) {
        if (std::find(NODE_KEYS.begin(), NODE_KEYS.end(), key) == NODE_KEYS.end()) {
            throw Json::Error(
                fmt::format("{}: \"{}\" is not a field of a template node", SourceOf(node), std::string_view(key)));
        }
    }
    // A copy, since `node` may belong to the cache and later instantiations need it unchanged.
    object own = node;
    if (auto* children = own.if_contains("children")) {
        if (!children->is_array()) {
            throw Json::Error(fmt::format("{}: \"children\" must be a list", SourceOf(node)));
        }
        for (value& child : children->as_array()) {
            if (!child.is_object()) {
                throw Json::Error(fmt::format("{}: a child must be an object", SourceOf(node)));
            }
            child = Expand(child.as_object(), depth + 1);
        }
    }
    for (const char* link : {"extends", "template"}) {
        if (const value* key = own.if_contains(link)) {
            if (!key->is_string()) {
                throw Json::Error(fmt::format("{}: \"{}\" must name a template", SourceOf(node), link));
            }
            const std::string name(key->get_string());
            // Taken out before the merge, or the link itself would be copied into the result. What
            // remains of `own` then overlays the linked template: {"template": "Button",
            // "position": [5, 0, 0]} is `Button` moved to x = 5.
            own.erase(link);
            const object base = Expand(Load(name).as_object(), depth + 1);
            return Merge(base, own);
        }
    }
    return own;
}

// A component that exists but whose fields are still to be read. `fields` is a copy, with
// `$source` left in it for error messages.
struct Pending {
    Component* component;
    const Types::Entry* entry;
    object fields;
};

/// The object that a reference names, seen from the object that holds the field: the nearest match wins, looking
/// first below `from`, then below each of its ancestors in turn, so a nested template's references stay inside it.
/// A name that starts with '/' is a path from the root.
Tracked* Resolve(Object& root, Object& from, std::string_view name) {
    // "." is the root of the built tree, not `from`; a lone "/" means the same.
    if (name == ".") {
        return &root;
    }
    if (name.starts_with('/')) {
        name.remove_prefix(1);
        return name.empty() ? &root : root.Find(name);
    }
    // In each scope its own name is tried first, then `Find`, then `FindDeep`. For a field on
    // `Icon` inside `Row`, the name `Label` is looked for at and below `Icon`, then at and below
    // `Row`, then one level higher.
    for (Object* scope = &from;; scope = scope->Parent()) {
        if (scope->Name() == name) {
            return scope;
        }
        if (Object* found = scope->Find(name)) {
            return found;
        }
        if (Object* found = scope->FindDeep(name)) {
            return found;
        }
        // The climb ends at the root and doesn't go on into the parent that the tree is attached
        // to.
        if (scope == &root || !scope->Parent()) {
            return nullptr;
        }
    }
}

const Types::Entry& EntryFor(const std::string& type, const std::string& source) {
    const Types::Entry* entry = Types::Find(type);
    if (!entry || !entry->addComponent) {
        throw Json::Error(fmt::format("{}: \"{}\" is not a component class", source, type));
    }
    return *entry;
}

template <class T>
void ReadInto(const object& node, std::string_view key, T& into, const std::string& source) {
    // A missing key leaves `into` as it is, so callers put the default there first.
    if (const value* item = node.if_contains(key)) {
        Json::Reader reader{.rejectUnknown = true, .source = source, .path = {std::string(key)}};
        Json::Read(*item, into, reader);
    }
}

/// Builds the tree, inactive at the root; `root` is set as soon as the root exists, so a failure can remove it.
Object& Build(const object& node, Object* parent, bool active, std::vector<Pending>& pending, Ref<Object>& root) {
    const std::string source = SourceOf(node);
    std::string name = "Object";
    ReadInto(node, "name", name, source);

    const Types::Entry* transformKind = nullptr;
    if (node.contains("rect")) {
        // The kind of transform is settled when the object is created, so "rect" has to be noticed
        // now and not when its fields are read.
        transformKind = Types::Find("RectTransform");
        if (!transformKind || !transformKind->createObject) {
            throw Json::Error(fmt::format("{}: \"rect\" needs the UI to be registered", source));
        }
    }
    Object& built =
        transformKind ? transformKind->createObject(name, parent, active) : Scene::Create(name, parent, active);
    // Only the outermost call finds this empty. It is set before the object gets its transform
    // values, components or children, so that when one of those throws, the caller can destroy the
    // half-built tree.
    if (!root) {
        root = built;
    }
    Engine::Transform& transform = built.GetTransform();
    // Starts from what the new transform already holds, so that an absent key changes nothing.
    Vector3 position = transform.LocalPosition();
    Vector3 rotation = transform.LocalEulerAngles();
    Vector3 scale = transform.LocalScale();
    ReadInto(node, "position", position, source);
    ReadInto(node, "rotation", rotation, source);
    ReadInto(node, "scale", scale, source);
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(rotation);
    transform.SetLocalScale(scale);
    if (transformKind) {
        // Queued ahead of the object's components, so the rect is filled in before their fields
        // are read.
        pending.push_back({&transform, transformKind, node.at("rect").as_object()});
        pending.back().fields[SOURCE] = source;
    }

    if (const value* components = node.if_contains("components")) {
        if (!components->is_array()) {
            throw Json::Error(fmt::format("{}: \"components\" must be a list", source));
        }
        for (const value& description : components->as_array()) {
            const object& fields = description.as_object();
            const Types::Entry& entry = EntryFor(TypeOf(fields), SourceOf(fields));
            // Added now and filled later, because a field may refer to something further on in the
            // tree.
            Component& component = entry.addComponent(built);
            pending.push_back({&component, &entry, fields});
        }
    }
    if (const value* children = node.if_contains("children")) {
        for (const value& child : children->as_array()) {
            // The child gets its own flag at once, but the inactive root above keeps it from being
            // active in the hierarchy until the whole tree is ready.
            bool childActive = true;
            ReadInto(child.as_object(), "active", childActive, SourceOf(child.as_object()));
            Build(child.as_object(), &built, childActive, pending, root);
        }
    }
    return built;
}

using Resolver = std::function<Tracked*(Object& root, Object& from, std::string_view name)>;

void ReadFields(std::vector<Pending>& pending, Object& root, const Resolver& resolve) {
    for (Pending& item : pending) {
        const std::string source = SourceOf(item.fields);
        object fields = item.fields;
        // The bookkeeping keys have to go, since the reader rejects fields that the class doesn't
        // know.
        fields.erase(SOURCE);
        fields.erase(TYPE);
        // Applied here for all component classes alike, then erased so that the class's own reader
        // doesn't meet it.
        if (const value* enabled = fields.if_contains("enabled")) {
            if (!enabled->is_bool()) {
                throw Json::Error(fmt::format("{}: \"enabled\" must be true or false", source));
            }
            item.component->SetEnabled(enabled->get_bool());
            fields.erase("enabled");
        }
        Object& from = item.component->GetObject();
        Json::Reader reader{.rejectUnknown = true,
                            .resolve = [&](std::string_view name) { return resolve(root, from, name); },
                            .source = source};
        reader.path.push_back(item.entry->name);
        // `dynamic_cast<void*>` gives the address of the whole object. A plain conversion would
        // give that of its `Component` part, which can differ under multiple inheritance.
        item.entry->read(dynamic_cast<void*>(item.component), fields, reader);
    }
}

/// Every text in the components' fields of `node` and below: the asset keys among them are what building will read.
void CollectTexts(const value& item, std::vector<std::string>& texts) {
    // Field names aren't collected, but `$type` and `$source` values are, so the list is wider
    // than the asset keys.
    if (const auto* text = item.if_string()) {
        texts.emplace_back(*text);
    } else if (const auto* list = item.if_array()) {
        for (const value& each : *list) {
            CollectTexts(each, texts);
        }
    } else if (const auto* fields = item.if_object()) {
        for (const auto& [key, each] : *fields) {
            CollectTexts(each, texts);
        }
    }
}

void CollectComponentTexts(const object& node, std::vector<std::string>& texts) {
    if (const value* components = node.if_contains("components")) {
        CollectTexts(*components, texts);
    }
    if (const value* children = node.if_contains("children"); children && children->is_array()) {
        for (const value& child : children->get_array()) {
            if (child.is_object()) {
                CollectComponentTexts(child.get_object(), texts);
            }
        }
    }
}

Object& InstantiateExpanded(const object& node, Object* parent, const Resolver& resolve) {
    // The pictures are read side by side first: read one by one as the fields come, they are most of a new screen's
    // cost.
    std::vector<std::string> texts;
    CollectComponentTexts(node, texts);
    UI::Sprite::Prefetch(texts);
    std::vector<Pending> pending;
    Ref<Object> built;
    // When building or reading fails, the partial tree is destroyed and the error goes on to the
    // caller. `built` is empty if the failure came before the root existed.
    try {
        Build(node, parent, false, pending, built);
        ReadFields(pending, *built, resolve);
    } catch (...) {
        if (built) {
            Scene::DestroyImmediate(*built);
        }
        throw;
    }
    Object& root = *built;
    bool active = true;
    ReadInto(node, "active", active, SourceOf(node));
    // Comes last, once fields and references are set, so that components first become active with
    // their final values. This is why `Build` is given false for the root.
    root.SetActive(active);
    return root;
}

}  // namespace

Object& Instantiate(std::string_view key, Object* parent) {
    return InstantiateExpanded(Expand(Load(key).as_object(), 0), parent, Resolve);
}

std::vector<std::string> TextsOf(std::string_view key) {
    std::vector<std::string> texts;
    // Read after expansion, so texts from base and nested templates are included.
    CollectComponentTexts(Expand(Load(key).as_object(), 0), texts);
    return texts;
}

namespace {

void CollectComponents(const object& node, std::string_view type, std::vector<object>& found) {
    if (const value* components = node.if_contains("components"); components && components->is_array()) {
        for (const value& component : components->get_array()) {
            const object* fields = component.if_object();
            const value* named = fields ? fields->if_contains(TYPE) : nullptr;
            // Compares the whole `$type` text: a derived class or a shortened name doesn't match.
            if (named && named->is_string() && named->get_string() == type) {
                found.push_back(*fields);
            }
        }
    }
    if (const value* children = node.if_contains("children"); children && children->is_array()) {
        for (const value& child : children->get_array()) {
            if (child.is_object()) {
                CollectComponents(child.get_object(), type, found);
            }
        }
    }
}

}  // namespace

std::vector<object> ComponentsOf(std::string_view key, std::string_view type) {
    std::vector<object> found;
    CollectComponents(Expand(Load(key).as_object(), 0), type, found);
    return found;
}

Object& Instantiate(const Json::value& description, Object* parent, std::string_view source) {
    // Copied because `Tag` writes into it.
    value tagged = description;
    Tag(tagged, std::string(source));
    return InstantiateExpanded(Expand(tagged.as_object(), 0), parent, Resolve);
}

namespace {

/// Names objects relative to the root being described; objects outside it get a placeholder that the copy
/// resolves to the very same object.
struct Namer {
    const Object& root;
    std::vector<Tracked*> outside;

    std::string operator()(const Tracked& target) {
        // A component is named by the object that holds it. With `B` under `A` under the root, `B`
        // gives "/A/B", the root gives "." and the first object outside gives "@0".
        const auto* object = dynamic_cast<const Object*>(&target);
        if (!object) {
            object = &dynamic_cast<const Component&>(target).GetObject();
        }
        if (!object->IsChildOf(root)) {
            outside.push_back(const_cast<Object*>(object));
            return fmt::format("@{}", outside.size() - 1);
        }
        std::string path;
        // Climbs from the object to the root, so each name goes in front of the path so far.
        for (const Object* at = object; at != &root; at = at->Parent()) {
            path = "/" + at->Name() + path;
        }
        return path.empty() ? "." : path;
    }
};

value Node(const Object& object, Json::Writer& writer) {
    boost::json::object node;
    node["name"] = object.Name();
    node["active"] = object.ActiveSelf();
    const Engine::Transform& transform = object.GetTransform();
    node["position"] = Json::Write(transform.LocalPosition(), writer);
    node["rotation"] = Json::Write(transform.LocalEulerAngles(), writer);
    node["scale"] = Json::Write(transform.LocalScale(), writer);
    array components;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        const Types::Entry* entry = Types::Find(typeid(component));
        // The transform's local values are already in the node. Only a kind with `createObject`
        // adds a "rect", which makes `Build` create that kind again.
        if (&component == &transform) {
            if (entry && entry->createObject) {
                node["rect"] = entry->write(dynamic_cast<const void*>(&component), writer);
            }
            continue;
        }
        if (!entry || !entry->write) {
            // Stops the whole description, since leaving the component out would give an
            // incomplete copy without notice.
            throw Json::Error(fmt::format("\"{}\" holds a component of an unregistered class", object.Name()));
        }
        value fields = entry->write(dynamic_cast<const void*>(&component), writer);
        boost::json::object described;
        described[TYPE] = entry->name;
        described["enabled"] = component.Enabled();
        for (auto& [key, field] : fields.as_object()) {
            described[key] = std::move(field);
        }
        components.push_back(std::move(described));
    }
    node["components"] = std::move(components);
    array children;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (!object.Child(i).Destroyed()) {
            children.push_back(Node(object.Child(i), writer));
        }
    }
    node["children"] = std::move(children);
    return node;
}

}  // namespace

Object& Clone(const Object& original, Object* parent) {
    // Shared, because the writer fills `outside` and the resolver reads it later; a namer captured
    // by value would give each lambda its own list.
    auto namer = std::make_shared<Namer>(Namer{original, {}});
    Json::Writer writer{.name = [namer](const Tracked& target) { return (*namer)(target); }};
    value node = Node(original, writer);
    Tag(node, "copy of " + original.Name());
    // `Expand` isn't needed, as `Node` writes a full tree without links.
    return InstantiateExpanded(node.as_object(), parent,
                               [namer](Object& root, Object& from, std::string_view name) -> Tracked* {
                                   if (name.starts_with('@')) {
                                       const size_t index = std::stoul(std::string(name.substr(1)));
                                       // "@0" gives back `outside[0]`, so the copy refers to the
                                       // same outside object as the original.
                                       return index < namer->outside.size() ? namer->outside[index] : nullptr;
                                   }
                                   return Resolve(root, from, name);
                               });
}

Json::value Describe(const Object& object) {
    Namer namer{object, {}};
    Json::Writer writer{.name = [&namer](const Tracked& target) { return namer(target); }};
    return Node(object, writer);
}

void InstallSceneLoader() {
    // A scene's name is thus a template key.
    Scene::SetLoader([](const std::string& name) { Instantiate(name); });
}

void ClearCache() {
    // The next `Load` reads its file again. References that `Load` returned earlier end here, so
    // this must not run during an instantiation.
    Cache().clear();
}

namespace {

/// The first component, on `object` and then below it, whose registered class is `type` (or ends in ".type").
std::pair<Component*, const Types::Entry*> FindComponent(Object& object, std::string_view type) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const Types::Entry* entry = Types::Find(typeid(component));
        // The dot in the suffix makes "Panel" match "Shop.Panel" but not "SidePanel".
        if (entry && (entry->name == type || std::string_view(entry->name).ends_with("." + std::string(type)))) {
            return {&component, entry};
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto found = FindComponent(object.Child(i), type); found.first) {
            return found;
        }
    }
    return {nullptr, nullptr};
}

}  // namespace

bool Invoke(Object& object, std::string_view call) {
    // The last dot splits class from method, since class names may hold dots themselves:
    // "Game.Shop.Open" is the method "Open" of "Game.Shop".
    const size_t dot = call.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    auto [component, entry] = FindComponent(object, call.substr(0, dot));
    return component && entry->invoke(dynamic_cast<void*>(component), call.substr(dot + 1), true);
}

}  // namespace Engine::Templates

namespace Engine {

void Action::operator()() const {
    Component* alive = target.Get();
    if (!alive) {
        return;
    }
    const Types::Entry* entry = Types::Find(typeid(*alive));
    if (entry && entry->invoke) {
        entry->invoke(dynamic_cast<void*>(alive), method, true);
    }
}

Json::value JsonWrite(const Action& action, Json::Writer& writer) {
    Component* alive = action.target.Get();
    if (!alive || !writer.name) {
        return nullptr;
    }
    const Types::Entry* entry = Types::Find(typeid(*alive));
    // Gives, for example, "/Menu:Shop.Open", the form that `JsonRead` takes apart.
    return boost::json::string(
        fmt::format("{}:{}.{}", writer.name(alive->GetObject()), entry ? entry->name : "?", action.method));
}

void JsonRead(const Json::value& json, Action& action, Json::Reader& reader) {
    if (json.is_null()) {
        action = {};
        return;
    }
    // The lines below count on `Fail` not returning: `get_string` needs a string, and `resolve` is
    // called without another check.
    if (!json.is_string() || !reader.resolve) {
        reader.Fail("expected \"Class.Method\" or \"Path:Class.Method\"");
    }
    const std::string_view text = json.get_string();
    const size_t colon = text.find(':');
    // Without a colon the path is ".", the root of the built tree, so "Shop.Open" looks for `Shop`
    // there and below. "/Menu:Shop.Open" starts at `Menu` instead.
    const std::string_view path = colon == std::string_view::npos ? "." : text.substr(0, colon);
    const std::string_view call = colon == std::string_view::npos ? text : text.substr(colon + 1);
    const size_t dot = call.rfind('.');
    auto* object = dynamic_cast<Object*>(reader.resolve(path));
    if (!object || dot == std::string_view::npos) {
        reader.Fail(fmt::format("\"{}\" names no object and method", text));
    }
    auto [component, entry] = Templates::FindComponent(*object, call.substr(0, dot));
    const std::string method(call.substr(dot + 1));
    // Passing false asks only whether the method can be called; `Invoke` and `Action` pass true to
    // run it. A wrong name therefore fails while the template is read and not at the first call.
    if (!component || !entry->invoke(dynamic_cast<void*>(component), method, false)) {
        reader.Fail(fmt::format("\"{}\" names no method that can be called", text));
    }
    action = Action(component, method);
}

}  // namespace Engine
