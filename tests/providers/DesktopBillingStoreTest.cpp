/*
 * Walks purchases through DesktopBillingStore, from the dialog's question to the listener's
 * report, with a scripted presenter in place of a person. The store does its work in later frames,
 * so tests pump MainQueue through Frames before they look at the outcome. Purchases not yet
 * completed are kept in the shared Preferences under UNFINISHED_KEY, which outlives a store
 * object. Building another store therefore stands for restarting the game.
 */
#include "platform/Preferences.h"
#include "platform/Workers.h"
#include "providers/billing/IBillingStore.h"
#include "providers/dialogs/StandInDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tavimo::Providers {
namespace {

using Answer = StandInDialog::Answer;

/// Takes down every report, and answers purchases as told.
class Listener : public IBillingStore::IListener {
public:
    // Complete finishes the purchase, while Pending leaves it unfinished, to be delivered again.
    // Tests change this between purchases.
    IBillingStore::ProcessResult answer = IBillingStore::ProcessResult::Complete;
    int initialized = 0;
    std::vector<std::string> delivered;
    std::vector<IBillingStore::PurchaseFailureReason> failures;

    void OnInitialized() override { ++initialized; }
    void OnInitializeFailed(IBillingStore::InitializationFailureReason, std::optional<std::string>) override {}
    IBillingStore::ProcessResult ProcessPurchase(const IBillingStore::Product& product, const std::string&) override {
        delivered.push_back(product.definition.id);
        return answer;
    }
    void OnPurchaseFailed(const IBillingStore::Product&, IBillingStore::PurchaseFailureReason reason) override {
        failures.push_back(reason);
    }
};

class DesktopBillingStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Removes what an earlier run may have left unfinished, which the store would otherwise
        // deliver when it starts.
        Platform::Preferences::Shared().DeleteKey(DesktopBillingStore::UNFINISHED_KEY);
        StandInDialog::SetPresenter([this](const StandInDialog::Request& request, StandInDialog::Reply reply) {
            asked.push_back(request);
            // Answers at once, within the presenter call, with whatever person holds at that
            // moment.
            reply(person);
        });
    }
    // The presenter holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override { StandInDialog::SetPresenter(nullptr); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // One call stands for one frame, as actions posted while it runs wait for the next
            // call.
            Platform::MainQueue::RunAll();
        }
    }
    static std::vector<IBillingStore::ProductDefinition> Catalogue() {
        return {{"c_coin_pack_2", IBillingStore::ProductType::Consumable, 1.99, "1,000 Coins"},
                {"c_daily_pack_5", IBillingStore::ProductType::Consumable, 4.99, "Daily Pack"}};
    }
    void Start(DesktopBillingStore& store, Listener& listener) {
        store.Initialize(Catalogue(), &listener);
        Frames(2);
        ASSERT_EQ(listener.initialized, 1);
    }
    void Buy(DesktopBillingStore& store, const std::string& id) {
        store.InitiatePurchase(id);
        // Runs five frames more than the processing time, so the purchase has been reported when
        // this returns.
        Frames(DesktopBillingStore::PROCESSING_FRAMES + 5);
    }

    Answer person = Answer::Accepted;
    std::vector<StandInDialog::Request> asked;
};

TEST_F(DesktopBillingStoreTest, PricesComeFromTheCatalogueOnceInitialised) {
    DesktopBillingStore store;
    Listener listener;
    store.Initialize(Catalogue(), &listener);
    // Initialize must not answer from inside the call: until frames have run, even a product of
    // the catalogue is unknown.
    EXPECT_EQ(store.WithId("c_coin_pack_2"), nullptr) << "nothing is known before the store answers";
    EXPECT_EQ(listener.initialized, 0) << "the answer comes on a later frame";
    Frames(2);
    ASSERT_NE(store.WithId("c_coin_pack_2"), nullptr);
    EXPECT_EQ(store.WithId("c_coin_pack_2")->localizedPriceString, "$1.99");
    EXPECT_EQ(store.WithId("c_unknown"), nullptr);
}

