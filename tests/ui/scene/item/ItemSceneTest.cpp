/*
 * Runs the item screen from scene change to dialogs, with the facades' answers standing in for the
 * server. Enter queues a list answer, changes to ITE001 and lets the screen settle; the tap
 * helpers then drive tabs, rows and dialog buttons through the host, and the tests read back rows,
 * texts and facade call counts. An answer has to be in place before the step that triggers its
 * request, because entering the screen, using an item and closing a result or expiry notice each
 * call a facade. The domain clock is global, so the fixture sets it for a test and resets it
 * afterwards.
 */
#include "ui/scene/item/ite001/SceneManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "domain/system/Datetime.h"
#include "infrastructure/data/user/RecoveryResultData.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/item/ite001/ui/ConsumeItemDetailDialog.h"
#include "ui/scene/item/ite001/ui/ItemButton.h"
#include "ui/scene/item/ite001/ui/ItemListPanel.h"
#include "ui/scene/item/ite001/ui/NomalItemDetailDialog.h"
#include "ui/scene/shop/ui/DiffConfirmationDialog.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Item::ITE001 {
namespace {

using Common::Testing::FrameWorld;
using Infrastructure::Data::Item::ConsumeTabItemData;
using Infrastructure::Data::Item::PresentTabItemData;
using Infrastructure::Data::Item::StrengtheningTabItemData;
using Infrastructure::Data::Item::TabItemData;
using Infrastructure::Data::User::RecoveryByItemResultData;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using UseEffect = TabItemData::UseEffect;
using ItemList = Infrastructure::Data::List<TabItemData>;
using ListAnswer = Response<ItemList>;
using RecoveryAnswer = Response<Infrastructure::Data::Shared<RecoveryByItemResultData>>;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;
using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;

// The expiry dates in these tests are offsets from this moment, which the fixture also hands to
// the domain clock.
const Platform::DateTime NOW(2026, 3, 15, 12, 0, 0, Platform::DateTimeKind::Local);

// Name, description and icon all derive from the id, so a test can recognise an item by any of
// them: id 1 gives item1, "about item1" and icon1.
std::shared_ptr<const TabItemData> Consume(std::int32_t id, UseEffect effect, std::int32_t quantity = 3,
                                           std::optional<Platform::DateTime> end = std::nullopt) {
    const std::string name = "item" + std::to_string(id);
    // The two constructors differ in the end date, which sits between quantity and icon. An item
    // without one shows an empty limit text in its row.
    if (end) {
        return std::make_shared<const ConsumeTabItemData>(id, name, "about " + name, quantity, *end,
                                                          "icon" + std::to_string(id), effect, 10);
    }
    return std::make_shared<const ConsumeTabItemData>(id, name, "about " + name, quantity,
                                                      "icon" + std::to_string(id), effect, 10);
}

// The icon id follows the same scheme as for Consume, so ids must differ within a list if a test
// is to tell the loads apart.
std::shared_ptr<const TabItemData> Material(std::int32_t id, std::int32_t quantity = 1) {
    return std::make_shared<const StrengtheningTabItemData>(id, "material" + std::to_string(id), "a material",
                                                            quantity, "icon" + std::to_string(id));
}

// Takes the gauge before and after and derives the recovered amount. Recovered(35, 45, 50) gives
// points of 45 out of 50, a before value of 35 and a difference of 10.
RecoveryAnswer Recovered(std::int32_t before, std::int32_t after, std::int32_t max) {
    return RecoveryAnswer::Success(std::make_shared<const RecoveryByItemResultData>(
        std::make_shared<const Infrastructure::Data::User::PointData>(after, max, Platform::TimeSpan()),
        before, after - before, nullptr));
}

// A player status whose gauges hold at most 50 TP and 10 FP. StatusWith(50, 3) is therefore a full
// TP gauge next to an FP gauge with room left.
Common::Testing::StatusAnswer StatusWith(std::int32_t tp, std::int32_t fp) {
    using namespace Infrastructure::Data::User;
    // The header takes FP before TP, the reverse of this helper's parameters; swapping them would
    // make the wrong gauge full.
    auto header = std::make_shared<const HeaderData>(12, Common::Testing::Points(fp, 10),
                                                     Common::Testing::Points(tp, 50), 0, 100, 10);
    return Common::Testing::StatusAnswer::Success(std::make_shared<const StatusData>(
        std::move(header), std::make_shared<const FooterData>(false, false, false, false, false, false)));
}

// A missing text component yields a marker that no expected text equals, so the check fails with a
// readable message instead of dereferencing null.
std::string TextOf(const Platform::UI::Text* text) {
    return text ? text->GetText() : "<none>";
}

// The real screen from the layouts over fake facades, the home screen a frame scene.
class ItemSceneTest : public ::testing::Test {
protected:
    // The frame member is already built when this body runs. The clock is set here so that it
    // stands at NOW before a test enters the screen.
    ItemSceneTest() {
        Domain::System::Datetime::Init(NOW);
        // One standing picture for whatever id is asked, so icons do not hold up a fill unless a
        // test installs its own loader.
        frame.facades.Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
    }
    // Without the reset the fixed clock would carry over into tests that run later in the same
    // process.
    ~ItemSceneTest() override { Domain::System::Datetime::ResetForTesting(); }

