#include "net/analytics/Telmora.h"

#include "framework/sdk/store/VDataPool.h"
#include "net/analytics/LogSendService.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using Brackwell::Runtime::Telmora;

TEST(Telmora, AResourceEventIsLoggedWithoutItsItemIdAndNeverFailsItsCaller) {
    std::vector<std::string> lines;
    Platform::Log::SetListener([&](Platform::Log::Level, std::string_view line) { lines.emplace_back(line); });
    const Telmora::Work work = Telmora::ResourceLog(12, Telmora::FlowType::Sink, "coin", "item-7", "coin", 50);
    const Telmora::Work funnel = Telmora::FunnelLog(3, "tutorial", "start", 1);
    Platform::Log::SetListener(nullptr);
    ASSERT_EQ(lines, (std::vector<std::string>{
                         "<color=#8fdd96>[Telmora] [ResourceLog] [lvl_12] [Sink] coin coin 50</color>"}));
    // The records are built on workers; the test waits so that none outlives the process's stores.
    for (const Telmora::Work& one : {work, funnel}) {
        while (!one->Done() && !one->Exception()) {
            std::this_thread::yield();
        }
        EXPECT_FALSE(one->Exception());
    }
}

// A purchase goes out as the store reported it, at level 0 and without a purchase token, and counts once.
TEST(Telmora, APurchaseIsRecordedFromTheStoresProduct) {
    using Payloads = Veltra::VeltraAnalytics::Scripts::Payloads::LogSendService;
    using Veltra::VeltraCore::Scripts::Repositories::VDataPool;
    // A data pool of its own: counts of an earlier run would show here.
    const Platform::TempFolder folder;
    Platform::Files::SetDataFolder(folder.Path());
    Payloads::SetHost("");
    Tavimo::Providers::IBillingStore::Product product;
    product.localizedPrice = 1.99;
    product.isoCurrencyCode = "EUR";
    product.transactionId = "standin-4";
    // One after the other: the second reads the count that the first made.
    const auto wait = [](const Telmora::Work& one) {
        while (!one->Done() && !one->Exception()) {
            std::this_thread::yield();
        }
        ASSERT_FALSE(one->Exception());
    };
    wait(Telmora::InAppLog("coins_s", product, "shop", "order-9"));
    wait(Telmora::InAppLog2("coins_s", product, "shop", "order-9", "completed"));
    Payloads::Instance().SaveRequest();
    const auto waiting =
        VDataPool::Instance().GetOrDefault<std::vector<Veltra::VeltraAnalytics::Scripts::Payloads::DataWrapper>>(
            std::string(Payloads::CachedRequestList), {});
    std::vector<std::string> events;
    for (const auto& payload : waiting) {
        const boost::json::object record = boost::json::parse(payload.data).as_object();
        events.push_back(payload.event);
        EXPECT_EQ(record.at("currentLevel"), 0);
        EXPECT_FALSE(record.contains("purchaseToken"));
        EXPECT_EQ(record.at("price"), "1.99");
        EXPECT_EQ(record.at("isoCurrencyCode"), "EUR");
        EXPECT_EQ(record.at("transactionId"), "standin-4");
        EXPECT_EQ(record.at("orderId"), "order-9");
        EXPECT_EQ(record.at("inAppCount"), 1);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"v_sdk_in_app_data", "v_sdk_in_app_data_ver2"}));
}

}  // namespace
