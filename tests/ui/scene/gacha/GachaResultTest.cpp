/*
 * Checks the GAC003 result scene: how the drawn cards and their new marks are laid out, which
 * replay buttons stand, the notices that follow, and the re-draw that leads back to GAC002.
 * Records are built by small helpers, and Enter stores a result in the GachaCache before changing
 * the scene, as the screen reads what it shows from there. The re-draw tests set the player's
 * crystals after Enter, start a draw from the panel or the screen, and then read the fake facade's
 * calls and the cache.
 */
#include "ui/scene/gacha/gac003/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/gacha/GachaCardData.h"
#include "infrastructure/data/gacha/GachaData.h"
#include "infrastructure/data/gacha/ResultData.h"
#include "infrastructure/data/gacha/TicketItemData.h"
#include "infrastructure/data/item/ItemData.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/scene/gacha/gac003/ui/GachaResultUIPanel.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/ItemDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Gacha::GAC003::Testing {
namespace {

namespace GachaRecords = Infrastructure::Data::Gacha;
using Infrastructure::Data::Item::ItemData;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using Button = SceneManager::ReplayButton;
using DrawAnswer = Response<Infrastructure::Data::Shared<GachaRecords::ResultData>>;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;

using ReplayList = Infrastructure::Data::List<GachaRecords::GachaData>;

// Takes the count before the price, while the record's constructor takes the price first. The
// order is swapped in the call, so mind it when adding cases.
std::shared_ptr<const GachaRecords::GachaData> Crystal(std::int32_t id, bool paidOnly, std::int32_t count,
                                                       std::int32_t price = 300) {
    return std::make_shared<const GachaRecords::UseCrystalGachaData>(id, paidOnly, price, count, true, "");
}
std::shared_ptr<const GachaRecords::GachaData> OnceADay(std::int32_t id) {
    return std::make_shared<const GachaRecords::OnceOneDayGachaData>(id, 50, 1, true, "");
}
// The second argument is the number of tickets the player holds. With 0 the entry gets no button.
std::shared_ptr<const GachaRecords::GachaData> TicketDraw(std::int32_t id, std::int32_t tickets) {
    auto ticket = std::make_shared<const GachaRecords::GachaTicketItemData>(
        1101, "ガチャチケット", "1回引ける", tickets, "item_1101", id, "https://rates");
    return std::make_shared<const GachaRecords::UseTicketGachaData>(id, ticket, 1, 1, true, "");
}

// Ids run from 3001 in order and only the first card is new, so a result of three is 3001 (new),
// 3002 and 3003. The effect fields stay empty.
Infrastructure::Data::List<GachaRecords::GachaCardData> ResultCards(int count) {
    Infrastructure::Data::List<GachaRecords::GachaCardData> cards;
    for (int i = 1; i <= count; ++i) {
        cards.push_back(std::make_shared<const GachaRecords::GachaCardData>(
            GachaRecords::GachaCardData::DrawFields{.id = 3000 + i,
                                                    .rarity = GachaRecords::GachaCardData::Rarity::SR,
                                                    .isNew = i == 1,
                                                    .beforeIconId = "card_icon_" + std::to_string(i),
                                                    .effectSerif = {},
                                                    .effectSerifVoiceResourceId = {},
                                                    .effectCharacterResourceId = {},
                                                    .effectCharacterNameResourceId = {},
                                                    .effectCharacterAlphabetNameResourceId = {},
                                                    .effectSignResourceId = {}}));
    }
    return cards;
}

// The defaults describe the plain case: no replays, nothing sent to the present box and no bonus
// items, so no notice is due.
std::shared_ptr<const GachaRecords::ResultData> Drawn(int cards, ReplayList replay = {},
                                                      bool sentToPresentBox = false,
                                                      Infrastructure::Data::List<ItemData> bonus = {}) {
    return std::make_shared<const GachaRecords::ResultData>(0, 0, ResultCards(cards), sentToPresentBox,
                                                            std::move(bonus), std::move(replay));
}

// The button depends on the kind of entry and the number of cards, not on whether the crystals
// must be paid ones: entries 2 and 5 both get Once. Five cards get no button in either currency,
// and neither does a ticket draw with no ticket left.
TEST(GachaReplayButtonTest, EachEntryFindsItsButtonOrNone) {
    const struct {
        const char* name;
        std::shared_ptr<const GachaRecords::GachaData> entry;
        Button button;
    } cases[] = {
        {"once a day", OnceADay(1), Button::OnceOneDay},
        {"paid single", Crystal(2, true, 1), Button::Once},
        {"paid ten", Crystal(3, true, 10), Button::TenContinuous},
        {"paid five", Crystal(4, true, 5), Button::None},
        {"crystal single", Crystal(5, false, 1), Button::Once},
        {"crystal ten", Crystal(6, false, 10), Button::TenContinuous},
        {"crystal five", Crystal(7, false, 5), Button::None},
        {"ticket", TicketDraw(8, 2), Button::Ticket},
        {"no ticket left", TicketDraw(9, 0), Button::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneManager::ReplayButtonOf(*c.entry), c.button) << c.name;
    }
}

// As the world lives for the whole test, cases in a loop leave GAC003 before they enter it again.
class GachaResultTest : public ::testing::Test {
protected:
    GachaResultTest()
        : world("GachaResultTestBoot", [](VRDA::Testing::Shell::ShellWorld& shell) {
              shell.AddScene("GAC001");
              shell.AddScene("GAC002");
          }) {
        world.Host().Step(3);
        facades.Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        // A re-draw returns ten cards by default. Tests that enter with one card can therefore
        // tell the new result from the old one by its size.
        facades.Gacha().OnPlayGacha.AnswerAlways(DrawAnswer::Success(Drawn(10)));
    }

