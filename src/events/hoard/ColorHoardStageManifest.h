#pragma once

#include "board/data/HexColor.h"
#include "engine/records/Json.h"
#include "net/config/VeltraConfig.h"
#include "rewards/gifts/IGift.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavimo::Runtime::Event::ColorHoard {

/// One stage of the ladder: collect `requirement` pieces of `color` for `reward`. `stage` is 0-based.
struct ColorHoardStageData {
    int stage = 0;
    HexColor color = HexColor::YELLOW;
    int requirement = 0;
    std::shared_ptr<IGift> reward;
    int rewardAmount = 0;

    int RewardAmount() const { return rewardAmount; }
};

struct ColorHoardConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    static const char* const BuiltInLadder;

    /// The ladder, as JSON: see `ColorHoardStageManifest::ParseLadder`.
    std::string colorHoardConfig = BuiltInLadder;
    /// Above 0, the event colour.
    int colorHoardColorIndex = -1;

    DESCRIBE(ColorHoardConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (colorHoardConfig, colorHoardColorIndex))
};

/// The colour hoard's ladder, built once per process from the remote configuration, or from the asset's own ladder
/// when the remote one does not parse; every stage then takes the event colour. Main thread, but for the parse.
class ColorHoardStageManifest {
public:
    static constexpr const char* Path = "EventColorHoard/ColorHoardStageManifest";
    static constexpr const char* RequiredColorKey = "ColorHoardEventColor";

    /// The asset, loaded once; an empty table when the asset is missing.
    static ColorHoardStageManifest& Default();

    /// A ladder's stages in file order, or nothing when any part is unusable: not an array of objects, a number
    /// missing, a stage without a reward, or a reward whose "$type" names none of the six gift kinds a stage pays.
    /// Only the kind is read from the reward; its amount is "RewardAmount".
    static std::optional<std::vector<ColorHoardStageData>> ParseLadder(std::string_view json);

    /// Builds the table on first use (the parse on a pool thread), then answers the stage, or null.
    void GetAsync(int stage, std::function<void(const ColorHoardStageData*)> onStage);
    /// Null until the table is built, or for a stage it lacks.
    const ColorHoardStageData* Get(int stage) const;
    std::vector<const ColorHoardStageData*> All() const;
    int TotalStage() const { return static_cast<int>(stageDataArray.size()); }
    bool Built() const { return built; }

    /// Picks the event colour (configuration, then the server's, then the stored one, else at random from 1 to 6)
    /// and keeps it.
    int GetRequiredColor();
    int RequiredColorIndex() const;
    void SetRequiredColorIndex(int color);

    int ServerRequiredColorIndex = -1;
    std::string dataJsonString;

    /// For tests: the table as if the process had just started.
    void ResetForTest();

    DESCRIBE(ColorHoardStageManifest, (), (dataJsonString))

private:
    void Finish(std::optional<std::vector<ColorHoardStageData>> parsed);

    std::vector<ColorHoardStageData> stageDataArray;
    std::optional<std::map<int, size_t>> stageDataMap;
    bool built = false;
    std::vector<std::function<void()>> onBuilt;
};

}  // namespace Tavimo::Runtime::Event::ColorHoard