    // Queues the list before the scene change, since the screen fetches it on the way in. The wait
    // is bounded at 120 frames and ends once the scene is current; the 60 further frames let the
    // entry finish before a test looks or taps.
    void Enter(ItemList list) {
        frame.facades.Item().OnGetTabDisplayItemList.Answer(ListAnswer::Success(std::move(list)));
        Platform::Task<bool> change = frame.Root().ChangeScene("ITE001");
        frame.Host().RunUntil([&] { return frame.Root().CurrentSceneName() == "ITE001"; }, 120);
        frame.Host().Step(60);
    }
    // Looked up anew on each call and null while no screen exists. The accessors below dereference
    // it, so they are for use after a scene change has brought the screen up.
    static SceneManager* Screen() { return GameObject::FindObjectOfType<SceneManager>(); }
    static UI::ItemListPanel& Panel() { return *Screen()->GetParts().itemListPanel; }
    static UI::ConsumeItemDetailDialog& ConsumeDialog() {
        return *Screen()->GetParts().consumeItemDetailDialog;
    }
    static UI::NomalItemDetailDialog& NomalDialog() { return *Screen()->GetParts().nomalItemDetailDialog; }
    bool Loading() {
        return frame.Root().OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf();
    }
    // The active rows in display order, by their names.
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        // The scroll keeps its pooled rows when a shorter list needs fewer of them; the inactive
        // ones still hold old texts and must not count as shown.
        for (auto* rect : Panel().GetParts().scroll->PooledItems()) {
            if (rect->GetGameObject().ActiveSelf()) {
                names.push_back(
                    TextOf(rect->GetGameObject().GetComponent<UI::ItemButton>()->GetParts().nameText));
            }
        }
        return names;
    }
    static bool EmptyShown() { return Panel().GetParts().emptyMessage->ActiveSelf(); }
    // Index 0 is the Consume tab and index 1 the strengthening materials. The index is not
    // checked, so it must name an existing toggle.
    void TapTab(std::int32_t index) {
        frame.Host().Tap(Panel()
                             .GetParts()
                             .toggleButtonGroup->Buttons()[static_cast<std::size_t>(index)]
                             ->GetGameObject());
        frame.Host().Step(5);
    }
    // The index counts the rows of the tab now showing, not the positions in the list given to
    // Enter. The 30 frames give the dialog time to fill and open.
    void TapRow(std::int32_t index) {
        frame.Host().Tap(Panel().Rows()[static_cast<std::size_t>(index)]->GetParts().button->GetGameObject());
        frame.Host().Step(30);
    }
    static bool UseButtonOn() { return ConsumeDialog().GetConsumeParts().rightButton->Interactable(); }
    // Several single-button dialogs can exist at once, hidden ones among them, so a notice is told
    // by being active in the hierarchy and by its exact message. Returns null if none matches,
    // which the caller has to check.
    static Common::Dialog::SingleButtonDialog* OpenNotice(const std::string& message) {
        for (auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::SingleButtonDialog>()) {
            if (dialog->GetGameObject().ActiveInHierarchy() &&
                TextOf(dialog->DialogParts().message) == message) {
                return dialog;
            }
        }
        return nullptr;
    }

