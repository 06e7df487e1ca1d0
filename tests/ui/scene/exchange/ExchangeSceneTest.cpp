/*
 * Runs the exchange scene in a simulated shell whose facades give prepared replies, and checks the
 * quantity and date functions on their own. The fixture installs standing answers for the player
 * status, sprites and both lists. The tests then enter KOU001, press buttons and step the host so
 * that the started tasks can run. An answer queued with Answer is used before the standing one, so
 * it must be set before the press that asks for it.
 */
#include "ui/scene/exchange/kou001/SceneManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/exchange/ExchangeData.h"
#include "infrastructure/data/exchange/ExchangeItemData.h"
#include "infrastructure/data/exchange/ExchangeItemListInfoData.h"
#include "infrastructure/data/exchange/ExchangeListInfoData.h"
#include "infrastructure/data/exchange/ResultData.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/layout/exchange/ExchangeLayouts.h"
#include "ui/scene/common/BackButton.h"
#include "ui/scene/common/Header.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/exchange/kou001/ui/CompleteDialog.h"
#include "ui/scene/exchange/kou001/ui/ExchangeButton.h"
#include "ui/scene/exchange/kou001/ui/ExchangeDialog.h"
#include "ui/scene/exchange/kou001/ui/ExchangeFormat.h"
#include "ui/scene/exchange/kou001/ui/ExchangeItemButton.h"
#include "ui/scene/exchange/kou001/ui/ExchangeMenuPanel.h"
#include "ui/scene/exchange/kou001/ui/ItemExchangePanel.h"
#include "ui/shell/cache/ExchangeCache.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Exchange::KOU001::Testing {
namespace {

namespace ExchangeRecords = Infrastructure::Data::Exchange;
using ExchangeRecords::ExchangeData;
using ExchangeRecords::ExchangeItemData;
using Limit = ExchangeItemData::Limit;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;
using ListAnswer = Response<Infrastructure::Data::Shared<ExchangeRecords::ExchangeListInfoData>>;
using ItemsAnswer = Response<Infrastructure::Data::Shared<ExchangeRecords::ExchangeItemListInfoData>>;
using ExchangeAnswer = Response<Infrastructure::Data::Shared<ExchangeRecords::ResultData>>;

constexpr std::int32_t ITEM_EXCHANGE = 1;
constexpr std::int32_t EVENT_EXCHANGE = 2;

// The name carries the id, as グッズ11 for 11, so a test can find a row by its text. Mind the order:
// the constructor takes the quantity before the price, this helper takes it last.
std::shared_ptr<const ExchangeItemData> Goods(std::int32_t id, std::int32_t price, Limit limit = Limit::None,
                                              std::int32_t stock = 0, std::int32_t quantity = 1) {
    return std::make_shared<const ExchangeItemData>(id, "グッズ" + std::to_string(id), quantity, price,
                                                    "item_icon", limit, stock);
}

// The item exchange keeps default dates. The event's second date, 5 March 2027 at 09:07, is read
// back by the direct entry test as 3/5 09: 07まで, so the two must change together.
Infrastructure::Data::Shared<ExchangeRecords::ExchangeListInfoData> Menu(std::vector<std::string> speech = {
                                                                             "a", "b", "c"}) {
    Infrastructure::Data::List<ExchangeData> exchanges = {
        std::make_shared<const ExchangeData>(ITEM_EXCHANGE, false, "アイテム交換所", "", Platform::DateTime(),
                                             Platform::DateTime(), ExchangeData::ConsumePoint::FightStar),
        std::make_shared<const ExchangeData>(
            EVENT_EXCHANGE, true, "イベント交換所", "", Platform::DateTime(2026, 12, 1, 0, 0, 0),
            Platform::DateTime(2027, 3, 5, 9, 7, 0), ExchangeData::ConsumePoint::EventPoint)};
    return std::make_shared<const ExchangeRecords::ExchangeListInfoData>(std::move(exchanges), "キャラ", "",
                                                                         std::move(speech));
}

// Both exchanges get this reply, as the standing answer does not look at which one was asked for.
// The event therefore shows the same balance, and its hint about イベントpt cannot come from the
// consume point here, which is FightStar.
Infrastructure::Data::Shared<ExchangeRecords::ExchangeItemListInfoData> Items(std::int32_t point) {
    return std::make_shared<const ExchangeRecords::ExchangeItemListInfoData>(
        Infrastructure::Data::List<ExchangeItemData>{Goods(11, 1000), Goods(12, 500, Limit::Number, 3)},
        ExchangeData::ConsumePoint::FightStar, point);
}

// The maximum is the balance divided by the price, rounded down, then cut to the stock if the item
// has a limit. 2500 at 1000 allows 2; a stock of 1 cuts that to 1, a stock of 5 leaves it. The
// first item has stock 0 but no limit and still gives 2. A price of 0 gives 0 and must not reach
// the division.
TEST(ExchangeCountTest, TheBalanceAndALimitedStockBoundTheQuantity) {
    const struct {
        const char* name;
        std::shared_ptr<const ExchangeItemData> item;
        std::int32_t point;
        std::int32_t max;
    } cases[] = {{"by balance", Goods(1, 1000), 2500, 2},
                 {"stock of one", Goods(1, 1000, Limit::Number, 1), 2500, 1},
                 {"sold out", Goods(1, 1000, Limit::Number, 0), 2500, 0},
                 {"once only, balance lower", Goods(1, 1000, Limit::Once, 5), 2500, 2},
                 {"free", Goods(1, 0), 2500, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(UI::MaxExchangeCount(*c.item, c.point), c.max) << c.name;
    }
}

// Month and day are written without padding, hour and minute with two digits, and a space follows
// the colon. The second date shows that two-digit values are not cut.
TEST(ExchangeCountTest, TheEndDateHasNoLeadingZeroInTheDayButInTheClock) {
    EXPECT_EQ(UI::LimitDateText(Platform::DateTime(2027, 3, 5, 9, 7, 0)), "3/5 09: 07まで");
    EXPECT_EQ(UI::LimitDateText(Platform::DateTime(2027, 12, 25, 23, 59, 0)), "12/25 23: 59まで");
}

// The lookups find the objects of the scene that is open now, so a pointer taken from them must
// not be kept across a scene change.
class ExchangeSceneTest : public ::testing::Test {
protected:
    ExchangeSceneTest()
        : world("ExchangeSceneTestBoot",
                [](VRDA::Testing::Shell::ShellWorld& shell) { shell.AddScene("MYP001"); }) {
        world.Host().Step(3);
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status(12, 1200, 34));
        facades.Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        facades.Exchange().OnGetExchangeListInfo.AnswerAlways(ListAnswer::Success(Menu()));
        facades.Exchange().OnGetExchangeItemListInfo.AnswerAlways(ItemsAnswer::Success(Items(2500)));
    }

    // The name alone does not show that the change is over, so the wait also needs IsChangeScene
    // to be false. The further 30 steps give the screen time to finish its own loading before a
    // test reads it.
    void Enter() {
        entry = world.Root().ChangeScene("KOU001");
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "KOU001" && !world.Root().IsChangeScene(); },
            300);
        world.Host().Step(30);
    }
    static SceneManager* Screen() { return GameObject::FindObjectOfType<SceneManager>(); }
    static const SceneManager::Parts& Parts() { return Screen()->GetParts(); }
    static Common::HeaderFooterController& Frame() {
        return *GameObject::FindObjectOfType<Common::HeaderFooterController>();
    }
    static std::string PageName() {
        return Frame().GetParts().navigation->GetParts().pageNameText->GetText();
    }
    static std::string Hint() { return Frame().GetParts().navigation->GetParts().messageText->GetText(); }
    static bool Shown(const Platform::Engine::Component& component) {
        return component.GetGameObject().ActiveInHierarchy();
    }
    // The buttons are told apart by their event image: EVENT_EXCHANGE clicks the one with the
    // image on, another id the first one with it off. If none matches, nothing is clicked and the
    // test's next state check fails.
    void Choose(std::int32_t exchangeId) {
        for (auto* button : GameObject::FindObjectsOfType<UI::ExchangeButton>()) {
            const bool event = button->GetParts().eventExchangeImage->ActiveSelf();
            if (event == (exchangeId == EVENT_EXCHANGE)) {
                (void)button->OnClickButton();
                break;
            }
        }
        world.Host().Step(40);
    }
    // The effect depends on the state: from an exchange it returns to the menu, from the menu it
    // leaves the scene.
    void Back() {
        Frame().GetParts().backButton->OnClickButton();
        world.Host().Step(40);
    }

    // Must stay declared before facades, whose initialiser reads it, because members are built in
    // the order of their declaration.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    Platform::Task<bool> entry;
};

