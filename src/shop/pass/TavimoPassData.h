#pragma once

#include "engine/records/Json.h"
#include "engine/records/Types.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Iap {

/// One lane's reward of a tier. The three lanes are three kinds, so that a cell finds each lane's view by kind.
class IRewardData : public Engine::Record {
public:
    IRewardData();

    std::shared_ptr<IGift> Gift() const { return gift; }
    void SetGift(std::shared_ptr<IGift> value) { gift = std::move(value); }

private:
    /// 100 coins until the tier's data says otherwise.
    std::shared_ptr<IGift> gift;

    DESCRIBE(IRewardData, (), (gift))
};

/// Claimed for nothing once the tier is reached.
class FreeReward : public IRewardData {
    DESCRIBE(FreeReward, (IRewardData), ())
};
/// Claimed after a rewarded ad.
class AdsReward : public IRewardData {
    DESCRIBE(AdsReward, (IRewardData), ())
};
/// Claimed once the pass is bought.
class PayReward : public IRewardData {
    DESCRIBE(PayReward, (IRewardData), ())
};

class IScrollExpData;
class CellPassData;

/// One tier of the track: a reward in each lane and the experience it takes. The kind (first, middle, last) only
/// picks the cell view that shows it.
class ItemPassData : public Engine::Record {
public:
    ItemPassData();

    /// The list's record of this tier, reached at `targetExp` in all.
    virtual std::shared_ptr<CellPassData> ToCellData(int index, int targetExp, IScrollExpData* scrollExpData) const;

    std::vector<std::shared_ptr<IRewardData>> RewardData;
    int Exp = 5;

    DESCRIBE(ItemPassData, (), (RewardData, Exp))
};

class FirstItemPassData : public ItemPassData {
public:
    std::shared_ptr<CellPassData> ToCellData(int index, int targetExp, IScrollExpData* scrollExpData) const override;

    DESCRIBE(FirstItemPassData, (ItemPassData), ())
};

class LastItemPassData : public ItemPassData {
public:
    std::shared_ptr<CellPassData> ToCellData(int index, int targetExp, IScrollExpData* scrollExpData) const override;

    DESCRIBE(LastItemPassData, (ItemPassData), ())
};

/// What a tier's cell reads of the screen's replay: the experience that counts as current, and the experience that
/// counts as already shown (cells at or above it look locked).
class IScrollExpData {
public:
    virtual ~IScrollExpData() = default;
    virtual int CurrentScrollExp() const = 0;
    virtual int StartScrollExp() const = 0;
    /// Stores `exp` as shown, no further than the experience earned.
    virtual void UpdateProgressExp(int exp) = 0;
    virtual void UpdateScrollExp() = 0;
};

/// A tier as the list shows it. `Identifier` is the kind's own name, which picks the row template.
class CellPassData {
public:
    CellPassData(std::shared_ptr<const Iap::ItemPassData> itemPassData, int index, int targetExp,
                 IScrollExpData* scrollExpData)
        : itemPassData(std::move(itemPassData)), index(index), targetExp(targetExp), scrollExpData(scrollExpData) {}
    virtual ~CellPassData() = default;

    virtual std::string Identifier() const { return "CellPassData"; }
    int TargetExp() const { return targetExp; }
    int StartExp() const { return targetExp - itemPassData->Exp; }
    int Index() const { return index; }
    IScrollExpData* ScrollExpData() const { return scrollExpData; }
    const Iap::ItemPassData& ItemPassData() const { return *itemPassData; }

private:
    std::shared_ptr<const Iap::ItemPassData> itemPassData;
    int index;
    int targetExp;
    IScrollExpData* scrollExpData;
};

class FirstCellPassData : public CellPassData {
public:
    using CellPassData::CellPassData;
    std::string Identifier() const override { return "FirstCellPassData"; }
};

class LastCellPassData : public CellPassData {
public:
    using CellPassData::CellPassData;
    std::string Identifier() const override { return "LastCellPassData"; }
};

/// The tiers of a season, in order.
struct TavimoPassData {
    std::vector<std::shared_ptr<ItemPassData>> itemsPassData;

    /// Cumulative experience at which tier `index` is reached.
    int TargetExp(size_t index) const;

    DESCRIBE(TavimoPassData, (), (itemsPassData))
};

/// A tier asset named by its key in a template; read, and checked, when the template is.
struct TavimoPassDataField {
    std::string key;
    std::shared_ptr<const TavimoPassData> data;
};

Engine::Json::value JsonWrite(const TavimoPassDataField& field, Engine::Json::Writer& writer);
void JsonRead(const Engine::Json::value& json, TavimoPassDataField& field, Engine::Json::Reader& reader);

void RegisterPassData();

}  // namespace Tavimo::Runtime::Iap