TEST_F(DesktopBillingStoreTest, EachAnswerOfTheDialogEndsThePurchaseItsOwnWay) {
    struct Case {
        Answer answer;
        std::vector<std::string> delivered;
        std::vector<IBillingStore::PurchaseFailureReason> failures;
    };
    // The three answers lead to a delivery, a declined payment and a cancellation. Comparing both
    // lists in full also shows that no answer is reported twice or in two ways.
    const std::vector<Case> cases = {
        {Answer::Accepted, {"c_coin_pack_2"}, {}},
        {Answer::Declined, {}, {IBillingStore::PurchaseFailureReason::PaymentDeclined}},
        {Answer::Dismissed, {}, {IBillingStore::PurchaseFailureReason::UserCancelled}},
    };
    for (const Case& c : cases) {
        // SetUp runs once per test, not once per case, so each round clears the stored purchases
        // itself.
        Platform::Preferences::Shared().DeleteKey(DesktopBillingStore::UNFINISHED_KEY);
        DesktopBillingStore store;
        Listener listener;
        Start(store, listener);
        person = c.answer;
        asked.clear();
        Buy(store, "c_coin_pack_2");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked.front().title, DesktopBillingStore::TITLE);
        // Looks for the quoted title together with the price, so the rest of the wording can
        // change without breaking the test.
        EXPECT_NE(asked.front().message.find("\"1,000 Coins\" for $1.99"), std::string::npos)
            << "the dialog names the pack by its title, not its id: " << asked.front().message;
        EXPECT_EQ(asked.front().message.find("c_coin_pack_2"), std::string::npos);
        EXPECT_EQ(listener.delivered, c.delivered);
        EXPECT_EQ(listener.failures, c.failures);
        // The default makes a missing key and a stored empty list count the same.
        EXPECT_EQ(Platform::Preferences::Shared().GetString(DesktopBillingStore::UNFINISHED_KEY, "[]"), "[]")
            << "a completed, failed or cancelled purchase leaves nothing unfinished";
    }
}

TEST_F(DesktopBillingStoreTest, APurchaseLeftPendingIsDeliveredAgainAtTheNextStartUntilCompleted) {
    {
        DesktopBillingStore store;
        Listener listener;
        // The listener takes the report but doesn't complete the purchase, so it must still be
        // stored when this store goes away at the end of the block.
        listener.answer = IBillingStore::ProcessResult::Pending;
        Start(store, listener);
        Buy(store, "c_coin_pack_2");
        EXPECT_EQ(listener.delivered, std::vector<std::string>{"c_coin_pack_2"});
    }
    DesktopBillingStore restarted;
    Listener listener;
    // Nothing is bought here; the delivery comes from the stored purchase during the frames that
    // Start runs. This listener answers Complete, which ends it.
    Start(restarted, listener);
    EXPECT_EQ(listener.delivered, std::vector<std::string>{"c_coin_pack_2"});
    DesktopBillingStore third;
    Listener later;
    Start(third, later);
    EXPECT_TRUE(later.delivered.empty()) << "completed at the second start, so not delivered at the third";
}

TEST_F(DesktopBillingStoreTest, APaidPurchaseCutOffBeforeItsReportIsDeliveredAtTheNextStart) {
    {
        DesktopBillingStore store;
        Listener listener;
        Start(store, listener);
        // Called directly, since Buy would run enough frames for the purchase to be reported.
        store.InitiatePurchase("c_daily_pack_5");
        Frames(3);  // paid, and the game ends before the store reports it
        EXPECT_TRUE(listener.delivered.empty());
    }
    DesktopBillingStore restarted;
    Listener listener;
    Start(restarted, listener);
    // The purchase has to be stored as soon as it is paid, before its report, or nothing would be
    // left to deliver here.
    EXPECT_EQ(listener.delivered, std::vector<std::string>{"c_daily_pack_5"});
}

TEST_F(DesktopBillingStoreTest, BuyingAProductStillUnfinishedDeliversItWithoutAskingAgain) {
    DesktopBillingStore store;
    Listener listener;
    listener.answer = IBillingStore::ProcessResult::Pending;
    Start(store, listener);
    Buy(store, "c_coin_pack_2");
    // From here on a delivery completes the purchase, so the next Buy clears the unfinished one
    // and the Buy after that starts a new sale.
    listener.answer = IBillingStore::ProcessResult::Complete;
    asked.clear();
    Buy(store, "c_coin_pack_2");
    EXPECT_TRUE(asked.empty()) << "paid once, charged once";
    // One delivery was left pending and one completed it, both for a single payment.
    EXPECT_EQ(listener.delivered.size(), 2u);
    Buy(store, "c_coin_pack_2");
    EXPECT_EQ(asked.size(), 1u) << "once completed, the product is sold anew";
}

TEST_F(DesktopBillingStoreTest, AnUnknownProductFailsAsUnavailable) {
    DesktopBillingStore store;
    Listener listener;
    Start(store, listener);
    Buy(store, "c_nothing_9");
    // The product is looked up before the dialog is shown, so nobody is asked to pay for something
    // that can't be delivered.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(listener.failures, std::vector{IBillingStore::PurchaseFailureReason::ProductUnavailable});
}

}  // namespace
}  // namespace Tavimo::Providers