    // Opens the screen on the given result and returns once the change has finished and the screen
    // has had time to start. The first group and the select-ticket flag go into the same cache
    // entry.
    void Enter(std::shared_ptr<const GachaRecords::ResultData> result, std::int32_t firstGroup = 0,
               bool selectTicket = false) {
        world.Root().App()->GachaCache().SaveResultData(std::move(result), firstGroup, selectTicket);
        entry = world.Root().ChangeScene("GAC003");
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "GAC003" && !world.Root().IsChangeScene(); },
            300);
        world.Host().Step(20);
    }
    static SceneManager* Screen() { return GameObject::FindObjectOfType<SceneManager>(); }
    static UI::GachaResultUIPanel& Panel() { return *Screen()->GetParts().gachaResultUIPanel; }
    static const UI::GachaResultUIPanel::Parts& Parts() { return Panel().GetResultParts(); }
    static bool Shown(const GameObject* object) { return object && object->ActiveInHierarchy(); }
    bool Loading() const {
        return world.Root().OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf();
    }
    // Touch is on when the mask is off, hence the negation.
    bool TouchOn() const { return !world.Root().OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf(); }
    static std::vector<std::int32_t> CardsUnder(const GameObject* container) {
        std::vector<std::int32_t> ids;
        // Inactive icons are included, so a card wrongly placed in the other container would be
        // found even if hidden there.
        for (const auto* icon : container->GetComponentsInChildren<Common::Card::SimpleCardIcon>(true)) {
            ids.push_back(icon->CardData()->ID());
        }
        return ids;
    }
    // The message of the notice on show, or none.
    static std::string Notice() {
        // Takes the first visible dialog that has a message. The empty string stands for no notice
        // on show.
        for (const auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::SingleButtonDialog>()) {
            if (dialog->GetGameObject().ActiveInHierarchy() && dialog->DialogParts().message)
                return dialog->DialogParts().message->GetText();
        }
        return {};
    }
    static void CloseNotice(VRDA::Testing::Shell::ShellWorld& w) {
        for (auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::SingleButtonDialog>()) {
            if (dialog->GetGameObject().ActiveInHierarchy()) {
                // Closes one notice and stops. The steps afterwards give the next notice time to
                // open.
                w.Host().Tap(dialog->GetButtonParts().button->GetGameObject());
                break;
            }
        }
        w.Host().Step(20);
    }
    // Through the confirmation of a crystal re-draw.
    void ConfirmDraw() {
        world.Host().Step(10);
        auto* confirmation = Screen()->GetParts().crystalConsumConfirmDialog;
        ASSERT_TRUE(confirmation->GetGameObject().ActiveSelf());
        // The right button is the one that confirms the draw.
        world.Host().Tap(confirmation->GetButtonParts().rightButton->GetGameObject());
        world.Host().Step(5);
    }

    VRDA::Testing::Shell::ShellWorld world;
    // Refers into world and has to be declared after it.
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    Platform::Task<bool> entry;
};

