#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ClientWorld.h"

namespace VRDA::EndToEnd {
namespace {

TEST(ClientWalkTest, TheClientOpensOnTheSplashAndTheCautionAndWaitsOnTheTitle) {
    ClientWorld world;
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();
    EXPECT_EQ(world.Trail().Scenes(), (std::vector<std::string>{"SPL001", "SPL002", "TIT001"}));
}

}  // namespace
}  // namespace VRDA::EndToEnd
