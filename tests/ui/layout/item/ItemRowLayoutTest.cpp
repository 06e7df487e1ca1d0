#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/BuiltHidden.h"
#include "tests/ui/layout/WorldExtent.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/layout/item/ItemLayouts.h"
#include "ui/scene/item/ite001/ui/ItemButton.h"

namespace VRDA::UI::Layout::Item {
namespace {

using Platform::Engine::GameObject;
using Scene::Common::Item::ItemIcon;
using VRDA::Testing::Shell::ShellWorld;

// A row's held count stands on its icon at the list's scale, not across the icon's bottom edge.
TEST(ItemRowLayoutTest, TheHeldCountStandsInsideTheIcon) {
    ShellWorld world;
    GameObject* row = BuiltHidden(world, ITEM_BUTTON);
    ASSERT_NE(row, nullptr);
    ItemIcon& icon = *row->GetComponent<Scene::Item::ITE001::UI::ItemButton>()->GetParts().icon;
    icon.SetItemIcon(nullptr, 3, ItemIcon::ITEMLIST_SCALE, true);

    const Extent picture = ExtentOf(icon.GetParts().icon->GetGameObject());
    const Extent count = ExtentOf(icon.GetParts().quantity->GetGameObject());
    EXPECT_GE(count.bottom, picture.bottom);
    EXPECT_LE(count.top, picture.top);
    EXPECT_GE(count.left, picture.left);
    EXPECT_LE(count.right, picture.right);
    // In its lower half, where the picture's label leaves it room.
    EXPECT_LT(count.top, (picture.bottom + picture.top) / 2);
}

}  // namespace
}  // namespace VRDA::UI::Layout::Item
