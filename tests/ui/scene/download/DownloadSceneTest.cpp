/*
 * Runs the download screen in a headless world over fake facades and follows it from its entry to
 * the screen it leaves for. With an agreed download it fetches the assets, logs in and asks for
 * the login bonus, then goes to LOG001 if a bonus list is waiting or to MYP001 if not; a failed
 * step leads to a retry dialog. Tests script or hold an answer before the step that needs it, then
 * wait for a scene or a dialog and compare the calls. Later fixtures add built-in photos, voices
 * and a hand-moved clock, which must exist before the world, to examine the promotion pages shown
 * meanwhile.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "infrastructure/data/download/DownloadData.h"
#include "infrastructure/data/fighter/ProfileData.h"
#include "infrastructure/data/user/LoginBonusData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/HangGuard.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/scene/download/dow001/SceneManager.h"
#include "ui/scene/download/dow001/ui/DownloadMainPanel.h"
#include "ui/scene/download/dow001/ui/FighterProfilePage.h"
#include "ui/shell/cache/DownloadCache.h"
#include "ui/shell/cache/LoginBonusCache.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Download::DOW001 {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using VRDA::Tests::Support::HANG_GUARD;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using Infrastructure::Data::Download::DownloadData;
using Infrastructure::Data::Fighter::ProfileData;
using Infrastructure::Data::User::DailyLoginBonusData;
using Infrastructure::Data::User::LoginBonusData;
using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using Platform::Engine::GameObject;
using Scene::Common::Dialog::DoubleButtonDialog;
using Scene::Common::Dialog::SingleButtonDialog;
using BonusList = Infrastructure::Data::List<LoginBonusData>;
using BonusAnswer = Response<BonusList>;
using SizeAnswer = Response<Infrastructure::Data::Shared<DownloadData>>;

constexpr const char* BOOT_SCENE = "DownloadTestBoot";

// The leading true is the player's agreement. The declined entry further down differs from this
// one in that value alone.
std::shared_ptr<const Project::DownloadInfo> Agreed() {
    return std::make_shared<const Project::DownloadInfo>(true, "12.5MB", 3);
}

// Makes a new record on every call, so comparing pointers can tell a fetched record from another
// with equal contents.
BonusList OneDailyBonus() {
    return {std::make_shared<const DailyLoginBonusData>(100, "おはよう", "item_01", "chara_01", "")};
}

ResponseSimple Failed() {
    return ResponseSimple::Failure(HandlingType::Retry, 10000001, "network");
}

// The real screen over fake facades and a fake error policy that keeps the screen unless a test
// scripts it otherwise; the title, login bonus and home screens are empty scenes.
class DownloadSceneTest : public ::testing::Test {
protected:
    DownloadSceneTest()
        : world(BOOT_SCENE, [](VRDA::Testing::Shell::ShellWorld& shell) {
              for (const char* code : {"TIT001", "LOG001", "MYP001"}) {
                  if (!Platform::Engine::SceneManager::IsRegistered(code))
                      shell.AddScene(code);
              }
              // The login bonus screen would take the list the screen leaves for it, and the home
              // screen would fetch its own data.
              shell.AddScene("LOG001");
              shell.AddScene("MYP001");
          }) {
        // Member initialisers have run by now, so these first frames already meet the fake error
        // policy in links.
        Host().Step(3);
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    Project::SceneRoot& Root() { return world.Root(); }
    Cache::DownloadCache& DownloadCache() { return Root().App()->DownloadCache(); }
    Cache::LoginBonusCache& BonusCache() { return Root().App()->LoginBonusCache(); }

    // Enters the screen with what the title left in the download cache (nothing for null).
    void Enter(std::shared_ptr<const Project::DownloadInfo> info) {
        // Null leaves the cache as it is and does not clear it. A test that needs an empty cache
        // has to clear it or know that the last visit emptied it.
        if (info)
            DownloadCache().SaveDownloadInfo(std::move(info));
        // The task is kept in a member because the scene change goes on after Enter returns. The
        // next Enter replaces it.
        entry = Root().ChangeScene("DOW001");
        Host().RunUntil([] { return Screen() != nullptr; }, 60);
    }
    // Looks the screen up afresh each time and gives null while there is none. The pointer must
    // not be kept across a scene change.
    static SceneManager* Screen() { return GameObject::FindObjectOfType<SceneManager>(); }

    void RunUntilScene(const std::string& code) {
        // The name alone is not enough, as it may already be the new one while the change is still
        // running. Leaving then would let the next Enter start in the middle of it.
        Host().RunUntil([&] { return Root().CurrentSceneName() == code && !Root().IsChangeScene(); });
    }

    // The retry dialog once it has opened.
    DoubleButtonDialog& RetryDialog() {
        Host().RunUntil([] { return Screen() != nullptr && Screen()->RetryDialog() != nullptr; });
        // The dialog exists before it has finished opening, and callers tap it or read it straight
        // away.
        Host().Step(30);
        return *Screen()->RetryDialog();
    }
    // Right tries again and left goes to the title. The confirmation dialog has the same layout,
    // so its yes button is pressed through here as well.
    void Answer(DoubleButtonDialog& dialog, bool retry) {
        Host().Tap(*dialog.GetGameObject().Find(retry ? "Window/RightButton" : "Window/LeftButton"));
    }

    // The operations the screen asked of the download facade and then of the user facade since
    // the last mark, each in order.
    void MarkCalls() {
        // A mark is the present length of a facade's log. The logs are not cleared, so tests that
        // visit the screen several times in one world mark before each visit.
        m_downloadMark = facades.Download().CalledOperations().size();
        m_userMark = facades.User().CalledOperations().size();
    }
    std::vector<std::string> Calls() {
        const auto& download = facades.Download().CalledOperations();
        const auto& user = facades.User().CalledOperations();
        // Takes the tail of each log from its mark. The two tails are joined one after the other,
        // so the result gives the order within a facade but not between the two.
        std::vector<std::string> calls(download.begin() + static_cast<std::ptrdiff_t>(m_downloadMark),
                                       download.end());
        calls.insert(calls.end(), user.begin() + static_cast<std::ptrdiff_t>(m_userMark), user.end());
        return calls;
    }

    // Has to come before facades, which is a reference into it, and before links. Members are
    // destroyed in reverse order, so the fake policy goes while the world is still there.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    // Registered after the root's own policy, so the screen and the managers meet this one.
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    Platform::Task<bool> entry;

private:
    std::size_t m_downloadMark = 0;
    std::size_t m_userMark = 0;
};

TEST_F(DownloadSceneTest, AfterTheDownloadTheScreenLogsInAgainAndGoesOnByTheBonusList) {
    const struct {
        const char* name;
        bool bonusBefore;  // a list another screen left in the login-bonus cache
        bool bonusToday;
        const char* next;
    } cases[] = {
        {"no bonus", false, false, "MYP001"},
        {"a bonus today", false, true, "LOG001"},
        {"a list already waiting", true, false, "LOG001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, and the empty LOG001 scene does not take the list, so the one
        // from the case before would still be waiting.
        BonusCache().Clear();
        if (c.bonusBefore)
            BonusCache().SaveLoginBonus(OneDailyBonus());
        // Kept in a variable so that the end of the case can compare the cached record with the
        // one answered here.
        const BonusList today = c.bonusToday ? OneDailyBonus() : BonusList{};
        facades.User().OnGetLoginBonus.Answer(BonusAnswer::Success(today));
        facades.Download().OnDownloadGameAsset.Answer(ResponseSimple::Success());
        // Call counts run on over all cases, so each case compares with the count from before its
        // entry.
        const std::size_t downloadsBefore = facades.Download().OnDownloadGameAsset.CallCount();
        const std::size_t loginsBefore = facades.User().OnLogin.CallCount();

        Enter(Agreed());
        RunUntilScene(c.next);

        EXPECT_EQ(facades.Download().OnDownloadGameAsset.CallCount(), downloadsBefore + 1);
        EXPECT_EQ(facades.User().OnLogin.CallCount(), loginsBefore + 1);
        // The agreement is used up by the visit; left in the cache, it would count again the next
        // time the screen is entered.
        EXPECT_EQ(DownloadCache().DownloadInfo(), nullptr);
        EXPECT_FALSE(DownloadCache().ExistsCache());
        EXPECT_EQ(BonusCache().ExistsCache(), c.bonusBefore || c.bonusToday);
        if (c.bonusToday) {
            ASSERT_TRUE(BonusCache().LoginBonusList().has_value());
            // Comparing shared pointers compares addresses, so a copy with the same contents would
            // fail here.
            EXPECT_EQ(BonusCache().LoginBonusList()->front(), today.front()) << "the very records fetched";
        }
    }
}

TEST_F(DownloadSceneTest, TheDownloadCacheIsEmptyAfterAFailedDownloadAlsoWhenThePolicyLeavesTheScreen) {
    auto download = facades.Download().OnDownloadGameAsset.Hold();
    Enter(Agreed());
    // The download must be under way before it is made to fail. Until it is released the screen
    // stays in that step.
    Host().RunUntil([this] { return facades.Download().OnDownloadGameAsset.CallCount() == 1; });
    // As the real policy does for a fatal failure: it moves to the title before it answers.
    auto policy = links->Policy().OnProcError.Hold();
    const std::size_t before = links->Policy().OnProcError.CallCount();
    download.Release(Failed());
    // Waits until the policy has been asked but not answered, which is the moment at which the
    // real one would change the scene.
    Host().RunUntil([&] { return links->Policy().OnProcError.CallCount() == before + 1; });
    Platform::Task<bool> away = Root().ChangeScene("TIT001");
    RunUntilScene("TIT001");
    // The answer arrives after the screen has gone. The frames that follow give a late
    // continuation the chance to open a dialog or start the login, and the checks below rule out
    // both.
    policy.Release(false);
    Host().Step(30);

    EXPECT_FALSE(DownloadCache().ExistsCache());
    EXPECT_EQ(DownloadCache().DownloadInfo(), nullptr);
    EXPECT_EQ(facades.User().OnLogin.CallCount(), 0u);
    EXPECT_TRUE(GameObject::FindObjectsOfType<DoubleButtonDialog>().empty()) << "nothing is asked";
}

// Each failure the policy keeps the screen for: the dialog names the step, and trying again runs
// that step and the rest, never the steps that went through.
TEST_F(DownloadSceneTest, AFailureThatKeepsTheScreenOffersToTryThatStepAgain) {
    const struct {
        const char* failing;
        std::string message;
        std::vector<std::string> calls;  // after the failure and the retry
    } cases[] = {
        {"DownloadGameAsset",
         "ゲームデータのダウンロードに失敗しました。",
         {"DownloadGameAsset", "DownloadGameAsset", "Login", "GetLoginBonus"}},
        {"Login", "ログインに失敗しました。", {"DownloadGameAsset", "Login", "Login", "GetLoginBonus"}},
        {"GetLoginBonus",
         "ログインボーナスの取得に失敗しました。",
         {"DownloadGameAsset", "Login", "GetLoginBonus", "GetLoginBonus"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        // Without a new mark the calls of the earlier cases would be counted in this one.
        MarkCalls();
        const std::string failing = c.failing;
        // The scripted failure serves one call only. The retry meets the fake's ordinary answer,
        // and that is how each case can go on to MYP001.
        if (failing == "DownloadGameAsset")
            facades.Download().OnDownloadGameAsset.Answer(Failed());
        else if (failing == "Login")
            facades.User().OnLogin.Answer(Failed());
        else
            facades.User().OnGetLoginBonus.Answer(
                BonusAnswer::Failure(HandlingType::Retry, 10000001, "network"));
        Enter(Agreed());

        DoubleButtonDialog& dialog = RetryDialog();
        EXPECT_EQ(dialog.DialogParts().message->GetText(), c.message);
        EXPECT_EQ(dialog.GetButtonParts().leftButtonText->GetText(), "タイトルへ");
        EXPECT_EQ(dialog.GetButtonParts().rightButtonText->GetText(), "もう一度試す");
        // The cache is empty already while the question is open, so a retry cannot depend on what
        // the title left there.
        EXPECT_FALSE(DownloadCache().ExistsCache());
        // The dialog is the only control left, so nothing covers it.
        EXPECT_FALSE(Root().OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf());

        Answer(dialog, true);
        RunUntilScene("MYP001");
        // For a failed login the list is one download, two logins and one bonus request: the step
        // that failed runs twice and the finished download is not repeated.
        EXPECT_EQ(Calls(), c.calls);
    }
}

TEST_F(DownloadSceneTest, TheTitleButtonLeavesForTheTitleAndTheDialogGoesWithTheScreen) {
    facades.Download().OnDownloadGameAsset.Answer(Failed());
    Enter(Agreed());
    DoubleButtonDialog& dialog = RetryDialog();
    Answer(dialog, false);
    RunUntilScene("TIT001");
    Host().Step(30);
    EXPECT_TRUE(GameObject::FindObjectsOfType<DoubleButtonDialog>().empty());
    EXPECT_EQ(facades.User().OnLogin.CallCount(), 0u);

    // A screen that goes another way while it asks takes its question with it.
    facades.Download().OnDownloadGameAsset.Answer(Failed());
    Enter(Agreed());
    // Called for the wait alone, so that the dialog is open when the scene changes beneath it.
    RetryDialog();
    Platform::Task<bool> away = Root().ChangeScene("MYP001");
    RunUntilScene("MYP001");
    Host().Step(2);
    EXPECT_TRUE(GameObject::FindObjectsOfType<DoubleButtonDialog>().empty());
}

// Without an agreed download the screen asks first; trying again asks for the download itself.
TEST_F(DownloadSceneTest, WithoutAnAgreedDownloadTheScreenAsksAndTryingAgainAsksForTheDownload) {
    const struct {
        const char* name;
        std::shared_ptr<const Project::DownloadInfo> cached;
    } entries[] = {
        {"nothing cached", nullptr},
        {"declined", std::make_shared<const Project::DownloadInfo>(false, "12.5MB", 3)},
    };
    // Inside the loop this name hides the fixture's member entry, which Enter goes on assigning.
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        MarkCalls();
        // Needed for the entry with nothing cached, since Enter saves nothing for null.
        DownloadCache().Clear();
        Enter(entry.cached);
        DoubleButtonDialog& first = RetryDialog();
        EXPECT_EQ(first.DialogParts().message->GetText(), "ゲームデータのダウンロードが済んでいません。");
        EXPECT_TRUE(Calls().empty()) << "nothing runs before the player has chosen";

        // The check finds data to fetch; the player agrees this time.
        facades.Download().OnCheckGameAssetDownload.Answer(
            SizeAnswer::Success(std::make_shared<const DownloadData>(true, 13107200, 3)));
        Answer(first, true);
        // The tap closes one dialog and the check opens another of the same type. Only when a
        // single dialog is left and the screen no longer holds its own is the remaining one the
        // confirmation.
        Host().RunUntil([] {
            return GameObject::FindObjectsOfType<DoubleButtonDialog>().size() == 1 &&
                   Screen()->RetryDialog() == nullptr;
        });
        Host().Step(30);
        DoubleButtonDialog& confirmation = *GameObject::FindObjectsOfType<DoubleButtonDialog>().front();
        EXPECT_EQ(confirmation.GetButtonParts().rightButtonText->GetText(), "はい");
        Answer(confirmation, true);
        RunUntilScene("MYP001");
        EXPECT_THAT(Calls(),
                    ElementsAre("CheckGameAssetDownload", "DownloadGameAsset", "Login", "GetLoginBonus"));
        EXPECT_FALSE(DownloadCache().ExistsCache());
    }

    // Nothing left to fetch: the screen goes on as after a download.
    MarkCalls();
    Enter(nullptr);
    // Scripting this after Enter is early enough, because the check does not run until the player
    // chooses to try again.
    facades.Download().OnCheckGameAssetDownload.Answer(
        SizeAnswer::Success(std::make_shared<const DownloadData>(false, 0, 0)));
    Answer(RetryDialog(), true);
    RunUntilScene("MYP001");
    // With nothing to fetch there is neither a confirmation nor a download call, and the login
    // follows the check directly.
    EXPECT_THAT(Calls(), ElementsAre("CheckGameAssetDownload", "Login", "GetLoginBonus"));
}

// Over the root's own error policy: its dialog comes first, then the screen's question.
TEST_F(DownloadSceneTest, WithTheRealPolicyTheErrorDialogComesFirstThenTheQuestion) {
    // Removes the fake policy so that the root's own one answers. From here on links is empty and
    // must not be used in this test.
    links.reset();
    facades.User().OnLogin.Answer(Failed());
    Enter(Agreed());
    Host().RunUntil([this] {
        return Root().OverlayCanvas()->ErrorDialogRoot()->GetComponentInChildren<SingleButtonDialog>() !=
               nullptr;
    });
    Host().Step(30);
    auto& error = *Root().OverlayCanvas()->ErrorDialogRoot()->GetComponentInChildren<SingleButtonDialog>();
    // The screen waits for the policy's answer, which comes when the player closes the error, so
    // the two dialogs are never open together.
    EXPECT_EQ(Screen()->RetryDialog(), nullptr) << "not while the error is shown";
    Host().Tap(*error.GetGameObject().Find("Window/Button"));
    DoubleButtonDialog& dialog = RetryDialog();
    EXPECT_EQ(dialog.DialogParts().message->GetText(), "ログインに失敗しました。");
    EXPECT_FALSE(Root().OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf());
    Answer(dialog, true);
    RunUntilScene("MYP001");
    // One login failed and one was the retry; the error dialog itself does not start another.
    EXPECT_EQ(facades.User().OnLogin.CallCount(), 2u);
}

std::shared_ptr<const ProfileData> Profile(int n) {
    const std::string id = std::to_string(n);
    char photo[32];
    // Maps any number to one of the six packed photos: 6 gives photo 6, 7 starts again at 1, and
    // 15 gives 3. Without the wrap, profiles above 6 would name a photo that is not in the
    // package.
    std::snprintf(photo, sizeof photo, "chara_photo_%04d", (n - 1) % 6 + 1);
    return std::make_shared<const ProfileData>(ProfileData::Fields{
        .fullName = "名前" + id,
        .voiceActor = "声優" + id,
        .fightingStyle = "流派" + id,
        .birthday = "",
        .height = "16" + id + "cm",
        .weight = "5" + id + "kg",
        .bloodType = "",
        .birthplace = "出身" + id,
        .hobby = "",
        .importantThings = "",
        .favoriteFood = "",
        .dislikes = "",
        .goodSports = "",
        .career = "経歴" + id,
        .imageResourceId = photo,
        .miniCharacterResourceId = "",
        .voiceResourceId = "",
    });
}

// Built-in promotion voices of lengths 0.2 s times their number, so the voice heard tells which
// it is, and the six photos; on a clock the test moves.
struct PromotionResources {
    PromotionResources() {
        // The lengths run from 0.2 s for voice 1 to 3.0 s for voice 15, in steps of two tenths,
        // which is what VoiceHeard relies on.
        for (int k = 1; k <= 15; ++k) {
            char path[64];
            std::snprintf(path, sizeof path, "Sounds/Voice/voice_promo_001%02d_06.wav", k);
            resources.Put(path, Project::Testing::Tone(0.2 * k));
        }
        for (int k = 1; k <= 6; ++k)
            resources.Put("Images/Character/Photo/chara_photo_000" + std::to_string(k) + ".bmp",
                          Project::Testing::Picture());
        // Comes after every Put, since it is the package that the screen reads from.
        resources.Pack();
    }

    Project::Testing::BuiltInResources resources;
    // Declared before scope, which refers to it, so the override ends before the clock is
    // destroyed.
    Project::Testing::SteppedClock clock;
    Platform::ScopedClockOverride scope{clock};
};

// The order of the base classes matters. Resources and clock are constructed first, so the world
// built by DownloadSceneTest finds them in place, and they are destroyed after it.
class DownloadMainPanelTest : public PromotionResources, public DownloadSceneTest {
protected:
    DownloadMainPanelTest() {
        // The screen stays on the download while the panel is looked at.
        held = facades.Download().OnDownloadGameAsset.Hold();
        Enter(Agreed());
        Host().RunUntil([] { return Screen()->DownloadMainPanel()->GetGameObject().ActiveSelf(); });
        panel = Screen()->DownloadMainPanel();
    }
    // Runs before the base class takes the world down, so the screen's download does not stay
    // unanswered.
    ~DownloadMainPanelTest() override { held.Release(ResponseSimple::Success()); }

    // A failed assertion returns from this helper only, and the calling test carries on.
    void Fill(int count) {
        UI::DownloadMainPanel::ProfileDataList profiles;
        for (int n = 1; n <= count; ++n)
            profiles.push_back(Profile(n));
        const Platform::Task<void> filled = panel->Initialize(std::move(profiles));
        // The photos are read from the built-in package on a worker.
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        // The photo worker needs real time while the screen needs frames on the stepped clock, so
        // each round gives both a little. The deadline uses the real steady clock, because the
        // stepped one would not show a hang.
        while (!filled.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            Project::Testing::Frames(Host(), clock, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(filled.IsCompleted());
        filled.Wait();
    }
    // The number of the promotion voice that sounds now, 0 for none; lets it play out.
    int VoiceHeard() {
        if (!Root().Sound()->IsPlayingVoice())
            return 0;
        // Voice k ends after 2k tenths, so half the count is its number: voice 2 lasts 0.4 s,
        // stops at 4 and gives 2. If rounding delays the end by one step, 5 / 2 is still 2. The
        // longest voice needs 30 steps, so a sound that outlasts 40 is none of these and gives -1.
        for (int tenths = 1; tenths <= 40; ++tenths) {
            clock.Advance(0.1);
            if (!Root().Sound()->IsPlayingVoice())
                return tenths / 2;
        }
        return -1;
    }
    // Arrow taps are ignored while the pager moves, so a test settles it before the next turn.
    // VoiceHeard advances the clock without running frames and does not replace this.
    void SettleMove() { Project::Testing::Frames(Host(), clock, 20); }
    Component::Scroll::InfiniteScroll& Pager() {
        return *GameObject::FindObjectOfType<Component::Scroll::InfiniteScroll>();
    }

    Tests::Support::UI::HeldAnswer<ResponseSimple> held;
    // Belongs to the screen and stays usable as long as the held download keeps the screen open.
    UI::DownloadMainPanel* panel = nullptr;
};

TEST_F(DownloadMainPanelTest, EachProfileFillsItsPageFromTheBuiltInPhotos) {
    Fill(2);
    ASSERT_EQ(panel->Pages().size(), 2u);
    // The second page is examined because its texts carry a 2, which a page filled from the first
    // profile would not show.
    const auto& parts = panel->Pages()[1]->PageParts();
    EXPECT_EQ(parts.characterName->GetText(), "名前2");
    EXPECT_EQ(parts.cvName->GetText(), "<color=#BB4DA0>CV.声優2</color>");
    EXPECT_EQ(parts.birthplaceText->GetText(), "出身2");
    EXPECT_EQ(parts.heightText->GetText(), "162cm");
    EXPECT_EQ(parts.bodyWeightText->GetText(), "52kg");
    EXPECT_EQ(parts.fightingStyleText->GetText(), "流派2");
    EXPECT_EQ(parts.etcText->GetText(), "経歴2");
    EXPECT_NE(parts.character->GetSprite(), nullptr);
    EXPECT_EQ(panel->PageIndex(), 0);
}

TEST_F(DownloadMainPanelTest, TheArrowsWrapRoundWithTheVoiceOfThePageTheyTurnTo) {
    Fill(15);
    // From page 0 the left arrow wraps to index 14, whose voice is number 15, one more than the
    // index. The panel's index changes at once, while the pager's is read after the move has
    // settled.
    panel->OnClickLeftArrow();
    EXPECT_EQ(panel->PageIndex(), 14);
    EXPECT_EQ(VoiceHeard(), 15);
    SettleMove();
    EXPECT_EQ(Pager().Index(), 14) << "the pager wraps to the last page";

    panel->OnClickRightArrow();
    EXPECT_EQ(panel->PageIndex(), 0);
    panel->OnClickRightArrow();  // while the pager moves: neither voice nor page changes
    EXPECT_EQ(panel->PageIndex(), 0);
    // Heard after the ignored tap, voice 1 shows that the tap did not start voice 2 over it.
    EXPECT_EQ(VoiceHeard(), 1);
    SettleMove();
    EXPECT_EQ(Pager().Index(), 0);
    panel->OnClickRightArrow();
    EXPECT_EQ(VoiceHeard(), 2);
    EXPECT_EQ(panel->PageIndex(), 1);
}

TEST_F(DownloadMainPanelTest, WithoutProfilesTheArrowsAreSilentAndWithOneTheyReplayItsVoice) {
    // No Fill has run yet, so the panel has no pages. The arrows must cope with that and leave the
    // index at 0.
    panel->OnClickLeftArrow();
    panel->OnClickRightArrow();
    EXPECT_EQ(VoiceHeard(), 0);
    EXPECT_EQ(panel->PageIndex(), 0);

    Fill(1);
    // With one page the step to the left wraps back to that same page, so the index stays and
    // voice 1 starts again.
    panel->OnClickLeftArrow();
    EXPECT_EQ(VoiceHeard(), 1);
    EXPECT_EQ(panel->PageIndex(), 0);
}

// The screen gives the pager the master's fighters itself, one page each up to the fifteen voices.
class DownloadProfilePagesTest : public PromotionResources, public DownloadSceneTest {};

TEST_F(DownloadProfilePagesTest, TheScreenFillsThePagerWithTheMastersFightersUpToTheVoices) {
    // Three fighters lie below the limit and give three pages. Seventeen exceed it, and min(17,
    // 15) leaves fifteen, one for each voice.
    for (const int fighters : {3, 17}) {
        SCOPED_TRACE(fighters);
        UI::DownloadMainPanel::ProfileDataList profiles;
        for (int n = 1; n <= fighters; ++n)
            profiles.push_back(Profile(n));
        facades.Fighter().OnGetAllFighterProfileData.AnswerAlways(
            Infrastructure::Response::Response<UI::DownloadMainPanel::ProfileDataList>::Success(profiles));
        auto download = facades.Download().OnDownloadGameAsset.Hold();
        Enter(Agreed());
        // The photos are read from the built-in package on a worker; the screen opens once they are in.
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        // The null check comes first because the second condition reads through the screen. A
        // timeout ends the loop quietly, and the assertions after it report the failure.
        while ((Screen() == nullptr || !Screen()->DownloadMainPanel()->GetGameObject().ActiveSelf()) &&
               std::chrono::steady_clock::now() < deadline) {
            Project::Testing::Frames(Host(), clock, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_NE(Screen(), nullptr);
        const auto& pages = Screen()->DownloadMainPanel()->Pages();
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(std::min(fighters, 15)));
        EXPECT_EQ(pages.front()->PageParts().characterName->GetText(), "名前1");
        // Letting the download succeed sends the screen on, so the next pass can enter it anew
        // with the other list. The pages reference must not be used after this.
        download.Release(ResponseSimple::Success());
        RunUntilScene("MYP001");
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Download::DOW001
