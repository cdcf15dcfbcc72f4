/*
 * Holds the tiers of a season, turns each into the record its list cell shows, and loads tier
 * assets by key. Each kind of tier builds its own kind of cell record, so the choice made in the
 * data carries through to the row view. Experience is stored per tier and summed here into the
 * cumulative targets that cells compare against.
 */
#include "shop/pass/TavimoPassData.h"

#include "engine/assets/Assets.h"
#include "rewards/gifts/CoinGift.h"

namespace Tavimo::Runtime::Iap {

IRewardData::IRewardData() : gift(std::make_shared<CoinGift>(100)) {}

// A new tier starts with one reward per lane, each of a different kind, as cells look lanes up by
// kind.
ItemPassData::ItemPassData()
    : RewardData{std::make_shared<FreeReward>(), std::make_shared<AdsReward>(), std::make_shared<PayReward>()} {}

std::shared_ptr<CellPassData> ItemPassData::ToCellData(int index, int targetExp, IScrollExpData* scrollExpData) const {
    // The cell gets its own copy of the tier, made as this very kind, but the rewards inside are
    // shared pointers and stay common to both. `scrollExpData` is passed on as a plain pointer, so
    // it must outlive the cell.
    return std::make_shared<CellPassData>(std::make_shared<ItemPassData>(*this), index, targetExp, scrollExpData);
}

std::shared_ptr<CellPassData> FirstItemPassData::ToCellData(int index, int targetExp,
                                                            IScrollExpData* scrollExpData) const {
    return std::make_shared<FirstCellPassData>(std::make_shared<FirstItemPassData>(*this), index, targetExp,
                                               scrollExpData);
}

std::shared_ptr<CellPassData> LastItemPassData::ToCellData(int index, int targetExp,
                                                           IScrollExpData* scrollExpData) const {
    return std::make_shared<LastCellPassData>(std::make_shared<LastItemPassData>(*this), index, targetExp,
                                              scrollExpData);
}

int TavimoPassData::TargetExp(size_t index) const {
    int sum = 0;
    // The tier at `index` is included. With tiers of 5, 5 and 10, index 1 gives 10; an index past
    // the end gives the total, 20.
    for (size_t i = 0; i <= index && i < itemsPassData.size(); ++i) {
        sum += itemsPassData[i]->Exp;
    }
    return sum;
}

Engine::Json::value JsonWrite(const TavimoPassDataField& field, Engine::Json::Writer& /*writer*/) {
    // Only the key is written; the loaded tiers stay in their own asset.
    return field.key.empty() ? Engine::Json::value(nullptr) : Engine::Json::value(field.key);
}

void JsonRead(const Engine::Json::value& json, TavimoPassDataField& field, Engine::Json::Reader& reader) {
    if (json.is_null() || (json.is_string() && json.get_string().empty())) {
        field = {};
        return;
    }
    if (!json.is_string()) {
        reader.Fail("expected the key of a season pass tier asset");
    }
    try {
        const auto path = Engine::Assets::Require(json.get_string(), Engine::Assets::Kind::Data);
        // The asset is parsed with a reader of its own, which carries the asset's path as its
        // source.
        Engine::Json::Reader own;
        own.source = path.string();
        own.rejectUnknown = true;
        // Assigned only after parsing succeeds, and the key after it, so an asset that fails to
        // load leaves the field's previous pair in place.
        field.data = std::make_shared<const TavimoPassData>(
            Engine::Json::FromText<TavimoPassData>(Engine::Assets::ReadText(path), own));
        field.key = json.get_string();
    } catch (const std::exception& error) {
        reader.Fail(error.what());
    }
}

void RegisterPassData() {
    using Engine::Types;
    Types::Record<FreeReward>("Tavimo.Runtime.Iap.FreeReward");
    Types::Record<AdsReward>("Tavimo.Runtime.Iap.AdsReward");
    Types::Record<PayReward>("Tavimo.Runtime.Iap.PayReward");
    Types::Record<ItemPassData>("Tavimo.Runtime.Iap.ItemPassData");
    Types::Record<FirstItemPassData>("Tavimo.Runtime.Iap.FirstItemPassData");
    Types::Record<LastItemPassData>("Tavimo.Runtime.Iap.LastItemPassData");
}

}  // namespace Tavimo::Runtime::Iap
