/*
 * Turns a JSON ladder into a table of reward stages that is looked up by stage number. The first
 * GetAsync starts one build: ParseLadder runs on a worker over copied texts, then Finish, posted
 * to the main queue, fills the array and its index, paints each stage with the event colour and
 * answers the callers that queued meanwhile. An engaged stageDataMap marks a build as started and
 * `built` marks it as done, so the two flags must change in that order. The colour comes from
 * GetRequiredColor, which also stores its choice for later runs.
 */
#include "events/hoard/ColorHoardStageManifest.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "framework/resources/Resource.h"
#include "platform/Workers.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"

#include <array>
#include <utility>

namespace Tavimo::Runtime::Event::ColorHoard {

using Brackwell::Runtime::Resource;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

// Default for the remote ladder text, in the shape ParseLadder reads. The part of "$type" before
// the comma must match a name in MakeGift exactly, or the whole ladder is refused. The color of 1
// in these entries has to be present but does not last, since Finish overwrites it.
const char* const ColorHoardConfig::BuiltInLadder = R"([
{"stage":0,"color":1,"requirement":30,"reward":{"$type":"CoinGift, Tavimo.Runtime"},"RewardAmount":100},
{"stage":1,"color":1,"requirement":40,"reward":{"$type":"Tavimo.Runtime.Reward.RefreshGift, Tavimo.Runtime"},"RewardAmount":1},
{"stage":2,"color":1,"requirement":60,"reward":{"$type":"Tavimo.Runtime.Reward.SwapGift, Tavimo.Runtime"},"RewardAmount":1},
{"stage":3,"color":1,"requirement":90,"reward":{"$type":"CoinGift, Tavimo.Runtime"},"RewardAmount":200},
{"stage":4,"color":1,"requirement":135,"reward":{"$type":"Tavimo.Runtime.Reward.HammerGift, Tavimo.Runtime"},"RewardAmount":1},
{"stage":5,"color":1,"requirement":200,"reward":{"$type":"CoinGift, Tavimo.Runtime"},"RewardAmount":300},
{"stage":6,"color":1,"requirement":300,"reward":{"$type":"Tavimo.Runtime.Reward.InfHeartGift, Tavimo.Runtime"},"RewardAmount":15},
{"stage":7,"color":1,"requirement":450,"reward":{"$type":"CoinGift, Tavimo.Runtime"},"RewardAmount":400},
{"stage":8,"color":1,"requirement":700,"reward":{"$type":"Tavimo.Runtime.Reward.SwapGift, Tavimo.Runtime"},"RewardAmount":2},
{"stage":9,"color":1,"requirement":1025,"reward":{"$type":"CoinGift, Tavimo.Runtime"},"RewardAmount":500},
{"stage":10,"color":1,"requirement":1500,"reward":{"$type":"Tavimo.Runtime.Reward.RefreshGift, Tavimo.Runtime"},"RewardAmount":2},
{"stage":11,"color":1,"requirement":2300,"reward":{"$type":"CoinGift, Tavimo.Runtime"},"RewardAmount":1000},
{"stage":12,"color":1,"requirement":3500,"reward":{"$type":"Tavimo.Runtime.Reward.UndoGift, Tavimo.Runtime"},"RewardAmount":2},
{"stage":13,"color":1,"requirement":5200,"reward":{"$type":"Tavimo.Runtime.Reward.InfHeartGift, Tavimo.Runtime"},"RewardAmount":30},
{"stage":14,"color":1,"requirement":7700,"reward":{"$type":"CoinGift, Tavimo.Runtime"},"RewardAmount":5000}
])";