TEST_F(ExchangeSceneTest, TheMenuLeadsToEitherExchangeAndBackToTheMenuWithItsBar) {
    Enter();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->CurrentState(), SceneManager::State::Menu);
    EXPECT_TRUE(Shown(*Parts().exchangeMenuPanel));
    EXPECT_EQ(PageName(), "交換所");
    const struct {
        std::int32_t exchange;
        SceneManager::State state;
        const char* page;
        const char* hint;
    } cases[] = {{ITEM_EXCHANGE, SceneManager::State::ItemExchange, "アイテム交換所",
                  "アイテムをファイトスターで交換できます"},
                 {EVENT_EXCHANGE, SceneManager::State::EventExchange, "イベント交換所",
                  "アイテムをイベントptで交換できます"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Choose(c.exchange);
        EXPECT_EQ(Screen()->CurrentState(), c.state);
        EXPECT_EQ(PageName(), c.page);
        EXPECT_EQ(Hint(), c.hint);
        EXPECT_FALSE(Shown(*Parts().exchangeMenuPanel));
        Back();
        EXPECT_EQ(Screen()->CurrentState(), SceneManager::State::Menu);
        EXPECT_TRUE(Shown(*Parts().exchangeMenuPanel));
        EXPECT_EQ(PageName(), "交換所");
        EXPECT_EQ(Hint(), "交換所を選択してください");
    }
    Back();
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "MYP001"; }, 300);
}

