#pragma once

#include "ui/Toolkit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Starts the widget toolkit once for a whole test program, on SDL's dummy video driver unless
// the environment names another, so that windows, fonts and the markup work headless.
class ToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
        toolkit = std::make_unique<ui::Toolkit>();
        ASSERT_EQ(toolkit->status(), 0) << "the toolkit did not start";
    }
    void TearDown() override { toolkit.reset(); }

private:
    std::unique_ptr<ui::Toolkit> toolkit;
};