namespace {

/// The gift kinds a stage may pay, by the class part of their "$type".
std::shared_ptr<IGift> MakeGift(std::string_view kind, int amount) {
    using namespace Reward;
    using Maker = std::shared_ptr<IGift> (*)(int);
    // Lambdas without captures convert to plain function pointers, which lets the table be
    // constexpr. CoinGift is listed without a namespace and the other kinds with one, and the
    // match is exact.
    static constexpr std::array<std::pair<std::string_view, Maker>, 6> KINDS = {{
        {"CoinGift", [](int n) -> std::shared_ptr<IGift> { return std::make_shared<CoinGift>(n); }},
        {"Tavimo.Runtime.Reward.RefreshGift",
         [](int n) -> std::shared_ptr<IGift> { return std::make_shared<RefreshGift>(n); }},
        {"Tavimo.Runtime.Reward.SwapGift",
         [](int n) -> std::shared_ptr<IGift> { return std::make_shared<SwapGift>(n); }},
        {"Tavimo.Runtime.Reward.HammerGift",
         [](int n) -> std::shared_ptr<IGift> { return std::make_shared<HammerGift>(n); }},
        {"Tavimo.Runtime.Reward.UndoGift",
         [](int n) -> std::shared_ptr<IGift> { return std::make_shared<UndoGift>(n); }},
        {"Tavimo.Runtime.Reward.InfHeartGift",
         [](int n) -> std::shared_ptr<IGift> { return std::make_shared<InfHeartGift>(n); }},
    }};
    for (const auto& [name, make] : KINDS) {
        if (name == kind) {
            return make(amount);
        }
    }
    return nullptr;
}

// Reads a number that must be a JSON integer within int range. A missing key, 30.0, "30" or
// 3000000000 gives nothing rather than a rounded or cut value.
std::optional<int> IntOf(const boost::json::object& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    if (!value || !value->is_int64() || value->as_int64() < INT32_MIN || value->as_int64() > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value->as_int64());
}

}  // namespace

std::optional<std::vector<ColorHoardStageData>> ColorHoardStageManifest::ParseLadder(std::string_view json) {
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(json, error);
    if (error || !parsed.is_array()) {
        return std::nullopt;
    }
    std::vector<ColorHoardStageData> stages;
    for (const boost::json::value& entry : parsed.as_array()) {
        const auto* object = entry.if_object();
        if (!object) {
            return std::nullopt;
        }
        const auto stage = IntOf(*object, "stage");
        const auto color = IntOf(*object, "color");
        const auto requirement = IntOf(*object, "requirement");
        const auto amount = IntOf(*object, "RewardAmount");
        const auto* reward = object->if_contains("reward");
        const auto* type = reward && reward->is_object() ? reward->as_object().if_contains("$type") : nullptr;
        // One bad entry refuses the whole ladder, so a caller never gets a table with holes and
        // can turn to its fallback.
        if (!stage || !color || !requirement || !amount || !type || !type->is_string()) {
            return std::nullopt;
        }
        const std::string_view tag = type->as_string();
        // "CoinGift, Tavimo.Runtime" is cut at index 8 to "CoinGift". Without a comma, find
        // returns npos and the whole tag is kept.
        std::string_view kind = tag.substr(0, tag.find(','));
        while (!kind.empty() && kind.back() == ' ') {
            kind.remove_suffix(1);
        }
        auto gift = MakeGift(kind, *amount);
        if (!gift) {
            return std::nullopt;
        }
        stages.push_back({.stage = *stage,
                          .color = static_cast<HexColor>(*color),
                          .requirement = *requirement,
                          .reward = std::move(gift),
                          .rewardAmount = *amount});
    }
    return stages;
}

ColorHoardStageManifest& ColorHoardStageManifest::Default() {
    static ColorHoardStageManifest manifest = [] {
        const auto file = Engine::Assets::Find(Path, Engine::Assets::Kind::Data);
        if (!file) {
            // With no asset the manifest is still usable: a remote ladder that parses can fill it.
            return ColorHoardStageManifest();
        }
        Engine::Json::Reader reader;
        reader.source = file->string();
        reader.rejectUnknown = true;
        return Engine::Json::FromText<ColorHoardStageManifest>(Engine::Assets::ReadText(*file), reader);
    }();
    return manifest;
}

