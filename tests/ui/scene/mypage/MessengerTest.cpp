/*
 * Exercises the messenger's home and download forms over fake facades: opening, choosing a
 * fighter, sending stamps, and cutting any of that short. A test calls Build first, then Script,
 * then Open; opening fetches fighters, stamps and history, and a sent stamp starts an exchange
 * that adds panels to the conversation over game time. The manager links the fighter list, the
 * conversation and the stamp area, while the touch mask and the loading animation belong to the
 * shell's overlay and outlive it. Much of the checking is therefore about work that is cancelled
 * or overtaken and must still leave the overlay clear.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/layout/mypage/MypageLayouts.h"
#include "ui/scene/mypage/myp001/ui/PagerControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsContactCharacterPanel.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsContactControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsFighterListControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsFighterPanel.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsPanelManager.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsStampAreaControl.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {
namespace {

using Infrastructure::Data::List;
using Infrastructure::Data::Sns::SnsCharacterData;
using Infrastructure::Data::Sns::SnsHistoryData;
using Infrastructure::Data::Sns::SnsStampData;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;
using ClipAnswer = Response<std::shared_ptr<Platform::Assets::AudioClip>>;
using Status = SnsStampAreaControl::StampAreaStatus;

std::shared_ptr<Platform::Assets::Sprite> Picture() {
    return Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8));
}

// The name comes from the id, so "F102" on screen identifies fighter 102.
std::shared_ptr<const SnsCharacterData> Fighter(std::int32_t id, bool partner = false) {
    return std::make_shared<const SnsCharacterData>(id, "F" + std::to_string(id), partner,
                                                    "icon_" + std::to_string(id));
}

// The player's entries here carry a stamp, the fighter's a message or a stamp. The date is a
// default one, so entries keep the order in which they are listed.
std::shared_ptr<const SnsHistoryData> Entry(bool player, std::string message, std::string stamp = "") {
    return std::make_shared<const SnsHistoryData>(player, Platform::DateTime(), std::move(message),
                                                  std::move(stamp));
}

// Ids start at 1, matching the names "stamp_1", "stamp_2" and so on; a count of 0 gives an empty
// list.
List<SnsStampData> Stamps(int count) {
    List<SnsStampData> stamps;
    for (int i = 1; i <= count; ++i)
        stamps.push_back(std::make_shared<const SnsStampData>(i, "stamp_" + std::to_string(i)));
    return stamps;
}

// T can be left out for a ready-made List, but has to be written for a braced list, as in
// Ok<SnsHistoryData>({...}), because braces give the compiler nothing to deduce it from.
template <class T>
Response<List<T>> Ok(List<T> list) {
    return Response<List<T>>::Success(std::move(list));
}

// There is no argument to deduce T from, so callers name it.
template <class T>
Response<List<T>> Failed() {
    return Response<List<T>>::Failure(HandlingType::Retry, 1, "x");
}

// The home or the download form of the messenger over the real scene root, every facade a fake;
// pictures and sounds always load unless a test says otherwise.
class MessengerTest : public ::testing::Test {
protected:
    // Creates the messenger under a canvas of its own and caches its controls. It is called from
    // the tests, not the constructor, because the form differs and some tests build more than
    // once. Another call points the cached members at the new messenger and does not destroy the
    // old one; tests that want it gone destroy its root themselves.
    void Build(bool download) {
        Host().Step(2);
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        GameObject* layer = Platform::Engine::Templates::Instantiate(
            download ? Layout::Mypage::SNS_PANEL_DOWNLOAD : Layout::Mypage::SNS_PANEL, canvas);
        manager = layer->GetComponent<SnsPanelManager>();
        list = manager->GetParts().snsFighterListControl;
        contact = manager->GetParts().snsContactControl;
        stampArea = manager->GetParts().snsStampAreaControl;
        // Api chooses its facade by this flag, so SNS answers have to be scripted after Build.
        isDownload = download;
        Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(Picture()));
        Asset().OnGetAudioClip.AnswerAlways(ClipAnswer::Success(
            std::make_shared<Platform::Assets::AudioClip>("se", std::vector<std::uint8_t>{}, 0.3)));
        Host().Step(1);
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    Tests::Support::UI::FakeAssetApi& Asset() { return world.Facades().Asset(); }
    // The two forms talk to different facades: the download form to LoadingSns, the home form to
    // Sns.
    Tests::Support::UI::FakeSnsApi& Api() {
        return isDownload ? world.Facades().LoadingSns() : world.Facades().Sns();
    }
    bool TouchBlocked() { return world.Root().OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf(); }
    bool Loading() {
        return world.Root().OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf();
    }
    float BgAlpha() { return manager->GetParts().bgCanvasGroup->Alpha(); }

    // Prepares one opening. Fighters and stamps are fetched once per opening, so a test calls this
    // again before it opens again; the history answer stays in place because each change of
    // fighter fetches a history too.
    void Script(List<SnsCharacterData> fighters, List<SnsHistoryData> history = {}, int stamps = 3) {
        Api().OnGetSnsCharacterDataList.Answer(Ok(std::move(fighters)));
        Api().OnGetSnsStampDataList.Answer(Ok(Stamps(stamps)));
        Api().OnGetSnsHistoryDataList.AnswerAlways(Ok(std::move(history)));
    }
    void Open() {
        Platform::Task<void> opening = manager->OpenSns(isDownload);
        world.Finish(opening);
        ASSERT_TRUE(opening.IsCompletedSuccessfully());
    }

    GameObject& Contacts() { return *contact->NowContainer(); }
    // Lists the panels in child order, which is their order on screen. Sending a stamp changes
    // that order, so positions are read anew and not kept across a send.
    std::vector<SnsFighterPanel*> Panels() {
        std::vector<SnsFighterPanel*> panels;
        GameObject& container = *list->NowContainer();
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            panels.push_back(container.GetChild(i)->GetComponent<SnsFighterPanel>());
        return panels;
    }
    // On the player's own panel the first text is the read mark, empty until the stamp has been
    // read.
    static std::string FirstText(GameObject& panel) {
        return panel.GetComponentInChildren<Platform::UI::Text>(true)->GetText();
    }
    // A fighter's panel is recognised by its component and gives its message; for the player's
    // panel the read mark is returned. The conversation must hold at least one panel, since the
    // index is ChildCount() - 1.
    std::string LastText() {
        GameObject& last = *Contacts().GetChild(Contacts().ChildCount() - 1);
        auto* fighter = last.GetComponent<SnsContactCharacterPanel>();
        return fighter ? fighter->GetParts().messageText->GetText() : FirstText(last);
    }
    // Runs frames until ms of game time have passed since the call.
    void RunFor(int ms) {
        // The small tolerance keeps a rounding error from costing an extra frame. A wait can still
        // overrun by part of a frame, and several in a row add up, so the timeline checks sit well
        // between two events.
        const double until = Platform::Engine::Time::ScaledTime() + ms / 1000.0;
        while (Platform::Engine::Time::ScaledTime() + 1e-6 < until)
            Host().Step(1);
    }

    VRDA::Testing::Shell::ShellWorld world{"MessengerTestBoot"};
    // Registered after the root's own policy: a failed call is answered at once, without a dialog.
    Tests::Support::UI::FakeApiLinks links;
    SnsPanelManager* manager = nullptr;
    SnsFighterListControl* list = nullptr;
    SnsContactControl* contact = nullptr;
    SnsStampAreaControl* stampArea = nullptr;
    bool isDownload = false;
};

// Opening makes three calls, and failAt is the index of the one that fails, with -1 for none. With
// failAt 1 the expected calls are the first two: the failed one is made, the one after it is not.
TEST_F(MessengerTest, OpeningAsksInOrderAndStopsAtTheFirstFailure) {
    struct Case {
        int failAt;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> all{"GetSnsCharacterDataList", "GetSnsStampDataList",
                                       "GetSnsHistoryDataList"};
    for (const Case& c : {Case{-1, all}, Case{0, {all[0]}}, Case{1, {all[0], all[1]}}, Case{2, all}}) {
        SCOPED_TRACE(c.failAt);
        Build(false);
        auto& api = Api();
        if (c.failAt == 0)
            api.OnGetSnsCharacterDataList.Answer(Failed<SnsCharacterData>());
        else
            api.OnGetSnsCharacterDataList.Answer(Ok<SnsCharacterData>({Fighter(101), Fighter(102)}));
        // Only the calls an opening reaches take an answer.
        if (c.failAt == 1)
            api.OnGetSnsStampDataList.Answer(Failed<SnsStampData>());
        else if (c.failAt != 0)
            api.OnGetSnsStampDataList.Answer(Ok(Stamps(2)));
        if (c.failAt == 2)
            api.OnGetSnsHistoryDataList.Answer(Failed<SnsHistoryData>());
        // The record of calls goes on across the cases, so each case compares just the calls made
        // after this point.
        const auto before = api.CalledOperations().size();
        Open();
        const std::vector<std::string> made(api.CalledOperations().begin() + static_cast<long>(before),
                                            api.CalledOperations().end());
        EXPECT_EQ(made, c.calls);
        EXPECT_FALSE(TouchBlocked());
        EXPECT_FALSE(Loading());
        // A failed opening ends as if it had not begun: background transparent, messenger still
        // 1080 below its place, mask and animation down.
        EXPECT_FLOAT_EQ(BgAlpha(), c.failAt < 0 ? 1.0f : 0.0f);
        EXPECT_EQ(manager->GetParts().snsObject->GetTransform().LocalPosition().y,
                  c.failAt < 0 ? 0.0f : -1080.0f);
        if (c.failAt < 0) {
            // Without a partner the first fighter's history is the one fetched.
            EXPECT_EQ(std::get<0>(api.OnGetSnsHistoryDataList.LastCall()), 101);
        }
        // Removes this case's messenger together with its canvas; the frame after it lets the
        // destruction take effect before the next Build.
        Platform::Engine::Destroy(&manager->GetGameObject().Root());
        Host().Step(1);
    }
}

TEST_F(MessengerTest, AnEmptyFighterListKeepsTheMessengerClosed) {
    Build(true);
    Script({});
    Open();
    // With no fighter to select, stamps and history are not asked for.
    EXPECT_EQ(Api().CalledOperations(), std::vector<std::string>{"GetSnsCharacterDataList"});
    EXPECT_FLOAT_EQ(BgAlpha(), 0.0f);
    EXPECT_FALSE(TouchBlocked());
}

TEST_F(MessengerTest, ThePartnerGoesFirstAndIsSelectedElseTheFirstFighter) {
    struct Case {
        List<SnsCharacterData> fighters;
        std::vector<std::int32_t> order;
        std::int32_t selected;
    };
    // In the first case 102 is the partner and moves ahead of 101, while 101 and 103 keep their
    // order. In the second case the list stays as it came.
    const std::vector<Case> cases{{{Fighter(101), Fighter(102, true), Fighter(103)}, {102, 101, 103}, 102},
                                  {{Fighter(101), Fighter(102), Fighter(103)}, {101, 102, 103}, 101}};
    // One messenger serves both cases, so the second opening also has to replace the panels and
    // the selection of the first.
    Build(false);
    for (const Case& c : cases) {
        Script(c.fighters);
        Open();
        std::vector<std::int32_t> order;
        int marks = 0;
        for (SnsFighterPanel* panel : Panels()) {
            order.push_back(panel->GetFighterId());
            marks += panel->IsSelected() ? 1 : 0;
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(list->GetSelectFighterId(), c.selected);
        // Exactly one mark: selecting a fighter on reopening must not leave an old selection
        // behind.
        EXPECT_EQ(marks, 1);
        EXPECT_TRUE(Panels()[0]->IsSelected());
        EXPECT_EQ(contact->GetParts().contactFighterName->GetText(), "F" + std::to_string(c.selected));
    }
}

TEST_F(MessengerTest, ATapOnTheSelectedFighterIsSilentAnotherRebuildsTheConversation) {
    Build(false);
    Script({Fighter(101), Fighter(102)}, {Entry(false, "やあ")});
    Open();
    // Opening has already fetched a history, so the checks compare against this count.
    const auto histories = Api().OnGetSnsHistoryDataList.CallCount();
    Platform::Task<void> same = list->OnClickFighterPanel(Panels()[0], 101, Picture(), "F101");
    world.Finish(same);
    EXPECT_EQ(Api().OnGetSnsHistoryDataList.CallCount(), histories);
    Platform::Task<void> other = list->OnClickFighterPanel(Panels()[1], 102, Picture(), "F102");
    world.Finish(other);
    EXPECT_EQ(Api().OnGetSnsHistoryDataList.CallCount(), histories + 1);
    EXPECT_EQ(std::get<0>(Api().OnGetSnsHistoryDataList.LastCall()), 102);
    EXPECT_TRUE(Panels()[1]->IsSelected());
    EXPECT_FALSE(Panels()[0]->IsSelected());
    EXPECT_EQ(contact->GetParts().contactFighterName->GetText(), "F102");
}

TEST_F(MessengerTest, OpeningTwiceStoresEachCallbackOnce) {
    Build(false);
    Script({Fighter(101)});
    Open();
    Platform::Task<void> closing = manager->CloseSns();
    world.Finish(closing);
    EXPECT_FLOAT_EQ(BgAlpha(), 0.0f);
    Script({Fighter(101)});
    Open();
    Api().OnGetSnsResponseCharacterDataList.Answer(Ok<SnsHistoryData>({Entry(true, "", "s")}));
    // The status is set by hand because the stamp is sent through the manager and not from the
    // stamp area. Its return to OutWait below then shows that the end of the exchange reached the
    // area.
    stampArea->SetStatus(Status::ResponseWait);
    Platform::Task<void> sending = manager->SendStamp(1, "stamp_1");
    world.Finish(sending);
    EXPECT_EQ(Api().OnGetSnsResponseCharacterDataList.CallCount(), 1u);
    // The scripted history is empty, so the single panel is the stamp just sent. A callback stored
    // twice would show up as a second call or a second panel.
    EXPECT_EQ(Contacts().ChildCount(), 1u);
    EXPECT_EQ(stampArea->Status(), Status::OutWait);
}

TEST_F(MessengerTest, SendingAStampMovesTheSelectedFighterUp) {
    struct Case {
        // Both positions refer to the list as scripted, before the partner is moved to the front.
        // In the case 10, 3, 5 the partner is fighter 104 and the selected one 106.
        int count;
        int partnerAt;  // -1: none
        int selectedAt;
        // Scroll positions run from 0 at the bottom to 1 at the top. With ten panels the target
        // for place 1 is 1 - 1/4 = 0.75: a view at 0.2 is raised to it, one at 0.9 is already
        // higher and stays.
        float scrollBefore;
        int placeAfter;
        float scrollAfter;
    };
    const std::vector<Case> cases{
        {10, 3, 3, 0.0f, 0, 0.0f},   // the partner itself stays on top
        {10, 3, 0, 0.0f, 1, 0.0f},   // right below the partner
        {10, 3, 5, 0.2f, 1, 0.75f},  // 1 - 1/(10-6)
        {10, 3, 5, 0.9f, 1, 0.9f},   // already above the target
        {6, 2, 4, 0.3f, 1, 0.3f},    // six panels: the target is clamped, no scroll down
        {4, 0, 3, 0.0f, 1, 0.0f},    // fewer: the same
        {10, -1, 0, 0.5f, 0, 0.5f},  // without a partner the first stays
        {10, -1, 3, 0.0f, 0, 1.0f},  // others go to the top
    };
    Build(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " " << c.partnerAt << " " << c.selectedAt);
        List<SnsCharacterData> fighters;
        for (int i = 0; i < c.count; ++i)
            fighters.push_back(Fighter(101 + i, i == c.partnerAt));
        Script(fighters);
        Open();
        Host().Step(2);
        SnsFighterPanel* chosen = nullptr;
        for (SnsFighterPanel* panel : Panels())
            if (panel->GetFighterId() == 101 + c.selectedAt)
                chosen = panel;
        // Opening has selected the first panel already, so a tap is needed for the others. In the
        // second case fighter 101 needs one too, because the partner has taken the first place.
        if (chosen != Panels()[0]) {
            Platform::Task<void> tap =
                list->OnClickFighterPanel(chosen, chosen->GetFighterId(), Picture(), "x");
            world.Finish(tap);
        }
        Platform::UI::ScrollRect* view = list->NowScrollRect();
        view->SetVerticalNormalizedPosition(c.scrollBefore);
        // Read back because the view need not hold exactly the number it was given; where no
        // scroll is expected, the position must equal this one.
        const float before = view->VerticalNormalizedPosition();
        // Calls the list directly, which moves the panel and scrolls without starting an exchange.
        list->SendStamp();
        EXPECT_EQ(chosen->GetGameObject().SiblingIndex(), c.placeAfter);
        const float expected = c.scrollAfter == c.scrollBefore ? before : c.scrollAfter;
        EXPECT_NEAR(view->VerticalNormalizedPosition(), expected, 1e-4);
        // With six panels the divisor count - 6 is 0, so the target must be clamped before it can
        // turn into an invalid position.
        EXPECT_FALSE(std::isnan(view->VerticalNormalizedPosition()));
    }
}

// Follows one exchange by game time, measured from the send: the stamp at once, its read mark
// between 450 and 550 ms, the typing indicator by about 1500 ms, the message by about 2550 ms and
// the answer's stamp by about 3550 ms.
TEST_F(MessengerTest, AnExchangePlaysOnItsTimeline) {
    Build(false);
    Script({Fighter(101)});
    Open();
    // The first entry of the answer stands for the player's own stamp. Its name differs from the
    // one sent, so the picture request shows which of the two is drawn.
    Api().OnGetSnsResponseCharacterDataList.Answer(Ok<SnsHistoryData>(
        {Entry(true, "", "other"), Entry(false, "こんにちは"), Entry(false, "", "stamp_2")}));
    stampArea->SetStatus(Status::ResponseWait);
    Platform::Task<void> sending = manager->SendStamp(1, "sent");
    Host().Step(1);
    ASSERT_EQ(Contacts().ChildCount(), 1u);
    EXPECT_EQ(FirstText(*Contacts().GetChild(0)), "");
    EXPECT_EQ(std::get<0>(Asset().OnGetSprite.LastCall()), "sent");  // the stamp sent, not the answer's
    RunFor(450);
    EXPECT_EQ(FirstText(*Contacts().GetChild(0)), "");
    RunFor(100);
    EXPECT_EQ(FirstText(*Contacts().GetChild(0)), SnsContactControl::ALREADY_READ);
    RunFor(950);
    ASSERT_EQ(Contacts().ChildCount(), 2u);
    // One sample now and three more at steps of 250 ms give one, two and three dots, then blanks
    // of the same width.
    std::vector<std::string> frames{LastText()};
    for (int i = 0; i < 3; ++i) {
        RunFor(250);
        frames.push_back(LastText());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"・　　", "・・　", "・・・", "　　　"}));
    RunFor(300);
    EXPECT_EQ(LastText(), "こんにちは");
    // Still two panels: the message has replaced the indicator inside its panel and added none.
    EXPECT_EQ(Contacts().ChildCount(), 2u);
    RunFor(1000);
    EXPECT_EQ(Contacts().ChildCount(), 3u);
    // The exchange may not count as complete while the stamp area still waits for it.
    EXPECT_FALSE(sending.IsCompleted() && stampArea->Status() == Status::ResponseWait);
    world.Finish(sending);
    EXPECT_EQ(stampArea->Status(), Status::OutWait);
}

TEST_F(MessengerTest, TextPanelsTakeTheirHeightFromTheLineFeeds) {
    Build(false);
    Script({Fighter(101)}, {Entry(false, "一行"), Entry(false, "二\n行"), Entry(false, "三\n行\nです")});
    Open();
    ASSERT_EQ(Contacts().ChildCount(), 3u);
    const auto height = [&](std::size_t i) {
        return Contacts().GetChild(i)->GetRectTransform()->SizeDelta().y;
    };
    // One line gives 104 and a single line feed 139, which is 35 more. With two line feeds the
    // panel keeps its height of 180.
    EXPECT_FLOAT_EQ(height(0), 104);
    EXPECT_FLOAT_EQ(height(1), 139);
    EXPECT_FLOAT_EQ(height(2), 180);  // the template's own
}

// The trim applies when the conversation holds exactly 50 entries at the send: the oldest goes and
// the count stays 50. A rebuilt conversation of 60 grows to 61 and keeps its oldest panel.
TEST_F(MessengerTest, AnExchangeTrimsAListOfExactlyFiftyButNotALongerRebuiltOne) {
    for (const std::size_t entries : {std::size_t{50}, std::size_t{60}}) {
        SCOPED_TRACE(entries);
        Build(false);
        List<SnsHistoryData> history;
        for (std::size_t i = 0; i < entries; ++i)
            history.push_back(Entry(true, "", "stamp_1"));
        Script({Fighter(101)}, history);
        Open();
        ASSERT_EQ(Contacts().ChildCount(), entries);
        // Kept for a comparison of addresses alone. In the case of 50 the panel is gone by then,
        // so the pointer must not be followed.
        GameObject* oldest = Contacts().GetChild(0);
        Api().OnGetSnsResponseCharacterDataList.Answer(Ok<SnsHistoryData>({Entry(true, "", "s")}));
        Platform::Task<void> sending = manager->SendStamp(1, "stamp_1");
        world.Finish(sending);
        EXPECT_EQ(Contacts().ChildCount(), entries == 50 ? 50u : entries + 1);
        EXPECT_EQ(Contacts().GetChild(0) == oldest, entries != 50);
        Platform::Engine::Destroy(&manager->GetGameObject().Root());
        Host().Step(1);
    }
}

TEST_F(MessengerTest, AnotherFighterDuringTheIndicatorEndsTheExchangeOnce) {
    Build(false);
    Script({Fighter(101), Fighter(102)}, {Entry(false, "old")});
    Open();
    int ends = 0;
    // Counts how often the exchange reports its end; being cut short and then resuming must not
    // report it twice.
    contact->RegisterContactEndCallBack([&ends]() -> Platform::Task<void> {
        ++ends;
        co_return;
    });
    Api().OnGetSnsResponseCharacterDataList.Answer(
        Ok<SnsHistoryData>({Entry(true, "", "s"), Entry(false, "つづき"), Entry(false, "まだ")}));
    Platform::Task<void> sending = manager->SendStamp(1, "stamp_1");
    // The sending task is still pending here, with two of the fighter's entries yet to be shown.
    RunFor(1700);  // into the typing indicator
    ASSERT_EQ(LastText(), "・　　");
    // From here on a history fetch returns different text, so a leftover of the old conversation
    // can be told from the rebuilt one.
    Api().OnGetSnsHistoryDataList.AnswerAlways(Ok<SnsHistoryData>({Entry(false, "new")}));
    Platform::Task<void> change = list->OnClickFighterPanel(Panels()[1], 102, Picture(), "F102");
    world.Finish(change);
    world.Finish(sending);
    // Long enough for the remaining entries to appear if the cancelled exchange were still
    // running.
    RunFor(3000);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(Contacts().ChildCount(), 1u);
    EXPECT_EQ(LastText(), "new");
}

TEST_F(MessengerTest, AnExchangeCancelledWhileItsStampLoadsAddsNoPanel) {
    Build(false);
    Script({Fighter(101)});
    Open();
    Api().OnGetSnsResponseCharacterDataList.Answer(Ok<SnsHistoryData>({Entry(true, "", "s")}));
    // Held after Open, so the fighter's icon is already loaded and the next picture to wait is the
    // stamp's.
    auto held = Asset().OnGetSprite.Hold();
    Platform::Task<void> sending = manager->SendStamp(1, "stamp_new");
    Host().Step(2);
    // The cancel comes before the release, so the load finishes into an exchange that has already
    // been called off and must notice this before adding its panel.
    manager->CancelContact();
    held.Release(SpriteAnswer::Success(Picture()));
    world.Finish(sending);
    EXPECT_EQ(Contacts().ChildCount(), 0u);
}

// Destroying the messenger in the middle of an exchange must end the exchange too, as its later
// steps would work on objects that no longer exist.
TEST_F(MessengerTest, AnExchangeEndsWithItsManager) {
    Build(true);
    Script({Fighter(101)});
    Open();
    // Taken now because Contacts goes through the control that is about to be destroyed.
    GameObject* container = &Contacts();
    Api().OnGetSnsResponseCharacterDataList.Answer(
        Ok<SnsHistoryData>({Entry(true, "", "s"), Entry(false, "まだ"), Entry(false, "つづき")}));
    Platform::Task<void> sending = manager->SendStamp(1, "stamp_1");
    RunFor(1700);
    // The sent stamp and the typing indicator; the exchange is therefore under way when its screen
    // goes.
    ASSERT_EQ(container->ChildCount(), 2u);
    // A weak reference can be asked about an object after its destruction, which the plain pointer
    // cannot. The local name hides the fixture's member of the same name.
    Platform::Engine::WeakRef<GameObject> list(container);
    Platform::Engine::Destroy(&manager->GetGameObject().Root());
    RunFor(3000);
    EXPECT_TRUE(list.IsDestroyed());
    EXPECT_FALSE(TouchBlocked());
}

// A conversation rebuilt for another fighter raises the touch mask and the loading animation;
// cancelled while a stamp picture of it loads (the download screen cancels the messenger once the
// login bonus is in) or ended with its screen, it lowers both, or the next screen takes no tap.
TEST_F(MessengerTest, ARebuildCutShortLowersTheMaskAndTheLoadingAnimation) {
    struct Case {
        const char* what;
        // A stamp of its own: the loader keeps a picture once loaded.
        const char* stamp;
        // The lambdas capture the fixture and read manager when called, so they act on the
        // messenger built for the current case.
        std::function<void()> cut;
    };
    const Case cases[] = {
        {"cancelled", "stamp_cancelled", [this] { manager->CancelContact(); }},
        {"its screen gone", "stamp_gone",
         [this] { Platform::Engine::Destroy(&manager->GetGameObject().Root()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(true);
        Script({Fighter(101), Fighter(102)});
        Open();
        Api().OnGetSnsHistoryDataList.AnswerAlways(Ok<SnsHistoryData>({Entry(true, "", c.stamp)}));
        // Held once the messenger is open, so that the rebuild's stamp picture is what waits and
        // the opening itself is not stopped.
        auto held = Asset().OnGetSprite.Hold();
        Platform::Task<void> change = list->OnClickFighterPanel(Panels()[1], 102, Picture(), "F102");
        Host().Step(3);
        // Confirms that the rebuild has raised the mask; without this the final checks could pass
        // on a rebuild that had not started.
        ASSERT_TRUE(TouchBlocked());
        c.cut();
        // The picture arrives after the cut, which lets the interrupted rebuild run on to its end
        // and lower what it raised.
        held.Release(SpriteAnswer::Success(Picture()));
        Host().Step(5);
        EXPECT_FALSE(TouchBlocked());
        EXPECT_FALSE(Loading());
    }
}

// The rebuild that took the conversation over owns the mask: the one it cancelled, ending later,
// leaves it up until the newer one is done.
TEST_F(MessengerTest, ARebuildTakenOverLeavesTheMaskToTheNewerOne) {
    Build(false);
    Script({Fighter(101), Fighter(102)});
    Open();
    Api().OnGetSnsHistoryDataList.AnswerAlways(Ok<SnsHistoryData>({Entry(true, "", "stamp_rebuilt")}));
    auto stamp = Asset().OnGetSprite.Hold();
    Platform::Task<void> first = list->OnClickFighterPanel(Panels()[1], 102, Picture(), "F102");
    Host().Step(3);
    // The first rebuild already has its history and waits for its stamp, so this hold catches the
    // request of the second one.
    auto history = Api().OnGetSnsHistoryDataList.Hold();
    Platform::Task<void> second = list->OnClickFighterPanel(Panels()[0], 101, Picture(), "F101");
    Host().Step(3);
    // Lets the overtaken rebuild finish while the newer one still waits for its history, the
    // moment at which it could wrongly lower the mask.
    stamp.Release(SpriteAnswer::Success(Picture()));
    Host().Step(5);
    EXPECT_TRUE(TouchBlocked()) << "the newer rebuild still fetches";
    history.Release(Ok<SnsHistoryData>({Entry(false, "new")}));
    world.Finish(second);
    EXPECT_FALSE(TouchBlocked());
    EXPECT_FALSE(Loading());
}

// A tap on the in/out button toggles between OutWait and InWait. While the area is moving or
// waiting for a response, the tap completes but changes nothing.
TEST_F(MessengerTest, TheStampAreaFollowsItsStatusTable) {
    struct Case {
        Status from;
        Status to;
    };
    Build(false);
    Script({Fighter(101)});
    Open();
    for (const Case& c : {Case{Status::OutWait, Status::InWait}, Case{Status::InWait, Status::OutWait},
                          Case{Status::InMove, Status::InMove}, Case{Status::OutMove, Status::OutMove},
                          Case{Status::ResponseWait, Status::ResponseWait}}) {
        SCOPED_TRACE(static_cast<int>(c.from));
        stampArea->SetStatus(c.from);
        Platform::Task<void> tap = stampArea->OnClickStampInOutButton();
        world.Finish(tap);
        EXPECT_EQ(stampArea->Status(), c.to);
    }
    stampArea->SetStatus(Status::ResponseWait);
    // CancelWait is the way out of ResponseWait when no exchange will end it; the tap above could
    // not leave that status.
    stampArea->CancelWait();
    EXPECT_EQ(stampArea->Status(), Status::OutWait);
}

// Pages are filled eight stamps at a time, so 9 stamps give 8 + 1. With no stamps one empty page
// remains, which keeps StampAreaList()[0] valid.
TEST_F(MessengerTest, StampsFillPagesOfEight) {
    Build(false);
    for (const auto& [count, pages] : std::vector<std::pair<int, int>>{{0, 1}, {8, 1}, {9, 2}}) {
        SCOPED_TRACE(count);
        Script({Fighter(101)}, {}, count);
        // Opens the same messenger again, so pages from the previous count have to be replaced,
        // not added to.
        Open();
        ASSERT_EQ(stampArea->StampAreaList().size(), static_cast<std::size_t>(pages));
        EXPECT_EQ(stampArea->StampAreaList()[0]->ChildCount(), static_cast<std::size_t>(std::min(count, 8)));
        if (pages == 2) {
            EXPECT_EQ(stampArea->StampAreaList()[1]->ChildCount(), 1u);
        }
    }
}

TEST_F(MessengerTest, TheDownloadFormUsesFiveStampsAndSlidesStraight) {
    Build(true);
    Script({Fighter(101)}, {}, 7);
    Open();
    ASSERT_EQ(stampArea->Stamps().size(), 7u);
    // Colour and opacity are checked apart: an unusable stamp is darkened to 0.5 in r, while
    // graying out the usable ones works on their alpha.
    const auto tint = [&](std::size_t i) {
        return stampArea->Stamps()[i]->GetComponent<Platform::UI::Image>()->GetColor();
    };
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(tint(i).r, i < 5 ? 1.0f : 0.5f) << i;
    // Affects the first five alone; stamp 6 stays dark and fully opaque, so the two effects do not
    // add up.
    stampArea->ChangeStampGrayOut(false);
    EXPECT_FLOAT_EQ(tint(0).a, 0.5f);
    EXPECT_FLOAT_EQ(tint(6).r, 0.5f);
    EXPECT_FLOAT_EQ(tint(6).a, 1.0f);
    stampArea->ChangeStampGrayOut(true);
    EXPECT_FLOAT_EQ(tint(0).a, 1.0f);

    // A tap on an unusable stamp shows nothing.
    Host().Tap(*stampArea->Stamps()[6]);
    Host().Step(2);
    EXPECT_EQ(stampArea->StampSelectObject(), nullptr);

    // The area rests at y = -374 when out and slides to 58.
    Platform::Engine::Transform& area = stampArea->GetParts().snsStampAreaObject->GetTransform();
    EXPECT_FLOAT_EQ(area.LocalPosition().y, -374);
    Platform::Task<void> showing = stampArea->ShowStampArea();
    bool straight = true;
    // Looks at x after each frame, because a curved path could still end at the right place. The
    // loop has no frame limit and relies on the slide completing.
    while (!showing.IsCompleted()) {
        Host().Step(1);
        straight = straight && std::abs(area.LocalPosition().x) < 1e-3f;
    }
    EXPECT_TRUE(straight);
    EXPECT_NEAR(area.LocalPosition().y, 58, 1e-3);
    EXPECT_FALSE(manager->GetParts().overlay == nullptr || !manager->GetParts().overlay->ActiveSelf());
}

TEST_F(MessengerTest, ATappedStampShowsEnlargedAndItsTapSendsIt) {
    Build(false);
    Script({Fighter(101)}, {}, 3);
    Open();
    // The area has to be in before a stamp can be chosen from it.
    Platform::Task<void> in = stampArea->ShowStampArea();
    world.Finish(in);
    Platform::Task<void> choosing = stampArea->OnClickStampButton(2, {0, 0, 0});
    world.Finish(choosing);
    ASSERT_NE(stampArea->StampSelectObject(), nullptr);
    EXPECT_FLOAT_EQ(stampArea->GetParts().stampSelectCanvasGroup->Alpha(), 1.0f);
    EXPECT_FALSE(TouchBlocked());
    Api().OnGetSnsResponseCharacterDataList.Answer(Ok<SnsHistoryData>({Entry(true, "", "s")}));
    Platform::Task<void> sending = stampArea->OnClickSendStampButton(2, "stamp_2");
    Host().Step(1);
    // The enlarged stamp disappears within a frame of the tap and does not wait for the exchange,
    // which is finished afterwards.
    EXPECT_FLOAT_EQ(stampArea->GetParts().stampSelectCanvasGroup->Alpha(), 0.0f);
    world.Finish(sending);
    // The second argument of the call is the stamp's id, so the chosen stamp 2 has been passed
    // from the tap through to the request.
    EXPECT_EQ(std::get<1>(Api().OnGetSnsResponseCharacterDataList.LastCall()), 2);
    EXPECT_EQ(stampArea->Status(), Status::OutWait);  // the exchange's end let the area open again
}

}  // namespace
}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
