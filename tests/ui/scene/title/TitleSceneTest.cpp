/*
 * Drives the title scene through TitleWorld with fake server answers and checks where a tap leads:
 * to one of four follow-up scenes, or back to a title that can be tapped again. The helpers at the
 * top build answers and play the user's part in the dialogs. A test scripts the answers, taps the
 * title, lets the dialogs be answered, then runs frames until a scene load or an idle title shows.
 * The answers for a tap must be in place before that tap, since it sets the checks going. Further
 * tests cover the voiced title call with its lowered music, and the texts and hint on the screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "infrastructure/data/download/DownloadData.h"
#include "infrastructure/data/user/LoginBonusData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/title/TitleWorld.h"
#include "ui/scene/common/dialog/accountcooperation/AccountCooperationDialog.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/scene/title/tit001/ui/TitleMenuDialog.h"
#include "ui/shell/cache/DownloadCache.h"
#include "ui/shell/cache/LoginBonusCache.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Title::TIT001 {
namespace {

using Infrastructure::Data::Download::DownloadData;
using Infrastructure::Data::User::DailyLoginBonusData;
using Infrastructure::Data::User::LoginBonusData;
using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using Testing::TitleWorld;
using Facades = Tests::Support::UI::FakeFacades;
using BonusList = Infrastructure::Data::List<LoginBonusData>;

ResponseSimple Ok() {
    return ResponseSimple::Success();
}
// Stands for a request that came back as a failure. The rows that use it expect the title to stay,
// with touch on again.
ResponseSimple Failed() {
    return ResponseSimple::Failure(HandlingType::Retry, 10000001, "network");
}
// No parameter mentions T, so the caller has to spell it out, as in FailedWith<bool>().
template <class T>
Response<T> FailedWith() {
    return Response<T>::Failure(HandlingType::Retry, 10000001, "network");
}
// With required true the data carries 13107200 bytes in 3 files. 13107200 / 1024 / 1024 is 12.5,
// which is where the "12.5MB" expected from the download cache further down comes from. With
// false, size and count are both 0.
Response<Infrastructure::Data::Shared<DownloadData>> Check(bool required) {
    return Response<Infrastructure::Data::Shared<DownloadData>>::Success(
        std::make_shared<const DownloadData>(required, required ? 13107200 : 0, required ? 3 : 0));
}
// A count of 0 gives a successful answer with an empty list, which is a different case from
// FailedWith<BonusList>(): the first leads on to MYP001, the second keeps the title. The entries
// are all alike, as the tests look at how many there are and not at what they hold.
Response<BonusList> Bonuses(int count) {
    BonusList list;
    for (int i = 0; i < count; ++i) {
        list.push_back(std::make_shared<const DailyLoginBonusData>(1, "message", "thumb", "chara", "voice"));
    }
    return Response<BonusList>::Success(std::move(list));
}

// An existing player whose checks all pass up to the step a row changes.
void ExistingPlayer(Facades& f, bool tutorial, bool download, int bonuses) {
    // The answers stand in the order in which the decision needs them: user, login, tutorial,
    // download, bonus. An earlier step decides before a later one, so with tutorial true the
    // outcome is STO006 although the answers below it, taken alone, would lead to MYP001.
    f.User().OnExistsUser.Answer(Response<bool>::Success(true));
    f.User().OnLogin.Answer(Ok());
    f.Tutorial().OnIsTutorial.Answer(Response<bool>::Success(tutorial));
    f.Download().OnCheckGameAssetDownload.Answer(Check(download));
    f.User().OnGetLoginBonus.Answer(Bonuses(bonuses));
}

// The download manager's confirmation, answered once it has opened.
void AnswerDownload(TitleWorld& w, bool agree) {
    // The confirmation is made while the decision runs, so there is no part of the title to fetch
    // it from, and it is searched for by type. The terms dialog can turn up in the same search
    // after a registration. It is left out by the cast, or its button would be tapped instead.
    w.Host().RunUntil([] {
        for (auto* dialog :
             Platform::Engine::GameObject::FindObjectsOfType<Common::Dialog::DoubleButtonDialog>()) {
            if (dynamic_cast<UI::AgreementDialog*>(dialog) == nullptr) {
                return true;
            }
        }
        return false;
    });
    // The tap must hit a dialog that has finished growing. Frames pass here, so the dialogs are
    // searched again below and no pointer is carried over from the wait.
    w.FinishOpening();
    for (auto* dialog :
         Platform::Engine::GameObject::FindObjectsOfType<Common::Dialog::DoubleButtonDialog>()) {
        if (dynamic_cast<UI::AgreementDialog*>(dialog) == nullptr) {
            // The dialog is destroyed once answered, so a plain pointer could not be asked about
            // it afterwards. The weak reference can, and waiting for the destruction keeps a
            // second AnswerDownload in the same test from finding the old dialog.
            const Platform::Engine::WeakRef<Common::Dialog::DoubleButtonDialog> answered(dialog);
            w.Tap(*dialog, agree ? "Window/RightButton" : "Window/LeftButton");
            w.Host().RunUntil([&] { return answered.IsDestroyed(); });
            // Leaves the loop at once, because the list being walked still holds the pointer of
            // the dialog that has just been destroyed.
            return;
        }
    }
}

// A new player through the terms and the name entry.
void AgreeAndRegister(TitleWorld& w) {
    // Needs a tap on the title with OnExistsUser answered false beforehand, otherwise the terms do
    // not open and the wait below has nothing to end it. Both dialogs are parts of the title that
    // get switched on and off, so their references hold throughout, unlike the download
    // confirmation's.
    UI::AgreementDialog& agreement = *w.Title()->GetParts().agreementDialog;
    w.Host().RunUntil([&] { return agreement.GetGameObject().ActiveSelf(); });
    w.FinishOpening();
    w.Tap(agreement, "Window/RightButton");
    UI::NameInputDialog& names = *w.Title()->GetParts().nameInputDialog;
    w.Host().RunUntil([&] { return names.GetGameObject().ActiveSelf(); });
    w.FinishOpening();
    // Confirms without typing a name. The answer scripted for OnCreatePlayer decides what follows.
    w.Tap(names, "Window/Button");
}

// Runs each row in a fresh TitleWorld, so no answer, cache or scene count carries over to the
// next. The rows follow the decision step by step: each failure row lets the steps before it pass
// and breaks one, which shows that a failure at that point neither moves on nor leaves the screen
// blocked.
TEST(TitleDecisionTest, EachOutcomeLeadsToItsSceneOrKeepsATappableTitle) {
    const struct {
        const char* name;
        std::function<void(Facades&)> script;
        // Null for rows in which no dialog needs an answer. A std::function made from nullptr is
        // empty and tests false, which is what the loop relies on to skip it.
        std::function<void(TitleWorld&)> player;
        const char* next;  // nullptr: the title stays
        bool touchOn;
    } rows[] = {
        {"new player",
         [](Facades& f) {
             f.User().OnExistsUser.Answer(Response<bool>::Success(false));
             f.User().OnCreatePlayer.Answer(Ok());
             // No login is scripted in this row: a created player whose tutorial is pending goes
             // straight to the story.
             f.Tutorial().OnIsTutorial.Answer(Response<bool>::Success(true));
         },
         AgreeAndRegister, "STO006", true},
        // A server that has the tutorial read already: on as a login, to the download.
        {"new player, tutorial read",
         [](Facades& f) {
             f.User().OnExistsUser.Answer(Response<bool>::Success(false));
             f.User().OnCreatePlayer.Answer(Ok());
             // Answered for every call rather than once, since this path goes on through the
             // login, and the chain after a login asks for the tutorial as well.
             f.Tutorial().OnIsTutorial.AnswerAlways(Response<bool>::Success(false));
             f.User().OnLogin.Answer(Ok());
             f.Download().OnCheckGameAssetDownload.Answer(Check(true));
         },
         [](TitleWorld& w) {
             AgreeAndRegister(w);
             AnswerDownload(w, true);
         },
         "DOW001", true},
        {"new player, tutorial check fails",
         [](Facades& f) {
             f.User().OnExistsUser.Answer(Response<bool>::Success(false));
             f.User().OnCreatePlayer.Answer(Ok());
             // The player has been created by now, yet the title stays, so a failure after the
             // registration is handled like one before it.
             f.Tutorial().OnIsTutorial.Answer(FailedWith<bool>());
         },
         AgreeAndRegister, nullptr, true},
        {"tutorial pending", [](Facades& f) { ExistingPlayer(f, true, false, 0); }, nullptr, "STO006", true},
        {"download agreed", [](Facades& f) { ExistingPlayer(f, false, true, 0); },
         [](TitleWorld& w) { AnswerDownload(w, true); }, "DOW001", true},
        {"download declined", [](Facades& f) { ExistingPlayer(f, false, true, 0); },
         [](TitleWorld& w) { AnswerDownload(w, false); }, nullptr, true},
        {"bonuses", [](Facades& f) { ExistingPlayer(f, false, false, 2); }, nullptr, "LOG001", true},
        {"no bonus", [](Facades& f) { ExistingPlayer(f, false, false, 0); }, nullptr, "MYP001", true},
        {"saved credentials unreadable", [](Facades& f) { f.User().OnExistsUser.Answer(FailedWith<bool>()); },
         nullptr, nullptr, true},
        {"login fails",
         [](Facades& f) {
             f.User().OnExistsUser.Answer(Response<bool>::Success(true));
             f.User().OnLogin.Answer(Failed());
         },
         nullptr, nullptr, true},
        {"tutorial check fails",
         [](Facades& f) {
             f.User().OnExistsUser.Answer(Response<bool>::Success(true));
             f.User().OnLogin.Answer(Ok());
             f.Tutorial().OnIsTutorial.Answer(FailedWith<bool>());
         },
         nullptr, nullptr, true},
        {"download check fails",
         [](Facades& f) {
             f.User().OnExistsUser.Answer(Response<bool>::Success(true));
             f.User().OnLogin.Answer(Ok());
             f.Tutorial().OnIsTutorial.Answer(Response<bool>::Success(false));
             f.Download().OnCheckGameAssetDownload.Answer(
                 FailedWith<Infrastructure::Data::Shared<DownloadData>>());
         },
         nullptr, nullptr, true},
        {"login bonus fails",
         [](Facades& f) {
             f.User().OnExistsUser.Answer(Response<bool>::Success(true));
             f.User().OnLogin.Answer(Ok());
             f.Tutorial().OnIsTutorial.Answer(Response<bool>::Success(false));
             f.Download().OnCheckGameAssetDownload.Answer(Check(false));
             f.User().OnGetLoginBonus.Answer(FailedWith<BonusList>());
         },
         nullptr, nullptr, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TitleWorld w;
        w.Enter();
        row.script(w.facades);
        w.TapTitle();
        if (row.player) {
            row.player(w);
        }
        if (row.next != nullptr) {
            w.Host().RunUntil([&] { return !w.ScenesLoaded().empty(); });
            // Two more frames give a mistaken second load time to show up. ScenesLoaded lists a
            // scene once per load, so loading MYP001 twice would give two entries and fail the
            // match on exactly one.
            w.Host().Step(2);
            EXPECT_THAT(w.ScenesLoaded(), ElementsAre(row.next));
        } else {
            // Staying is harder to see than leaving, as nothing new appears. The title counts as
            // idle when its call has ended and the touch mask is gone, and five further frames
            // then give a late scene change the chance to show.
            w.Host().RunUntil([&] { return w.Title()->IsTitleCallEnd() && w.TouchOn(); });
            w.Host().Step(5);
            EXPECT_THAT(w.ScenesLoaded(), IsEmpty());
            EXPECT_EQ(w.Root().CurrentSceneName(), "TIT001");
            EXPECT_FALSE(w.LoadingShown());
        }
        EXPECT_EQ(w.TouchOn(), row.touchOn);
    }
}

// Checks the caches in the application data through which the title hands its findings to the next
// scene: the story to open, the download to run and the bonuses to show. Each part waits for the
// scene load before reading, so the values are those the next scene would meet.
TEST(TitleDecisionTest, TheNextScreensFindWhatTheTitleLeftThem) {
    {
        TitleWorld w;
        w.Enter();
        ExistingPlayer(w.facades, true, false, 0);
        w.TapTitle();
        w.Host().RunUntil([&] { return !w.ScenesLoaded().empty(); });
        const auto& story = w.Root().App()->StoryCache();
        EXPECT_EQ(story.NovelScriptResourceID(), "novel_sto_main_1_00_0001");
        EXPECT_EQ(story.ReturnScene(), Defines::SceneConstant::Type::MainStory);
        // Compared as one tuple, part 1, chapter 0, story 1 and no voice, so a mismatch prints all
        // four values together.
        EXPECT_EQ(std::make_tuple(story.PartID(), story.ChapterID(), story.StoryID(), story.IsPlayVoice()),
                  std::make_tuple(1, 0, 1, false));
    }
    {
        TitleWorld w;
        w.Enter();
        ExistingPlayer(w.facades, false, true, 0);
        w.TapTitle();
        AnswerDownload(w, true);
        w.Host().RunUntil([&] { return !w.ScenesLoaded().empty(); });
        const auto& info = w.Root().App()->DownloadCache().DownloadInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->IsDownload());
        // The cache holds the size as text ready for display: the 13107200 bytes from Check(true)
        // come out as 12.5 units of 1024 * 1024.
        EXPECT_EQ(info->DownloadSize(), "12.5MB");
        EXPECT_EQ(info->FileCount(), 3);
    }
    // With 0 bonuses ExistsCache must be false, and the list is not read. With 2 it must be true
    // and hold both entries.
    for (const int count : {0, 2}) {
        TitleWorld w;
        w.Enter();
        ExistingPlayer(w.facades, false, false, count);
        w.TapTitle();
        w.Host().RunUntil([&] { return !w.ScenesLoaded().empty(); });
        // An empty list is not left behind: the bonus screen would otherwise show nothing.
        const auto& cache = w.Root().App()->LoginBonusCache();
        EXPECT_EQ(cache.ExistsCache(), count > 0) << count;
        if (count > 0) {
            EXPECT_EQ(cache.LoginBonusList()->size(), 2U);
        }
    }
}

TEST(TitleDecisionTest, ADeclinedDownloadLogsInAndAsksAgainOnTheNextTap) {
    TitleWorld w;
    w.Enter();
    ExistingPlayer(w.facades, false, true, 0);
    w.TapTitle();
    AnswerDownload(w, false);
    w.Host().RunUntil([&] { return w.Title()->IsTitleCallEnd() && w.TouchOn(); });
    // The music was turned down for the title call and has to be back at full volume when the
    // title is idle again.
    EXPECT_EQ(w.Sound().BgmVolumeScale(), 1.0f);

    // The next tap goes through the whole chain anew, login included, so all of its answers are
    // scripted again. That is why two logins are counted at the end although the first visit went
    // nowhere.
    ExistingPlayer(w.facades, false, true, 0);
    w.TapTitle();
    AnswerDownload(w, true);
    w.Host().RunUntil([&] { return !w.ScenesLoaded().empty(); });
    EXPECT_EQ(w.facades.User().OnLogin.CallCount(), 2U);
    EXPECT_THAT(w.ScenesLoaded(), ElementsAre("DOW001"));
}

// Goes round twice with the same dialog object: refusing hides it without destroying it, so it
// must open again with its button texts intact. No player may be created on either visit.
TEST(TitleDecisionTest, RefusedTermsLeaveATitleWhoseNextTapShowsThemAgain) {
    TitleWorld w;
    w.Enter();
    UI::AgreementDialog& agreement = *w.Title()->GetParts().agreementDialog;
    for (int visit = 0; visit < 2; ++visit) {
        w.facades.User().OnExistsUser.Answer(Response<bool>::Success(false));
        w.TapTitle();
        w.Host().RunUntil([&] { return agreement.GetGameObject().ActiveSelf(); });
        EXPECT_TRUE(w.Title()->IsTitleCallEnd());
        w.FinishOpening();
        EXPECT_EQ(agreement.GetButtonParts().leftButtonText->GetText(), "同意しない");
        EXPECT_EQ(agreement.GetButtonParts().rightButtonText->GetText(), "同意する");
        w.Tap(agreement, "Window/LeftButton");
        w.Host().RunUntil([&] { return !agreement.GetGameObject().ActiveSelf(); });
        EXPECT_TRUE(w.TouchOn());
    }
    EXPECT_EQ(w.facades.User().OnCreatePlayer.CallCount(), 0U);
}

TEST(TitleCallTest, TheNextSceneWaitsForTheCallWhileTheLoadingAnimationStaysInvisible) {
    // Scripts a single draw, so the voice is fixed. The recorded request {0, 15} shows that the
    // range is taken from the number of voices, 15 in the default list.
    TitleWorld w({4});
    w.Enter();
    ExistingPlayer(w.facades, false, false, 0);
    w.TapTitle();
    EXPECT_EQ(w.random.Asked(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 15}}));
    EXPECT_FLOAT_EQ(w.Sound().BgmVolumeScale(), 0.2f);

    // The login and the checks have answered; the call still plays.
    w.Host().Step(3);
    EXPECT_EQ(w.facades.User().OnGetLoginBonus.CallCount(), 1U);
    EXPECT_TRUE(w.Sound().IsPlayingVoice());
    // The loading animation is active but its canvas group has alpha 0, so the title stays visible
    // while the call plays. Checking the active flag alone would miss this.
    EXPECT_TRUE(w.LoadingShown());
    EXPECT_EQ(w.LoadingAlpha(), 0.0f);
    EXPECT_THAT(w.ScenesLoaded(), IsEmpty());

    // Two waits in a row prove the order: in the frame in which the voice is found to have stopped
    // no scene has loaded yet, and the load follows after it.
    w.Host().RunUntil([&] { return !w.Sound().IsPlayingVoice(); });
    EXPECT_THAT(w.ScenesLoaded(), IsEmpty());
    w.Host().RunUntil([&] { return !w.ScenesLoaded().empty(); });
    EXPECT_THAT(w.ScenesLoaded(), ElementsAre("MYP001"));
    EXPECT_EQ(w.Sound().BgmVolumeScale(), 1.0f);
}

TEST(TitleCallTest, ATapDuringACallRestartsItWithANewVoiceAndKeepsTheMusicDown) {
    TitleWorld w({0, 5});
    w.Enter();
    // Turns the length of the first voice, the one draw 0 picks, into frames. The clock behind the
    // audio advances by frame time, so frames are a dependable measure here.
    const int clipFrames = static_cast<int>(
        w.Root().Asset()->GetAudioClipFromCache("voice_tit_00101")->Length() / w.Host().FrameSeconds());
    // The test divides the clip into halves, and a clip of a few frames would leave no room
    // between the second tap and the end of the first call.
    ASSERT_GT(clipFrames, 6);
    // A failed user check ends the decision early and gives touch back while the voice still
    // plays, which is what makes a tap during the call possible.
    w.facades.User().OnExistsUser.Answer(FailedWith<bool>());
    w.TapTitle();
    w.Host().RunUntil([&] { return w.TouchOn(); });
    // With a clip of 60 frames the second tap comes 30 or more frames into the first call. The
    // check after the next 32 frames is then at least 62 frames from the first start, past its
    // end, but only 32 into the second call.
    w.Host().Step(clipFrames / 2);
    ASSERT_TRUE(w.Sound().IsPlayingVoice());

    w.facades.User().OnExistsUser.Answer(FailedWith<bool>());
    w.TapTitle();
    EXPECT_EQ(w.random.Asked(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 15}, {0, 15}}));
    // Past the end of the first call: the second one still plays, the music stays down.
    w.Host().Step(clipFrames / 2 + 2);
    EXPECT_TRUE(w.Sound().IsPlayingVoice());
    // The end of the replaced call must not be taken for the end of the new one, or the music
    // would come back up under a voice that is still playing.
    EXPECT_FALSE(w.Title()->IsTitleCallEnd());
    EXPECT_FLOAT_EQ(w.Sound().BgmVolumeScale(), 0.2f);

    w.Host().RunUntil([&] { return w.Title()->IsTitleCallEnd(); });
    EXPECT_FALSE(w.Sound().IsPlayingVoice());
    EXPECT_EQ(w.Sound().BgmVolumeScale(), 1.0f);
    // The loading animation, hidden by alpha during a call, is made visible again when the call
    // ends, so later loads can be seen.
    EXPECT_EQ(w.LoadingAlpha(), 1.0f);
}

TEST(TitleCallTest, ACallMissingFromTheCacheEndsAtOnce) {
    // Draw 1 out of two voices picks the second name, which the cache does not hold. The call then
    // counts as ended right after the tap, with the music at full volume, so a missing clip cannot
    // hold up the decision that waits for the call.
    TitleWorld w({1}, {"voice_tit_00101", "voice_tit_00999"});
    w.Enter();
    w.facades.User().OnExistsUser.Answer(FailedWith<bool>());
    w.TapTitle();
    EXPECT_EQ(w.random.Asked(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 2}}));
    EXPECT_FALSE(w.Sound().IsPlayingVoice());
    EXPECT_TRUE(w.Title()->IsTitleCallEnd());
    EXPECT_EQ(w.Sound().BgmVolumeScale(), 1.0f);
}

TEST(TitleScreenTest, TheLinesNameTheVersionAndTheSavedIdOrNothing) {
    for (const char* id : {"9f3a77c1", ""}) {
        TitleWorld w;
        // Set before Enter because the line is written while the title opens. An empty id is still
        // a success and leaves the bare "ID:".
        w.facades.User().OnGetPlayerID.AnswerAlways(Response<std::string>::Success(id));
        w.Enter();
        const auto& parts = w.Title()->GetParts().mainPanel->GetParts();
        EXPECT_EQ(parts.versionText->GetText(), "Ver:2019.10.31.00");
        EXPECT_EQ(parts.playerIdText->GetText(), std::string("ID:") + id);
    }
}

// A new device has no id at the open step; the user created by the name entry has one, and a
// player whose tutorial is read stays on the title through the download's confirmation, and past
// a refusal of it.
TEST(TitleScreenTest, TheNameEntryWritesTheNewPlayersIdWhileTheTitleStays) {
    TitleWorld w;
    // Covers just the request made while the title opens. Later ones fall back to the standing
    // answer that TitleWorld sets up, 9f3a77c1, which is how the line can change after the
    // registration without another script.
    w.facades.User().OnGetPlayerID.Answer(Response<std::string>::Success(""));
    w.Enter();
    const Platform::UI::Text& line = *w.Title()->GetParts().mainPanel->GetParts().playerIdText;
    ASSERT_EQ(line.GetText(), "ID:");
    w.facades.User().OnExistsUser.Answer(Response<bool>::Success(false));
    w.facades.User().OnCreatePlayer.Answer(Ok());
    w.facades.Tutorial().OnIsTutorial.AnswerAlways(Response<bool>::Success(false));
    w.facades.User().OnLogin.Answer(Ok());
    w.facades.Download().OnCheckGameAssetDownload.Answer(Check(true));
    w.TapTitle();
    AgreeAndRegister(w);
    // Declining keeps the title on screen, so the same text object can be read once more at the
    // end.
    AnswerDownload(w, false);
    w.Host().RunUntil([&] { return w.Title()->IsTitleCallEnd() && w.TouchOn(); });
    EXPECT_EQ(w.Root().CurrentSceneName(), "TIT001");
    EXPECT_EQ(line.GetText(), "ID:9f3a77c1");
}

TEST(TitleScreenTest, ALongIdIsDrawnWholeOnItsLine) {
    // As long as the ids the server hands out: 16 bytes in hex.
    const std::string id = "5d0c9e2a7b414f63a8d219e0c4b7f35a";
    TitleWorld w;
    w.facades.User().OnGetPlayerID.AnswerAlways(Response<std::string>::Success(id));
    w.Enter();
    w.Host().Step(5);
    Platform::UI::Text& line = *w.Title()->GetParts().mainPanel->GetParts().playerIdText;
    line.Mesh();
    // The three extra glyphs are the prefix "ID:". For the 32 characters of this id that makes 35,
    // and a smaller number means that the line was cut.
    EXPECT_EQ(line.Glyphs().size(), id.size() + 3) << "cut at size " << line.AppliedFontSize();
}

TEST(TitleScreenTest, AFailedVersionNeverStartsTheScreen) {
    TitleWorld w;
    w.facades.System().OnGetVersion.AnswerAlways(FailedWith<std::string>());
    // Enter is not used, as it waits for the main panel to start its routine and would throw when
    // that does not happen. The scene change itself still completes, and 30 frames then give the
    // opening time to go on if it wrongly would.
    const auto change = w.Root().ChangeScene("TIT001");
    w.Host().RunUntilCompleted(change);
    w.Host().Step(30);
    // The version is asked for before the resource list, so a failure there must stop the opening
    // before this request.
    EXPECT_EQ(w.facades.Title().OnGetTitleResourceList.CallCount(), 0U);
    EXPECT_FALSE(w.Title()->GetParts().mainPanel->GetGameObject().ActiveSelf());
}

// The id fails only for a save file that cannot be read. The title used to stay shut then, and with
// it the take-over, the one way on: it opens without an id, its menu's data linking at hand.
TEST(TitleScreenTest, AnUnreadableIdStillOpensTheTitleWithItsTakeOverAtHand) {
    TitleWorld w;
    w.facades.User().OnGetPlayerID.AnswerAlways(FailedWith<std::string>());
    auto& title = w.Enter();
    EXPECT_EQ(title.GetParts().mainPanel->GetParts().playerIdText->GetText(), "ID:");
    EXPECT_TRUE(w.TouchOn());
    w.Tap(*title.GetParts().mainPanel, "RightRoot/MenuButton");
    w.FinishOpening();
    ASSERT_TRUE(title.GetParts().titleMenuDialog->GetGameObject().ActiveSelf());
    w.Tap(*title.GetParts().titleMenuDialog, "Window/AccountButton");
    w.FinishOpening();
    const auto* linking = Platform::Engine::GameObject::FindObjectOfType<
        Common::Dialog::AccountCooperation::AccountCooperationDialog>();
    ASSERT_NE(linking, nullptr);
    // Finding the dialog is not enough: it must have opened in its take-over mode, since there is
    // no readable id on this device.
    EXPECT_TRUE(linking->IsTakeOver());
}

TEST(TitleScreenTest, TheScreenWaitsWithEveryCallLoadedAndTheMusicPlaying) {
    TitleWorld w;
    auto& title = w.Enter();
    ASSERT_EQ(title.TitleVoices().size(), 15U);
    // The clips are in the cache before the first tap, so a call can start without waiting for a
    // load, whichever voice is drawn.
    for (const std::string& id : title.TitleVoices()) {
        EXPECT_NE(w.Root().Asset()->GetAudioClipFromCache(id), nullptr) << id;
    }
    EXPECT_NE(title.GetParts().bgImage->GetSprite(), nullptr);
    EXPECT_TRUE(w.Sound().IsPlayingBgm());
    EXPECT_TRUE(w.TouchOn());
    EXPECT_FALSE(w.LoadingShown());
}

TEST(TitleScreenTest, TheTapHintFadesInAndOutEveryTwoSeconds) {
    TitleWorld w;
    auto& panel = *w.Enter().GetParts().mainPanel;
    const auto* hint = panel.GetParts().tapToStart;
    const double frame = w.Host().FrameSeconds();
    const auto alphaAfter = [&](double seconds) {
        // Adding 0.5 rounds to the nearest frame. With frames of 1/60 second, 2.0 seconds should
        // be 120 frames, but a quotient just below that would be cut to 119.
        w.Host().Step(static_cast<int>(seconds / frame + 0.5));
        return hint->GetColor().a;
    };
    EXPECT_LT(hint->GetColor().a, 0.05f);
    // The calls add up, so the samples lie at about 2, 4 and 6 seconds: a fade takes 2 seconds
    // each way and a full cycle 4. The margins of 0.05 allow for a sample a frame or so away from
    // the turning point.
    EXPECT_GT(alphaAfter(2.0), 0.95f);
    EXPECT_LT(alphaAfter(2.0), 0.05f);
    EXPECT_GT(alphaAfter(2.0), 0.95f);
    // The fade may change the alpha alone, so the colour itself has to be untouched.
    EXPECT_EQ(hint->GetColor().r, 1.0f);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Title::TIT001
