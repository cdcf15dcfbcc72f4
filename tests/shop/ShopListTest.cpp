#include "shop/ui/ShopList.h"

#include "PurchaseFixture.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "framework/popups/PopUp.h"
#include "shop/iap/PackRewards.h"
#include "shop/ui/UIShop.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tavimo::Runtime {
namespace {

namespace Lists = Brackwell::Runtime::Lists;

class ShopListTest : public PurchaseFixture {
protected:
    void SetUp() override {
        PurchaseFixture::SetUp();
        Engine::UI::InstallUI();
        shop = UIShop::Open();
        ASSERT_TRUE(shop);
        Frames(30);
        list = shop->List();
        ASSERT_TRUE(list);
    }

    /// The top edge of row `row`'s view, in world units, as laid out on screen.
    float TopOf(int row) const {
        const Lists::ICellView* view = list->Cells()[static_cast<size_t>(row)].view.Get();
        EXPECT_TRUE(view) << "row " << row << " has no view";
        return view ? Engine::UI::RectTransform::Of(Lists::ComponentOf(const_cast<Lists::ICellView&>(*view)))
                          .WorldCorners()[1]
                          .y
                    : 0;
    }
    float BottomOf(int row) const {
        const Lists::ICellView* view = list->Cells()[static_cast<size_t>(row)].view.Get();
        return view ? Engine::UI::RectTransform::Of(Lists::ComponentOf(const_cast<Lists::ICellView&>(*view)))
                          .WorldCorners()[0]
                          .y
                    : 0;
    }
    float WindowTop() const { return Engine::UI::RectTransform::Of(*list).WorldCorners()[1].y; }
    float WindowBottom() const { return Engine::UI::RectTransform::Of(*list).WorldCorners()[0].y; }
    /// World units per list unit.
    float Scale() const {
        const auto& rect = Engine::UI::RectTransform::Of(*list);
        return (WindowTop() - WindowBottom()) / rect.Size().y;
    }

    /// Whether an object of that name is on screen: a view waiting for its next row is not.
    bool Shown(std::string_view name) const {
        const Engine::Object* found = shop->GetObject().FindDeep(name);
        return found && found->ActiveInHierarchy();
    }

