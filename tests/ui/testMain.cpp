// The toolkit's tests share one started toolkit on SDL2's dummy video driver, so that they run
// without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "ui/Toolkit.h"

namespace {

class ToolkitEnvironment : public testing::Environment {
public:
    void SetUp() override {
        toolkit_ = std::make_unique<ui::Toolkit>();
        ASSERT_EQ(toolkit_->status(), ui::ExitStatus::ok) << "the toolkit did not start";
    }
    void TearDown() override { toolkit_.reset(); }

private:
    std::unique_ptr<ui::Toolkit> toolkit_;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new ToolkitEnvironment);
    return RUN_ALL_TESTS();
}
