#pragma once

#include "engine/render/HeadlessContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

/// Tests that draw: each gets a fresh headless context, or is skipped when the machine has none.
class HeadlessTest : public testing::Test {
protected:
    void SetUp() override {
        try {
            context = std::make_unique<Engine::Render::HeadlessContext>();
        } catch (const std::exception& failure) {
            GTEST_SKIP() << failure.what();
        }
    }
    void TearDown() override { context.reset(); }

    /// A folder of this test's own, for the pictures it draws.
    static std::filesystem::path OutputFolder() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        auto folder = std::filesystem::temp_directory_path() / "tavimo-tests" / test->test_suite_name() / test->name();
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::unique_ptr<Engine::Render::HeadlessContext> context;
};
