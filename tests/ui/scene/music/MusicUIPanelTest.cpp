/*
 * Drives one music panel with three rows over fake facades and a clock stepped by the test, and
 * checks how play taps move tracks between stopped, playing and paused. For a packaged track a tap
 * goes through a download check, a dialog if a download is needed, the report that the track was
 * listened to and the load of its clip, before the sound starts. Tests hold or script one of these
 * answers to see the state in between. Rows, the panel's data and the scene root's sound channel
 * have to agree at each point, so the checks read them separately.
 */
#include "ui/scene/music/mus001/ui/MusicUIPanel.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/download/DownloadData.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/scene/music/mus001/ui/MusicGroup.h"
#include "ui/scene/music/mus001/ui/PlayTimeText.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Music::MUS001::UI {
namespace {

using Infrastructure::Data::Download::DownloadData;
using Infrastructure::Data::Music::MusicData;
using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using Platform::Engine::GameObject;
using PlayState = Defines::MusicConstant::PlayState;
using State = MusicData::LockState;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using ClipAnswer = Response<std::shared_ptr<Platform::Assets::AudioClip>>;
using ReportAnswer = Response<Infrastructure::Data::Shared<MusicData>>;

constexpr const char* ROW_TEMPLATE = "MusicPanelTestRow";
// A built-in track and two packaged ones.
constexpr std::int32_t BUILT_IN = 1;
// Ids start at 1 and rows at 0, so HOME is on Row(1) and EVENT on Row(2).
constexpr std::int32_t HOME = 2;
constexpr std::int32_t EVENT = 3;

// A new sprite is made per call, so the play and pause pictures differ by pointer, which is what
// ShowsPause compares.
std::shared_ptr<Platform::Assets::Sprite> TrackPicture(int width) {
    return Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(width, 10));
}

// The id indexes the sound table directly; entry 0 is a filler, so the id has to be 1 to 3.
// Length, thumbnail and condition are the same for the three tracks, which leaves the sound name
// and the lock state to tell them apart.
std::shared_ptr<const MusicData> ListedTrack(std::int32_t id, State state) {
    static const char* const sounds[] = {"", "music_vocal_theme", "album_bgm_home", "album_bgm_event"};
    return std::make_shared<const MusicData>(id, "曲" + std::to_string(id), "説明", state, "条件",
                                             Platform::TimeSpan::FromSeconds(185), "thumb",
                                             sounds[static_cast<std::size_t>(id)]);
}

// Builds a row with just the parts that a MusicGroup is handed here. It has no play button to
// press, so the tests call the row's click handler directly. The closing Stop puts the new row
// into its stopped look.
void BuildRow(GameObject& root) {
    MusicGroup::Parts parts;
    parts.titleText = &GameObject::CreateUI("Title", &root)->AddComponent<Platform::UI::Text>();
    parts.playTimeText = &GameObject::CreateUI("Time", &root)->AddComponent<Platform::UI::Text>();
    parts.playPauseImage = &GameObject::CreateUI("PlayPause", &root)->AddComponent<Platform::UI::Image>();
    parts.newObject = GameObject::CreateUI("New", &root);
    parts.unavailableButton = GameObject::CreateUI("Unavailable", &root);
    parts.playSprite = TrackPicture(60);
    parts.pauseSprite = TrackPicture(64);
    root.AddComponent<MusicGroup>(parts).Stop();
}

