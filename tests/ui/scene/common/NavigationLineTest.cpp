#include <gtest/gtest.h>

#include <cstdint>

#include "platform/engine/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/FrameWorld.h"

namespace VRDA::UI::Scene::Common {
namespace {

using namespace Testing;

class NavigationLineTest : public ::testing::Test, protected FrameWorld {
protected:
    NavigationLineTest() { Enter("MUS001"); }
};

// Every hint a screen of the game shows fits the navigation line whole, the music screen's (the
// longest) included: only a longer text of a screen's own scrolls through it.
TEST_F(NavigationLineTest, EveryHintOfTheGameFitsTheLineWhole) {
    Platform::UI::Text& message = *NavigationOf().GetParts().messageText;
    const float width = NavigationOf().GetParts().maskRectTransform->Size().x;
    for (std::int32_t type = 1; type <= static_cast<std::int32_t>(Navigation::NaviType::Shop); ++type) {
        const std::string hint = Navigation::GetNaviMessage(static_cast<Navigation::NaviType>(type));
        SCOPED_TRACE(hint);
        message.SetText(hint);
        EXPECT_LE(message.PreferredWidth(), width);
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common
