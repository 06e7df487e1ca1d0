#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/BuiltHidden.h"
#include "tests/ui/layout/WorldExtent.h"
#include "ui/layout/shop/ShopLayouts.h"

namespace VRDA::UI::Layout::Shop {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

// The crystal shop's bottom row: the two legal notices on either side of 閉じる, all three on one
// line, the notices clear of the close button and inside the window.
TEST(ShopDialogLayoutTest, TheCloseButtonAndTheTwoLegalNoticesStandOnOneRow) {
    ShellWorld world;
    GameObject* dialog = BuiltHidden(world, SHOP_DIALOG);
    ASSERT_NE(dialog, nullptr);
    const GameObject* window = dialog->Find("Window");
    ASSERT_NE(window, nullptr);
    const Extent frame = ExtentOf(*window);
    const Extent close = ExtentOf(*window->Find("Button"));
    for (const char* notice : {"PaymentServicesActButton", "SpecifiedCommercialTransactionsLawButton"}) {
        SCOPED_TRACE(notice);
        const Extent legal = ExtentOf(*window->Find(notice));
        EXPECT_FLOAT_EQ(legal.top, close.top);
        EXPECT_FLOAT_EQ(legal.bottom, close.bottom);
        EXPECT_TRUE(legal.right < close.left || legal.left > close.right) << "over 閉じる";
        EXPECT_GE(legal.left, frame.left);
        EXPECT_LE(legal.right, frame.right);
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout::Shop
