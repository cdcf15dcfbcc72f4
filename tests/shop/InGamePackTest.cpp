/*
 * Checks which offers a row of slots shows, when a slot takes the next one, and what a tap does.
 * Row() builds a manager with two slots and three templates from JSON, and each template holds an
 * offer whose sale the tests switch through static maps. Sold() switches an offer off and
 * broadcasts the purchase signal, on which the manager looks through its slots again; Shown() then
 * reads the result. The last test uses a single InGamePackSlot without a manager.
 */
#include "PurchaseFixture.h"
#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "shop/ingame/InGamePackItem.h"
#include "shop/ingame/InGamePackManager.h"
#include "shop/ingame/InGamePackSlot.h"
#include "shop/packs/StorePacks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Iap::InGame {
namespace {

/// An offer whose sale the test switches by its id.
class SwitchedOffer : public IPurchasable {
public:
    // Static because the offers are made from JSON and the tests hold no pointer to them; the id
    // is the link. Being shared, both maps are set anew in SetUp.
    static inline std::map<std::string, bool> onSale;
    static inline std::map<std::string, int> purchases;

    // An id that is not in the map is inserted as false, so an unlisted offer is off sale.
    bool Available() const override { return onSale[id]; }
    void OnPurchase() override { ++purchases[id]; }

    std::string id;

    DESCRIBE(SwitchedOffer, (IPurchasable), (id))
};

class InGamePackTest : public PurchaseFixture {
public:
    // Hides the base's function of the same name, so it has to call that one itself. The type must
    // be recorded before Row() parses a "$type" that names it.
    static void SetUpTestSuite() {
        PurchaseFixture::SetUpTestSuite();
        Engine::Types::Record<SwitchedOffer>("InGamePackTest.SwitchedOffer");
    }

protected:
    void SetUp() override {
        PurchaseFixture::SetUp();
        SwitchedOffer::onSale = {{"A", true}, {"B", true}, {"C", true}};
        SwitchedOffer::purchases.clear();
    }

    /// A row of two slots over the templates A, B and C, in that order.
    InGamePackManager& Row() {
        // The templates sit under an inactive parent, so an item is active in the hierarchy only
        // when it stands in a slot. The paths in "packPrefabs" and "slots" start at the row.
        row = &Engine::Templates::Instantiate(Engine::Json::Parse(R"({
          "name": "Row", "rect": {}, "components": [{"$type": "Canvas"}, {"$type": "InGamePackManager",
            "packPrefabs": ["Templates/A", "Templates/B", "Templates/C"], "slots": ["Slots/First", "Slots/Second"]}],
          "children": [
            {"name": "Slots", "rect": {}, "children": [{"name": "First", "rect": {}}, {"name": "Second", "rect": {}}]},
            {"name": "Templates", "rect": {}, "active": false, "children": [
              {"name": "A", "rect": {}, "components": [{"$type": "BuyImmediatePack",
                "purchasable": {"$type": "InGamePackTest.SwitchedOffer", "id": "A"}}]},
              {"name": "B", "rect": {}, "components": [{"$type": "BuyImmediatePack",
                "purchasable": {"$type": "InGamePackTest.SwitchedOffer", "id": "B"}}]},
              {"name": "C", "rect": {}, "components": [{"$type": "BuyImmediatePack",
                "purchasable": {"$type": "InGamePackTest.SwitchedOffer", "id": "C"}}]}]}]})"));
        return *row->GetComponent<InGamePackManager>();
    }

    /// The template shown in each slot, "" for an empty one; each shown item must stand in its own slot.
    std::vector<std::string> Shown(const InGamePackManager& manager) const {
        const char* slotNames[] = {"Slots/First", "Slots/Second"};
        std::vector<std::string> names;
        for (size_t i = 0; i < manager.DisplayPacks().size(); ++i) {
            // An empty slot keeps its place in DisplayPacks as a null reference, so the index of a
            // pack is also the index of its slot.
            const Engine::Ref<InGamePackItem>& item = manager.DisplayPacks()[i];
            if (!item) {
                names.emplace_back();
                continue;
            }
            EXPECT_EQ(item->GetObject().Parent(), row->Find(slotNames[i]));
            EXPECT_TRUE(item->GetObject().ActiveInHierarchy());
            names.push_back(item->GetObject().Name());
        }
        return names;
    }

    /// Takes `id` off sale, as its purchase does, and tells the row.
    static void Sold(const std::string& id) {
        // The flag must change before the broadcast, because the row asks the offers for their
        // state while it handles the signal. The signal names no offer.
        SwitchedOffer::onSale[id] = false;
        Engine::Signals::Broadcast(IBuyPackSignal{});
    }

