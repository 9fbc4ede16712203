#pragma once
// The whole wiring, started, on the fake runtime.

#include <gtest/gtest.h>

#include "support/PageContext.h"

struct ShellFixture : ::testing::Test, PageContext {
    void SetUp() override {
        ASSERT_TRUE(runtime);
        ASSERT_TRUE(ui);
        ASSERT_TRUE(parts);
    }
};