    UIShop* shop = nullptr;
    ShopList* list = nullptr;
};

TEST_F(ShopListTest, ScrolledEndToEndTheShopHoldsNoMoreRowViewsThanItsWindowShowsPlusTwo) {
    const auto rows = static_cast<int>(list->Cells().size());
    // The title, the featured packs, the coins title and two rows of three, the lives title and one row.
    ASSERT_GE(rows, 8);
    ASSERT_GT(list->ScrollableSize(), 0) << "the shop is longer than its window";
    int mostOnScreen = 0;
    size_t mostAlive = 0;
    const float end = list->ScrollableSize();
    size_t packViews = 0;
    for (int step = 0; step <= 80; ++step) {
        if (step == 41) {
            packViews = list->PackViewsMade();
        }
        // There and back again.
        list->SetPosition(end * static_cast<float>(step <= 40 ? step : 80 - step) / 40);
        if (step == 40) {
            EXPECT_EQ(list->Bottom(), rows - 1) << "the end of the list was reached";
            EXPECT_TRUE(Shown("buy-c_inf_heart_pack_10")) << "the last pack's buy button, named after its product";
        }
        Frames(1);
        mostOnScreen = std::max(mostOnScreen, list->Bottom() - list->Top() + 1);
        mostAlive = std::max(mostAlive, list->ViewsAlive());
        for (int row = list->Top(); row <= list->Bottom(); ++row) {
            ASSERT_TRUE(list->Cells()[static_cast<size_t>(row)].view) << "row " << row << " in the window";
        }
    }
    EXPECT_EQ(list->Top(), 0);
    EXPECT_LE(mostAlive, static_cast<size_t>(mostOnScreen + 2));
    // The pack views are lent to the rows in sight and come back to be lent again: the way back makes none.
    EXPECT_EQ(list->PackViewsMade(), packViews);
    EXPECT_LT(packViews, 14u) << "fewer views than the shop has packs";
}

TEST_F(ShopListTest, APackViewLentAgainShowsNoTextOfThePackItShowedBefore) {
    // Whatever a view was left showing, as a price the store no longer has for the next pack would leave it.
    for (Engine::UI::Label* label : shop->GetObject().GetComponentsInChildren<Engine::UI::Label>(true)) {
        if (label->GetObject().GetComponentInParent<UIPurchasable>()) {
            label->SetText("LEFT OVER");
        }
    }
    const float end = list->ScrollableSize();
    for (int step = 0; step <= 40; ++step) {
        list->SetPosition(end * static_cast<float>(step <= 20 ? step : 40 - step) / 20);
        Frames(1);
        for (Engine::UI::Label* label : shop->GetObject().GetComponentsInChildren<Engine::UI::Label>(false)) {
            if (step > 20 && label->GetObject().GetComponentInParent<UIPurchasable>()) {
                ASSERT_NE(label->GetText(), "LEFT OVER") << label->GetObject().Name() << " at step " << step;
            }
        }
    }
}

TEST_F(ShopListTest, AJumpLandsItsRowOnTheWindowEdgeAsLaidOutOnScreen) {
    const auto rows = static_cast<int>(list->Cells().size());
    ASSERT_GT(list->ScrollableSize(), 0);
    int landed = 0;
    for (int row : {rows - 1, rows / 2, 2}) {
        list->JumpTo(row, Lists::Align::Start, 0);
        Frames(1);
        const float scale = Scale();
        if (list->Position() < list->ScrollableSize()) {
            // Not held back by the end of the content: the row's top meets the window's top.
            EXPECT_NEAR(TopOf(row), WindowTop(), 1.5f * scale) << "row " << row;
            ++landed;
        }
        list->JumpTo(row, Lists::Align::End, 0);
        Frames(1);
        if (list->Position() > 0) {
            const float below = row == rows - 1 ? 60 * scale : 0;  // the last row takes the bottom padding along
            EXPECT_NEAR(BottomOf(row) - below, WindowBottom(), 1.5f * scale) << "row " << row;
            ++landed;
        }
    }
    EXPECT_GE(landed, 3) << "jumps that the content's ends did not hold back";
    // A jump over time arrives too.
    list->JumpTo(rows - 1, Lists::Align::End, 0.3f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(list->Position(), list->ScrollableSize());
}

TEST_F(ShopListTest, EachShowingStartsAtTheTopAndAPurchaseKeepsThePlaceButDropsTheBoughtPack) {
    list->SetPosition(list->ScrollableSize());
    Frames(1);
    Brackwell::Runtime::PopUp::Hide(shop->GetObject());
    Frames(30);
    ASSERT_EQ(UIShop::Open(), shop);
    Frames(30);
    EXPECT_NEAR(list->Position(), 0, 0.5f);
    EXPECT_EQ(list->Top(), 0);
    EXPECT_NEAR(TopOf(0), WindowTop(), 31 * Scale()) << "the title under the top padding";

    const auto rows = list->Cells().size();
    ASSERT_TRUE(Shown("buy-c_daily_pack_5"));
    list->SetPosition(300);
    Database::SetDailyPack(PackRewards::Today());
    shop->Refresh();
    Frames(1);
    EXPECT_EQ(list->Position(), 300);
    EXPECT_EQ(list->Cells().size(), rows - 1) << "the daily pack's row left";
    list->SetPosition(0);
    Frames(1);
    EXPECT_FALSE(Shown("buy-c_daily_pack_5"));
    EXPECT_TRUE(Shown("buy-c_no_ad_pack_7")) << "the next featured pack moved up";
}

TEST_F(ShopListTest, APackViewLeftMidEntranceByAHiddenShopShowsAtRestInItsNextRow) {
    // The entrance plays over the rows at the end of the list, and the shop hides before it is over.
    list->SetPosition(list->ScrollableSize());
    shop->Refresh();
    Frames(2);
    Brackwell::Runtime::PopUp::Hide(shop->GetObject());
    Frames(30);
    ASSERT_FALSE(shop->GetObject().ActiveInHierarchy());
    ASSERT_EQ(UIShop::Open(), shop);
    Frames(60);
    // The views that the end's rows borrow now are those the entrance was growing.
    list->SetPosition(list->ScrollableSize());
    Frames(1);
    int packs = 0;
    for (int row = list->Top(); row <= list->Bottom(); ++row) {
        if (auto* packRow = dynamic_cast<ShopPackRow*>(list->Cells()[static_cast<size_t>(row)].view.Get())) {
            for (const auto& view : packRow->Views()) {
                ++packs;
                EXPECT_FLOAT_EQ(UIShop::Get(view->GetTransform())->LocalScale().x, 1) << view->Name();
            }
        }
    }
    EXPECT_GE(packs, 6);
}

}  // namespace
}  // namespace Tavimo::Runtime
