/*
 * Checks the card capacity purchase in two layers, and the confirmation dialog with its before and
 * after values. ChooseCardCapacity is tested first as a plain function from shop data and quantity
 * to texts and button states. The dialog tests then click real buttons and compare sprites, texts
 * and positions with what that choice implies. Each dialog is initialized, opened and given frames
 * before it is examined.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/shop/CardCapacityShopInfoData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "tests/ui/shell/project/ShopTestWorld.h"
#include "ui/scene/shop/ui/CardCapacityChoice.h"
#include "ui/scene/shop/ui/CardCapacityDialog.h"
#include "ui/scene/shop/ui/DiffConfirmationDialog.h"

namespace VRDA::UI::Testing {
namespace {

using Infrastructure::Data::Shop::CardCapacityShopInfoData;
using Scene::Shop::UI::CardCapacityChoice;
using Scene::Shop::UI::CardCapacityDialog;
using Scene::Shop::UI::ChooseCardCapacity;
using Scene::Shop::UI::DiffConfirmationDialog;

// Expected colour for the changeable values while nothing is chosen.
std::string Grey(const std::string& v) {
    return "<color=#606060FF>" + v + "</color>";
}
// Expected colour for values that a purchase lowers: remaining stock and crystals.
std::string Blue(const std::string& v) {
    return "<color=#6699DDFF>" + v + "</color>";
}
// Expected colour for values that a purchase raises: the capacity and the crystals needed.
std::string Pink(const std::string& v) {
    return "<color=#BB4DA0FF>" + v + "</color>";
}

// The largest 32-bit signed value. Sums and products of it only come out right when they are
// calculated in a wider type.
constexpr std::int32_t MAX = 2147483647;

TEST(CardCapacityChoiceTest, TextsAndButtonsFollowTheShopDataAndTheQuantity) {
    struct Expected {
        std::vector<std::string> texts;  // before/after stock, capacity, needed, before/after crystals
        // In every case below, confirm and minus are usable exactly when the quantity is above
        // zero, and the frame takes the warning position exactly when plus is not usable. The
        // message is separate: with too few crystals for one unit the frame moves but no warning
        // is shown.
        bool confirm, minus, plus, warning, frameAtWarning;
    };
    // The data reads as slots per unit, price per unit, stock, two crystal amounts that are added
    // up, and current capacity. With {5, 50, 5, 60, 40, 200} and one unit, the stock goes from 5
    // to 4, the capacity from 200 to 205 and the crystals from 60 + 40 = 100 to 50. Crystal
    // amounts get thousands separators, capacities do not. In the last case the capacity is three
    // times the 32-bit limit, 6442450941.
    const struct {
        const char* name;
        CardCapacityShopInfoData data;
        std::int32_t quantity;
        Expected expected;
    } cases[] = {
        {"no stock",
         {5, 50, 0, 100, 0, 200},
         0,
         {{"0", Grey("0"), "200", Grey("200"), Grey("0"), "100", Grey("100")},
          false,
          false,
          false,
          true,
          true}},
        {"crystals short of one unit",
         {5, 50, 10, 30, 10, 200},
         0,
         {{"10", Grey("10"), "200", Grey("200"), Grey("0"), "40", Grey("40")},
          false,
          false,
          false,
          false,
          true}},
        {"twice the price, nothing chosen",
         {5, 50, 5, 60, 40, 200},
         0,
         {{"5", Grey("5"), "200", Grey("200"), Grey("0"), "100", Grey("100")},
          false,
          false,
          true,
          false,
          false}},
        {"twice the price, one chosen",
         {5, 50, 5, 60, 40, 200},
         1,
         {{"5", Blue("4"), "200", Pink("205"), Pink("50"), "100", Blue("50")},
          true,
          true,
          true,
          false,
          false}},
        {"twice the price, both bought",
         {5, 50, 5, 60, 40, 200},
         2,
         {{"5", Blue("3"), "200", Pink("210"), Pink("100"), "100", Blue("0")},
          true,
          true,
          false,
          true,
          true}},
        {"the whole stock with crystals to spare",
         {10, 100, 3, 100000, 0, 50},
         3,
         {{"3", Blue("0"), "50", Pink("80"), Pink("300"), "100,000", Blue("99,700")},
          true,
          true,
          false,
          true,
          true}},
        {"a million crystals, a capacity of a thousand",
         {5, 1, 10, 999999, 1, 1000},
         0,
         {{"10", Grey("10"), "1000", Grey("1000"), Grey("0"), "1,000,000", Grey("1,000,000")},
          false,
          false,
          true,
          false,
          false}},
        {"values at the 32-bit limit",
         {1, MAX, 2, MAX, MAX, MAX},
         1,
         {{"2", Blue("1"), "2147483647", Pink("2147483648"), Pink("2,147,483,647"), "4,294,967,294",
           Blue("2,147,483,647")},
          true,
          true,
          true,
          false,
          false}},
        {"both units at the 32-bit limit",
         {MAX, MAX, 2, MAX, MAX, MAX},
         2,
         {{"2", Blue("0"), "2147483647", Pink("6442450941"), Pink("4,294,967,294"), "4,294,967,294",
           Blue("0")},
          true,
          true,
          false,
          true,
          true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CardCapacityChoice got = ChooseCardCapacity(c.data, c.quantity);
        // All seven texts are compared as one list, in the order the table gives them, so a
        // mismatch prints the whole row.
        EXPECT_EQ(
            (std::vector<std::string>{got.beforeChangeNumber, got.afterChangeNumber, got.beforeCardCapacity,
                                      got.afterCardCapacity, got.necessaryCrystal,
                                      got.beforePossessionCrystal, got.afterPossessionCrystal}),
            c.expected.texts);
        EXPECT_EQ((std::vector<bool>{got.confirmUsable, got.minusUsable, got.plusUsable, got.warningShown,
                                     got.frameAtWarning}),
                  (std::vector<bool>{c.expected.confirm, c.expected.minus, c.expected.plus,
                                     c.expected.warning, c.expected.frameAtWarning}));
    }
}

class CardCapacityDialogTest : public ShopTestWorld {
protected:
    // Initialize has to come before Open, so the dialog opens with its data in place; the 30
    // frames let the opening run before a test clicks.
    CardCapacityDialog* Show(CardCapacityShopInfoData data) {
        auto* dialog =
            dialogs->CreateToOverlay<CardCapacityDialog>(Scene::Shop::UI::ICardCapacityDialog::TEMPLATE_NAME);
        dialog->Initialize(std::make_shared<const CardCapacityShopInfoData>(data));
        dialog->Open();
        host.Step(30);
        return dialog;
    }

    // The picture is on the button's child named root, not on the button object itself.
    static std::shared_ptr<Platform::Assets::Sprite> ConfirmFace(CardCapacityDialog& dialog) {
        return dialog.GetButtonParts()
            .rightButton->GetGameObject()
            .Find("root")
            ->GetComponent<Platform::UI::Image>()
            ->GetSprite();
    }
    // The height of the crystal block, which moves between the normal and the warning position.
    static float FrameY(CardCapacityDialog& dialog) {
        return dialog.CapacityParts().crystalConfirmation->GetTransform().LocalPosition().y;
    }
};

TEST_F(CardCapacityDialogTest, PlusAndMinusMoveTheQuantityWithinStockAndCrystals) {
    // 60 + 40 crystals at 50 each pay for two units although five are in stock, so here the
    // crystals set the limit.
    CardCapacityDialog* dialog = Show({5, 50, 5, 60, 40, 200});
    const auto& parts = dialog->CapacityParts();
    EXPECT_EQ(TextOf(dialog->DialogParts().title), "カード所持枠追加");
    EXPECT_EQ(TextOf(dialog->GetButtonParts().leftButtonText), "キャンセル");
    EXPECT_EQ(TextOf(dialog->GetButtonParts().rightButtonText), "確認");
    EXPECT_EQ(ConfirmFace(*dialog), parts.buttonDeActive);
    EXPECT_FALSE(parts.minusButton->IsInteractable());

    // Two clicks spend all 100 crystals. Plus must then be disabled and wear its off sprite, while
    // confirm becomes active.
    Click(parts.plusButton);
    Click(parts.plusButton);
    EXPECT_EQ(dialog->GetPurchaseQuantity(), 2);
    EXPECT_EQ(TextOf(parts.aftrePossessionCrystal), Blue("0"));
    EXPECT_EQ(ConfirmFace(*dialog), parts.buttonActive);
    EXPECT_EQ(parts.plusImage->GetSprite(), parts.plusButtonOff);
    EXPECT_FALSE(parts.plusButton->IsInteractable());
    EXPECT_TRUE(parts.warningMessage->ActiveSelf());
    EXPECT_EQ(FrameY(*dialog), static_cast<float>(parts.frameWaringPositionY));
    // A stray call past the limit leaves the quantity where the crystals put it.
    dialog->OnClickPlusButton();
    EXPECT_EQ(dialog->GetPurchaseQuantity(), 2);

    // Going back to zero must undo everything the clicks changed: grey texts, inactive confirm and
    // minus, plus usable again, the warning hidden and the frame at its normal height.
    Click(parts.minusButton);
    Click(parts.minusButton);
    EXPECT_EQ(dialog->GetPurchaseQuantity(), 0);
    EXPECT_EQ(TextOf(parts.aftreCardCapacity), Grey("200"));
    EXPECT_EQ(TextOf(parts.necessaryCrystal), Grey("0"));
    EXPECT_FALSE(dialog->GetButtonParts().rightButton->IsInteractable());
    EXPECT_EQ(ConfirmFace(*dialog), parts.buttonDeActive);
    EXPECT_EQ(parts.minusImage->GetSprite(), parts.minusButtonOff);
    EXPECT_FALSE(parts.minusButton->IsInteractable());
    EXPECT_EQ(parts.plusImage->GetSprite(), parts.plusButtonOn);
    EXPECT_TRUE(parts.plusButton->IsInteractable());
    EXPECT_FALSE(parts.warningMessage->ActiveSelf());
    EXPECT_EQ(FrameY(*dialog), static_cast<float>(parts.frameNormalPositionY));
}

TEST_F(CardCapacityDialogTest, NothingMovesWithoutStockAndCancelCloses) {
    // 1000 crystals would pay for twenty units, so the empty stock alone is what blocks the
    // purchase.
    CardCapacityDialog* dialog = Show({5, 50, 0, 1000, 0, 200});
    const auto& parts = dialog->CapacityParts();
    EXPECT_TRUE(parts.warningMessage->ActiveSelf());
    EXPECT_FALSE(parts.plusButton->IsInteractable());
    // The handlers are called directly, past the disabled buttons, so the quantity must be held at
    // zero by the dialog itself: no stock above, no negative number below.
    dialog->OnClickPlusButton();
    dialog->OnClickMinusButton();
    EXPECT_EQ(dialog->GetPurchaseQuantity(), 0);
    Click(dialog->GetButtonParts().leftButton);
    // Closing takes frames as well; the dialog is counted as gone only after these.
    host.Step(30);
    EXPECT_TRUE(Open<CardCapacityDialog>().empty());
}

class DiffConfirmationDialogTest : public ShopTestWorld {
protected:
    // The values before and after and the message are fixed, so only the title differs between
    // calls.
    DiffConfirmationDialog* Show(const std::string& title) {
        auto* dialog = dialogs->CreateToOverlay<DiffConfirmationDialog>(
            Scene::Shop::UI::IDiffConfirmationDialog::TEMPLATE_NAME);
        dialog->Initialize("1", "10", "TPを回復しました。", title);
        dialog->Open();
        host.Step(30);
        return dialog;
    }
};

TEST_F(DiffConfirmationDialogTest, TheTitleTextReplacesTheTitleOrHidesIt) {
    // DiffTexts lists the title last, after the two values and the message.
    EXPECT_EQ(DiffTexts(Show("")), (std::vector<std::string>{"1", "10", "TPを回復しました。", ""}));
    EXPECT_EQ(DiffTexts(Show("追加完了")),
              (std::vector<std::string>{"1", "10", "TPを回復しました。", "追加完了"}));
}

TEST_F(DiffConfirmationDialogTest, TheButtonClosesUnlessTheCallerTakesIt) {
    DiffConfirmationDialog* closing = Show("x");
    EXPECT_EQ(TextOf(closing->GetButtonParts().buttonText), "閉じる");
    Click(closing->GetButtonParts().button);
    host.Step(30);
    // The first dialog must be gone here, or the count of one at the end of the test would not
    // prove which dialog stayed open.
    EXPECT_TRUE(Open<DiffConfirmationDialog>().empty());

    DiffConfirmationDialog* kept = Show("x");
    int calls = 0;
    // A registered callback takes the place of the default closing. It runs once and the dialog
    // stays open, so closing it is then up to the caller.
    kept->RegisterClickButtonCallback([&calls] {
        ++calls;
        return Platform::Tasks::CompletedTask();
    });
    Click(kept->GetButtonParts().button);
    host.Step(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Open<DiffConfirmationDialog>().size(), 1u);
}

}  // namespace
}  // namespace VRDA::UI::Testing