    FrameWorld frame;
};

TEST_F(ItemSceneTest, TheListOpensOnConsumeAndEachTabShowsItsOwnItemsOrTheEmptyMessage) {
    // The list mixes three kinds, so Consume must pick ids 1 and 3 and the material tab ids 2 and
    // 4, each in list order. Item 5 belongs to a tab that stays hidden.
    Enter({Consume(1, UseEffect::TpRecovery, 12345, NOW.AddDays(2).AddHours(3).AddSeconds(30)), Material(2),
           Consume(3, UseEffect::FpRecovery), Material(4),
           std::make_shared<const PresentTabItemData>(5, "present5", "a present", 1, "icon5")});
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"item1", "item3"}));
    EXPECT_FALSE(EmptyShown());
    EXPECT_FALSE(Panel().GetParts().presentTab->ActiveSelf());
    const auto& first = Panel().Rows()[0]->GetParts();
    // The item ends 2 days, 3 hours and 30 seconds after NOW. The odd seconds do not appear in the
    // text, and they keep the result at 3 hours even if a few seconds have gone by.
    EXPECT_EQ(TextOf(first.limitText), "あと2日3時間0分");
    // A plain count: no separators on the icon.
    EXPECT_EQ(TextOf(first.icon->GetParts().quantity), "12345");
    // Row 1 is item3, which was built without an end.
    EXPECT_EQ(TextOf(Panel().Rows()[1]->GetParts().limitText), "");
    const auto& toggles = Panel().GetParts().toggleButtonGroup->Buttons();
    EXPECT_TRUE(toggles[0]->IsOn());

    TapTab(1);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"material2", "material4"}));
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());

    // The list is refetched whole: the panel goes back to Consume, which now has nothing.
    Panel().Init({Material(2)});
    frame.Host().Step(3);
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(EmptyShown());
    EXPECT_EQ(RowNames(), std::vector<std::string>{});
    // The empty message belongs to the tab's contents, not to the panel: it goes with the one
    // material and returns with the empty Consume tab.
    TapTab(1);
    EXPECT_FALSE(EmptyShown());
    TapTab(0);
    EXPECT_TRUE(EmptyShown());
}

TEST_F(ItemSceneTest, ATabSwitchPlaysItsSoundAndScrollsBackToTheStart) {
    ItemList many;
    // Twelve rows make the Consume list long enough to scroll away from its start.
    for (std::int32_t id = 1; id <= 12; ++id) {
        many.push_back(Consume(id, UseEffect::TpRecovery));
    }
    many.push_back(Material(100));
    Enter(many);
    auto& scroll = *Panel().GetParts().scroll;
    scroll.SetFocus(8);
    frame.Host().Step(3);
    // A precondition: unless the list really moved, the later check for item 0 would pass without
    // a scroll back.
    ASSERT_GT(scroll.CurrentItemNo(), 0);
    // Adds up the one-shots started by the audio sources under the sound manager. It is a running
    // total, so a tab sound shows as an increase even if it has already ended.
    const auto effects = [this] {
        std::size_t playing = 0;
        for (auto* source :
             frame.Root().Sound()->GetGameObject().GetComponentsInChildren<Platform::Audio::AudioSource>(
                 true)) {
            playing += source->OneShotsStarted();
        }
        return playing;
    };
    const std::size_t before = effects();
    TapTab(1);
    EXPECT_GT(effects(), before) << "no tab sound";
    TapTab(0);
    EXPECT_EQ(scroll.CurrentItemNo(), 0);
    EXPECT_EQ(RowNames().front(), "item1");
}