TEST_F(ExchangeSceneTest, AnItemExchangeShowsTheBalanceInTheHeaderAndTheListOfTheReply) {
    Enter();
    Choose(ITEM_EXCHANGE);
    auto* header = Frame().GetParts().header;
    EXPECT_EQ(header->GetParts().fightStar->GetText(), "2,500");
    // Item 11 is bought, yet the stock of item 12 goes from 3 to 1. The later check for that 1
    // thus proves that the panel takes over the list of the reply. The balance of 1500 is 2500
    // less one item at 1000.
    facades.Exchange().OnExchangeItem.Answer(
        ExchangeAnswer::Success(std::make_shared<const ExchangeRecords::ResultData>(
            Infrastructure::Data::List<ExchangeItemData>{Goods(11, 1000), Goods(12, 500, Limit::Number, 1)},
            1500, ExchangeRecords::ResultData::Caution::SendToItemBox)));
    // Declared outside the loop so that the task lives on while the dialogs are worked through.
    Platform::Task<void> tap;
    // The first row's tap, as the panel reports it.
    for (auto* row : GameObject::FindObjectsOfType<UI::ExchangeItemButton>()) {
        if (row->GetGameObject().ActiveInHierarchy() && row->GetParts().nameText->GetText() == "グッズ11") {
            tap = row->OnClickButton();
            break;
        }
    }
    world.Host().Step(20);
    UI::ExchangeDialog& dialog = *Parts().exchangeDialog;
    ASSERT_TRUE(Shown(dialog));
    // The quantity starts at 0, where the exchange cannot be confirmed, so one press must come
    // before the tap on the right button.
    dialog.OnCliskPlusButton();
    world.Host().Tap(dialog.GetButtonParts().rightButton->GetGameObject());
    world.Host().Step(20);
    EXPECT_EQ(std::get<0>(facades.Exchange().OnExchangeItem.LastCall()), 11);
    EXPECT_EQ(std::get<1>(facades.Exchange().OnExchangeItem.LastCall()), 1);
    EXPECT_EQ(header->GetParts().fightStar->GetText(), "1,500");
    EXPECT_EQ(Parts().itemExchangePanel->Point(), 1500);
    ASSERT_EQ(Parts().itemExchangePanel->ItemList().size(), 2u);
    EXPECT_EQ(Parts().itemExchangePanel->ItemList()[1]->Stock(), 1);
    // The caution waits for the completion to close.
    UI::CompleteDialog& complete = *Parts().completeDialog;
    ASSERT_TRUE(Shown(complete));
    const auto caution = [] {
        for (const auto* d : GameObject::FindObjectsOfType<Common::Dialog::SingleButtonDialog>()) {
            if (d->GetGameObject().ActiveInHierarchy() && d->DialogParts().message &&
                d->DialogParts().message->GetText().find("プレゼントボックスに送付") != std::string::npos)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(caution());
    world.Host().Tap(complete.GetButtonParts().button->GetGameObject());
    world.Host().Step(20);
    EXPECT_TRUE(caution());
}

// A stored event id opens that exchange without a choice in the menu, while an id the list lacks,
// such as 99, falls back to the menu. On a direct entry the page name stays 交換所, though a choice
// in the menu would change it to イベント交換所; the hint follows the exchange in both ways.
TEST_F(ExchangeSceneTest, ADirectEntryOpensTheEventOnceAndAnUnknownIdOpensTheMenu) {
    const struct {
        const char* name;
        std::int32_t stored;
        SceneManager::State state;
        const char* page;
        const char* hint;
    } cases[] = {{"event", EVENT_EXCHANGE, SceneManager::State::EventExchange, "交換所",
                  "アイテムをイベントptで交換できます"},
                 {"unknown", 99, SceneManager::State::Menu, "交換所", "交換所を選択してください"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.Root().App()->ExchangeCache().SaveEventID(c.stored);
        Enter();
        ASSERT_NE(Screen(), nullptr);
        EXPECT_EQ(Screen()->CurrentState(), c.state);
        EXPECT_EQ(PageName(), c.page);
        EXPECT_EQ(Hint(), c.hint);
        // The entry uses up the stored id even when it matches no exchange; otherwise the second
        // visit below would meet it again.
        EXPECT_FALSE(world.Root().App()->ExchangeCache().ExistsCache());
        if (c.state == SceneManager::State::EventExchange) {
            EXPECT_EQ(Parts().eventExchangePanel->GetEventParts().limitDateText->GetText(), "3/5 09: 07まで");
            EXPECT_EQ(Parts().eventExchangePanel->GetEventParts().pointText->GetText(), "2,500");
            Back();
            EXPECT_EQ(Screen()->CurrentState(), SceneManager::State::Menu);
        }
        // The scene must be left first, because Enter waits for the name KOU001, which the old
        // visit would already satisfy.
        world.Root().ChangeScene("MYP001");
        world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "MYP001"; }, 300);
        // Once per storing: the next visit opens on the menu.
        Enter();
        EXPECT_EQ(Screen()->CurrentState(), SceneManager::State::Menu);
        world.Root().ChangeScene("MYP001");
        world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "MYP001"; }, 300);
    }
}