void ColorHoardStageManifest::GetAsync(int stage, std::function<void(const ColorHoardStageData*)> onStage) {
    // Once built, the callback runs inside this call; before that it runs later from Finish.
    // Callers must cope with both orders.
    if (built) {
        onStage(Get(stage));
        return;
    }
    onBuilt.push_back([this, stage, onStage = std::move(onStage)] { onStage(Get(stage)); });
    // A build is already under way, and its Finish will run the callback just queued.
    if (stageDataMap) {
        return;
    }
    stageDataMap.emplace();
    // The lambda owns copies of both texts, taken on the main thread, so the worker reads neither
    // the configuration nor a member. An empty array parses, so a remote "[]" gives a table
    // without stages and the fallback is not tried.
    Platform::Workers::Run(
        [this, remote = VeltraConfig::Instance<ColorHoardConfig>()->colorHoardConfig, fallback = dataJsonString] {
            auto parsed = ParseLadder(remote);
            if (!parsed) {
                parsed = ParseLadder(fallback);
            }
            Platform::MainQueue::Post([this, parsed = std::move(parsed)]() mutable { Finish(std::move(parsed)); });
        });
}

void ColorHoardStageManifest::Finish(std::optional<std::vector<ColorHoardStageData>> parsed) {
    // When neither text parses, the table is built empty: callbacks get null and no second attempt
    // is made.
    stageDataArray = parsed ? std::move(*parsed) : std::vector<ColorHoardStageData>();
    const auto color = static_cast<HexColor>(GetRequiredColor());
    for (size_t index = 0; index < stageDataArray.size(); ++index) {
        stageDataArray[index].color = color;
        // emplace keeps the first entry of a repeated stage number. The later one stays in the
        // array, so All and TotalStage still count it while Get does not reach it.
        stageDataMap->emplace(stageDataArray[index].stage, index);
    }
    // Must be set before the callbacks, whose Get answers null until then. The list is swapped out
    // first, so a callback may call GetAsync again without changing the vector being walked.
    built = true;
    for (const auto& callback : std::exchange(onBuilt, {})) {
        callback();
    }
}

const ColorHoardStageData* ColorHoardStageManifest::Get(int stage) const {
    if (!built) {
        return nullptr;
    }
    const auto found = stageDataMap->find(stage);
    // The pointer leads into stageDataArray, which Finish fills before the first answer;
    // ResetForTest makes it dangle.
    return found == stageDataMap->end() ? nullptr : &stageDataArray[found->second];
}

std::vector<const ColorHoardStageData*> ColorHoardStageManifest::All() const {
    std::vector<const ColorHoardStageData*> all;
    if (built) {
        for (const auto& stage : stageDataArray) {
            all.push_back(&stage);
        }
    }
    return all;
}

int ColorHoardStageManifest::RequiredColorIndex() const {
    return Resource<int>::Load(RequiredColorKey, -1);
}

void ColorHoardStageManifest::SetRequiredColorIndex(int color) {
    Resource<int>::Save(RequiredColorKey, color);
}

// A value of 0 or less means unset at each step. With -1 configured and 3 from the server, 3 is
// stored and returned even if 5 was stored before; with both unset, the stored 5 is returned and
// nothing is written.
int ColorHoardStageManifest::GetRequiredColor() {
    int color = VeltraConfig::Instance<ColorHoardConfig>()->colorHoardColorIndex;
    if (color <= 0) {
        color = ServerRequiredColorIndex;
    }
    if (color <= 0) {
        if (RequiredColorIndex() > 0) {
            return RequiredColorIndex();
        }
        // The + 1 puts GREEN within the draw. Storing the result below keeps later calls from
        // drawing a new colour.
        color = Engine::Random::Range(static_cast<int>(HexColor::YELLOW), static_cast<int>(HexColor::GREEN) + 1);
    }
    SetRequiredColorIndex(color);
    return RequiredColorIndex();
}

// The colour saved under RequiredColorKey is left alone, so the next build can still pick it up.
void ColorHoardStageManifest::ResetForTest() {
    stageDataArray.clear();
    stageDataMap.reset();
    built = false;
    onBuilt.clear();
    ServerRequiredColorIndex = -1;
}

}  // namespace Tavimo::Runtime::Event::ColorHoard
