#include "net/update/CorePopupForceUpdate.h"

#include <gtest/gtest.h>

namespace {

using Veltra::VeltraCore::Scripts::ForceUpdate::CorePopupForceUpdate;

TEST(ForceUpdate, VersionsCompareByNumberOverTheirCommonPartsAndBadPartsNeverAskForAnUpdate) {
    struct Case {
        const char* configured;
        const char* app;
        int expected;
    };
    const Case cases[] = {
        {"1.3", "1.2.5", 1},        // below the minimum: update only
        {"1.2.6", "1.2.5", 1},      // below the target
        {"1.2.1", "1.2", 0},        // only the common parts count
        {"1.9", "1.10", -1},        // parts are numbers, not texts
        {"1.3-beta", "1.2.5", -1},  // a part that is no number
        {"", "1.2.5", -1},          // the default: no update
        {"1.2.5", "1.2.5", 0},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(CorePopupForceUpdate::CompareVersion(one.configured, one.app), one.expected)
            << one.configured << " against " << one.app;
    }
}

}  // namespace
