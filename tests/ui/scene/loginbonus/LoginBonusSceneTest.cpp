/*
 * Plays login bonus visits on the LOG001 screen, from a cached or fetched list to the home or
 * title scene. A visit walks the list one record at a time: a panel plays in, idles and yields to
 * a tap, while a total record opens a dialog with its own button. Waiting tells when the screen is
 * ready for the player, and Visit uses it to tap through a whole list and record what was met. The
 * list or the fetch answer must be set before the entry. A second fixture answers pictures and
 * sounds by id, so tests can withhold one or check that one was played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "infrastructure/data/user/LoginBonusData.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/scene/loginbonus/log001/SceneManager.h"
#include "ui/scene/loginbonus/log001/ui/LoginBonusPanels.h"
#include "ui/scene/loginbonus/log001/ui/TotalLoginBonusDialog.h"
#include "ui/shell/cache/LoginBonusCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/ErrorHandling.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::LoginBonus::LOG001 {
namespace {

namespace Data = Infrastructure::Data::User;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using Platform::Engine::GameObject;
using BonusList = Infrastructure::Data::List<Data::LoginBonusData>;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;
using ClipAnswer = Response<std::shared_ptr<Platform::Assets::AudioClip>>;
using Platform::Assets::AudioClip;

// The scene the world starts in, distinct from the login bonus screen and from both scenes it can
// leave for.
constexpr const char* BOOT_SCENE = "LoginBonusTestBoot";
// More retries in a row than the reload bound lets entries through.
constexpr int MAX_RETRIES = SceneManager::MAX_UNCACHED_ENTRIES + 1;

// A kind the screen does not know: it ends the presentation.
class UnknownBonusData final : public Data::LoginBonusData {
public:
    UnknownBonusData() : LoginBonusData(1, "item") {}
    Kind BonusKind() const noexcept override { return Kind::None; }
};

// The voice id matters only to tests that answer sounds by id, where one that begins with "voice"
// gets a long tone.
std::shared_ptr<const Data::LoginBonusData> Daily(const char* voice = "") {
    return std::make_shared<const Data::DailyLoginBonusData>(100, "おはよう", "item_01", "chara_01", voice);
}
// Shown in the dialog, not in a panel. The 10 is the day count the dialog's message is built from,
// and 1500 is the item quantity.
std::shared_ptr<const Data::LoginBonusData> Total() {
    return std::make_shared<const Data::TotalLoginBonusData>("ゴールド", 1500, 10, "item_02");
}
// The flag picks the panel: true leads to BirthdayLoginBonusPlayer, false to
// BirthdayLoginBonusFighter. The date 3 and 14 reads as 3/14 and the quantity 5 as ×5.
std::shared_ptr<const Data::LoginBonusData> Birthday(bool player) {
    return std::make_shared<const Data::BirthdayLoginBonusData>(5, player, "おめでとう", "リナ", 3, 14,
                                                                "item_03", "chara_02", "");
}
// Only the message varies, because the panel's balloon depends on it; the period is the whole of
// December 2026.
std::shared_ptr<const Data::LoginBonusData> Campaign(const char* message) {
    return std::make_shared<const Data::CampaignLoginBonusData>(3, message, Platform::DateTime(2026, 12, 1),
                                                                Platform::DateTime(2026, 12, 31), "bg",
                                                                "logo", "item_04", "chara_03", "");
}

// The period runs over the turn of the year, from 28 December 2026 to 3 January 2027. Each of its
// assets has its own id, so a test can withhold any one of them.
std::shared_ptr<const Data::LoginBonusData> Event() {
    return std::make_shared<const Data::EventLoginBonusData>(10, "", Platform::DateTime(2026, 12, 28),
                                                             Platform::DateTime(2027, 1, 3), "event_bg",
                                                             "event_logo", "illust", "item_05");
}

// Pictures and sounds by their ids: an id in missing has no package (its load gets none), every
// other one is there, a new picture or tone per call. The voices last long enough to be heard
// playing; the other sounds are short.
class AssetsById final : public Infrastructure::Api::IAssetApi {
public:
    Platform::Task<Answer<Platform::Assets::Sprite>> GetSprite(std::string id) override {
        // Noted before the check for missing ids, so asked also holds the requests that got
        // nothing.
        asked.push_back(id);
        if (missing.contains(id))
            return Platform::Tasks::FromResult(Answer<Platform::Assets::Sprite>());
        return Platform::Tasks::FromResult(Answer<Platform::Assets::Sprite>(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(4, 4)))));
    }
    Platform::Task<Answer<AudioClip>> GetAudioClip(std::string id) override {
        asked.push_back(id);
        if (missing.contains(id))
            return Platform::Tasks::FromResult(Answer<AudioClip>());
        // Thirty seconds outlast the waits of the voice tests, so a voice that has gone quiet was
        // stopped and did not simply end.
        const double seconds = id.starts_with("voice") ? 30 : 0.2;
        auto clip = std::make_shared<AudioClip>(id, Project::Testing::Tone(seconds), seconds);
        // Shares the clip with the loader, which lets Played look at its load state later. A
        // repeated request for the same id replaces the entry, so only the newest clip is watched.
        made[id] = clip;
        return Platform::Tasks::FromResult(Answer<AudioClip>(ClipAnswer::Success(std::move(clip))));
    }
    Platform::Task<Answer<Platform::Assets::TextAsset>> GetTextAsset(std::string) override {
        return Platform::Tasks::FromResult(Answer<Platform::Assets::TextAsset>());
    }
    Platform::Task<Answer<Platform::Assets::TemplateReference>> GetPrefab(std::string) override {
        return Platform::Tasks::FromResult(Answer<Platform::Assets::TemplateReference>());
    }

    // Whether the last tone made for id has been played (its data is read at the first play).
    bool Played(const std::string& id) const {
        // Uses find because an id that was never requested must read as not played, and must not
        // gain an entry.
        const auto found = made.find(id);
        return found != made.end() &&
               found->second->LoadState() != Platform::Assets::AudioDataLoadState::Unloaded;
    }

    // Read at each request, so a test may change it between visits; pictures the loader already
    // holds are not asked for again, though.
    std::set<std::string> missing;
    std::vector<std::string> asked;
    std::map<std::string, std::shared_ptr<AudioClip>> made;
};

// The common ground of the visits: a shell world with the two exits as plain scenes, standing
// asset answers, and helpers that enter the screen and judge its state. The scene is reached
// through the real scene change, and login and list fetch go to the fake facades.
class LoginBonusSceneTest : public ::testing::Test {
protected:
    LoginBonusSceneTest()
        : world(BOOT_SCENE, [](VRDA::Testing::Shell::ShellWorld& shell) {
              for (const char* code : {"TIT001", "MYP001"})
                  shell.AddScene(code);
          }) {
        auto& asset = facades.Asset();
        // Every picture and sound succeeds by default, so panels show unless a test queues
        // something else. The clip has no data and lasts 0.2 seconds.
        asset.OnGetSprite.AnswerAlways(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(4, 4))));
        asset.OnGetAudioClip.AnswerAlways(ClipAnswer::Success(
            std::make_shared<Platform::Assets::AudioClip>("clip", std::vector<std::uint8_t>{}, 0.2)));
        world.Host().Step(3);
    }

    Project::SceneRoot& Root() { return world.Root(); }
    // The cache lives in the app data, not in the screen, so it and its entry count outlast a
    // scene change.
    Cache::LoginBonusCache& BonusCache() { return Root().App()->LoginBonusCache(); }
    static SceneManager* Screen() { return GameObject::FindObjectOfType<SceneManager>(); }
    // Needs an existing screen, as it goes straight through the lookup.
    static UI::TotalLoginBonusDialog* Dialog() { return Screen()->SceneParts().totalLoginBonusDialog; }

    // Returns as soon as the screen object exists, which is before its list, pictures and panels
    // are ready; tests wait for those themselves. The task is held in a member so that it is still
    // there while they do.
    void Enter() {
        entry = Root().ChangeScene("LOG001");
        world.Host().RunUntil([] { return Screen() != nullptr; }, 60);
    }
    // The entry a forced re-login makes: the error policy's own change to this screen.
    void EnterAsThePolicyDoes() {
        policyEntry = Root().ErrorHandling().ProcError(
            ResponseSimple::Failure(HandlingType::ForceRelogin, 11000011, "again"));
        world.Host().RunUntil([] { return Screen() != nullptr; }, 60);
    }
    // Finds the first double-button dialog that is active in the hierarchy, whatever its message.
    // A hidden one left from before does not count.
    static Common::Dialog::DoubleButtonDialog* StalledDialog() {
        for (auto* dialog : GameObject::FindObjectsOfType<Common::Dialog::DoubleButtonDialog>())
            if (dialog->GetGameObject().ActiveInHierarchy())
                return dialog;
        return nullptr;
    }
    // The name alone is not enough: the change must also be over before the next step can count on
    // the scene.
    bool At(const std::string& code) { return Root().CurrentSceneName() == code && !Root().IsChangeScene(); }

    // A panel idles, or the total dialog has opened: the screen waits for the player.
    static bool Waiting() {
        SceneManager* screen = Screen();
        if (screen == nullptr)
            return false;
        UI::TotalLoginBonusDialog* dialog = screen->SceneParts().totalLoginBonusDialog;
        // The dialog is asked first, because a daily panel may still be active behind it. Its own
        // state must be "in", so a dialog that has not reached that state is not yet ready.
        if (dialog->IsActive())
            return dialog->GetParts().loginBonusAnimator->GetCurrentAnimatorStateInfo().shortName == "in";
        UI::LoginBonusBase* panel = screen->CurrentPanel();
        // All three must hold: the panel is visible, its animation has reached a state whose name
        // ends in "_idle", and the routine that brings the reward has ended. A tap before that
        // cuts the panel short and does not simply move on.
        return panel != nullptr && panel->GetGameObject().ActiveSelf() &&
               panel->GetBaseParts().animator->GetCurrentAnimatorStateInfo().shortName.ends_with("_idle") &&
               !panel->IsRewardRoutineRunning();
    }

    // Taps through a visit of the cached list: each panel, or "total" for the dialog, as the
    // player met it, and the scene the screen went to.
    std::vector<std::string> Visit(const BonusList& list) {
        // With the list in the cache the entry neither logs in nor fetches.
        BonusCache().SaveLoginBonus(list);
        Enter();
        std::vector<std::string> seen;
        // A bound against a visit that never ends; the longest list passed in has three records.
        for (int i = 0; i < 12; ++i) {
            world.Host().RunUntil([this] { return At("MYP001") || At("TIT001") || Waiting(); }, 900);
            // Leaves the loop when the screen is gone, and also when 900 frames passed without it
            // being ready. In the second case the last entry is the scene where it got stuck, and
            // the comparison fails there.
            if (!Screen() || !Waiting())
                break;
            if (Dialog()->IsActive()) {
                seen.emplace_back("total");
                // Taps on the screen do nothing while the dialog is up.
                world.Host().Tap({100, 1000});
                world.Host().Tap(*Dialog()->GetGameObject().Find("Window/Button"));
                // The dialog has to be gone before the next round, or it would be counted twice.
                world.Host().RunUntil([] { return !Dialog()->IsActive(); }, 120);
            } else {
                seen.push_back(Screen()->CurrentPanel()->GetGameObject().Name());
                world.Host().Tap({100, 1000});
            }
            // One frame for the tap to take effect. Without it Waiting could still see the panel
            // just tapped and record it again.
            world.Host().Step();
        }
        // The final entry is a scene code, so a full visit reads for example DailyLoginBonus,
        // total, MYP001.
        seen.push_back(Root().CurrentSceneName());
        return seen;
    }

    VRDA::Testing::Shell::ShellWorld world;
    // Refers into world, so it must be declared after it.
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    // Filled in place at construction, so the links are up before the constructor body and the
    // first entry.
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    Platform::Task<bool> entry;
    Platform::Task<bool> policyEntry;
};

TEST_F(LoginBonusSceneTest, AVisitShowsEachBonusInTheServersOrderAndGoesHome) {
    // Each row gives a list and the stops expected from it. Two campaigns in a row must appear
    // twice although they use the same panel, and after the unknown kind the second daily record
    // is not reached.
    const struct {
        const char* name;
        BonusList list;
        std::vector<std::string> seen;
    } cases[] = {
        {"daily, total and a birthday",
         {Daily(), Total(), Birthday(false)},
         {"DailyLoginBonus", "total", "BirthdayLoginBonusFighter", "MYP001"}},
        {"daily and total", {Daily(), Total()}, {"DailyLoginBonus", "total", "MYP001"}},
        {"total only", {Total()}, {"total", "MYP001"}},
        {"two campaigns",
         {Campaign("a"), Campaign("")},
         {"CampaignLoginBonus", "CampaignLoginBonus", "MYP001"}},
        {"both birthdays",
         {Birthday(true), Birthday(false)},
         {"BirthdayLoginBonusPlayer", "BirthdayLoginBonusFighter", "MYP001"}},
        {"an unknown kind ends it",
         {Daily(), std::make_shared<const UnknownBonusData>(), Daily()},
         {"DailyLoginBonus", "MYP001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter runs on through the whole table, so each row compares with its own starting
        // value.
        const std::size_t logins = facades.User().OnLogin.CallCount();
        EXPECT_EQ(Visit(c.list), c.seen);
        EXPECT_EQ(facades.User().OnLogin.CallCount(), logins) << "a cached list sends nothing";
        // The visit uses the list up; if it stayed, the next entry would show the same bonuses
        // again.
        EXPECT_FALSE(BonusCache().ExistsCache());
    }
}

TEST_F(LoginBonusSceneTest, TheDailyPanelStaysBehindTheTotalDialogAndPlaysOutAfterIt) {
    // The third record keeps the visit going after the dialog, so the screen stays while the daily
    // panel plays out.
    BonusCache().SaveLoginBonus({Daily(), Total(), Daily()});
    Enter();
    world.Host().RunUntil([] { return Waiting(); }, 600);
    // Kept from before the tap, since the screen's current panel may be another one by the time
    // the dialog is closed.
    UI::LoginBonusBase* daily = Screen()->CurrentPanel();
    world.Host().Tap({100, 1000});
    world.Host().RunUntil([] { return Waiting() && Dialog()->IsActive(); }, 600);
    // The panel is not hidden when the dialog opens over it; closing the dialog is what sends it
    // to "out".
    EXPECT_TRUE(daily->GetGameObject().ActiveSelf());
    EXPECT_EQ(Dialog()->DialogParts().message->GetText(), UI::TotalLoginBonusDialog::Message(10));
    world.Host().Tap(*Dialog()->GetGameObject().Find("Window/Button"));
    world.Host().RunUntil(
        [daily] { return daily->GetBaseParts().animator->GetCurrentAnimatorStateInfo().shortName == "out"; },
        120);
    EXPECT_EQ(daily->GetBaseParts().animator->GetCurrentAnimatorStateInfo().shortName, "out");
}

TEST_F(LoginBonusSceneTest, ATapDuringPlayInHidesThePanelAtOnceAndNothingFollows) {
    BonusCache().SaveLoginBonus({Daily("voice_01"), Birthday(false)});
    Enter();
    // Waits for the panel to become visible, not for Waiting, because the tap has to fall while it
    // is still playing in.
    world.Host().RunUntil(
        [] {
            return Screen()->CurrentPanel() != nullptr &&
                   Screen()->CurrentPanel()->GetGameObject().ActiveSelf();
        },
        600);
    world.Host().Step(2);
    UI::LoginBonusBase* panel = Screen()->CurrentPanel();
    // Makes sure of the moment: a tap in the idle state would take the other path, where the panel
    // plays out.
    ASSERT_EQ(panel->GetBaseParts().animator->GetCurrentAnimatorStateInfo().shortName, "in");
    world.Host().Tap({100, 1000});
    world.Host().Step(2);
    // Two frames after the tap the panel is already inactive and its routine has stopped.
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->IsRewardRoutineRunning());
    world.Host().RunUntil([] { return Waiting(); }, 600);
    // The same tap also moved the visit on: the birthday panel comes without a second one.
    EXPECT_EQ(Screen()->CurrentPanel()->GetGameObject().Name(), "BirthdayLoginBonusFighter");
    // The stopped routine never reached the idle extras of the daily panel.
    EXPECT_FALSE(panel->GetBaseParts().particleObject->ActiveSelf());
}

TEST_F(LoginBonusSceneTest, AMissingSoundOrPictureLeavesThePanelHiddenAndTheNextTapMovesOn) {
    // The panel's sound is the first load; the picture loads come after both sounds.
    facades.Asset().OnGetAudioClip.Answer(std::nullopt);
    BonusCache().SaveLoginBonus({Daily(), Birthday(false)});
    Enter();
    // The panel becomes the current one even though its load fails, so this wait ends while it is
    // hidden.
    world.Host().RunUntil([] { return Screen()->CurrentPanel() != nullptr; }, 600);
    // Leaves time for the panel to show itself, should the failed sound not have kept it hidden.
    world.Host().Step(30);
    UI::LoginBonusBase* daily = Screen()->CurrentPanel();
    EXPECT_FALSE(daily->GetGameObject().ActiveSelf());
    // A hidden panel does not end the visit by itself; it takes a tap like any other.
    world.Host().Tap({100, 1000});
    world.Host().RunUntil([] { return Waiting(); }, 600);
    EXPECT_EQ(Screen()->CurrentPanel()->GetGameObject().Name(), "BirthdayLoginBonusFighter");
}

TEST_F(LoginBonusSceneTest, WithoutACachedListTheScreenFetchesAndAnEmptyListGoesHome) {
    // The cache is empty here, so the entry has to log in once and then fetch once. An empty list
    // is a success with nothing to show, and the screen goes home.
    facades.User().OnGetLoginBonus.Answer(Response<BonusList>::Success(BonusList{}));
    Enter();
    world.Host().RunUntil([this] { return At("MYP001"); }, 600);
    EXPECT_TRUE(At("MYP001"));
    EXPECT_EQ(facades.User().OnLogin.CallCount(), 1u);
    EXPECT_EQ(facades.User().OnGetLoginBonus.CallCount(), 1u);
    EXPECT_FALSE(BonusCache().ExistsCache());
    EXPECT_EQ(BonusCache().UncachedEntryCount(), 0) << "a fetch that went through clears the count";
}

// A forced re-login that keeps failing re-enters the screen: the fourth entry in a row without a
// list goes to the title without logging in; a fetch that went through starts the count again.
TEST_F(LoginBonusSceneTest, EntriesInARowWithoutAListEndAtTheTitle) {
    // One entry whose login is refused with another forced re-login. It comes in through the error
    // policy, so it counts towards the bound, and the 20 frames let the refusal be handled.
    const auto failingEntry = [this] {
        facades.User().OnLogin.Answer(ResponseSimple::Failure(HandlingType::ForceRelogin, 11000011, "again"));
        EnterAsThePolicyDoes();
        world.Host().Step(20);
    };
    // Two failures, one short of the last that may still log in, so the good visit is what brings
    // the count back to 0.
    failingEntry();
    failingEntry();
    // A good visit between the failures.
    facades.User().OnGetLoginBonus.Answer(Response<BonusList>::Success(BonusList{}));
    Enter();
    world.Host().RunUntil([this] { return At("MYP001"); }, 600);
    EXPECT_EQ(BonusCache().UncachedEntryCount(), 0);

    // Were the two earlier failures still counted, the second row would already be the fourth
    // entry and would not log in.
    const struct {
        int entry;
        bool logsIn;
    } rows[] = {{1, true}, {2, true}, {3, true}, {4, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        const std::size_t logins = facades.User().OnLogin.CallCount();
        failingEntry();
        // The first three entries each add one login; the fourth adds none and turns to the title.
        EXPECT_EQ(facades.User().OnLogin.CallCount(), logins + (row.logsIn ? 1 : 0));
    }
    world.Host().RunUntil([this] { return At("TIT001"); }, 600);
    EXPECT_TRUE(At("TIT001"));
    // Giving up clears the count as well, so a later visit starts with its full number of tries.
    EXPECT_EQ(BonusCache().UncachedEntryCount(), 0);
}

// "もう一度試す" on the stalled-screen dialog is the player's own choice, not a reload loop: after a
// forced re-login landed here, retry after retry logs in again and never ends at the title.
TEST_F(LoginBonusSceneTest, RetriesThePlayerAsksForAreNoReloadLoop) {
    const auto failedFetch = [] {
        return Response<BonusList>::Failure(HandlingType::Retry, 11000000, "network");
    };
    facades.User().OnGetLoginBonus.Answer(failedFetch());
    // Comes in as a forced re-login does, so the count of entries without a list is already
    // running when the first retry is pressed.
    EnterAsThePolicyDoes();
    // Goes one past the bound, so a retry that counted as an automatic reload would end at the
    // title within the loop.
    for (int retry = 1; retry <= MAX_RETRIES; ++retry) {
        SCOPED_TRACE(retry);
        world.Host().RunUntil([] { return StalledDialog() != nullptr; }, 600);
        // The dialog is found as soon as it is active; these frames let it finish opening before
        // its button is tapped.
        world.Host().Step(30);
        const std::size_t logins = facades.User().OnLogin.CallCount();
        // Queued before the tap, which loads the screen again and so asks for the list.
        facades.User().OnGetLoginBonus.Answer(failedFetch());
        world.Host().Tap(*StalledDialog()->GetGameObject().Find("Window/RightButton"));
        // Also stops at the title, so a wrong turn is reported at once and not after the full 600
        // frames.
        world.Host().RunUntil([&] { return facades.User().OnLogin.CallCount() > logins || At("TIT001"); },
                              600);
        EXPECT_FALSE(At("TIT001"));
        EXPECT_EQ(facades.User().OnLogin.CallCount(), logins + 1);
    }
    world.Host().RunUntil([] { return StalledDialog() != nullptr; }, 600);
    world.Host().Step(30);
    // A last retry that succeeds shows that the screen still works after all the failed ones.
    facades.User().OnGetLoginBonus.Answer(Response<BonusList>::Success(BonusList{Daily()}));
    world.Host().Tap(*StalledDialog()->GetGameObject().Find("Window/RightButton"));
    world.Host().RunUntil([] { return Waiting(); }, 900);
    ASSERT_NE(Screen()->CurrentPanel(), nullptr);
    EXPECT_EQ(Screen()->CurrentPanel()->GetGameObject().Name(), "DailyLoginBonus");
}

// After a Retry failure the screen has no list: a tap does nothing, and the stalled-screen dialog
// loads the screen again or leaves for the title.
TEST_F(LoginBonusSceneTest, AfterARetryFailureATapDoesNothingAndTheDialogRetriesOrLeaves) {
    // Both rounds fail in the same way and part only at the dialog: the right button retries, the
    // left one leaves for the title.
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry" : "title");
        facades.User().OnGetLoginBonus.Answer(
            Response<BonusList>::Failure(HandlingType::Retry, 11000000, "network"));
        Enter();
        world.Host().RunUntil(
            [] { return GameObject::FindObjectOfType<Common::Dialog::DoubleButtonDialog>(); }, 600);
        world.Host().Step(30);
        auto* dialog = GameObject::FindObjectOfType<Common::Dialog::DoubleButtonDialog>();
        ASSERT_NE(dialog, nullptr);
        // Calls the screen's handler directly, so the check does not depend on whether the open
        // dialog lets a tap through.
        Screen()->OnTap();
        world.Host().Step(5);
        EXPECT_FALSE(Screen()->HasList());
        EXPECT_EQ(Screen()->CurrentPanel(), nullptr);
        // The next fetch would succeed, so the retry round can get as far as the daily panel.
        facades.User().OnGetLoginBonus.Answer(Response<BonusList>::Success(BonusList{Daily()}));
        world.Host().Tap(*dialog->GetGameObject().Find(retry ? "Window/RightButton" : "Window/LeftButton"));
        if (retry) {
            world.Host().RunUntil([] { return Waiting(); }, 900);
            EXPECT_EQ(Screen()->CurrentPanel()->GetGameObject().Name(), "DailyLoginBonus");
        } else {
            world.Host().RunUntil([this] { return At("TIT001"); }, 600);
            EXPECT_TRUE(At("TIT001"));
        }
    }
}

// Each record fills its panel afresh: the player's birthday names "TO YOU", and a campaign's
// balloon goes with its message and comes back with the next one.
TEST_F(LoginBonusSceneTest, EachRecordFillsItsPanelAfresh) {
    BonusCache().SaveLoginBonus({Birthday(true), Campaign("a"), Campaign(""), Campaign("b")});
    Enter();
    world.Host().RunUntil([] { return Waiting(); }, 600);
    // The cast doubles as a check of the panel's type, since a null result means that another
    // panel came up.
    const auto* birthday = dynamic_cast<const UI::BirthdayLoginBonus*>(Screen()->CurrentPanel());
    ASSERT_NE(birthday, nullptr);
    EXPECT_EQ(birthday->GetParts().name->GetText(), "TO YOU");
    EXPECT_EQ(birthday->GetParts().date->GetText(), "3/14");
    EXPECT_EQ(birthday->GetRewardParts().itemQuantity->GetText(), "×5");
    // The message goes from "a" to none to "b", which catches a balloon that is never hidden as
    // well as one that never returns.
    const struct {
        const char* message;
        bool balloon;
    } campaigns[] = {{"a", true}, {"", false}, {"b", true}};
    for (const auto& c : campaigns) {
        SCOPED_TRACE(c.message);
        world.Host().Tap({100, 1000});
        // The three campaigns share a panel type, so Waiting could still be true for the record
        // just tapped. One frame lets the tap act before the wait begins.
        world.Host().Step();
        world.Host().RunUntil([] { return Waiting(); }, 600);
        const auto* campaign = dynamic_cast<const UI::CampaignLoginBonus*>(Screen()->CurrentPanel());
        ASSERT_NE(campaign, nullptr);
        EXPECT_EQ(campaign->GetRewardParts().ballon->ActiveSelf(), c.balloon);
        if (c.balloon) {
            EXPECT_EQ(campaign->GetRewardParts().message->GetText(), c.message);
        }
        // 1 December 2026 is a Tuesday and 31 December a Thursday; the period is written anew for
        // each record and stays the same.
        EXPECT_EQ(campaign->GetParts().heldPeriod->GetText(), "期間：12/1(火)～12/31(木)まで");
    }
}

// The same screen with its pictures and sounds answered by their ids.
class LoginBonusAssetsTest : public LoginBonusSceneTest {
protected:
    using ApiManager = Infrastructure::Api::ApiManager;

    // Takes the installed set out, copies it and changes only the asset entry, so the remaining
    // calls still reach the facades. The base fixture must have put its links in first, which the
    // order of construction ensures.
    LoginBonusAssetsTest() : m_previous(ApiManager::InstallStandIns(nullptr)) {
        m_standIns = *m_previous;
        m_standIns.assetApi = &assets;
        ApiManager::InstallStandIns(&m_standIns);
    }
    // Runs before the members of both fixtures are destroyed, so the earlier set is back in place
    // before m_standIns and assets go.
    ~LoginBonusAssetsTest() override { ApiManager::InstallStandIns(m_previous); }

    // A visit of list with nothing of an earlier visit in the loader's cache.
    void Start(const BonusList& list) {
        // A picture or sound kept from an earlier visit would be served without a request, and an
        // id named in missing would then go unnoticed.
        Root().Asset()->CacheClear();
        BonusCache().SaveLoginBonus(list);
        Enter();
    }
    bool VoicePlays() { return Root().Sound()->IsPlayingVoice(); }
    // Turns seconds into whole frames and drops the rest: with frames of 0.1 seconds, 0.45 seconds
    // gives 4. Tests therefore leave a margin of some frames around a delay.
    int FramesOf(float seconds) { return static_cast<int>(seconds / world.Host().FrameSeconds()); }
    void TapDialogButton() { world.Host().Tap(*Dialog()->GetGameObject().Find("Window/Button")); }

    AssetsById assets;

private:
    // Belongs to the base fixture's links; it is only borrowed here to be put back.
    const ApiManager::StandIns* m_previous;
    ApiManager::StandIns m_standIns;
};

TEST_F(LoginBonusAssetsTest, APanelWithoutOneOfItsSoundsOrPicturesStaysHiddenAndTheNextTapMovesOn) {
    using Project::SoundManager;
    // Each row withholds a single asset that its record needs, covering sounds, voice and pictures
    // of four kinds of panel.
    const struct {
        const char* name;
        std::shared_ptr<const Data::LoginBonusData> record;
        std::string missing;
    } rows[] = {
        {"the daily sound", Daily("voice_01"), SoundManager::DAILY_SE_NAME},
        {"the item-get sound", Daily("voice_01"), SoundManager::ITEM_GET_STAMP_SE_NAME},
        {"the voice", Daily("voice_01"), "voice_01"},
        {"the fighter", Daily("voice_01"), "chara_01"},
        {"the item", Daily("voice_01"), "item_01"},
        {"the birthday fighter", Birthday(false), "chara_02"},
        {"the campaign logo", Campaign("a"), "logo"},
        {"the campaign background", Campaign("a"), "bg"},
        {"the event sound", Event(), SoundManager::EVENT_DAYS_SE_NAME},
        {"the event illustration", Event(), "illust"},
        {"the event logo", Event(), "event_logo"},
        {"the event background", Event(), "event_bg"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        assets.missing = {row.missing};
        // Cleared so that the check below sees requests of this row alone.
        assets.asked.clear();
        // A total record follows, so the step after the hidden panel is a dialog that can be told
        // apart from it. It opens even in the row where the item-get sound, which it uses too, is
        // missing.
        Start({row.record, Total()});
        world.Host().RunUntil([] { return Screen()->CurrentPanel() != nullptr; }, 600);
        world.Host().Step(30);
        // Shows that the missing asset was really requested; otherwise a mistyped id would leave
        // the panel hidden for some other reason, or not at all.
        EXPECT_NE(std::find(assets.asked.begin(), assets.asked.end(), row.missing), assets.asked.end());
        EXPECT_FALSE(Screen()->CurrentPanel()->GetGameObject().ActiveSelf());
        // A panel that stays hidden must not speak either.
        EXPECT_FALSE(VoicePlays());
        world.Host().Tap({100, 1000});
        world.Host().RunUntil([] { return Dialog()->IsActive(); }, 600);
        ASSERT_TRUE(Dialog()->IsActive());
        world.Host().Step(20);
        TapDialogButton();
        world.Host().RunUntil([this] { return At("MYP001"); }, 600);
        // Asserted because the next row enters the screen again and needs this visit to be over.
        ASSERT_TRUE(At("MYP001"));
    }
}

// The dialog is the visit's own step: it opens whether or not its picture and sounds came.
TEST_F(LoginBonusAssetsTest, TheTotalDialogOpensEvenWhenItsInitFailed) {
    // One round lacks the dialog's picture, the other its opening sound.
    for (const std::string missing : {"item_02", Project::SoundManager::TOTAL_DAYS_SE_NAME}) {
        SCOPED_TRACE(missing);
        assets.missing = {missing};
        Start({Total(), Daily()});
        world.Host().RunUntil([] { return Screen() != nullptr && Dialog()->IsActive(); }, 600);
        ASSERT_TRUE(Dialog()->IsActive());
        world.Host().Step(20);
        TapDialogButton();
        // The daily panel that follows shows that the dialog's button works and the visit goes on
        // after a failed fill.
        world.Host().RunUntil([] { return Waiting() && !Dialog()->IsActive(); }, 600);
        EXPECT_EQ(Screen()->CurrentPanel()->GetGameObject().Name(), "DailyLoginBonus");
    }
}

TEST_F(LoginBonusAssetsTest, TheTotalDialogsItemSoundFollowsItsOpenAfterTheDelayUnlessItClosedFirst) {
    const std::string opened = Project::SoundManager::TOTAL_DAYS_SE_NAME;
    const std::string item = Project::SoundManager::ITEM_GET_STAMP_SE_NAME;
    // Taken from the dialog's own constant, so the test follows if the delay is changed.
    const int delay = FramesOf(UI::TotalLoginBonusDialog::DELAY);
    Start({Total()});
    // The dialog's own sound marks the end of its opening.
    world.Host().RunUntil([&] { return assets.Played(opened); }, 600);
    ASSERT_TRUE(assets.Played(opened));
    // Stops two frames short of the delay, then goes four further, so the item sound must start
    // within two frames of its due time on either side.
    world.Host().Step(delay - 2);
    EXPECT_FALSE(assets.Played(item));
    world.Host().Step(4);
    EXPECT_TRUE(assets.Played(item));
    TapDialogButton();
    world.Host().RunUntil([this] { return At("MYP001"); }, 600);

    // An event record comes after the dialog this time, so closing it leads to a panel and not
    // straight home.
    Start({Total(), Event()});
    world.Host().RunUntil([&] { return assets.Played(opened); }, 600);
    world.Host().Step(delay / 2);
    TapDialogButton();
    // The event panel that follows plays the same sound only after its own, longer delay.
    world.Host().Step(delay);
    EXPECT_FALSE(assets.Played(item));
}

TEST_F(LoginBonusAssetsTest, TheVoiceStopsAtATapAndWhenTheScreenCloses) {
    Start({Daily("voice_01"), Birthday(false)});
    world.Host().RunUntil([] { return Waiting(); }, 600);
    // The voice is already playing when the panel idles, and it is long enough to go on for as
    // long as the test looks.
    EXPECT_TRUE(VoicePlays());
    world.Host().Tap({100, 1000});
    // A single frame is all the tap is given to silence the voice.
    world.Host().Step();
    EXPECT_FALSE(VoicePlays());

    Start({Daily("voice_01")});
    world.Host().RunUntil([] { return Waiting(); }, 600);
    EXPECT_TRUE(VoicePlays());
    // The screen's own way out, as the end of a visit takes it.
    const Platform::Task<void> leaving = Screen()->ChangeScene(Defines::SceneConstant::Type::MyPage);
    // Leaving must stop the voice without a tap; left alone, the long tone would go on in the next
    // scene.
    world.Host().RunUntil([this] { return At("MYP001"); }, 600);
    EXPECT_TRUE(At("MYP001"));
    EXPECT_FALSE(VoicePlays());
}

// A tap during play-in stops the panel's routine: neither its item-get sound nor its voice comes
// (the event panel after it has no voice and a longer delay).
TEST_F(LoginBonusAssetsTest, ATapDuringPlayInCutsTheItemSoundAndTheVoice) {
    Start({Daily("voice_01"), Event()});
    world.Host().RunUntil(
        [] {
            return Screen()->CurrentPanel() != nullptr &&
                   Screen()->CurrentPanel()->GetGameObject().ActiveSelf();
        },
        600);
    // Just two frames into the play-in, well before the delay after which the item sound is due.
    world.Host().Step(2);
    world.Host().Tap({100, 1000});
    // Runs past the point where the daily panel's sound would have come by 0.4 seconds, so a
    // routine that was not stopped would have been heard.
    world.Host().Step(FramesOf(UI::DailyLoginBonus::DELAY + 0.4f));
    EXPECT_FALSE(assets.Played(Project::SoundManager::ITEM_GET_STAMP_SE_NAME));
    EXPECT_FALSE(assets.Played("voice_01"));
    // The visit has moved on to the event panel, so the silence comes from a stopped routine and
    // not from a stalled screen.
    EXPECT_EQ(Screen()->CurrentPanel()->GetGameObject().Name(), "EventLoginBonus");
}

TEST(LoginBonusTextsTest, QuantitiesDatesAndPeriodsReadAsTheScreenWritesThem) {
    const Platform::DateTime start(2026, 12, 28);  // a Monday
    const Platform::DateTime end(2027, 1, 3);      // a Sunday
    // Both sides are plain strings, so each row compares a finished text with the one the screen
    // should show.
    const struct {
        std::string got;
        std::string want;
    } rows[] = {
        {UI::LoginBonusTexts::Quantity(0), "×0"},
        {UI::LoginBonusTexts::Quantity(1500), "×1,500"},
        {UI::LoginBonusTexts::BirthdayDate(3, 14), "3/14"},
        {UI::LoginBonusTexts::EventPeriodTitle(start, end), "2026/12/28～2027/01/03"},
        {UI::LoginBonusTexts::EventPeriodMain(start, end), "期間：12/28(月)～1/3(日)まで"},
        {UI::TotalLoginBonusDialog::Message(10), "通算ログイン\t<color=#eb265e>10</color>日ボーナス"},
        {UI::TotalLoginBonusDialog::ItemName("ゴールド", 1500), "ゴールド ×1,500"},
    };
    // The two period formats differ on purpose in the table: the title has the year and pads to
    // 2027/01/03, while the main text has weekdays and leaves 1/3 unpadded. Quantities of a
    // thousand and more get a comma, unlike the plain counts on item icons.
    for (const auto& row : rows)
        EXPECT_EQ(row.got, row.want);
}

}  // namespace
}  // namespace VRDA::UI::Scene::LoginBonus::LOG001
