/*
 * Keeps one process-wide store of materials: named ones, which library files or callers define,
 * and unlit ones made on first request for each texture. Load reads an asset and passes its text
 * to LoadText, which defines each entry and then raises OnLoaded. Find and Unlit hand out pointers
 * and references into the store, so these end with the entry they point to.
 */
#include "engine/world/MaterialLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/records/Json.h"

#include <map>
#include <unordered_map>

namespace Engine::World::MaterialLibrary {

namespace {

/// What a library file says of one material.
struct Description {
    Color baseColor = WHITE;
    bool lit = true;
    bool transparent = false;
    // Borrowed from the renderer's own defaults, so a field left out of the file matches a
    // material defined in code.
    float emission = Render::MaterialProperties{}.emission;
    float rim = Render::MaterialProperties{}.rim;
    float highlight = Render::MaterialProperties{}.highlight;

    DESCRIBE(Description, (), (baseColor, lit, transparent, emission, rim, highlight))
};

struct File {
    std::map<std::string, Description> materials;

    DESCRIBE(File, (), (materials))
};

struct Library {
    // Map nodes stay put as others are added, so pointers from Find last until Clear.
    // `std::less<>` allows lookup by string view without building a string.
    std::map<std::string, Render::Material, std::less<>> named;
    std::unordered_map<const void*, Render::Material> unlit;
    Render::Material untextured;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

}  // namespace

void Define(const std::string& name, const Render::MaterialProperties& properties) {
    auto& named = TheLibrary().named;
    auto found = named.find(name);
    if (found == named.end()) {
        named.emplace(name, Render::Material(properties));
    } else {
        // The whole set of properties is replaced: a field missing from a later file returns to
        // its default instead of keeping its old value.
        found->second.Edit() = properties;
    }
}

void LoadText(std::string_view text, std::string_view source) {
    Json::Reader reader;
    reader.rejectUnknown = true;
    reader.source = std::string(source);
    // The whole text is parsed before the first material is defined.
    const File file = Json::FromText<File>(text, reader);
    for (const auto& [name, description] : file.materials) {
        Define(name, {.baseColor = description.baseColor,
                      .lit = description.lit,
                      .transparent = description.transparent,
                      .emission = description.emission,
                      .rim = description.rim,
                      .highlight = description.highlight});
    }
    OnLoaded();
}

void Load(std::string_view key) {
    const auto path = Assets::Require(key, Assets::Kind::Data);
    LoadText(Assets::ReadText(path), path.string());
}

const Render::Material* Find(std::string_view name) {
    auto& library = TheLibrary();
    // The default material is made on first request, unless a library has already defined the
    // empty name.
    if (name.empty() && library.named.find(name) == library.named.end()) {
        Define("", {});
    }
    auto found = library.named.find(name);
    return found == library.named.end() ? nullptr : &found->second;
}

const Render::Material& Unlit(const Render::Texture& texture) {
    Library& library = TheLibrary();
    // Indexing adds an empty material for a new texture id, and the validity check below fills it
    // once.
    Render::Material& material = texture.Valid() ? library.unlit[texture.Id()] : library.untextured;
    if (!material.Valid()) {
        material = Render::Material({.texture = texture, .lit = false, .transparent = true});
    }
    return material;
}

void ReleaseTextures() {
    // `untextured` stays, as it belongs to no valid texture.
    TheLibrary().unlit.clear();
}

void Clear() {
    TheLibrary() = {};
}

}  // namespace Engine::World::MaterialLibrary