    Engine::Object* row = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(InGamePackTest, ASlotWhoseOfferGoesOffSaleTakesTheNextOfferNeverOneShownBefore) {
    InGamePackManager& manager = Row();
    EXPECT_EQ(Shown(manager), (Names{"A", "B"}));
    Sold("A");
    EXPECT_EQ(Shown(manager), (Names{"C", "B"}));
    // A is on sale again before C goes, so the first slot could take it if the row did not
    // remember what it has shown.
    SwitchedOffer::onSale["A"] = true;
    Sold("C");
    EXPECT_EQ(Shown(manager), (Names{"", "B"})) << "A was shown once already, and nothing else is left";
    EXPECT_EQ(row->Find("Templates")->ChildCount(), 3u) << "the templates stay as they were";
}

TEST_F(InGamePackTest, OnlyOffersOnSaleWhenTheRowIsMadeTakePartAndTheSearchSkipsThoseOffSaleForNow) {
    SwitchedOffer::onSale["A"] = false;
    InGamePackManager& manager = Row();
    EXPECT_EQ(Shown(manager), (Names{"B", "C"}));
    SwitchedOffer::onSale["A"] = true;
    Sold("B");
    EXPECT_EQ(Shown(manager), (Names{"", "C"})) << "A was off sale when the row was made";

    // C off sale for now: skipped, but kept for later.
    SwitchedOffer::onSale = {{"A", true}, {"B", true}, {"C", true}};
    Engine::Scene::Destroy(*row);
    InGamePackManager& again = Row();
    // C was on sale when this row was made, so it remains a candidate. GetFirstAvailablePack asks
    // afresh at each call: null now, and C as soon as the flag is back, with no signal needed.
    SwitchedOffer::onSale["C"] = false;
    Sold("A");
    EXPECT_EQ(Shown(again), (Names{"", "B"}));
    EXPECT_EQ(again.GetFirstAvailablePack(), nullptr);
    SwitchedOffer::onSale["C"] = true;
    ASSERT_NE(again.GetFirstAvailablePack(), nullptr);
    EXPECT_EQ(again.GetFirstAvailablePack()->GetObject().Name(), "C");
    // The signal alone, with nothing sold, is enough to fill the empty slot.
    Engine::Signals::Broadcast(IBuyPackSignal{});
    EXPECT_EQ(Shown(again), (Names{"C", "B"}));
}

TEST_F(InGamePackTest, ARowLooksAgainWhenItIsShownAgain) {
    InGamePackManager& manager = Row();
    row->SetActive(false);
    Sold("A");
    // Read directly and not through Shown(), which expects its items to be active in the
    // hierarchy.
    EXPECT_EQ(manager.DisplayPacks()[0]->GetObject().Name(), "A") << "a hidden row hears no purchase";
    row->SetActive(true);
    EXPECT_EQ(Shown(manager), (Names{"C", "B"}));
}

TEST_F(InGamePackTest, AnItemBuysItsOfferOnlyWhileItIsOnSale) {
    InGamePackManager& manager = Row();
    InGamePackItem& first = *manager.DisplayPacks()[0];
    first.OnPointerClick({});
    EXPECT_EQ(SwitchedOffer::purchases["A"], 1);
    // No signal follows, so A's item stays in its slot and must itself ask whether the offer is on
    // sale before it buys.
    SwitchedOffer::onSale["A"] = false;
    first.OnPointerClick({});
    EXPECT_EQ(SwitchedOffer::purchases["A"], 1);
    EXPECT_EQ(SwitchedOffer::purchases["B"], 0);
}

TEST_F(InGamePackTest, ASlotShowsItsOfferUntilClearedAndATapLaysTheOffersShopElementUnderIt) {
    Engine::Object& holder = Engine::Templates::Instantiate(Engine::Json::Parse(R"({
      "name": "Holder", "rect": {}, "components": [{"$type": "Canvas"}, {"$type": "InGamePackSlot"}]})"));
    auto& slot = *holder.GetComponent<InGamePackSlot>();
    EXPECT_TRUE(slot.Empty());
    EXPECT_FALSE(slot.Available());
    slot.OnPointerClick({});
    EXPECT_EQ(holder.ChildCount(), 0u) << "an empty slot does nothing";

    auto coins = std::make_shared<CoinPack>();
    // The coin pack is shown with the heart pack's element on purpose: the object from Setup and
    // the "UICoinPack" that a tap adds can then be told apart by name.
    slot.Setup(coins, "UIHeartPack");
    EXPECT_TRUE(slot.Available());
    ASSERT_NE(slot.UIElement(), nullptr);
    EXPECT_EQ(slot.UIElement()->Parent(), &holder);
    slot.OnPointerClick({});
    ASSERT_EQ(holder.ChildCount(), 2u);
    EXPECT_NE(holder.Find("UICoinPack"), nullptr) << "the coin pack's shop element";

    slot.Clear();
    EXPECT_TRUE(slot.Empty());
    EXPECT_EQ(slot.UIElement(), nullptr);
    // The slot counts as empty at once, but the removal of its object is checked only after a
    // frame has passed.
    Frames(1);
    EXPECT_EQ(holder.ChildCount(), 1u) << "the shown object is gone, the shop element stays";
    EXPECT_EQ(holder.Find("UIHeartPack"), nullptr);
}

}  // namespace
}  // namespace Tavimo::Runtime::Iap::InGame
