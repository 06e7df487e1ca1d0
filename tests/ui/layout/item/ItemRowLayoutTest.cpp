#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/BuiltHidden.h"
#include "tests/ui/layout/WorldExtent.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/gacha/GachaLayouts.h"
#include "ui/layout/item/ItemLayouts.h"
#include "ui/layout/shop/ShopLayouts.h"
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

// The shared tile places both its counts inside the icon's lower half at every size a screen gives
// it; fixed offsets hung them across a smaller icon's bottom edge (the gacha ticket row's).
TEST(ItemRowLayoutTest, TheTilesCountsStandInsideTheIconAtEverySize) {
    ShellWorld world;
    GameObject* holder = GameObject::CreateUI("Holder", world.Root().OverlayCanvas()->OverlayDialogRoot());
    holder->SetActive(false);
    GameObject* ticketRow = BuiltHidden(world, Gacha::GACHA_TICKET_ITEM);
    ASSERT_NE(ticketRow, nullptr);
    std::vector<std::pair<std::string, ItemIcon*>> tiles{
        {"gacha ticket row", ticketRow->GetComponentInChildren<ItemIcon>(true)}};
    for (const float side : {110.0f, 130.0f, 160.0f, 200.0f}) {
        tiles.emplace_back(std::to_string(static_cast<int>(side)),
                           &Shop::AddItemIcon(*holder, Place::At({side, side})));
    }
    for (const auto& [what, icon] : tiles) {
        ASSERT_NE(icon, nullptr) << what;
        const Extent picture = ExtentOf(icon->GetParts().icon->GetGameObject());
        for (const GameObject* frame :
             {icon->GetParts().quantityFrame, icon->GetParts().quantityExChangeFrame}) {
            const Extent count = ExtentOf(*frame);
            EXPECT_GE(count.bottom, picture.bottom) << what << " " << frame->Name();
            EXPECT_GE(count.left, picture.left) << what << " " << frame->Name();
            EXPECT_LE(count.right, picture.right) << what << " " << frame->Name();
            EXPECT_LT(count.top, (picture.bottom + picture.top) / 2) << what << " " << frame->Name();
        }
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout::Item