// The panel over the real scene root with fake facades; the rows are bound by hand, row i to
// track i, as a scroll view showing the whole list would bind them.
class MusicUIPanelTest : public ::testing::Test {
protected:
    MusicUIPanelTest()
        : world("MusicPanelTestBoot", [](VRDA::Testing::Shell::ShellWorld&) {
              // Templates are registered through static calls and can outlast one fixture, so the
              // name is registered once.
              if (!Platform::Engine::Templates::Contains(ROW_TEMPLATE))
                  Platform::Engine::Templates::Register(ROW_TEMPLATE, BuildRow);
          }) {
        Host().Step(3);
        // The test keeps its own pointer to the list that the panel works on, so it can see an
        // entry replaced by a report and put the old one back.
        list = std::make_shared<MusicUIPanel::MusicDataList>(MusicUIPanel::MusicDataList{
            ListedTrack(BUILT_IN, State::Unlocked), ListedTrack(HOME, State::NewUnlocked),
            ListedTrack(EVENT, State::Unlocked)});
        panel = &GameObject::CreateUI("MusicUIPanel")
                     ->AddComponent<MusicUIPanel>(MusicUIPanel::Parts{ROW_TEMPLATE});
        // Init comes before the binding loop because Row looks rows up in the panel's own list.
        panel->Init(list);
        panel->GetGameObject().SetActive(true);  // as the screen's start shows it
        for (std::int32_t i = 0; i < 3; ++i)
            Row(i).UpdateItem(i);
        facades.Asset().OnGetAudioClip.AnswerAlways(ClipAnswer::Success(Clip(2)));
        facades.Download().OnCheckMusicDownload.AnswerAlways(NoDownload());
        // Reports fail unless a test says otherwise. Playing therefore cannot depend on a
        // successful report in the tests that leave this answer alone.
        facades.Music().OnListenedMusic.AnswerAlways(ReportAnswer::Failure(HandlingType::Retry, 1, "x"));
        Host().Step(2);
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    Project::SceneRoot& Root() { return world.Root(); }
    MusicGroup& Row(std::int32_t index) { return *panel->MusicGroupList()[static_cast<std::size_t>(index)]; }
    // Reads the panel's data, while ShowsPause and TimeOf read what the row displays. Checking
    // both catches a state change that does not reach the screen.
    PlayState StateOf(std::int32_t index) {
        return panel->MusicGroupDataList()[static_cast<std::size_t>(index)].PlayState();
    }
    bool ShowsPause(std::int32_t index) {
        return Row(index).GetParts().playPauseImage->GetSprite() == Row(index).GetParts().pauseSprite;
    }
    std::string TimeOf(std::int32_t index) { return Row(index).GetParts().playTimeText->GetText(); }
    bool TouchBlocked() { return Root().OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf(); }
    bool Loading() { return Root().OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf(); }
    std::size_t Reports() { return facades.Music().OnListenedMusic.CallCount(); }

    // The clip carries real tone data along with its length, so playback has a position that
    // advances and an end to reach.
    static std::shared_ptr<Platform::Assets::AudioClip> Clip(double seconds) {
        return std::make_shared<Platform::Assets::AudioClip>("clip", Project::Testing::Tone(seconds),
                                                             seconds);
    }
    static Response<Infrastructure::Data::Shared<DownloadData>> NoDownload() {
        return Response<Infrastructure::Data::Shared<DownloadData>>::Success(
            std::make_shared<const DownloadData>(false, 0, 0));
    }
    // The true flag is what makes a tap open the download dialog; with NoDownload the tap goes on
    // without asking.
    static Response<Infrastructure::Data::Shared<DownloadData>> NeedsDownload() {
        return Response<Infrastructure::Data::Shared<DownloadData>>::Success(
            std::make_shared<const DownloadData>(true, 13107200, 3));
    }

    void Run(int frames) { Project::Testing::Frames(Host(), clock, frames); }
    // Steps frames with the clock, as timed waits (the download window's last moment) need.
    void RunUntilDone(const Platform::Task<void>& task) {
        // The limit of 300 frames turns a task that hangs into a failed assertion. An ASSERT in a
        // helper leaves just the helper, so the calling test still runs its next lines.
        for (int i = 0; i < 300 && !task.IsCompleted(); ++i)
            Run(1);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    // Taps play on a row and runs frames until the tap has ended.
    void TapPlay(std::int32_t index) {
        // Works for a tap that is expected to be ignored as well, since such a tap also has to
        // complete.
        Platform::Task<void> tap = Row(index).OnClickPlayButton();
        world.Finish(tap);
        ASSERT_TRUE(tap.IsCompletedSuccessfully());
    }
    // The caller must have started the tap already and must still hold its task. The dialog gets
    // 30 frames after it appears before it is looked up and tapped; the right button agrees and
    // the left one declines.
    void AnswerDownloadDialog(bool agree) {
        Host().RunUntil(
            [] { return GameObject::FindObjectOfType<Common::Dialog::DoubleButtonDialog>() != nullptr; });
        Host().Step(30);
        auto* dialog = GameObject::FindObjectOfType<Common::Dialog::DoubleButtonDialog>();
        Host().Tap(*dialog->GetGameObject().Find(agree ? "Window/RightButton" : "Window/LeftButton"));
    }

    // The music channel's position follows this clock, one frame's time per stepped frame.
    Project::Testing::SteppedClock clock;
    // Declared after the clock and before the world: the world is built and destroyed while the
    // stepped clock is in force, and the clock outlives both.
    Platform::ScopedClockOverride scope{clock};
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    std::shared_ptr<MusicUIPanel::MusicDataList> list;
    MusicUIPanel* panel = nullptr;
};

TEST_F(MusicUIPanelTest, APausedTrackResumesInPlaceWithoutASecondReport) {
    TapPlay(0);
    ASSERT_EQ(StateOf(0), PlayState::Play);
    EXPECT_TRUE(ShowsPause(0));
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(facades.Download().OnCheckMusicDownload.CallCount(), 0u);  // built in: no download check

    Run(10);
    TapPlay(0);  // the pause picture shows: this tap pauses
    EXPECT_EQ(StateOf(0), PlayState::Pause);
    EXPECT_FALSE(ShowsPause(0));
    // Being past 0.3 s matters for the comparison after the resume, which would otherwise also
    // hold for a track restarted at 0.
    const float at = Root().Sound()->GetPlayingTime();
    EXPECT_GT(at, 0.3f);
    // The clock moves on for ten frames during the pause; an unchanged position later shows that
    // paused time is not counted.
    Run(10);
    TapPlay(0);
    EXPECT_EQ(StateOf(0), PlayState::Play);
    EXPECT_FLOAT_EQ(Root().Sound()->GetPlayingTime(), at);
    EXPECT_EQ(Reports(), 1u);
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(TouchBlocked());
}

TEST_F(MusicUIPanelTest, APausedTrackScrolledOutAndBackShowsThePlayPictureAndTheTimeLeft) {
    TapPlay(0);
    Run(15);
    TapPlay(0);
    ASSERT_EQ(StateOf(0), PlayState::Pause);
    Row(0).UpdateItem(1);  // the row now shows another track
    EXPECT_EQ(Row(0).MusicID(), HOME);
    Row(0).UpdateItem(0);
    EXPECT_FALSE(ShowsPause(0));
    // The expected text is worked out from the track's length and the paused position, as the
    // built-in clip's length is not set by this test.
    const double left = panel->MusicGroupDataList()[0].PlayTime() - Root().Sound()->GetPlayingTime();
    // Guards the check below: with a position near 0 the full length could pass for the time left.
    EXPECT_GT(Root().Sound()->GetPlayingTime(), 0.4f);
    EXPECT_EQ(TimeOf(0), PlayTimeText(Platform::TimeSpan::FromSeconds(left)));
}

TEST_F(MusicUIPanelTest, StartingAnotherTrackStopsTheFirstBeforeTheReport) {
    TapPlay(0);
    Run(10);
    // Holding the report freezes the second tap between stopping the old track and loading the new
    // clip.
    auto report = facades.Music().OnListenedMusic.Hold();
    Platform::Task<void> tap = Row(2).OnClickPlayButton();
    Host().Step(2);
    EXPECT_EQ(StateOf(0), PlayState::Stop);
    EXPECT_FALSE(ShowsPause(0));
    // Its full length again: the built-in clip's own.
    EXPECT_EQ(TimeOf(0),
              PlayTimeText(Platform::TimeSpan::FromSeconds(panel->MusicGroupDataList()[0].PlayTime())));
    EXPECT_TRUE(TouchBlocked());
    EXPECT_FALSE(Loading());  // not a new track: touch is only blocked
    report.Release(ReportAnswer::Success(ListedTrack(EVENT, State::Unlocked)));
    world.Finish(tap);
    EXPECT_EQ(StateOf(2), PlayState::Play);
    // One call for two tracks played: the packaged clip came from the asset facade, the built-in
    // one did not.
    EXPECT_EQ(facades.Asset().OnGetAudioClip.CallCount(), 1u);
    EXPECT_FALSE(TouchBlocked());
}

TEST_F(MusicUIPanelTest, ASecondPlayTapWhileTheClipLoadsIsIgnored) {
    auto clip = facades.Asset().OnGetAudioClip.Hold();
    Platform::Task<void> tap = Row(2).OnClickPlayButton();
    // The clip is requested after the report has been answered, so this call count marks the point
    // where the tap waits on the clip alone.
    Host().RunUntil([&] { return facades.Asset().OnGetAudioClip.CallCount() == 1; });
    EXPECT_TRUE(panel->IsPlayBusy());
    EXPECT_FALSE(TouchBlocked());  // the report has given touch back
    // Touch is open again here, so it is the panel's busy state that turns this tap away: no
    // second report is sent and row 0 stays stopped.
    TapPlay(0);
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(StateOf(0), PlayState::Stop);
    clip.Release(ClipAnswer::Success(Clip(2)));
    world.Finish(tap);
    EXPECT_EQ(StateOf(2), PlayState::Play);
    EXPECT_FALSE(panel->IsPlayBusy());
}

TEST_F(MusicUIPanelTest, ANewTrackLosesItsBadgeOnceTheServerHasItUnlocked) {
    const struct {
        const char* name;
        bool reportSucceeds;
        bool badgeAfter;
    } cases[] = {{"unlocked by the report", true, false}, {"a failed report", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops the track left playing by the previous case; otherwise the tap below would pause
        // it.
        panel->AllStopMusic();
        // Binds the row again to the list entry restored at the end of the previous case, which
        // brings the badge back.
        Row(1).UpdateItem(1);
        ASSERT_TRUE(Row(1).IsActiveNewBadge());
        auto report = facades.Music().OnListenedMusic.Hold();
        Platform::Task<void> tap = Row(1).OnClickPlayButton();
        Host().Step(2);
        // A new track raises the loading animation during its report, unlike an already unlocked
        // one, which just blocks touch.
        EXPECT_TRUE(Loading());
        if (c.reportSucceeds)
            report.Release(ReportAnswer::Success(ListedTrack(HOME, State::Unlocked)));
        else
            report.Release(ReportAnswer::Failure(HandlingType::Retry, 1, "x"));
        world.Finish(tap);
        EXPECT_FALSE(Loading());
        EXPECT_EQ(Row(1).IsActiveNewBadge(), c.badgeAfter);
        EXPECT_EQ(StateOf(1), PlayState::Play);  // plays either way
        // A successful report replaces the entry in the shared list, so the track stays unlocked
        // when its row is bound again. A failed one leaves the entry new.
        EXPECT_EQ((*list)[1]->State(), c.reportSucceeds ? State::Unlocked : State::NewUnlocked);
        // Restores the new track for the next case, because the success case has changed the
        // shared list.
        list->at(1) = ListedTrack(HOME, State::NewUnlocked);
    }
}

TEST_F(MusicUIPanelTest, DownloadAnswersDecideWhetherTheTrackPlays) {
    const struct {
        const char* name;
        bool agree;
        bool downloadSucceeds;
        PlayState first;   // the built-in track that was playing
        PlayState second;  // the packaged one tapped
    } cases[] = {
        {"declined", false, false, PlayState::Play, PlayState::Stop},
        {"agreed, the download failing", true, false, PlayState::Stop, PlayState::Stop},
        {"agreed and downloaded", true, true, PlayState::Stop, PlayState::Play},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->AllStopMusic();
        // A track is playing before the question is asked. Declining leaves it alone; agreeing
        // stops it even if the download then fails.
        TapPlay(0);
        ASSERT_EQ(StateOf(0), PlayState::Play);
        const std::size_t reports = Reports();
        facades.Download().OnCheckMusicDownload.Answer(NeedsDownload());
        // Scripted just for the cases that agree, since declining makes no download call.
        if (c.agree)
            facades.Download().OnDownloadMusic.Answer(
                c.downloadSucceeds ? ResponseSimple::Success()
                                   : ResponseSimple::Failure(HandlingType::Retry, 1, "x"));
        Platform::Task<void> tap = Row(2).OnClickPlayButton();
        AnswerDownloadDialog(c.agree);
        // Uses the stepping clock, without which the timed end of the download window would not
        // come.
        RunUntilDone(tap);
        EXPECT_EQ(StateOf(0), c.first);
        EXPECT_EQ(StateOf(2), c.second);
        // A report is sent when the tapped track gets to play; a declined or failed download adds
        // none.
        EXPECT_EQ(Reports(), reports + (c.second == PlayState::Play ? 1u : 0u));
        EXPECT_FALSE(TouchBlocked());
        // Waits for the old dialog to go, or the next case could find and tap it in place of its
        // own.
        Host().RunUntil(
            [] { return GameObject::FindObjectOfType<Common::Dialog::DoubleButtonDialog>() == nullptr; });
    }
}

TEST_F(MusicUIPanelTest, NoClipLeavesTheTrackStoppedAndAClipRunToItsEndStopsByItself) {
    facades.Asset().OnGetAudioClip.Answer(ClipAnswer::Failure(HandlingType::Retry, 1, "x"));
    TapPlay(2);
    EXPECT_EQ(StateOf(2), PlayState::Stop);
    EXPECT_FALSE(TouchBlocked());

    facades.Asset().OnGetAudioClip.Answer(ClipAnswer::Success(Clip(1)));
    TapPlay(2);
    ASSERT_EQ(StateOf(2), PlayState::Play);
    Run(3);
    // Fractions of a second are cut off, so 0.9 s left would read "0:00".
    EXPECT_EQ(TimeOf(2), "0:00");  // under a second left of a one-second clip
    // Forty more frames carry the one-second clip past its end without a tap.
    Run(40);
    EXPECT_EQ(StateOf(2), PlayState::Stop);
    EXPECT_FALSE(ShowsPause(2));
    // The loaded clip's one second has replaced the 185 seconds from the track list, which would
    // read "3:05".
    EXPECT_EQ(TimeOf(2), "0:01");  // the clip's full length
}

}  // namespace
}  // namespace VRDA::UI::Scene::Music::MUS001::UI