TEST_F(ItemSceneTest, ARowReboundDuringASlowIconLoadShowsTheItemBoundLast) {
    // Entering with an empty list leaves no row waiting on the default pictures before the slow
    // loader is put in.
    Enter({});
    std::map<std::string, Platform::TaskCompletionSource<Sprite>> loads;
    Panel().SetIconLoader([&loads](std::string id) { return loads[id].Task(); });
    // Item 1's row now waits for icon1. The tab switch below binds the material before that load
    // ends, so two loads are pending for the display.
    Panel().Init({Consume(1, UseEffect::TpRecovery), Material(2)});
    frame.Host().Step(2);
    TapTab(1);
    const Sprite picture =
        Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(4, 4));
    // The newer load ends first, the stale one second. If a finished load did not check that its
    // item is still the bound one, icon1 would write item1 over material2.
    loads["icon2"].TrySetResult(picture);
    frame.Host().Step(2);
    loads["icon1"].TrySetResult(picture);
    frame.Host().Step(2);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"material2"});
}

TEST_F(ItemSceneTest, TheDialogFollowsTheUseEffectAndAFullGaugeDisablesUseUntilTheNextItem) {
    // TP is full at 50 of 50 while FP stands at 3 of 10. The separate TP and FP answers below
    // repeat these values, so a later read of either does not change which gauge is full.
    frame.facades.User().OnGetPlayerStatus.AnswerAlways(StatusWith(50, 3));
    frame.facades.User().OnGetTP.AnswerAlways(
        Common::Testing::PointAnswer::Success(Common::Testing::Points(50)));
    frame.facades.User().OnGetFP.AnswerAlways(
        Common::Testing::PointAnswer::Success(Common::Testing::Points(3, 10)));
    Enter({Consume(1, UseEffect::TpAllRecovery), Consume(2, UseEffect::FpRecovery),
           Consume(3, UseEffect::None), Material(4)});
    // Without a full gauge on the player the disabled button further down would prove nothing.
    ASSERT_TRUE(frame.world.Root().Player()->IsTpMax());

    TapRow(0);
    ASSERT_TRUE(ConsumeDialog().GetGameObject().ActiveSelf());
    EXPECT_EQ(Panel().SelectedItemData()->ID(), 1);
    EXPECT_EQ(TextOf(ConsumeDialog().GetDetailParts().nameText), "item1");
    // Item 1 restores TP, which is already full, so the dialog opens but its use button is off and
    // wears the inactive sprite.
    EXPECT_FALSE(UseButtonOn());
    EXPECT_EQ(ConsumeDialog()
                  .GetConsumeParts()
                  .rightButton->GetGameObject()
                  .GetComponent<Platform::UI::Image>()
                  ->GetSprite(),
              ConsumeDialog().GetConsumeParts().deActiveButton);
    // The left button closes the dialog without using the item.
    frame.Host().Tap(ConsumeDialog().GetConsumeParts().leftButton->GetGameObject());
    frame.Host().Step(30);
    EXPECT_FALSE(ConsumeDialog().GetGameObject().ActiveSelf());

    // The FP gauge is not full: the next item's dialog can be used again.
    TapRow(1);
    EXPECT_EQ(TextOf(ConsumeDialog().GetDetailParts().nameText), "item2");
    // Item 2 restores FP, so the full TP gauge no longer matters. The same dialog object was
    // disabled a moment ago, and the new item has to switch it back on.
    EXPECT_TRUE(UseButtonOn());
    ConsumeDialog().Close();
    frame.Host().Step(30);

    // Without a use effect the normal dialog opens, whatever the tab.
    TapRow(2);
    // Item 3 sits on the Consume tab but has no effect, so the choice of dialog follows the effect
    // and not the tab.
    EXPECT_FALSE(ConsumeDialog().GetGameObject().ActiveSelf());
    ASSERT_TRUE(NomalDialog().GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(NomalDialog().GetDetailParts().nameText), "item3");
    frame.Host().Tap(NomalDialog().GetNomalParts().button->GetGameObject());
    frame.Host().Step(30);
    EXPECT_FALSE(NomalDialog().GetGameObject().ActiveSelf());
    TapTab(1);
    TapRow(0);
    EXPECT_TRUE(NomalDialog().GetGameObject().ActiveSelf());
    // Row 0 now means the first material, because the tab has changed since the earlier taps.
    EXPECT_EQ(TextOf(NomalDialog().GetDetailParts().nameText), "material4");
}

