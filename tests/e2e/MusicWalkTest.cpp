#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "infrastructure/data/music/MusicData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/MusicRows.h"
#include "tests/e2e/Read.h"
#include "ui/scene/music/mus001/ui/MusicGroup.h"
#include "ui/scene/music/mus001/ui/MusicUIPanel.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/defines/MusicConstant.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using UI::Scene::Music::MUS001::UI::MusicGroup;
using UI::Scene::Music::MUS001::UI::MusicUIPanel;
using PlayState = UI::Defines::MusicConstant::PlayState;
using LockState = Infrastructure::Data::Music::MusicData::LockState;
using MusicRows::Panel;
using MusicRows::RowOf;
using MusicRows::StateOf;

// The sample world's tracks: the title's plays the built-in vocal theme, the home screen's is
// packaged in the music list under its resource code.
constexpr std::int32_t BUILT_IN_TRACK = 1;
constexpr std::int32_t PACKAGED_TRACK = 2;

ClientWorld::Finder PlayButtonOf(std::int32_t musicId) {
    return [musicId]() -> const GameObject* {
        const MusicGroup* row = RowOf(musicId);
        return row == nullptr ? nullptr : row->GetGameObject().Find("PlayButton");
    };
}

const Infrastructure::Data::Music::MusicData* RecordOf(std::int32_t musicId) {
    for (const auto& music : *Panel()->MusicDataListPtr()) {
        if (music->ID() == musicId)
            return music.get();
    }
    return nullptr;
}

UI::Project::SoundManager& Sound() {
    return *UI::Project::SceneRoot::I()->Sound();
}

// Until the screen has started: its rows bound, touch on, the loading animation gone.
bool Started(ClientWorld& world) {
    return world.Until([] { return RowOf(BUILT_IN_TRACK) != nullptr && ClientWorld::Idle(); });
}

// The requests whose path begins with prefix.
std::size_t Requests(ClientWorld& world, const std::string& prefix) {
    const auto entries = world.Server().Log().Entries();
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(),
                      [&prefix](const auto& entry) { return entry.path.starts_with(prefix); }));
}

// A new player at home, then the music screen through the footer's option menu.
TEST(MusicWalkTest, TheMusicScreenListsPlaysPausesResumesAndDownloadsAgainstTheSampleServer) {
    ClientWorld world;
    ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.IntoTheDownload()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.UntilScene("LOG001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.TapThroughTheLoginBonus()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.UntilScene("MYP001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    ASSERT_TRUE(world.ThroughTheOptionMenu("MusicButton")) << world.Logged();
    ASSERT_TRUE(world.UntilScene("MUS001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(Started(world));
    // The help of a first visit, closed by its button.
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    ASSERT_TRUE(world.Until([] {
        const auto* help = GameObject::FindObjectOfType<Help>();
        return help != nullptr && help->GetGameObject().ActiveInHierarchy();
    })) << "no help on the first visit";
    world.Host().Step(20);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Help>("Window/Button")));
    ASSERT_TRUE(world.Until([] {
        const auto* help = GameObject::FindObjectOfType<Help>();
        return help == nullptr || !help->GetGameObject().ActiveInHierarchy();
    }));
    world.Host().Step(10);

    // Every track of the sample world, the one behind an unread episode locked.
    std::set<std::string> titles;
    for (const MusicGroup* row : Panel()->MusicGroupList()) {
        if (row->GetGameObject().ActiveInHierarchy())
            titles.insert(Read(row->GetParts().titleText));
    }
    EXPECT_EQ(titles, (std::set<std::string>{"ファイティング・ハート", "ミナトベイの朝", "この拳に誓って",
                                             "勝利のファンファーレ"}));
    EXPECT_TRUE(RowOf(3)->GetParts().unavailableButton->ActiveSelf());
    ASSERT_EQ(RecordOf(BUILT_IN_TRACK)->State(), LockState::NewUnlocked);
    EXPECT_TRUE(RowOf(BUILT_IN_TRACK)->IsActiveNewBadge());

    // The built-in track: no download check, its listen report, once through without looping.
    const std::size_t packages = Requests(world, "/music_assets/");
    const std::size_t reports = world.Server().Log().Count("/album/music/finish");
    ASSERT_TRUE(world.TapWhenShown(PlayButtonOf(BUILT_IN_TRACK)));
    ASSERT_TRUE(world.Until([] { return StateOf(BUILT_IN_TRACK) == PlayState::Play; }));
    EXPECT_EQ(world.Server().Log().Count("/album/music/finish"), reports + 1);
    EXPECT_EQ(RecordOf(BUILT_IN_TRACK)->State(), LockState::Unlocked) << "the server's answer to the report";
    EXPECT_FALSE(RowOf(BUILT_IN_TRACK)->IsActiveNewBadge());
    const Platform::Audio::AudioSource& music = *Sound().GetReferences().bgmAudioSource;
    ASSERT_NE(music.Clip(), nullptr);
    EXPECT_TRUE(music.Clip()->Name().ends_with("/music_vocal_theme")) << music.Clip()->Name();
    EXPECT_FALSE(music.Loop());
    // The clip is as long as the track: the row counts down from the length it listed.
    EXPECT_NEAR(music.Clip()->Length(), 185, 0.05);
    world.Host().Step(2);
    const std::string counting = Read(RowOf(BUILT_IN_TRACK)->GetParts().playTimeText);
    EXPECT_TRUE(counting == "3:05" || counting == "3:04") << counting;
    EXPECT_EQ(Requests(world, "/music_assets/"), packages);

    // The packaged track asks, downloads its package after agreement and plays it.
    ASSERT_TRUE(world.TapWhenShown(PlayButtonOf(PACKAGED_TRACK)));
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no download question";
    ASSERT_TRUE(world.Until([] { return StateOf(PACKAGED_TRACK) == PlayState::Play; }))
        << "stopped at " << world.Scene();
    EXPECT_GT(Requests(world, "/music_assets/"), packages);
    EXPECT_EQ(music.Clip()->Name(), "bgm_home");
    EXPECT_TRUE(Sound().IsPlayingBgm());
    EXPECT_EQ(StateOf(BUILT_IN_TRACK), PlayState::Stop);
    EXPECT_EQ(Read(RowOf(BUILT_IN_TRACK)->GetParts().playTimeText), "3:05") << "stopped, its length again";

    // Paused and resumed in place: no second report.
    const std::size_t reported = world.Server().Log().Count("/album/music/finish");
    ASSERT_TRUE(world.TapWhenShown(PlayButtonOf(PACKAGED_TRACK)));
    ASSERT_TRUE(world.Until([] { return StateOf(PACKAGED_TRACK) == PlayState::Pause; }));
    EXPECT_FALSE(Sound().IsPlayingBgm());
    ASSERT_TRUE(world.TapWhenShown(PlayButtonOf(PACKAGED_TRACK)));
    ASSERT_TRUE(world.Until([] { return StateOf(PACKAGED_TRACK) == PlayState::Play; }));
    EXPECT_TRUE(Sound().IsPlayingBgm());
    EXPECT_EQ(world.Server().Log().Count("/album/music/finish"), reported);

    // The frame's back button leads home.
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("BackButton")));
    EXPECT_TRUE(world.UntilScene("MYP001")) << "stopped at " << world.Scene();
}

}  // namespace
}  // namespace VRDA::EndToEnd
