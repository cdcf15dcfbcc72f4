/*
 * Colours the piece materials by the chosen palette and remembers that choice. The settings are
 * read once from a data asset; the palette index comes from stored resources, is clamped to the
 * palettes there are, and is applied by redefining each hex and chain material in the shared
 * material library. A reload of the library undoes those colours, so the palette is applied again
 * after each one.
 */
#include "board/pieces/GameSetting.h"

#include "engine/assets/Assets.h"
#include "engine/signals/Signals.h"
#include "engine/world/MaterialLibrary.h"
#include "framework/resources/Resource.h"

#include <algorithm>

namespace Tavimo::Runtime {

namespace {

constexpr const char* MATERIAL_LIBRARY = "pieces";

void Recolour(const std::string& material, const HexPalette& palette, HexColor color) {
    // A colour the palette lacks leaves its material as it was.
    const Engine::Color* wanted = palette.ColorMap.Get(color);
    if (!wanted || material.empty()) {
        return;
    }
    Engine::Render::MaterialProperties properties;
    // The existing properties are copied first so that only the base colour changes; a material
    // not yet in the library starts from default properties.
    if (const auto* existing = Engine::World::MaterialLibrary::Find(material)) {
        properties = existing->Properties();
    }
    properties.baseColor = *wanted;
    Engine::World::MaterialLibrary::Define(material, properties);
}

}  // namespace

const GameSettings& GameSettings::LoadDefault() {
    // Read on the first call and shared from then on, so the returned reference stays valid while
    // the program runs. If reading throws, the next call tries again.
    static const GameSettings settings = [] {
        const auto path = Engine::Assets::Require(ASSET, Engine::Assets::Kind::Data);
        Engine::Json::Reader reader;
        reader.source = path.string();
        reader.rejectUnknown = true;
        auto loaded = Engine::Json::FromText<GameSettings>(Engine::Assets::ReadText(path), reader);
        // One known material stands for the whole library here: if it is absent, the library is
        // loaded before any palette is applied, so `Recolour` finds the properties to keep.
        if (!Engine::World::MaterialLibrary::Find(loaded.eatEffectMaterial)) {
            Engine::World::MaterialLibrary::Load(MATERIAL_LIBRARY);
        }
        return loaded;
    }();
    return settings;
}

DefaultGameSetting::DefaultGameSetting() : DefaultGameSetting(GameSettings::LoadDefault()) {}

// Only the address of `settings` is kept, so the caller's object must outlive this one.
DefaultGameSetting::DefaultGameSetting(const GameSettings& settings) : gameSettings(&settings) {
    paletteIndex = Clamp(Brackwell::Runtime::Resource<int>::Load(PALETTE_KEY, 0));
    Apply();
    // Each level scene loads the pieces' materials from their file again; the chosen palette stays over them.
    Engine::World::MaterialLibrary::OnLoaded.Subscribe(owner, [this] { Apply(); });
}

int DefaultGameSetting::Clamp(int index) const {
    // The size is made signed before the subtraction, so no palettes gives -1 and then 0 rather
    // than a huge number. With three palettes, index 7 becomes 2.
    const int last = std::max(0, static_cast<int>(gameSettings->Palettes.size()) - 1);
    return std::clamp(index, 0, last);
}

void DefaultGameSetting::SetPaletteIndex(int index) {
    const int clamped = Clamp(index);
    // Compared after clamping: with three palettes and the last one chosen, asking for 7 saves and
    // broadcasts nothing.
    if (clamped == paletteIndex) {
        return;
    }
    paletteIndex = clamped;
    Brackwell::Runtime::Resource<int>::Save(PALETTE_KEY, paletteIndex);
    Apply();
    // Sent last, so listeners find the new index stored and the materials already recoloured.
    Engine::Signals::Broadcast(PaletteChangedSignal{});
}

void DefaultGameSetting::Apply() const {
    // Index 0 is also what `Clamp` gives for an empty list, so this test guards the access below.
    if (gameSettings->Palettes.empty()) {
        return;
    }
    const HexPalette& palette = gameSettings->Palettes[static_cast<size_t>(paletteIndex)];
    for (const auto& [color, material] : gameSettings->HexMaterials) {
        Recolour(material, palette, color);
    }
    for (const auto& [color, material] : gameSettings->ChainMaterials) {
        Recolour(material, palette, color);
    }
}

std::string DefaultGameSetting::GetHexMaterial(HexColor color) const {
    const std::string* material = gameSettings->HexMaterials.Get(color);
    return material ? *material : std::string();
}

std::string DefaultGameSetting::GetChainMaterial(HexColor color) const {
    const std::string* material = gameSettings->ChainMaterials.Get(color);
    return material ? *material : std::string();
}

}  // namespace Tavimo::Runtime
