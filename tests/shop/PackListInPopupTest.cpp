/*
 * Takes a popup whose list sells one pack through a sale and a return to sale. The scroller holds
 * the packs on offer, and its list object is switched off when none is left. The popup is then
 * hidden and shown twice: first with the pack still sold, then with its record cleared, which
 * brings the list back.
 */
#include "PurchaseFixture.h"
#include "engine/templates/Template.h"
#include "net/data/Database.h"
#include "shop/packs/StorePacks.h"
#include "shop/scroller/ChapterPackScroller.h"

#include <gtest/gtest.h>

namespace Tavimo::Runtime {
namespace {

/// A popup holding a list of one pack that is sold once.
constexpr const char* POPUP = R"({
  "name": "Popup", "rect": {"sizeDelta": {"x": 900, "y": 900}},
  "components": [{"$type": "IAPPackInPopup", "iapScroller": "List", "layout": "."}],
  "children": [{"name": "List", "rect": {"sizeDelta": {"x": 900, "y": 470}},
                "components": [{"$type": "ScrollView", "horizontal": true},
                               {"$type": "AdvanceScrollView", "cellViewWrappers": ["List/Cell"], "horizontal": true},
                               {"$type": "ChapterPackScroller", "chapterPacks": "List"},
                               {"$type": "IAPMonoScroller", "container": "List", "poolContainer": "List",
                                "chapterPackScroller": "List",
                                "iapLoadDataStrategy": {"$type": "Scroller.IAPScroller.IAPLoadShopScrollerStrategy",
                                                        "data": [{"$type": "Tavimo.Runtime.CommonPack"}]}}],
                "children": [{"name": "Cell", "rect": {"sizeDelta": {"x": 900, "y": 470}},
                              "components": [{"$type": "PackCellView", "container": "List/Cell"}]}]}]
})";

using PackListInPopupTest = PurchaseFixture;

TEST_F(PackListInPopupTest, TheListShowsWhilePacksAreOnSaleAndLooksAgainAtEachShowing) {
    Engine::Object& popup = Engine::Templates::Instantiate(Engine::Json::Parse(POPUP), nullptr, "popup");
    Engine::Object& list = *popup.Find("List");
    Frames(1);
    ASSERT_TRUE(list.ActiveSelf());
    auto& scroller = *list.GetComponent<Scroller::IAPScroller::IAPMonoScroller>();
    // Asserted, since front() below needs an entry and the later checks mean nothing unless the
    // list starts out with its one pack.
    ASSERT_EQ(scroller.Data().size(), 1U);

    // Delivers the product straight to the pack, as a finished purchase would, without going
    // through a store.
    scroller.Data().front()->OnReceived("c_common_pack_2");
    Frames(1);
    EXPECT_FALSE(list.ActiveSelf()) << "its only pack is sold";
    popup.SetActive(false);
    popup.SetActive(true);
    // Read at once, before a frame runs: showing the popup again does not by itself switch the
    // sold-out list on.
    EXPECT_FALSE(list.ActiveSelf());

    // The pack comes back on sale (a record from the server, say): the next showing finds it.
    Database::SetCommonPack(0);
    popup.SetActive(false);
    popup.SetActive(true);
    Frames(1);
    EXPECT_TRUE(list.ActiveSelf());
    EXPECT_EQ(scroller.Data().size(), 1U) << "the stale list was rebuilt as it showed";
}

}  // namespace
}  // namespace Tavimo::Runtime
