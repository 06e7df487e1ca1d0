/*
 * Tests what follows a tap on a draw button, first as a plain decision and then through the
 * running screen. GachaDrawCheck::Of takes a draw entry and the player's crystals and names the
 * next step, such as a confirmation, a shortage or the use of a ticket. The flow tests enter the
 * screen, set the crystals where they matter, click a button, let the world settle and look for
 * the dialog that is active. They also look at the draw requests that reached the facade, because
 * one yes may send a single draw and a shortage none.
 */
#include "ui/scene/gacha/gac001/GachaDrawCheck.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/gacha/GachaWorld.h"
#include "ui/scene/gacha/gac001/ui/GachaRollButtonGroup.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/scene/common/ItemUseConfirmDialog.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Gacha::GAC001::Testing {
namespace {

using Platform::Engine::GameObject;
using Step = GachaDrawCheck::Step;

TEST(GachaDrawCheckTest, EachPaymentMeetsItsOwnCountAtTheTap) {
    // The quantity is the one field that differs between the ticket cases.
    auto ticketOf = [](std::int32_t quantity) {
        return std::make_shared<const GachaData::GachaTicketItemData>(GACHA_TICKET, "t", "", quantity, "i",
                                                                      113, "u");
    };
    const struct {
        const char* name;
        Data::Shared<GachaData::GachaData> entry;
        // Free crystals come first and paid ones second, so {10000, 0} is 10,000 free and none
        // paid.
        PlayerCrystals crystals;
        // An ordinary draw adds both kinds: 100 + 150 meets 250, while 100 + 149 is 249 and falls
        // short. A paid-only draw ignores the free ones, so 500 free do not help when 9 paid meet
        // a price of 10. For tickets, one against a price of 10 still leads to TicketUse, and none
        // is a shortage however many crystals there are.
        Step step;
        // Compared for the two crystal steps only; in the ticket rows the value is filler.
        bool paidOnly;
    } cases[] = {
        {"paid-only 250 with 0 paid and 10,000 free",
         std::make_shared<const GachaData::UseCrystalGachaData>(1, true, 250, 1, true, ""),
         {10000, 0},
         Step::CrystalShortage,
         true},
        {"paid-only 250 with 250 paid",
         std::make_shared<const GachaData::UseCrystalGachaData>(1, true, 250, 1, true, ""),
         {0, 250},
         Step::CrystalConfirmation,
         true},
        {"once a day 10 with 9 paid",
         std::make_shared<const GachaData::OnceOneDayGachaData>(2, 10, 1, true, ""),
         {500, 9},
         Step::CrystalShortage,
         true},
        {"250 with 100 free and 150 paid",
         std::make_shared<const GachaData::UseCrystalGachaData>(3, false, 250, 10, true, ""),
         {100, 150},
         Step::CrystalConfirmation,
         false},
        {"250 with 100 free and 149 paid",
         std::make_shared<const GachaData::UseCrystalGachaData>(3, false, 250, 10, true, ""),
         {100, 149},
         Step::CrystalShortage,
         false},
        {"a ticket of 1 against a price of 10",
         std::make_shared<const GachaData::UseTicketGachaData>(4, ticketOf(1), 10, 1, true, ""),
         {0, 0},
         Step::TicketUse,
         false},
        {"a ticket of 0",
         std::make_shared<const GachaData::UseTicketGachaData>(4, ticketOf(0), 1, 1, true, ""),
         {9999, 9999},
         Step::TicketShortage,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GachaDrawCheck check = GachaDrawCheck::Of(*c.entry, c.crystals);
        EXPECT_EQ(check.step, c.step);
        if (c.step == Step::CrystalConfirmation || c.step == Step::CrystalShortage) {
            EXPECT_EQ(check.isPaidOnlyGacha, c.paidOnly);
        }
    }
}

// A ticket payment on a record that is no ticket draw: its kind says so, not its payment.
class ForeignTicketGacha final : public GachaData::GachaData {
public:
    ForeignTicketGacha() : GachaData(9, Payment::Ticket, 1, 1, true, "") {}
    Kind GachaKind() const noexcept override { return Kind::UseCrystal; }
};

TEST(GachaDrawCheckTest, ATicketPaymentOfAnotherKindLeadsNowhere) {
    // With 9,999 of both kinds of crystal a shortage cannot be the reason, so the result comes
    // from payment and kind disagreeing.
    EXPECT_EQ(GachaDrawCheck::Of(ForeignTicketGacha(), {9999, 9999}).step, Step::Nothing);
}

// Runs whole taps on the screen. The helpers pick buttons and dialogs by what is active and what
// is written on them.
class GachaDrawFlowTest : public GachaWorld {
protected:
    // The draw button of a gacha id on the normal group.
    static UI::GachaRollButton* ButtonOf(std::int32_t gachaId) {
        // Matches the price printed on the button, not the id. Two active buttons with the same
        // price would both fit and the first one found would win, so draws looked up here need
        // prices that differ. The result is null when none fits.
        for (auto* button : GameObject::FindObjectsOfType<UI::GachaRollButton>()) {
            // The text pointer is tested before it is read, so a button without a price text is
            // passed over.
            if (button->GetGameObject().ActiveInHierarchy() && button->GetParts().requireQuantityText &&
                button->GetParts().requireQuantityText->GetText() == std::to_string(PriceOf(gachaId))) {
                return button;
            }
        }
        return nullptr;
    }
    // Searches the first group only. An unknown id gives -1, a price no entry here is meant to
    // carry, so ButtonOf then finds nothing.
    static std::int32_t PriceOf(std::int32_t gachaId) {
        for (const auto& gacha : *Screen()->GachaInfoData()->GachaGroupList().front()->GachaList()) {
            if (gacha->ID() == gachaId)
                return gacha->RequireQuantity();
        }
        return -1;
    }
    // Writes to the player directly. The crystals are compared at the tap, so this can be called
    // again between two taps without entering the screen anew.
    void Crystals(std::int32_t free, std::int32_t paid) {
        world.Root().Player()->SetFreeCrystal(free);
        world.Root().Player()->SetPaidCrystal(paid);
    }
    // Filters on the hierarchy because a closed dialog may still exist as an object. Null means
    // that no dialog of this type is showing.
    template <class T>
    static T* Shown() {
        for (auto* dialog : GameObject::FindObjectsOfType<T>()) {
            if (dialog->GetGameObject().ActiveInHierarchy())
                return dialog;
        }
        return nullptr;
    }
    // A dialog without a message text gives an empty string, so a comparison fails plainly instead
    // of reading through null.
    static std::string MessageOf(const VRDA::UI::Common::DialogBase& dialog) {
        return dialog.DialogParts().message ? dialog.DialogParts().message->GetText() : std::string();
    }
};

TEST_F(GachaDrawFlowTest, TheConfirmationShowsTheCrystalsBeforeAndAfterAndASecondYesSendsNoSecondDraw) {
    Enter();
    ASSERT_TRUE(Started());
    Crystals(100, 1000);
    Platform::Task<void> tap = ButtonOf(112)->OnClickButton();
    // The price here is 300. The 100 free crystals go first, down to 0, and the other 200 come off
    // the paid ones, 1,000 to 800.
    Settle();
    auto* confirmation = Shown<Project::CrystalConsumConfirmDialog>();
    ASSERT_NE(confirmation, nullptr);
    const auto& parts = confirmation->ConsumParts();
    EXPECT_EQ(parts.beforeFreeCrystalText->GetText(), "100");
    EXPECT_EQ(parts.beforePaidCrystalText->GetText(), "1,000");
    // The number is matched together with the brackets of the markup around it. A bare 0 would
    // also be found inside 100 or 800.
    EXPECT_THAT(parts.afterFreeCrystalText->GetText(), ::testing::HasSubstr(">0<"));
    EXPECT_THAT(parts.afterPaidCrystalText->GetText(), ::testing::HasSubstr(">800<"));
    EXPECT_TRUE(parts.warningObject->ActiveSelf()) << "paid crystals are spent too";

    // The draw is held: a second tap on "はい" while the confirmation closes meets the touch mask.
    auto held = facades.Gacha().OnPlayGacha.Hold();
    // Taken before the first tap, so that the second one aims at the same object while the dialog
    // is closing.
    GameObject& yes = confirmation->GetButtonParts().rightButton->GetGameObject();
    world.Host().Tap(yes);
    world.Host().Step(2);
    // The first tap has set the draw going: touches are off and the loading animation runs for as
    // long as the reply is held.
    EXPECT_FALSE(TouchOn());
    EXPECT_TRUE(Loading());
    world.Host().Tap(yes);
    world.Host().Step(2);
    // Stops the test on any other count, since the next line reads the first call.
    ASSERT_EQ(facades.Gacha().OnPlayGacha.Calls().size(), 1u);
    EXPECT_EQ(std::get<0>(facades.Gacha().OnPlayGacha.Calls()[0]), 112);
    // The result scene can only follow once the reply is let through, so the second tap was made
    // while the draw was still open.
    held.Release(Drawn());
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC002"; }, 300);
    EXPECT_EQ(world.Root().CurrentSceneName(), "GAC002");
    // Counted again after the scene change, in case the second tap had only been delayed.
    EXPECT_EQ(facades.Gacha().OnPlayGacha.Calls().size(), 1u);
    EXPECT_TRUE(TouchOn()) << "the next screen takes touches";
}

TEST_F(GachaDrawFlowTest, ShortagesOfferTheShopOrSayTheTicketIsMissing) {
    // Has to be in place before Enter, because the screen loads its draw information on the way
    // in.
    facades.Gacha().OnGetGachaInfoData.AnswerAlways(InfoAnswer::Success(Info({.drawTickets = 0})));
    Enter();
    ASSERT_TRUE(Started());
    const auto shortage = [this] {
        // The paid-only draw with free crystals alone: a new question each time.
        Crystals(10000, 0);
        // Draw 114 takes paid crystals only, so with 0 paid the 10,000 free ones do not prevent
        // the shortage.
        Platform::Task<void> daily = ButtonOf(114)->OnClickButton();
        Settle();
        return Shown<Common::Dialog::DoubleButtonDialog>();
    };

    Common::Dialog::DoubleButtonDialog* declined = shortage();
    ASSERT_NE(declined, nullptr);
    EXPECT_EQ(MessageOf(*declined), SceneManager::CRYSTAL_SHOTAGE_WARNING_TEXT);
    // The shortage question takes the place of the confirmation; the two must not be open
    // together.
    EXPECT_EQ(Shown<Project::CrystalConsumConfirmDialog>(), nullptr);
    // The left button declines. The right one, used further down, is the yes.
    world.Host().Tap(declined->GetButtonParts().leftButton->GetGameObject());
    Settle();
    EXPECT_EQ(Shown<Common::Dialog::DoubleButtonDialog>(), nullptr);

    // A ticket draw without its ticket.
    Platform::Task<void> ticket = ButtonOf(113)->OnClickButton();
    Settle();
    // The 10,000 free crystals set earlier are still there, but they do not stand in for the
    // missing ticket.
    auto* missing = Shown<Common::Dialog::SingleButtonDialog>();
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(MessageOf(*missing), SceneManager::TICKRT_MISSING_WARNIN_TEXT);
    EXPECT_EQ(missing->GetButtonParts().buttonText->GetText(), "ＯＫ");
    // This dialog belongs to the case in which a ticket is there to be used.
    EXPECT_EQ(Shown<Common::ItemUseConfirmDialog>(), nullptr);
    world.Host().Tap(missing->GetButtonParts().button->GetGameObject());
    Settle();
    EXPECT_EQ(Shown<Common::Dialog::SingleButtonDialog>(), nullptr);

    // "はい" goes to the crystal shop and leaves the question under it.
    Common::Dialog::DoubleButtonDialog* accepted = shortage();
    ASSERT_NE(accepted, nullptr);
    world.Host().Tap(accepted->GetButtonParts().rightButton->GetGameObject());
    Settle();
    EXPECT_TRUE(accepted->GetGameObject().ActiveInHierarchy());
    // Any recorded operation shows that the shop was reached; which one it is stays open here.
    EXPECT_FALSE(facades.Shop().CalledOperations().empty()) << "the shop was not asked";
    // Covers all three taps above: neither declining, nor the missing ticket, nor the way to the
    // shop may send a draw.
    EXPECT_TRUE(facades.Gacha().OnPlayGacha.Calls().empty());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Gacha::GAC001::Testing