TEST_F(ExchangeSceneTest, AFailedItemListShowsTheMenuAgainWithTouchOn) {
    Enter();
    // The error policy answers without asking, as after the player closed its dialog.
    Tests::Support::UI::FakeApiLinks links;
    // This answers one call. The second choice below gets the fixture's standing success again,
    // which shows that the player can retry from the menu.
    facades.Exchange().OnGetExchangeItemListInfo.Answer(ItemsAnswer::Failure(
        Infrastructure::Response::ResponseBase::HandlingType::Retry, 30000000, "refused"));
    Choose(ITEM_EXCHANGE);
    EXPECT_EQ(Screen()->CurrentState(), SceneManager::State::Menu);
    EXPECT_TRUE(Shown(*Parts().exchangeMenuPanel));
    EXPECT_FALSE(world.Root().OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf());
    Choose(ITEM_EXCHANGE);
    EXPECT_EQ(Screen()->CurrentState(), SceneManager::State::ItemExchange);
}

// A price of 1000 and a balance of 5000 allow up to 5. Three presses need 3,000 and leave 2,000;
// three more would make 6, but the quantity stops at 5 and the plus button goes off.
TEST_F(ExchangeSceneTest, TheQuantityDialogWritesNeedAndBalanceWithSeparatorsAndStopsAtItsBounds) {
    Enter();
    UI::ExchangeDialog& dialog = *Parts().exchangeDialog;
    Platform::Task<bool> filling = dialog.Init(Goods(1, 1000), 5000, false);
    world.Host().RunUntil([&] { return filling.IsCompleted(); }, 60);
    ASSERT_TRUE(filling.Result());
    // At quantity 0 there is nothing to take away and nothing to exchange, so both buttons are
    // off.
    EXPECT_FALSE(dialog.GetExchangeParts().minusButton->Interactable());
    EXPECT_FALSE(dialog.GetExchangeParts().exchangeButton->Interactable());
    for (int i = 0; i < 3; ++i) {
        dialog.OnCliskPlusButton();
    }
    const auto& parts = dialog.GetExchangeParts();
    EXPECT_EQ(parts.needPoint->GetText(), "3,000");
    EXPECT_EQ(parts.havePointAfter->GetText(), "2,000");
    EXPECT_EQ(parts.havePointBefore->GetText(), "5,000");
    EXPECT_TRUE(parts.exchangeButton->Interactable());
    dialog.OnCliskPlusButton();
    dialog.OnCliskPlusButton();
    dialog.OnCliskPlusButton();
    EXPECT_EQ(dialog.ExchangeQuantity(), 5);
    EXPECT_FALSE(parts.plusButton->Interactable());
}

