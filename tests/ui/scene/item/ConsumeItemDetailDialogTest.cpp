/*
 * Fills the consume item detail dialog, and at the end the one-button normal dialog, from items
 * whose icons arrive when the test says so. Init asks the injected loader for the item's
 * thumbnail, and the loader hands back the task of a completion source that loads keeps under that
 * id. The test then sets that source's result, steps the host and reads the dialog's parts, so it
 * can finish the loads in another order than the Init calls that asked for them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "infrastructure/data/item/ItemData.h"
#include "platform/async/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/ui/shell/project/ShopTestWorld.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/layout/item/ItemLayouts.h"
#include "ui/scene/item/ite001/ui/ConsumeItemDetailDialog.h"
#include "ui/scene/item/ite001/ui/NomalItemDetailDialog.h"

namespace VRDA::UI::Testing {
namespace {

using Infrastructure::Data::Item::ItemData;
using Scene::Item::ITE001::UI::ConsumeItemDetailDialog;
using Sprite = std::shared_ptr<Platform::Assets::Sprite>;

class ConsumeItemDetailDialogTest : public ShopTestWorld {
protected:
    ConsumeItemDetailDialogTest() {
        Layout::Item::RegisterItemLayouts();
        dialog = dialogs->CreateToOverlay<ConsumeItemDetailDialog>(
            Scene::Item::ITE001::UI::IConsumeItemDetailDialog::TEMPLATE_NAME);
        // operator[] makes the source on first use, so the loader and the test meet at the same
        // entry whichever of them names the id first.
        dialog->SetIconLoader([this](std::string id) { return loads[id].Task(); });
    }

    // Item(1, true) becomes item1 with icon1 and an end of 17 March 2026, 15:30:30; without an end
    // the constructor that takes no date is used. The fixture's clock has to fit that date, since
    // a test expects 2 days, 3 hours and 30 minutes to be left.
    static std::shared_ptr<const ItemData> Item(int id, bool expires, int quantity = 1234) {
        const std::string name = "item" + std::to_string(id);
        const std::string thumbnail = "icon" + std::to_string(id);
        if (!expires) {
            return std::make_shared<const ItemData>(id, name, "about " + name, quantity, thumbnail);
        }
        return std::make_shared<const ItemData>(
            id, name, "about " + name, quantity,
            Platform::DateTime(2026, 3, 17, 15, 30, 30, Platform::DateTimeKind::Local), thumbnail);
    }

    std::map<std::string, Platform::TaskCompletionSource<Sprite>> loads;
    ConsumeItemDetailDialog* dialog = nullptr;
};

TEST_F(ConsumeItemDetailDialogTest, FillsOnceTheIconArrivesWithTheExpiryOnlyWhereThereIsOne) {
    const auto first = dialog->Init(Item(1, true));
    // The texts wait for the icon: while the load is pending, Init has written no name.
    EXPECT_EQ(TextOf(dialog->GetDetailParts().nameText), "");
    loads["icon1"].TrySetResult(icon);
    host.Step();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(TextOf(dialog->GetDetailParts().nameText), "item1");
    EXPECT_EQ(TextOf(dialog->GetDetailParts().limitText), "使用期限：あと2日3時間30分");
    EXPECT_EQ(TextOf(dialog->DialogParts().message), "about item1");
    EXPECT_EQ(TextOf(dialog->GetDetailParts().icon->GetParts().quantity), "1234");
    EXPECT_EQ(TextOf(dialog->GetConsumeParts().leftButtonText), "閉じる");
    EXPECT_EQ(TextOf(dialog->GetConsumeParts().rightButtonText), "使用する");

    (void)dialog->Init(Item(2, false));
    loads["icon2"].TrySetResult(icon);
    host.Step();
    // An item without an end must empty the limit text; leaving it alone would show item 1's
    // remaining time.
    EXPECT_EQ(TextOf(dialog->GetDetailParts().limitText), "");

    // A missing icon leaves every text of the item before.
    (void)dialog->Init(Item(3, true));
    loads["icon3"].TrySetResult(nullptr);
    host.Step();
    EXPECT_EQ(TextOf(dialog->GetDetailParts().nameText), "item2");
}

TEST_F(ConsumeItemDetailDialogTest, AFillOvertakenByANewerBindIsDropped) {
    (void)dialog->Init(Item(1, false));
    (void)dialog->Init(Item(2, false));
    // Item 2's load finishes first and fills the dialog; the late icon1 then belongs to a bind
    // that is no longer the newest.
    loads["icon2"].TrySetResult(icon);
    host.Step();
    loads["icon1"].TrySetResult(icon);
    host.Step();
    EXPECT_EQ(TextOf(dialog->GetDetailParts().nameText), "item2");
}

TEST_F(ConsumeItemDetailDialogTest, TheUseButtonComesBackActiveWithTheNextItem) {
    const auto& parts = dialog->GetConsumeParts();
    // The face is the image on the button's own object. Deactivating swaps its sprite as well as
    // the interactable flag, so both are checked.
    auto* face = parts.rightButton->GetGameObject().GetComponent<Platform::UI::Image>();
    (void)dialog->Init(Item(1, false));
    loads["icon1"].TrySetResult(icon);
    host.Step();
    dialog->DeActiveRightButton();
    EXPECT_FALSE(parts.rightButton->IsInteractable());
    EXPECT_EQ(face->GetSprite(), parts.deActiveButton);

    (void)dialog->Init(Item(2, false));
    loads["icon2"].TrySetResult(icon);
    host.Step();
    // Nothing here turns the button on by hand: binding and filling item 2 does it.
    EXPECT_TRUE(parts.rightButton->IsInteractable());
    EXPECT_EQ(face->GetSprite(), parts.activeButton);

    int used = 0;
    dialog->RegisterClickRightButtonCallback([&used] {
        ++used;
        return Platform::Tasks::CompletedTask();
    });
    Click(parts.rightButton);
    EXPECT_EQ(used, 1);
}

TEST_F(ConsumeItemDetailDialogTest, TheNormalDialogFillsTheSameWayWithItsOneButton) {
    auto* normal = dialogs->CreateToOverlay<Scene::Item::ITE001::UI::NomalItemDetailDialog>(
        Layout::Item::NOMAL_ITEM_DETAIL_DIALOG);
    normal->SetIconLoader([this](std::string id) { return loads[id].Task(); });
    (void)normal->Init(Item(5, true));
    loads["icon5"].TrySetResult(icon);
    host.Step();
    EXPECT_EQ(TextOf(normal->GetDetailParts().nameText), "item5");
    EXPECT_EQ(TextOf(normal->GetNomalParts().buttonText), "閉じる");
    int closes = 0;
    normal->RegisterClickButtonCallback([&closes] {
        ++closes;
        return Platform::Tasks::CompletedTask();
    });
    Click(normal->GetNomalParts().button);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace VRDA::UI::Testing
