#pragma once

#include "board/data/HexColor.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "framework/signals/ISignal.h"

#include <string>
#include <vector>

namespace Tavimo::Runtime {

/// A set of piece colours the player may choose.
struct HexPalette {
    std::string name;
    /// The picture the palette list shows.
    std::string preview;
    HexColorMap<Engine::Color> ColorMap;

    DESCRIBE(HexPalette, (), (name, preview, ColorMap))
};

/// The look of pieces and chains: materials by colour and the palettes that recolour them. Every palette maps
/// every colour that has a material.
struct GameSettings {
    static constexpr const char* ASSET = "game-settings";

    std::vector<HexPalette> Palettes;
    std::string eatEffectMaterial;
    HexColorMap<std::string> HexMaterials;
    HexColorMap<std::string> ChainMaterials;
    int maxWinStreakRainbow = 5;

    /// Read once, on first use, from the data asset.
    static const GameSettings& LoadDefault();

    DESCRIBE(GameSettings, (), (Palettes, eatEffectMaterial, HexMaterials, ChainMaterials, maxWinStreakRainbow))
};

/// Broadcast after the palette changed.
struct PaletteChangedSignal : ISignal {};

class DefaultGameSetting;

/// The pieces' look: the chosen palette and the material of each colour.
class IGameSetting {
public:
    using DefaultService = DefaultGameSetting;

    virtual ~IGameSetting() = default;
    virtual int PaletteIndex() const = 0;
    virtual void SetPaletteIndex(int index) = 0;
    virtual const std::vector<HexPalette>& Palettes() const = 0;
    /// Empty when the colour has none.
    virtual std::string GetHexMaterial(HexColor color) const = 0;
    virtual std::string GetEatEffectMaterial() const = 0;
    virtual std::string GetChainMaterial(HexColor color) const = 0;
};

/// Keeps the choice under "HexPaletteIndex". A stored index outside the palettes is clamped when read and stored
/// only once the player picks one.
class DefaultGameSetting : public IGameSetting {
public:
    static constexpr const char* PALETTE_KEY = "HexPaletteIndex";

    DefaultGameSetting();
    explicit DefaultGameSetting(const GameSettings& settings);

    int PaletteIndex() const override { return paletteIndex; }
    void SetPaletteIndex(int index) override;
    const std::vector<HexPalette>& Palettes() const override { return gameSettings->Palettes; }
    std::string GetHexMaterial(HexColor color) const override;
    std::string GetEatEffectMaterial() const override { return gameSettings->eatEffectMaterial; }
    std::string GetChainMaterial(HexColor color) const override;

private:
    int Clamp(int index) const;
    void Apply() const;

    const GameSettings* gameSettings = nullptr;
    Engine::Tracked owner;  // of the subscription that keeps the palette over reloaded materials
    int paletteIndex = 0;
};

}  // namespace Tavimo::Runtime