// One piece shows the plain name, more add the count. Both cases fill the same dialog, so Init
// must also write over the earlier name.
TEST_F(ExchangeSceneTest, TheCompletionNamesTheCountFromTwoOn) {
    Enter();
    UI::CompleteDialog& complete = *Parts().completeDialog;
    const struct {
        std::int32_t quantity;
        const char* name;
    } cases[] = {{1, "グッズ7"}, {12, "グッズ7 ×12"}};
    for (const auto& c : cases) {
        Platform::Task<bool> filling = complete.Init(Goods(7, 10), c.quantity);
        world.Host().RunUntil([&] { return filling.IsCompleted(); }, 60);
        ASSERT_TRUE(filling.Result());
        EXPECT_EQ(complete.GetCompleteParts().itemNameText->GetText(), c.name);
    }
}

// A row can be filled again, so Init must switch off what the earlier item switched on, not just
// switch on what the new one needs.
TEST_F(ExchangeSceneTest, ARowRefilledWithAnUnlimitedItemDropsTheSoldOutCover) {
    Enter();
    GameObject& object = *Platform::Engine::Templates::Instantiate(
        Layout::Exchange::EXCHANGE_ITEM_ROW, &Parts().itemExchangePanel->GetGameObject());
    UI::ExchangeItemButton& row = *object.GetComponent<UI::ExchangeItemButton>();
    Platform::Task<void> first = row.Init(Goods(1, 100, Limit::Once, 0), false);
    world.Host().Step(5);
    EXPECT_TRUE(row.GetParts().close->ActiveSelf());
    EXPECT_TRUE(row.GetParts().stockOneDay->ActiveSelf());
    // This item has a stock of 0 too, the default of Goods, but no limit. The cover must therefore
    // depend on the limit as well; going by the stock alone would mark an unlimited item as sold
    // out.
    Platform::Task<void> second = row.Init(Goods(2, 100), false);
    world.Host().Step(5);
    EXPECT_FALSE(row.GetParts().close->ActiveSelf());
    EXPECT_FALSE(row.GetParts().stock->ActiveSelf());
    EXPECT_FALSE(row.GetParts().stockOneDay->ActiveSelf());
    EXPECT_EQ(row.GetParts().nameText->GetText(), "グッズ2");
}

// Lines are sorted by a key drawn for each, and a new round is drawn once all are said. The keys
// 3, 1, 2 for a, b, c give b, c, a. The next keys 3, 2, 1 go to the lines in that present order,
// so a gets the smallest, which gives a, c, b. The line a may thus come twice in a row where two
// rounds meet.
TEST_F(ExchangeSceneTest, EachLineIsSaidOncePerRoundAndEachRoundIsShuffledAnew) {
    Enter();
    UI::ExchangeMenuPanel& menu = *Parts().exchangeMenuPanel;
    // Keys that put the lines in one order, then the reverse.
    std::vector<std::string> keys = {
        "00000000-0000-0000-0000-000000000003", "00000000-0000-0000-0000-000000000001",
        "00000000-0000-0000-0000-000000000002", "00000000-0000-0000-0000-000000000003",
        "00000000-0000-0000-0000-000000000002", "00000000-0000-0000-0000-000000000001"};
    std::size_t next = 0;
    // The sixth UpdateSpeech goes past the second round and needs further keys, which the modulo
    // takes from the front again.
    menu.SetGuidSource([&keys, &next] { return Platform::Guid::Parse(keys[next++ % keys.size()]); });
    menu.Init(Menu({"a", "b", "c"}));
    std::vector<std::string> said;
    // Init has already shown the first line, so the text is read before the update.
    for (int i = 0; i < 6; ++i) {
        said.push_back(menu.GetMenuParts().characterSpeechText->GetText());
        menu.UpdateSpeech();
    }
    EXPECT_EQ(said, (std::vector<std::string>{"b", "c", "a", "a", "c", "b"}));
    menu.Init(Menu({}));
    const std::string before = menu.GetMenuParts().characterSpeechText->GetText();
    menu.UpdateSpeech();
    EXPECT_EQ(menu.GetMenuParts().characterSpeechText->GetText(), before) << "no lines, nothing changes";
}

}  // namespace
}  // namespace VRDA::UI::Scene::Exchange::KOU001::Testing