// A single card goes to its own container and leaves the list empty; three cards do the reverse.
// Checking both containers also catches a card that is placed twice.
TEST_F(GachaResultTest, OneCardStandsAloneAndMoreStandInTheListInOrder) {
    const struct {
        const char* name;
        int cards;
        std::vector<std::int32_t> alone;
        std::vector<std::int32_t> listed;
    } cases[] = {{"one", 1, {3001}, {}}, {"three", 3, {}, {3001, 3002, 3003}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(Drawn(c.cards));
        ASSERT_NE(Screen(), nullptr);
        EXPECT_EQ(CardsUnder(Parts().oneCardContentRootTransform), c.alone);
        EXPECT_EQ(CardsUnder(Parts().cardListContentRootTransform), c.listed);
        // Leaves the scene so that the next Enter opens it afresh.
        world.Root().ChangeScene("GAC001");
        world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC001"; }, 300);
    }
}

TEST_F(GachaResultTest, OnlyTheCardsNewToThePlayerShowTheNewMarkAloneOrListed) {
    // The first card of each result is new.
    for (const int count : {1, 3}) {
        SCOPED_TRACE(count);
        Enter(Drawn(count));
        ASSERT_NE(Screen(), nullptr);
        const GameObject* container =
            count == 1 ? Parts().oneCardContentRootTransform : Parts().cardListContentRootTransform;
        std::vector<bool> marked;
        for (const auto* icon : container->GetComponentsInChildren<Common::Card::SimpleCardIcon>(true)) {
            marked.push_back(icon->GetNewIcon()->IconObject()->ActiveSelf());
        }
        // One card expects {true}, three expect {true, false, false}. Comparing whole vectors also
        // checks the number of icons.
        std::vector<bool> expected(static_cast<std::size_t>(count), false);
        expected[0] = true;
        EXPECT_EQ(marked, expected);
        world.Root().ChangeScene("GAC001");
        world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC001"; }, 300);
    }
}

TEST_F(GachaResultTest, AResultWithoutReplaysShowsOnlyOk) {
    Enter(Drawn(2));
    ASSERT_NE(Screen(), nullptr);
    for (const GameObject* button :
         {Parts().ticketGachaButtonObject, Parts().onceGachaButtonObject,
          Parts().tenContinuousGachaButtonObject, Parts().onceOneDayGachaButtonObject}) {
        EXPECT_FALSE(Shown(button)) << button->Name();
    }
    // The warning belongs to results sent to the present box, and this one was not.
    EXPECT_FALSE(Shown(Parts().warningObject));
    (void)Panel().OnClickOkButton();
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC001"; }, 300);
    EXPECT_TRUE(world.Root().App()->GachaCache().ExistsCache()) << "the top clears it, not the result";
}

TEST_F(GachaResultTest, TwoSingleEntriesShowOneButtonServingTheLaterEntry) {
    // The later entry takes paid crystals only, of which the player has none: its shortage, not the
    // earlier entry's confirmation.
    Enter(Drawn(1, {Crystal(41, false, 1), Crystal(42, true, 1), Crystal(43, true, 5)}));
    ASSERT_NE(Screen(), nullptr);
    // 5000 free crystals would pay the price of 300 for entry 41, but entry 42 accepts paid ones
    // only. The dialog that opens therefore reveals which entry the button serves.
    world.Root().Player()->SetFreeCrystal(5000);
    world.Root().Player()->SetPaidCrystal(0);
    EXPECT_TRUE(Shown(Parts().onceGachaButtonObject));
    EXPECT_FALSE(Shown(Parts().tenContinuousGachaButtonObject)) << "five cards a draw have no button";
    // The task is held while the host steps, since the handler goes on over several frames.
    Platform::Task<void> tap = Panel().OnClickOnceButton();
    world.Host().Step(10);
    EXPECT_FALSE(Screen()->GetParts().crystalConsumConfirmDialog->GetGameObject().ActiveSelf());
    bool shortage = false;
    for (const auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::DoubleButtonDialog>()) {
        shortage |= dialog->GetGameObject().ActiveInHierarchy() && dialog->DialogParts().message &&
                    dialog->DialogParts().message->GetText() == SceneManager::CRYSTAL_SHOTAGE_WARNING_TEXT;
    }
    EXPECT_TRUE(shortage);
    // The shortage is noticed before a request is sent.
    EXPECT_EQ(facades.Gacha().OnPlayGacha.CallCount(), 0u);
}

// The present box warning comes first, then one notice for each bonus item in list order: one and
// three make the four rounds of the loop.
TEST_F(GachaResultTest, TheNoticesComeInOrderEachAfterTheLastClosed) {
    Infrastructure::Data::List<ItemData> bonus;
    for (const char* name : {"ゴールド", "スタミナ飴", "ガチャチケット"}) {
        // The items differ only in name, so it is the name in the text that shows their order.
        bonus.push_back(std::make_shared<const ItemData>(1, name, "おまけ", 1, "item_icon"));
    }
    Enter(Drawn(1, {}, true, bonus));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Shown(Parts().warningObject));
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        world.Host().Step(10);
        seen.push_back(Notice());
        // Thirty further steps without a tap must leave the same notice standing; a notice that
        // gave way by itself would change the text.
        world.Host().Step(30);
        EXPECT_EQ(Notice(), seen.back()) << "each waits for its close";
        CloseNotice(world);
    }
    world.Host().Step(20);
    EXPECT_EQ(seen, (std::vector<std::string>{SceneManager::SEND_PRESENTBOX_WARNING_TEXT,
                                              "ゴールドを獲得しました。", "スタミナ飴を獲得しました。",
                                              "ガチャチケットを獲得しました。"}));
    // No fifth notice follows the last bonus.
    EXPECT_EQ(Notice(), "");
}