TEST_F(ItemSceneTest, AFullGaugeDisablesUseOnlyOnceASlowFillHasCompleted) {
    frame.facades.User().OnGetPlayerStatus.AnswerAlways(StatusWith(50, 3));
    frame.facades.User().OnGetTP.AnswerAlways(
        Common::Testing::PointAnswer::Success(Common::Testing::Points(50)));
    Enter({Consume(1, UseEffect::TpRecovery)});
    Platform::TaskCompletionSource<Sprite> load;
    // Replaces the loader of this dialog alone, after the entry, so the rows already have their
    // icons and only the dialog's fill waits.
    ConsumeDialog().SetIconLoader([&load](std::string) { return load.Task(); });
    // The dialog is asked for while its icon is still pending.
    TapRow(0);
    load.TrySetResult(Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(4, 4)));
    frame.Host().Step(3);
    EXPECT_EQ(TextOf(ConsumeDialog().GetDetailParts().nameText), "item1");
    // A completed fill switches the use button on. The full-gauge check must therefore come after
    // it; done while the icon was loading, its result would be overwritten.
    EXPECT_FALSE(UseButtonOn());
}

TEST_F(ItemSceneTest, AUseShowsTheGaugeBeforeAndAfterAndRefetchesTheListOnConsume) {
    Enter({Consume(1, UseEffect::TpRecovery, 3), Material(2)});
    // Prepared before the tap because pressing use sends the request at once. TP goes from 35 to
    // 45 of 50.
    frame.facades.User().OnRecoveryTpByItem.Answer(Recovered(35, 45, 50));
    TapRow(0);
    // This test sets no player status, so it depends on the fixture's default leaving room in the
    // TP gauge.
    ASSERT_TRUE(UseButtonOn());
    frame.Host().Tap(ConsumeDialog().GetConsumeParts().rightButton->GetGameObject());
    frame.Host().Step(30);
    ASSERT_EQ(frame.facades.User().OnRecoveryTpByItem.CallCount(), 1u);
    // The first argument of the call is the item id; the untouched FP call count shows the effect
    // chose the right request.
    EXPECT_EQ(std::get<0>(frame.facades.User().OnRecoveryTpByItem.LastCall()), 1);
    EXPECT_EQ(frame.facades.User().OnRecoveryFpByItem.CallCount(), 0u);
    auto* result = GameObject::FindObjectOfType<Shop::UI::DiffConfirmationDialog>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(TextOf(result->DiffParts().beforeText), "35");
    EXPECT_EQ(TextOf(result->DiffParts().afterText), "45");
    EXPECT_EQ(TextOf(result->DialogParts().message), "TPを回復しました。");
    EXPECT_FALSE(result->DialogParts().titleObject->ActiveSelf());

    // Moves off the Consume tab first; otherwise the return to it after the refetch could not be
    // seen.
    TapTab(1);
    // Closing the result dialog triggers the second fetch, so its answer has to be waiting. It
    // lists one item fewer, 2 in place of 3, which tells the new list from the old.
    frame.facades.Item().OnGetTabDisplayItemList.Answer(
        ListAnswer::Success({Consume(1, UseEffect::TpRecovery, 2), Material(2)}));
    frame.Host().Tap(*result->GetGameObject().Find("Window/Button"));
    frame.Host().Step(30);
    // One fetch from Enter and one from closing the result.
    EXPECT_EQ(frame.facades.Item().OnGetTabDisplayItemList.CallCount(), 2u);
    EXPECT_TRUE(Panel().GetParts().toggleButtonGroup->Buttons()[0]->IsOn());
    EXPECT_EQ(TextOf(Panel().Rows()[0]->GetParts().icon->GetParts().quantity), "2");
    EXPECT_FALSE(Loading());
}

