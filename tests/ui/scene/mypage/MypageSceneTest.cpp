/*
 * Runs the home screen frame by frame over fake facades and checks in which order its popups come,
 * when the character may speak, how rewards are received and where banners lead. A test first sets
 * the answers the facades will give, then calls Enter to load MYP001, presses buttons or calls the
 * screen's methods, and steps the host so that the tasks and dialogs move on. Nothing moves
 * between steps, so the frame counts are part of what is checked. IsPopupEnded is the sign that
 * the popup sequence is over. Loops that enter the screen several times share one world, so
 * recorded calls add up across rounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/data/mission/MissionData.h"
#include "infrastructure/data/mission/ResultData.h"
#include "infrastructure/data/mypage/MypageInfoData.h"
#include "infrastructure/data/presentbox/ResultData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/device/RecordingWebView.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/scene/mypage/myp001/ui/BannerController.h"
#include "ui/scene/mypage/myp001/ui/MypagePanel.h"
#include "ui/scene/mypage/myp001/ui/RecieveDialog.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"
#include "ui/scene/mypage/myp001/ui/presentbox/PresentBoxDialog.h"
#include "ui/shell/cache/ExchangeCache.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/defines/MypageConstant.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/WebViewManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/WebViewDialog.h"

namespace VRDA::UI::Scene::Mypage::MYP001 {
namespace {

namespace Data = Infrastructure::Data::Mypage;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using InfoAnswer = Response<std::shared_ptr<const Data::MypageInfoData>>;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;
using StatusAnswer =
    Infrastructure::Response::Response<Infrastructure::Data::Shared<Infrastructure::Data::User::StatusData>>;

constexpr const char* BOOT_SCENE = "MypageSceneTestBoot";

// Builds a successful home answer whose arguments decide which popups come up: a presentLimit of 3
// brings the expiry notice, clearedMission brings the mission notice, and news pages come before
// the expiry notice. Home(0, false) without news brings up none of them, which suits tests that
// look at something else.
InfoAnswer Home(std::int32_t presentLimit, bool clearedMission,
                std::vector<Data::MypageInfoData::PopupInformation> news = {},
                Infrastructure::Data::List<Data::BannerData> banners = {}) {
    return InfoAnswer::Success(std::make_shared<const Data::MypageInfoData>(
        presentLimit, "https://news.example/", std::move(banners),
        Infrastructure::Data::List<Data::FavoriteCardData>{}, std::move(news), 0, 0, clearedMission, 0));
}

using Caution = Data::CautionData::Caution;
using MissionAnswer = Response<std::shared_ptr<const Infrastructure::Data::Mission::ResultData>>;
using PresentAnswer = Response<std::shared_ptr<const Infrastructure::Data::PresentBox::ResultData>>;
using Items = std::vector<std::pair<std::string, std::int32_t>>;

// Carries exactly one caution, unlike PresentResult, which takes a list. Passing no items and
// Caution::None gives a receipt that has nothing to show.
MissionAnswer MissionResult(Items items, Caution caution) {
    return MissionAnswer::Success(std::make_shared<const Infrastructure::Data::Mission::ResultData>(
        std::move(items), Infrastructure::Data::List<Infrastructure::Data::Mission::MissionData>{}, 2,
        caution, true));
}

// The cautions keep the order they are given in, and the rewards test expects their dialogs in
// that same order. The present and history lists are left empty.
PresentAnswer PresentResult(Items items, std::vector<Caution> cautions) {
    return PresentAnswer::Success(std::make_shared<const Infrastructure::Data::PresentBox::ResultData>(
        std::move(items), Infrastructure::Data::List<Infrastructure::Data::PresentBox::PresentData>{},
        Infrastructure::Data::List<Infrastructure::Data::PresentBox::HistoryData>{}, false, false, 10, 0, 0,
        4, std::move(cautions)));
}

// A dialog as the player sees it: its title (empty when hidden), its message and its button.
struct Seen {
    std::string title;
    std::string message;
    std::string button;
    // Comparing whole values lets a test check a full run of dialogs with one EXPECT_EQ: a wrong
    // title, text, button, count or order fails it.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this operator through the namespace of Seen and prints readable dialogs when a
// comparison fails, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "[" << seen.title << " | " << seen.message << " | " << seen.button << "]";
}

// The real home screen from the layouts over fake facades; the title is an empty scene.
class MypageSceneTest : public ::testing::Test {
protected:
    // Sets up a world in which the side requests of the home screen succeed, so that a test states
    // just the home data and the answers it is about. OnGetMypageInfo is given no answer here,
    // which is why the tests set it before Enter.
    MypageSceneTest()
        : world(BOOT_SCENE, [this](VRDA::Testing::Shell::ShellWorld& shell) {
              shell.AddScene("TIT001");
              // What the banners' screens find in their caches as they load.
              shell.AddScene("GAC001", [this] { atLoad = App().GachaCache().FirstGachaGroupID(); });
              shell.AddScene("KOU001", [this] { atLoad = App().ExchangeCache().EventID(); });
              shell.AddScene("EVE001", [this] { atLoad = App().TrespassingEventCache().EventID(); });
          }) {
        world.Host().Step(3);
        // A standing answer. A later Answer call goes before it, which is how the failed-status
        // test gets its failure despite this line.
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status());
        // One small blank sprite serves every sprite request, so no test depends on real image
        // files.
        facades.Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        facades.Mypage().OnReadPresentCaution.AnswerAlways(
            Infrastructure::Response::ResponseSimple::Success());
        facades.Mypage().OnReadMissionNotification.AnswerAlways(
            Infrastructure::Response::ResponseSimple::Success());
        facades.Mypage().OnGetFavoriteCardList.AnswerAlways(
            Response<Infrastructure::Data::List<Data::FavoriteCardData>>::Success({}));
    }

    // Dereferences the scene root directly, so it may be called only while the world is up.
    static Project::AppData& App() { return *Project::SceneRoot::I()->App(); }
    // Searches again on each call and gives nullptr when no such object is found. Loops that leave
    // and re-enter the screen must not keep the pointer from an earlier round.
    static SceneManager* Screen() { return GameObject::FindObjectOfType<SceneManager>(); }
    // Waits for both the scene name and the SceneManager, since tests use Screen() straight
    // afterwards. The further 60 frames let the screen fetch its data and bring up its first
    // popup. The wait is bounded by 120 and its outcome is not checked here, so a screen that
    // fails to load shows up in the caller's expectations.
    void Enter() {
        entry = world.Root().ChangeScene("MYP001");
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "MYP001" && Screen() != nullptr; }, 120);
        world.Host().Step(60);
    }
    // The search also yields dialogs that are present but hidden, hence the check of the whole
    // parent chain. Answers the first match, or nullptr if none is shown. Types derived from
    // Dialog can match as well, which matters for SingleButtonDialog because the present box is
    // one.
    template <class Dialog>
    static Dialog* ShownDialog() {
        for (Dialog* dialog : GameObject::FindObjectsOfType<Dialog>())
            if (dialog->GetGameObject().ActiveInHierarchy())
                return dialog;
        return nullptr;
    }
    // Reads the text by its path in the layout, so it suits just those dialogs that have a
    // Window/Message child with a Text on it.
    static std::string MessageOf(const GameObject& dialog) {
        return dialog.Find("Window/Message")->GetComponent<Platform::UI::Text>()->GetText();
    }

    // Closes the one-button dialogs that come up one after another with their buttons, the present
    // box aside, and answers what each showed.
    std::vector<Seen> CloseEachNotice() {
        std::vector<Seen> seen;
        // The bound keeps a dialog that will not close from looping forever. The longest expected
        // run is three notices, which takes four rounds: three that close one and a last that
        // finds none.
        for (int guard = 0; guard < 8; ++guard) {
            // Gives the notice closed in the round before time to go away and the next one time to
            // appear; looking at once could see the old one again or miss the new one.
            world.Host().Step(30);
            std::vector<Common::Dialog::SingleButtonDialog*> shown;
            for (auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::SingleButtonDialog>())
                if (dialog->GetGameObject().ActiveInHierarchy() &&
                    dynamic_cast<UI::PresentBox::PresentBoxDialog*>(dialog) == nullptr)
                    shown.push_back(dialog);
            if (shown.empty())
                break;
            // A non-fatal check, because GoogleTest's ASSERT macros need a function returning
            // void. When two notices overlap the failure is recorded and the loop goes on with the
            // first.
            EXPECT_EQ(shown.size(), 1u) << "one notice at a time";
            Common::Dialog::SingleButtonDialog& dialog = *shown.front();
            const auto& parts = dialog.DialogParts();
            // The texts are copied before the button is pressed, since closing may bring the next
            // notice into the same dialog. A hidden title object counts as no title, whatever text
            // it still holds.
            seen.push_back({parts.titleObject->ActiveSelf() ? parts.title->GetText() : "",
                            parts.message->GetText(), dialog.GetButtonParts().buttonText->GetText()});
            dialog.GetButtonParts().button->OnClick().Invoke();
        }
        return seen;
    }
    // A missing badge counts as off. ActiveSelf looks at the badge's own flag, so a hidden parent
    // does not make a lit badge read as off.
    bool Badge(Platform::Engine::GameObject* badge) const { return badge != nullptr && badge->ActiveSelf(); }

    // Written by the scene callbacks registered in the constructor. Standing before world, it is
    // initialised before those callbacks are handed over and outlives the world that holds them.
    std::int32_t atLoad = 0;
    VRDA::Testing::Shell::ShellWorld world;
    // Bound from world, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    // Keeps the task of the latest scene change beyond the call that started it; a new change
    // replaces it.
    Platform::Task<bool> entry;
};

TEST_F(MypageSceneTest, AFailedStatusFetchAsksForNoHomeDataAndOffersTheTitle) {
    facades.User().OnGetPlayerStatus.Answer(StatusAnswer::Failure(HandlingType::Retry, 10000001, "network"));
    // The home data would be there if asked for, so the count of zero below shows that the screen
    // itself stopped after the failed status.
    facades.Mypage().OnGetMypageInfo.AnswerAlways(Home(0, false));
    Enter();
    EXPECT_EQ(facades.Mypage().OnGetMypageInfo.CallCount(), 0u);
    EXPECT_FALSE(Screen()->IsPopupEnded());
    auto* dialog = ShownDialog<Common::Dialog::DoubleButtonDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(MessageOf(dialog->GetGameObject()), Common::StalledScreenDialog::MESSAGE);
    EXPECT_EQ(dialog->GetButtonParts().leftButtonText->GetText(),
              Common::StalledScreenDialog::TITLE_BUTTON_TEXT);
}

TEST_F(MypageSceneTest, TheExpiryNoticeComesBeforeTheMissionNoticeAndTheCharacterSpeaksAfterBoth) {
    // Makes both notices due at once, so that their order can be seen. The 3 returns in the
    // expected text as the number of days.
    facades.Mypage().OnGetMypageInfo.AnswerAlways(Home(3, true));
    Enter();
    ASSERT_NE(Screen()->MypageData(), nullptr);
    auto* expiry = ShownDialog<Common::Dialog::SingleButtonDialog>();
    ASSERT_NE(expiry, nullptr) << "the expiry notice";
    EXPECT_EQ(MessageOf(expiry->GetGameObject()),
              "\nあと<color=#ff5d9a>3日以内</color>に期限切れになるプレゼントがあります。");
    EXPECT_EQ(ShownDialog<Common::Dialog::DoubleButtonDialog>(), nullptr) << "one notice at a time";
    expiry->GetButtonParts().button->OnClick().Invoke();
    // Enough frames for the expiry notice to close, its read record to be sent and answered, and
    // the mission notice to open.
    world.Host().Step(60);
    EXPECT_EQ(facades.Mypage().OnReadPresentCaution.CallCount(), 1u);
    auto* mission = ShownDialog<Common::Dialog::DoubleButtonDialog>();
    ASSERT_NE(mission, nullptr) << "the mission notice";
    EXPECT_EQ(MessageOf(mission->GetGameObject()), SceneManager::MISSION_NOTICE_MESSAGE);
    EXPECT_FALSE(Screen()->IsPopupEnded());
    // The left button closes the notice without going to the missions; the right one, used in the
    // next two tests, goes to them.
    mission->GetButtonParts().leftButton->OnClick().Invoke();
    world.Host().Step(3);
    EXPECT_EQ(facades.Mypage().OnReadMissionNotification.CallCount(), 1u);
    // The end of the sequence lags behind the last notice. Three frames after the tap it has not
    // come; after 30 more, 33 in all, it has. Raising the first step count too far would make this
    // check fail.
    EXPECT_FALSE(Screen()->IsPopupEnded()) << "half a second first";
    world.Host().Step(30);
    EXPECT_TRUE(Screen()->IsPopupEnded());
}

// "ミッションへ" whose missions could not be fetched: nothing opens whose closing would let the
// character speak, so the notice's end does.
TEST_F(MypageSceneTest, AMissionNoticeWhoseMissionsDidNotOpenStillLetsTheCharacterSpeak) {
    facades.Mypage().OnGetMypageInfo.AnswerAlways(Home(0, true));
    // This failure is what keeps the mission dialog from opening. The mission list is given no
    // answer of its own here.
    facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(
        Response<std::shared_ptr<const Infrastructure::Data::Tutorial::TutorialHowToPlayData>>::Failure(
            HandlingType::Retry, 10000001, "network"));
    Enter();
    auto* mission = ShownDialog<Common::Dialog::DoubleButtonDialog>();
    ASSERT_NE(mission, nullptr) << "the mission notice";
    mission->GetButtonParts().rightButton->OnClick().Invoke();
    world.Host().Step(60);
    // The notice is recorded as read once its button is pressed, even though the missions did not
    // open.
    EXPECT_EQ(facades.Mypage().OnReadMissionNotification.CallCount(), 1u);
    EXPECT_FALSE(Screen()->SceneParts().missionDialog->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Screen()->IsPopupEnded());
}

TEST_F(MypageSceneTest, ToTheMissionsHoldsTheCharactersLineUntilTheMissionDialogCloses) {
    facades.Mypage().OnGetMypageInfo.AnswerAlways(Home(0, true));
    // The mission the notice announced is a daily one; the main one is still running.
    namespace Mission = Infrastructure::Data::Mission;
    using State = Mission::MissionData::MissionState;
    // The running main mission comes first in the list and the achieved daily one second, so a
    // dialog that simply took the tab of the first mission would fail the checks below.
    Mission::MissionData::Fields running;
    running.id = 1;
    running.state = State::NotClear;
    Mission::MissionData::Fields achieved;
    achieved.id = 2;
    achieved.state = State::Cleared;
    facades.Mission().OnGetMissionList.AnswerAlways(
        Response<Infrastructure::Data::List<Mission::MissionData>>::Success(
            {std::make_shared<const Mission::MainMissionData>(std::move(running)),
             std::make_shared<const Mission::DailyMissionData>(std::move(achieved))}));
    Enter();
    auto* notice = ShownDialog<Common::Dialog::DoubleButtonDialog>();
    ASSERT_NE(notice, nullptr) << "the mission notice";
    notice->GetButtonParts().rightButton->OnClick().Invoke();
    world.Host().Step(60);
    auto* missions = Screen()->SceneParts().missionDialog;
    ASSERT_TRUE(missions->GetGameObject().ActiveInHierarchy());
    // It opens on the tab of the achieved mission, with that tab's toggle on.
    EXPECT_EQ(missions->Tab(), Mission::MissionData::Tab::Daily);
    // Two missions were fetched but the tab lists one, the daily mission with id 2: the list is
    // filtered by tab.
    ASSERT_EQ(missions->TabMissionList().size(), 1u);
    EXPECT_EQ(missions->TabMissionList()[0]->ID(), 2);
    EXPECT_TRUE(missions->MissionParts().toggleButtonGroup->Buttons()[1]->IsOn());
    // Another 60 frames, more than the pause that ends the sequence after a plain close, so a
    // screen that did not wait for the mission dialog would have finished by now.
    world.Host().Step(60);
    EXPECT_FALSE(Screen()->IsPopupEnded()) << "the character waits for the missions";
    // Closing the mission dialog, not the notice, is what lets the sequence end here.
    missions->GetButtonParts().leftButton->OnClick().Invoke();
    world.Host().Step(30);
    EXPECT_TRUE(Screen()->IsPopupEnded());
}

TEST_F(MypageSceneTest, ThePresentSideButtonOpensTheFetchedBoxAndAFailedFetchOpensNothing) {
    using BoxAnswer = Response<std::shared_ptr<const Infrastructure::Data::PresentBox::PresentBoxInfoData>>;
    facades.Mypage().OnGetMypageInfo.AnswerAlways(Home(0, false));
    Enter();
    // This pointer stays usable for the whole test because the scene is not changed after Enter.
    const auto* box = Screen()->SceneParts().presentBoxDialog;
    // Calls the panel's handler directly, then leaves 30 frames for the fetch and the dialog. The
    // answer must be set before the tap.
    const auto tap = [&] {
        Screen()->SceneParts().mypagePanel->OnClickPresentSideButton();
        world.Host().Step(30);
    };
    facades.PresentBox().OnGetPresentBoxInfo.Answer(
        BoxAnswer::Failure(HandlingType::Retry, 10000001, "network"));
    tap();
    EXPECT_FALSE(box->GetGameObject().ActiveInHierarchy());

    // The second fetch succeeds with no presents and no history: an empty box opens all the same.
    // It also shows that the failed tap before it does not block a later one.
    facades.PresentBox().OnGetPresentBoxInfo.Answer(
        BoxAnswer::Success(std::make_shared<const Infrastructure::Data::PresentBox::PresentBoxInfoData>(
            Infrastructure::Data::List<Infrastructure::Data::PresentBox::PresentData>{},
            Infrastructure::Data::List<Infrastructure::Data::PresentBox::HistoryData>{}, false, false)));
    tap();
    ASSERT_TRUE(box->GetGameObject().ActiveInHierarchy());
    box->GetButtonParts().button->OnClick().Invoke();
    world.Host().Step(30);
    EXPECT_FALSE(box->GetGameObject().ActiveInHierarchy());
}

// Receives rewards in seven ways and compares the dialogs and the badges left afterwards.
// Receiving a single mission skips the list of items and goes straight to its caution; receive-all
// and presents show the list if there are items, then the cautions. The failed cases expect no
// dialog and both badges off.
TEST_F(MypageSceneTest, RewardsShowTheirListThenTheirCautionsAndFailuresChangeNothing) {
    using Defines::MypageConstant;
    const std::string mission(MypageConstant::MISSION_RECIEVE);
    const std::string present(MypageConstant::PRESENTBOX_RECIEVE);
    const std::string full(MypageConstant::ITEM_HAVING_FULL);
    const std::string sent(MypageConstant::SEND_PRESENTBOX);
    const std::string expired(MypageConstant::PRESENTBOX_EXPIRED);
    const Items items{{"ダンベル", 1234}};
    const auto failed = [] { return MissionAnswer::Failure(HandlingType::Retry, 10000001, "network"); };
    struct Case {
        const char* what;
        // Run after Enter, just before receive, so the answer it sets belongs to this case's
        // request.
        std::function<void()> script;
        std::function<Platform::Task<void>(SceneManager&)> receive;
        std::vector<Seen> seen;
        bool missionBadge;
        bool presentBadge;
    };
    // For example, presents with one item and the cautions Expired and HavingFull give three
    // dialogs: the list, the expired text with an OK button, and the full box text under its own
    // title. Without items and cautions the same call gives none, yet the present badge is still
    // expected to be on.
    const Case cases[] = {
        {"one mission with a caution: no list, one dialog",
         [&] {
             facades.Mission().OnRecieveMissionReward.Answer(MissionResult(items, Caution::SendToPresentBox));
         },
         [](SceneManager& scene) { return scene.RecieveMissionReward(3); },
         {{"", sent, "閉じる"}},
         true,
         true},
        {"every mission with items and a full box",
         [&] {
             facades.Mission().OnRecieveMissionRewardAll.Answer(MissionResult(items, Caution::HavingFull));
         },
         [](SceneManager& scene) { return scene.RecieveMissionRewardAll(); },
         {{"報酬獲得", mission, "閉じる"}, {"プレゼント受け取り上限", full, "閉じる"}},
         true,
         true},
        {"every mission with no items but a caution",
         [&] { facades.Mission().OnRecieveMissionRewardAll.Answer(MissionResult({}, Caution::HavingFull)); },
         [](SceneManager& scene) { return scene.RecieveMissionRewardAll(); },
         {{"プレゼント受け取り上限", full, "閉じる"}},
         true,
         true},
        {"presents with items, expired and a full box",
         [&] {
             facades.PresentBox().OnRecievePresent.Answer(
                 PresentResult(items, {Caution::Expired, Caution::HavingFull}));
         },
         [](SceneManager& scene) {
             return scene.RecievePresent({5, 6});
         },
         {{"プレゼント受け取り", present, "閉じる"},
          {"プレゼント受け取り", expired, "OK"},
          {"プレゼント受け取り上限", full, "閉じる"}},
         false,
         true},
        {"presents with neither",
         [&] { facades.PresentBox().OnRecievePresent.Answer(PresentResult({}, {})); },
         [](SceneManager& scene) { return scene.RecievePresent({5}); },
         {},
         false,
         true},
        {"a failed mission reward",
         [&] { facades.Mission().OnRecieveMissionRewardAll.Answer(failed()); },
         [](SceneManager& scene) { return scene.RecieveMissionRewardAll(); },
         {},
         false,
         false},
        {"a failed receipt of presents",
         [&] {
             facades.PresentBox().OnRecievePresent.Answer(
                 PresentAnswer::Failure(HandlingType::Retry, 10000001, "network"));
         },
         [](SceneManager& scene) { return scene.RecievePresent({5}); },
         {},
         false,
         false},
    };
    // No news, expiry or mission notice may be due on entry, because CloseEachNotice would count
    // it among the reward dialogs.
    facades.Mypage().OnGetMypageInfo.AnswerAlways(Home(0, false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter();
        ASSERT_NE(Screen(), nullptr);
        c.script();
        Platform::Task<void> receiving = c.receive(*Screen());
        // The receipt is finished before its dialogs are closed, so the receive task must not wait
        // for the player to close them.
        world.Finish(receiving);
        // A retry failure's own error dialog is the policy's; the fakes show none.
        EXPECT_EQ(CloseEachNotice(), c.seen);
        // Read while the screen is still loaded; the panel belongs to the scene that is left just
        // below.
        const auto& panel = Screen()->SceneParts().mypagePanel->GetParts();
        EXPECT_EQ(Badge(panel.missionBadge), c.missionBadge);
        EXPECT_EQ(Badge(panel.presentBadge), c.presentBadge);
        // Leaves for the empty title scene so that the next Enter builds a new home screen, with
        // no badge or dialog carried over from this case.
        entry = world.Root().ChangeScene("TIT001");
        world.Host().Step(30);
    }
    // The calls of all cases are kept in order, and the case with two presents is the first to
    // send one. Both ids must have gone out in a single request.
    EXPECT_EQ(std::get<0>(facades.PresentBox().OnRecievePresent.Calls()[0]),
              (std::vector<std::int64_t>{5, 6}));
}

TEST_F(MypageSceneTest, NewsPagesOpenOneAfterAnotherEachOnceTheOneBeforeWasClosedAndRead) {
    auto view = std::make_shared<Tests::Support::RecordingWebView>();
    // The recording view has to be in place before Init and before the screen opens its first
    // page.
    world.Root().WebView()->SetWebView(view);
    world.Root().WebView()->Init();
    facades.Mypage().OnGetMypageInfo.AnswerAlways(
        Home(0, false, {{11, "https://news.example/11"}, {12, "https://news.example/12"}}));
    // Holds back the answer to the read record, which opens a gap between closing the first page
    // and the end of its record in which the test can look.
    auto read = facades.Mypage().OnReadInfomation.Hold();
    Enter();
    EXPECT_EQ(view->loadedUrl, "https://news.example/11");
    auto* page = ShownDialog<Common::Dialog::WebViewDialog>();
    ASSERT_NE(page, nullptr);
    page->GetButtonParts().button->OnClick().Invoke();
    world.Host().Step(30);
    // The record for page 11 has been sent but not answered, so the second page must not have been
    // loaded yet.
    EXPECT_EQ(std::get<0>(facades.Mypage().OnReadInfomation.LastCall()), 11);
    EXPECT_NE(view->loadedUrl, "https://news.example/12") << "the second page waits for the read record";
    read.Release(Infrastructure::Response::ResponseSimple::Success());
    world.Host().Step(30);
    EXPECT_EQ(view->loadedUrl, "https://news.example/12");
    EXPECT_FALSE(Screen()->IsPopupEnded());
    // Looked up again, since the second page need not use the same dialog object as the first.
    page = ShownDialog<Common::Dialog::WebViewDialog>();
    ASSERT_NE(page, nullptr);
    page->GetButtonParts().button->OnClick().Invoke();
    world.Host().Step(30);
    EXPECT_EQ(std::get<0>(facades.Mypage().OnReadInfomation.LastCall()), 12);
    // Together with the 30 frames above this makes 45 since the last page was closed, which covers
    // the half-second pause before the sequence ends.
    world.Host().Step(15);
    EXPECT_TRUE(Screen()->IsPopupEnded());
}

// A news address the web view refuses opens nothing whose closing would let the sequence go on:
// the next page and the notices come as after a closed page, and the refused page is not marked
// read (the player never saw it).
TEST_F(MypageSceneTest, ANewsPageTheWebViewRefusesLetsThePopupsThatFollowItCome) {
    auto view = std::make_shared<Tests::Support::RecordingWebView>();
    world.Root().WebView()->SetWebView(view);
    world.Root().WebView()->Init();
    facades.Mypage().OnReadInfomation.AnswerAlways(Infrastructure::Response::ResponseSimple::Success());
    // Among the refused addresses are one with plain http, one that is a bare path and one with a
    // space in it. Page 12 stays valid in each round, so it shows whether the sequence went on.
    for (const char* refused : {"", "http://news.example/11", "/news/11", "https://news.example/a b"}) {
        SCOPED_TRACE(refused);
        // The view is shared by the rounds and would still hold page 12's address from the round
        // before, which would let the check below pass without any page being loaded.
        view->loadedUrl.clear();
        // The limit of 3 adds the expiry notice after the news, so each round covers the way from
        // a refused page through the next page and the notice to the end.
        facades.Mypage().OnGetMypageInfo.AnswerAlways(
            Home(3, false, {{11, refused}, {12, "https://news.example/12"}}));
        // Counted anew for each round because calls add up. Exactly one more may follow, for page
        // 12; a record for the refused page 11 would make it two.
        const std::size_t reads = facades.Mypage().OnReadInfomation.CallCount();
        Enter();
        EXPECT_EQ(view->loadedUrl, "https://news.example/12") << "the page after the refused one";
        auto* page = ShownDialog<Common::Dialog::WebViewDialog>();
        ASSERT_NE(page, nullptr);
        page->GetButtonParts().button->OnClick().Invoke();
        world.Host().Step(30);
        ASSERT_EQ(facades.Mypage().OnReadInfomation.CallCount(), reads + 1);
        EXPECT_EQ(std::get<0>(facades.Mypage().OnReadInfomation.LastCall()), 12);
        auto* expiry = ShownDialog<Common::Dialog::SingleButtonDialog>();
        ASSERT_NE(expiry, nullptr) << "the expiry notice";
        expiry->GetButtonParts().button->OnClick().Invoke();
        world.Host().Step(60);
        EXPECT_TRUE(Screen()->IsPopupEnded());
        entry = world.Root().ChangeScene("TIT001");
        world.Host().Step(30);
    }
}

// A second tap on a receive button while a receipt is still on its way sends nothing more: the
// loading animation takes no taps, and the same rewards would be asked for twice. Once the receipt
// has ended, the next tap sends again.
TEST_F(MypageSceneTest, ATapDuringAReceiptSendsNoSecondOne) {
    facades.Mypage().OnGetMypageInfo.AnswerAlways(Home(0, false));
    Enter();
    // A reference is enough here, as the test stays on one screen throughout.
    SceneManager& scene = *Screen();
    using Release = std::function<void()>;
    // Holds the next answer of a mission request and returns the function that lets it go. The
    // handle sits in a shared_ptr because std::function needs a callable that can be copied, which
    // a lambda owning a move-only handle is not. The released result has no items and no caution,
    // so no dialog gets in the way of the next case.
    const auto holdMission = [](auto& operation) -> Release {
        auto held = std::make_shared<decltype(operation.Hold())>(operation.Hold());
        return [held] { held->Release(MissionResult({}, Caution::None)); };
    };
    auto& one = facades.Mission().OnRecieveMissionReward;
    auto& all = facades.Mission().OnRecieveMissionRewardAll;
    auto& gifts = facades.PresentBox().OnRecievePresent;
    // Adds up both mission requests, so a row tapped during receive-all is noticed even though it
    // would go out through the other operation.
    const auto missionsSent = [&] { return one.CallCount() + all.CallCount(); };
    struct Case {
        const char* what;
        std::function<std::size_t()> sent;
        std::function<Release()> hold;
        std::function<Platform::Task<void>()> first;
        std::function<Platform::Task<void>()> second;
    };
    const Case cases[] = {
        {"receive-all twice", missionsSent, [&] { return holdMission(all); },
         [&] { return scene.RecieveMissionRewardAll(); }, [&] { return scene.RecieveMissionRewardAll(); }},
        {"a mission row during receive-all", missionsSent, [&] { return holdMission(all); },
         [&] { return scene.RecieveMissionRewardAll(); }, [&] { return scene.RecieveMissionReward(3); }},
        {"a mission row twice", missionsSent, [&] { return holdMission(one); },
         [&] { return scene.RecieveMissionReward(3); }, [&] { return scene.RecieveMissionReward(3); }},
        {"a present row twice", [&] { return gifts.CallCount(); },
         [&]() -> Release {
             auto held = std::make_shared<decltype(gifts.Hold())>(gifts.Hold());
             return [held] { held->Release(PresentResult({}, {})); };
         },
         [&] { return scene.RecievePresent({5}); }, [&] { return scene.RecievePresent({5}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts run on from case to case. The first case starts at 0 and ends at 2, one for the
        // first tap and one for the later tap, so the second starts at 2 and must end at 4.
        const std::size_t before = c.sent();
        const Release release = c.hold();
        Platform::Task<void> first = c.first();
        // Lets the first request go out and reach the held answer before the second tap comes.
        world.Host().Step(2);
        Platform::Task<void> second = c.second();
        world.Host().Step(2);
        EXPECT_EQ(c.sent(), before + 1);
        release();
        world.Finish(first);
        // The ignored tap's task must finish too, and the count after it shows that the tap was
        // dropped, not put off until the first receipt ended.
        world.Finish(second);
        EXPECT_EQ(c.sent(), before + 1);
        // Repeats the second tap now that nothing is under way. It must send, which shows that the
        // block is lifted when the receipt ends.
        Platform::Task<void> later = c.second();
        world.Finish(later);
        EXPECT_EQ(c.sent(), before + 2) << "a tap after the receipt";
    }
}

TEST_F(MypageSceneTest, BannersWriteTheirCachesBeforeTheSceneChangesAndTheCampaignPageKeepsTheScreen) {
    auto view = std::make_shared<Tests::Support::RecordingWebView>();
    world.Root().WebView()->SetWebView(view);
    world.Root().WebView()->Init();
    struct Case {
        const char* scene;
        Infrastructure::Data::Shared<Data::BannerData> banner;
    };
    // The numbers differ from banner to banner, so an id belonging to another banner cannot pass
    // for the right one.
    const Case cases[] = {
        {"GAC001", std::make_shared<const Data::GachaBannerData>(1, 41, "b")},
        {"KOU001", std::make_shared<const Data::DropEventBannerData>(2, 42, "b")},
        {"EVE001", std::make_shared<const Data::IntrusionEventBannerData>(3, 43, "b")},
    };
    facades.Mypage().OnGetMypageInfo.AnswerAlways(Home(0, false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Enter();
        // Cleared after entering, so the value compared below can only come from the load that
        // this banner causes.
        atLoad = 0;
        // The task is kept in a local so that it lives while the host runs on to the new scene.
        Platform::Task<void> tap = Screen()->SceneParts().mypagePanel->BannerController()->Dispatch(c.banner);
        world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == c.scene; }, 120);
        // atLoad was read from the cache while the scene was loading. A banner that wrote its
        // cache after the change would leave an older value here. No trip to the title is needed,
        // as the banner itself leaves the home screen.
        EXPECT_EQ(atLoad, c.banner->PlaceID());
    }
    // The gacha screen must also find no earlier draw result and no select ticket in use after
    // being reached through a banner.
    EXPECT_EQ(App().GachaCache().ResultData(), nullptr);
    EXPECT_FALSE(App().GachaCache().IsUsedSelectTicket());

    Enter();
    Platform::Task<void> tap = Screen()->SceneParts().mypagePanel->BannerController()->Dispatch(
        std::make_shared<const Data::CampaignBannerData>(4, "https://news.example/campaign", "b"));
    // Half the frames of a screen entry are enough for the page to open; the scene name then shows
    // that the campaign banner, unlike the three above, caused no scene change.
    world.Host().Step(30);
    EXPECT_EQ(view->loadedUrl, "https://news.example/campaign");
    EXPECT_EQ(world.Root().CurrentSceneName(), "MYP001");
}

}  // namespace
}  // namespace VRDA::UI::Scene::Mypage::MYP001