// Starts from first group 21 with the select flag set. After the re-draw the group is still 21, so
// the top can return to it, while the flag is cleared, because the new draw was not made with a
// select ticket.
TEST_F(GachaResultTest, AReDrawKeepsTheFirstGroupClearsTheSelectFlagAndPlaysAgain) {
    Enter(Drawn(1, {Crystal(51, false, 10)}), 21, true);
    ASSERT_NE(Screen(), nullptr);
    world.Root().Player()->SetFreeCrystal(5000);
    Platform::Task<void> tap = Panel().OnClickTenContinuousButton();
    ConfirmDraw();
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC002"; }, 300);
    ASSERT_EQ(facades.Gacha().OnPlayGacha.CallCount(), 1u);
    // The first argument of the call is the gacha id, here that of the one replay entry.
    EXPECT_EQ(std::get<0>(facades.Gacha().OnPlayGacha.LastCall()), 51);
    const auto& cache = world.Root().App()->GachaCache();
    EXPECT_EQ(cache.FirstGachaGroupID(), 21);
    EXPECT_FALSE(cache.IsUsedSelectTicket());
    ASSERT_NE(cache.ResultData(), nullptr);
    // Ten cards come from the default answer, against the one card of the first result.
    EXPECT_EQ(cache.ResultData()->CardList().size(), 10u);
}

TEST_F(GachaResultTest, AFailedReDrawLeavesTheScreenUsableAndTheCacheAsItWas) {
    // The error policy answers without asking, as after the player closed its dialog.
    Tests::Support::UI::FakeApiLinks links;
    const auto first = Drawn(1, {Crystal(61, false, 1)});
    Enter(first, 21);
    ASSERT_NE(Screen(), nullptr);
    world.Root().Player()->SetFreeCrystal(5000);
    // Queued once: the first draw fails, and the second gets the standing successful answer.
    facades.Gacha().OnPlayGacha.Answer(DrawAnswer::Failure(HandlingType::Retry, 30000000, "refused"));
    Platform::Task<void> tap = Panel().OnClickOnceButton();
    ConfirmDraw();
    world.Host().Step(20);
    EXPECT_EQ(world.Root().CurrentSceneName(), "GAC003");
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(TouchOn());
    // Compares pointers, so the cache must still hold the very record it was entered with and not
    // an equal copy.
    EXPECT_EQ(world.Root().App()->GachaCache().ResultData(), first);
    // The second attempt shows that the failure released whatever blocks overlapping draws;
    // otherwise no second call would be counted.
    Platform::Task<void> again = Panel().OnClickOnceButton();
    ConfirmDraw();
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC002"; }, 300);
    EXPECT_EQ(facades.Gacha().OnPlayGacha.CallCount(), 2u);
    EXPECT_EQ(world.Root().App()->GachaCache().FirstGachaGroupID(), 21);
}

// Calls RollGacha twice without the dialog or a button, so the touch mask cannot stop the second
// call. The screen itself has to turn it away while the first is running.
TEST_F(GachaResultTest, ADoubleTapSendsOneDraw) {
    Enter(Drawn(1, {Crystal(71, false, 1)}));
    ASSERT_NE(Screen(), nullptr);
    // Keeps the answer pending, so that the two calls really overlap.
    auto held = facades.Gacha().OnPlayGacha.Hold();
    Platform::Task<void> first = Screen()->RollGacha(71);
    Platform::Task<void> second = Screen()->RollGacha(71);
    world.Host().Step(5);
    EXPECT_EQ(facades.Gacha().OnPlayGacha.CallCount(), 1u);
    EXPECT_FALSE(TouchOn()) << "the touch mask holds the screen while the draw runs";
    held.Release(DrawAnswer::Success(Drawn(1)));
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC002"; }, 300);
    // Counted again after the change, since the second call could have been put off until the
    // first had finished.
    EXPECT_EQ(facades.Gacha().OnPlayGacha.CallCount(), 1u);
}

// With an empty cache the scene still loads and its manager exists, but no card is built.
TEST_F(GachaResultTest, NoStoredResultDoesNotStart) {
    world.Root().App()->GachaCache().Clear();
    entry = world.Root().ChangeScene("GAC003");
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC003"; }, 300);
    world.Host().Step(30);
    ASSERT_NE(Screen(), nullptr);
    // Adds up both containers, so one check covers the single card and the list.
    EXPECT_EQ(Parts().oneCardContentRootTransform->ChildCount() +
                  Parts().cardListContentRootTransform->ChildCount(),
              0u);
    // The loading animation must not be left running on a screen that never starts.
    EXPECT_FALSE(Loading());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Gacha::GAC003::Testing