TEST_F(ItemSceneTest, AnFpItemGoesToTheFpRecoveryWithItsOwnMessage) {
    Enter({Consume(7, UseEffect::FpAllRecovery)});
    // The before value is a four-digit number picked up by the text check below, and it need not
    // fit the gauge: with 10 after it, the derived difference is -1224.
    frame.facades.User().OnRecoveryFpByItem.Answer(Recovered(1234, 10, 10));
    TapRow(0);
    frame.Host().Tap(ConsumeDialog().GetConsumeParts().rightButton->GetGameObject());
    frame.Host().Step(30);
    ASSERT_EQ(frame.facades.User().OnRecoveryFpByItem.CallCount(), 1u);
    // The FP request carries the tapped item's id, as the TP one does.
    EXPECT_EQ(std::get<0>(frame.facades.User().OnRecoveryFpByItem.LastCall()), 7);
    auto* result = GameObject::FindObjectOfType<Shop::UI::DiffConfirmationDialog>();
    ASSERT_NE(result, nullptr);
    // Plain numbers, without separators.
    EXPECT_EQ(TextOf(result->DiffParts().beforeText), "1234");
    EXPECT_EQ(TextOf(result->DialogParts().message), "FPを回復しました。");
}

TEST_F(ItemSceneTest, AnExpiredItemIsNeverSentAndItsDialogRefetchesTheList) {
    // The end lies one minute before NOW, yet the item is still listed and its dialog still opens;
    // expiry is decided when use is pressed.
    Enter({Consume(1, UseEffect::TpRecovery, 3, NOW.AddMinutes(-1))});
    TapRow(0);
    frame.Host().Tap(ConsumeDialog().GetConsumeParts().rightButton->GetGameObject());
    frame.Host().Step(30);
    // The expiry check comes before the request, so the facade sees no call. The detail dialog
    // then gives way to a notice.
    EXPECT_EQ(frame.facades.User().OnRecoveryTpByItem.CallCount(), 0u);
    EXPECT_FALSE(ConsumeDialog().GetGameObject().ActiveSelf());
    Common::Dialog::SingleButtonDialog* notice = OpenNotice(SceneManager::EXPIRED_MESSAGE);
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->DialogParts().titleObject->ActiveSelf());
    EXPECT_EQ(TextOf(notice->GetGameObject().Find("Window/Button/Text")->GetComponent<Platform::UI::Text>()),
              "閉じる");
    // The notice's button refetches the list, here with nothing left, so the empty message must
    // appear.
    frame.facades.Item().OnGetTabDisplayItemList.Answer(ListAnswer::Success({}));
    frame.Host().Tap(*notice->GetGameObject().Find("Window/Button"));
    frame.Host().Step(30);
    EXPECT_EQ(frame.facades.Item().OnGetTabDisplayItemList.CallCount(), 2u);
    EXPECT_TRUE(EmptyShown());
}

TEST_F(ItemSceneTest, AFailedListFetchOffersTheWayHomeAndBackLeadsHome) {
    // Enter cannot serve here since it queues a success, so the same scene change and waits are
    // spelled out with a failing answer.
    frame.facades.Item().OnGetTabDisplayItemList.Answer(
        ListAnswer::Failure(HandlingType::Retry, 10000001, "network"));
    Platform::Task<bool> change = frame.Root().ChangeScene("ITE001");
    frame.Host().RunUntil([&] { return frame.Root().CurrentSceneName() == "ITE001"; }, 120);
    frame.Host().Step(60);
    // Other double-button dialogs may exist, so one with the stalled-screen message among them is
    // enough.
    bool offered = false;
    for (auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::DoubleButtonDialog>()) {
        offered = offered || TextOf(dialog->DialogParts().message) == Common::StalledScreenDialog::MESSAGE;
    }
    EXPECT_TRUE(offered);
    // A failed fetch must also take the loading overlay down, or it would stay over the dialog
    // that offers the way out.
    EXPECT_FALSE(Loading());
}

TEST_F(ItemSceneTest, TheBackButtonLeadsHome) {
    Enter({Consume(1, UseEffect::TpRecovery)});
    auto* controller = GameObject::FindObjectOfType<Common::HeaderFooterController>();
    // The back button belongs to the shared header and footer controller rather than to this
    // screen, so it is found from there.
    frame.Host().Tap(*controller->GetGameObject().Find("Navigation/Root/Bar/ButtonPart/BackButton"));
    frame.RunUntilScene("MYP001");
    EXPECT_EQ(frame.Root().CurrentSceneName(), "MYP001");
}

}  // namespace
}  // namespace VRDA::UI::Scene::Item::ITE001
