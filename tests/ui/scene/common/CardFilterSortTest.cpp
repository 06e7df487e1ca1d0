/*
 * Checks how the filter and sort dialogs turn their toggles into the value handed to the OK
 * callback. SetToggle puts a choice into the toggles, taps or reset change it, and OK reads it
 * back and passes it on. The callbacks here only collect what they are given, so each test
 * compares the collected values with the choice it made. A small test of the sort data itself
 * covers the change of order.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/common/CardFilterData.h"
#include "ui/scene/common/CardSortData.h"
#include "ui/scene/common/dialog/CardFilterDialog.h"
#include "ui/scene/common/dialog/CardSortDialog.h"

namespace VRDA::UI::Scene::Common::Dialog {
namespace {

namespace Layouts = Layout::Card;
using Attribute = CardFilterData::Attribute;
using Rarity = CardFilterData::Rarity;
using SortType = Defines::GameConfig::SortType;

// Lists every value in the order of the toggles. The tests compare whole lists, so changing the
// order here breaks them even when the same values are on.
CardFilterData Everything() {
    return CardFilterData({Attribute::Strike, Attribute::Technical, Attribute::Vital, Attribute::Brave},
                          {101, 102, 103, 104}, {Rarity::N, Rarity::R, Rarity::SR, Rarity::SSR});
}

class CardFilterTest : public UI::Testing::CardWidgetsWorld {
protected:
    // Both members exist by the time the body runs, so the callback can store into handed through
    // this. It finishes at once, which lets Ok read the result without stepping the host.
    CardFilterTest() : dialog(Make<CardFilterDialog>(Layouts::CARD_FILTER_DIALOG)) {
        dialog.RegisterClickOkButtonCallback([this](std::shared_ptr<const CardFilterData> filter) {
            handed.push_back(std::move(filter));
            return Platform::Tasks::CompletedTask();
        });
    }
    // Presses OK by a direct call and returns the newest filter. The reference stays valid when
    // handed grows, because the vector holds shared pointers and the filters themselves do not
    // move.
    const CardFilterData& Ok() {
        const auto ok = dialog.OnClickOkButton();
        EXPECT_TRUE(ok.IsCompleted());
        return *handed.back();
    }

    CardFilterDialog& dialog;
    std::vector<std::shared_ptr<const CardFilterData>> handed;
};

TEST_F(CardFilterTest, OkHandsTheTogglesThatAreOnInTheirOrderAndEveryListEmptyWhenNoneIs) {
    dialog.Initialize(false);
    // Vital comes before Strike here, yet OK gives Strike, Vital, since the result follows the
    // toggles and not the input. No toggle stands for 999, so it drops out and only 104 comes
    // back.
    dialog.SetToggle(CardFilterData({Attribute::Vital, Attribute::Strike}, {104, 999}, {Rarity::SSR}));
    const CardFilterData& some = Ok();
    EXPECT_EQ(some.AttributeList(), (std::vector<Attribute>{Attribute::Strike, Attribute::Vital}));
    EXPECT_EQ(some.FighterIDList(), (std::vector<std::int32_t>{104}));
    EXPECT_EQ(some.RarityList(), (std::vector<Rarity>{Rarity::SSR}));

    // Everything off gives empty lists, not full ones; whoever receives the filter has to decide
    // what an empty list means.
    dialog.SetToggle(CardFilterData({}, {}, {}));
    const CardFilterData& none = Ok();
    EXPECT_TRUE(none.AttributeList().empty());
    EXPECT_TRUE(none.FighterIDList().empty());
    EXPECT_TRUE(none.RarityList().empty());

    const auto reset = dialog.OnClickResetButton();
    EXPECT_EQ(handed.size(), 2u);  // reset hands nothing on
    const CardFilterData& all = Ok();
    EXPECT_EQ(all.AttributeList(), Everything().AttributeList());
    EXPECT_EQ(all.FighterIDList(), Everything().FighterIDList());
    EXPECT_EQ(all.RarityList(), Everything().RarityList());
    EXPECT_FALSE(dialog.GetFilterParts().attributeLcokFilter->ActiveSelf());
}

// With the lock on, attributes and rarities come back empty whatever was set, first after setting
// everything and again after a reset.
TEST_F(CardFilterTest, LockModeFiltersFightersOnly) {
    dialog.Initialize(true);
    EXPECT_TRUE(dialog.GetFilterParts().attributeLcokFilter->ActiveSelf());
    EXPECT_TRUE(dialog.GetFilterParts().rarityLcokFilter->ActiveSelf());
    dialog.SetToggle(Everything());
    const CardFilterData& locked = Ok();
    EXPECT_TRUE(locked.AttributeList().empty());
    EXPECT_TRUE(locked.RarityList().empty());
    EXPECT_EQ(locked.FighterIDList(), Everything().FighterIDList());

    // Clears the fighters first, so that the full list afterwards must come from the reset.
    dialog.SetToggle(CardFilterData({}, {}, {}));
    const auto reset = dialog.OnClickResetButton();
    const CardFilterData& afterReset = Ok();
    EXPECT_TRUE(afterReset.AttributeList().empty());
    EXPECT_TRUE(afterReset.RarityList().empty());
    EXPECT_EQ(afterReset.FighterIDList(), Everything().FighterIDList());
}

TEST_F(CardFilterTest, ATappedToggleFlipsAndTappedTwiceIsAsItWasAndTheDialogStaysOpenOnOk) {
    dialog.Initialize(false);
    dialog.SetToggle(CardFilterData({Attribute::Strike}, {}, {}));
    dialog.Open();
    Host().Step(30);
    // Attribute2 is the second toggle, Technical, so it lands behind Strike in the result.
    Host().Tap(Child(dialog, "Window/Attributes/Attribute2"));
    EXPECT_EQ(Ok().AttributeList(), (std::vector<Attribute>{Attribute::Strike, Attribute::Technical}));
    Host().Tap(Child(dialog, "Window/Attributes/Attribute2"));
    EXPECT_EQ(Ok().AttributeList(), (std::vector<Attribute>{Attribute::Strike}));
    Host().Tap(Child(dialog, "Window/RightButton"));
    // Two calls of Ok and this one tap on the right button make three.
    EXPECT_EQ(handed.size(), 3u);
    Host().Step(30);
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog.GetButtonParts().centerButtonText->GetText(), "初期化");
    Host().Tap(Child(dialog, "Window/LeftButton"));  // キャンセル
    Host().Step(30);
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
}

TEST(CardSortDataTest, ChangeOrderTwiceComesBack) {
    CardSortData sort(SortType::Rare, CardSortData::OrderType::DESCENDING);
    sort.ChangeOrder();
    EXPECT_EQ(sort.Order(), CardSortData::OrderType::ASCENDING);
    sort.ChangeOrder();
    EXPECT_EQ(sort.Order(), CardSortData::OrderType::DESCENDING);
    sort.SetSortType(SortType::Fighter);
    // Pins the number behind Fighter, so that reordering the enum is noticed.
    EXPECT_EQ(static_cast<int>(sort.SortType()), 4);
}

class CardSortTest : public UI::Testing::CardWidgetsWorld {};

// Covers both ways a key gets chosen: Obtain through SetToggle with no tap, then Lv through a tap.
TEST_F(CardSortTest, OkHandsTheKeySetWithoutATapOrTheOneTapped) {
    auto& dialog = Make<CardSortDialog>(Layouts::CARD_SORT_DIALOG);
    std::vector<SortType> handed;
    dialog.RegisterClickOkButtonCallback([&handed](SortType type) {
        handed.push_back(type);
        return Platform::Tasks::CompletedTask();
    });
    dialog.SetToggle(SortType::Obtain);
    dialog.Open();
    Host().Step(30);
    // Obtain is the toggle at index 3, lit by SetToggle before the dialog was opened.
    EXPECT_TRUE(dialog.GetToggleButtonGroup()->Buttons()[3]->IsOn());
    Host().Tap(Child(dialog, "Window/RightButton"));
    EXPECT_EQ(handed, (std::vector<SortType>{SortType::Obtain}));

    Host().Tap(Child(dialog, "Window/Keys/Sort1"));
    Host().Tap(Child(dialog, "Window/RightButton"));
    EXPECT_EQ(handed.back(), SortType::Lv);
    // As in the filter dialog, OK does not close; closing is left to the caller.
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    Host().Tap(Child(dialog, "Window/Keys/Sort4"));
    Host().Tap(Child(dialog, "Window/LeftButton"));
    EXPECT_EQ(dialog.SelectedSortType(), SortType::Fighter);  // kept until the next SetToggle
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Dialog
