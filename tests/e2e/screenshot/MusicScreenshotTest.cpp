#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/assets/Sprite.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/MusicRows.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tests/support/TestEnvironment.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/scene/music/mus001/ui/MusicGroup.h"
#include "ui/scene/music/mus001/ui/MusicUIPanel.h"
#include "ui/shell/defines/MusicConstant.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using UI::Scene::Music::MUS001::UI::MusicGroup;
using UI::Scene::Music::MUS001::UI::MusicUIPanel;
using PlayState = UI::Defines::MusicConstant::PlayState;
using MusicRows::RowOf;

// The title's track, whose music is built in (3:05), and the shortest track, packaged (0:59).
constexpr std::int32_t BUILT_IN_TRACK = 1;
constexpr std::int32_t SHORT_TRACK = 4;

// A row's thumbnail and time as drawn, with the name of the thumbnail's placeholder.
struct RowShown {
    Placed thumbnail;
    Box time;
    Box title;
    Box button;
};

using MusicScreenshotTest = DisplayTest;

// The home screen is still the stand-in: the screen is reached by a scene change asked of the
// scene root once the download has ended.
TEST_F(MusicScreenshotTest, TheTrackListWithTheFrameAndOneTrackPlaying) {
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    std::map<std::int32_t, RowShown> rows;
    std::shared_ptr<Platform::Task<bool>> change;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("the music screen asked for",
              [&change] {
                  change = std::make_shared<Platform::Task<bool>>(
                      UI::Project::SceneRoot::I()->ChangeScene("MUS001"));
                  return true;
              })
        .UntilScene("MUS001")
        .Click("the first visit's help closed",
               [] {
                   const Help* help = GameObject::FindObjectOfType<Help>();
                   return help == nullptr ? nullptr : help->GetGameObject().Find("Window/Button");
               })
        .UntilSettled()
        .Click("the title's track played",
               [] {
                   const MusicGroup* row = RowOf(BUILT_IN_TRACK);
                   return row == nullptr ? nullptr : row->GetGameObject().Find("PlayButton");
               })
        .Then("the track playing, the rows noted",
              [&rows] {
                  if (MusicRows::StateOf(BUILT_IN_TRACK) != PlayState::Play)
                      return false;
                  for (std::int32_t id : {1, 2, 4}) {
                      const MusicGroup* row = RowOf(id);
                      if (row == nullptr)
                          return false;
                      const auto& parts = row->GetParts();
                      rows[id] = {PlacedOf(*parts.thumbnailImage), BoxOf(parts.playTimeText->GetGameObject()),
                                  BoxOf(parts.titleText->GetGameObject()),
                                  BoxOf(*row->GetGameObject().Find("PlayButton"))};
                  }
                  return true;
              })
        .Frames(3)
        .Shoot("music-playing");
    ASSERT_EQ(walk.Run(), "");

    using Tools::Placeholders::PlaceholderGenerator;
    const Screenshot& shot = walk.Shot("music-playing");
    for (const auto& [id, row] : rows) {
        SCOPED_TRACE(id);
        ASSERT_FALSE(row.thumbnail.picture.empty());
        const auto want = PlaceholderGenerator::ColourOf(row.thumbnail.picture);
        EXPECT_TRUE(Near(PictureOf(shot, row.thumbnail.box), want))
            << row.thumbnail.picture << " " << Describe(PictureOf(shot, row.thumbnail.box));
        EXPECT_GT(DarkPixels(shot, row.time), 100) << "the time";
        EXPECT_GT(DarkPixels(shot, row.title), 200) << "the title";
        // The white play triangle, or the pause bars, on the state's colour.
        EXPECT_GT(LightPixels(shot, row.button, 240), 300) << "the button's mark";
    }
    // The playing track's button shows the pause face, the others the play face.
    const Color32 pause = FaceOf(shot, rows[1].button);
    const Color32 play = FaceOf(shot, rows[2].button);
    EXPECT_FALSE(Near(pause, std::array<unsigned char, 3>{play.r, play.g, play.b})) << Describe(pause);
    EXPECT_TRUE(Near(FaceOf(shot, rows[4].button), std::array<unsigned char, 3>{play.r, play.g, play.b}));
}

std::string TimeOf(std::int32_t musicId) {
    const MusicGroup* row = RowOf(musicId);
    return row == nullptr ? std::string() : Read(row->GetParts().playTimeText);
}

// "m:ss" in seconds, -1 for any other text.
int Seconds(const std::string& text) {
    int minutes = 0;
    int seconds = 0;
    char rest = 0;
    return std::sscanf(text.c_str(), "%d:%2d%c", &minutes, &seconds, &rest) == 2 ? minutes * 60 + seconds
                                                                                 : -1;
}

// Whether the step has run for seconds of wall-clock time since its first call. The walk's frames run
// back to back while the clip plays at the sound device's own pace: a wait of many seconds sleeps a
// little each frame, so that it does not spend frames by the thousand.
WindowWalk::Step After(double seconds, std::function<bool()> done = nullptr) {
    auto since = std::make_shared<std::optional<std::chrono::steady_clock::time_point>>();
    return [since, seconds, done] {
        const auto now = std::chrono::steady_clock::now();
        if (!*since)
            *since = now;
        if (done && done())
            return true;
        if (now - **since >= std::chrono::duration<double>(seconds))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return false;
    };
}

// The least a row may show of a track of length seconds once at most passed seconds of play have
// gone: the row drops the fraction of a second.
int Least(int length, double passed) {
    return static_cast<int>(std::floor(length - passed));
}

// A track's row counts down from its length while the clip plays, at the pace of a sound device
// (SDL's dummy driver plays in real time with no device), and shows the length again once another
// track starts or the clip has played out. What a row shows is held against the play time that
// passed since its button was pressed: a loaded machine spends seconds on a few frames.
TEST_F(MusicScreenshotTest, ARowCountsDownFromTheTracksLengthAndShowsItAgainOnceTheClipEnds) {
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    using Question = UI::Scene::Common::Dialog::DoubleButtonDialog;
    PlatformTests::EnvironmentGuard driver("SDL_AUDIODRIVER", "dummy");
    Platform::Audio::AudioDevice::Close();  // opened again, on the dummy driver, by the first play
    const auto playButton = [](std::int32_t id) {
        return [id]() -> const GameObject* {
            const MusicGroup* row = RowOf(id);
            return row == nullptr ? nullptr : row->GetGameObject().Find("PlayButton");
        };
    };
    std::map<std::string, std::string> times;
    std::map<std::string, double> passed;
    std::map<std::string, Box> boxes;
    bool deviceOpen = false;
    bool playedOut = false;
    std::shared_ptr<Platform::Task<bool>> change;
    // The time of the last look for a track's button before its press, and the seconds since then.
    std::map<std::int32_t, std::chrono::steady_clock::time_point> pressed;
    const auto pressButton = [&pressed, &playButton](std::int32_t id) {
        return [&pressed, id, find = playButton(id)] {
            pressed[id] = std::chrono::steady_clock::now();
            return find();
        };
    };
    const auto since = [&pressed](std::int32_t id) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed.at(id)).count();
    };
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("the music screen asked for",
              [&change] {
                  change = std::make_shared<Platform::Task<bool>>(
                      UI::Project::SceneRoot::I()->ChangeScene("MUS001"));
                  return true;
              })
        .UntilScene("MUS001")
        .Click("the first visit's help closed",
               [] {
                   const Help* help = GameObject::FindObjectOfType<Help>();
                   return help == nullptr ? nullptr : help->GetGameObject().Find("Window/Button");
               })
        .UntilSettled()
        .Then("the rows noted",
              [&times, &boxes] {
                  for (std::int32_t id : {BUILT_IN_TRACK, SHORT_TRACK}) {
                      const MusicGroup* row = RowOf(id);
                      if (row == nullptr)
                          return false;
                      boxes[std::to_string(id)] = BoxOf(row->GetParts().playTimeText->GetGameObject());
                  }
                  times["listed"] = TimeOf(BUILT_IN_TRACK);
                  return true;
              })
        .Click("the title's track played", pressButton(BUILT_IN_TRACK))
        .Then("the title's track playing",
              [&deviceOpen] {
                  deviceOpen = Platform::Audio::AudioDevice::IsOpen();
                  return MusicRows::StateOf(BUILT_IN_TRACK) == PlayState::Play;
              })
        .Frames(3)
        .Then("its time noted",
              [&] {
                  passed["playing"] = since(BUILT_IN_TRACK);
                  return !(times["playing"] = TimeOf(BUILT_IN_TRACK)).empty();
              })
        .Shoot("music-row-playing")
        .Then("three seconds of play", After(3))
        .Then("its time noted again",
              [&] {
                  passed["counted"] = since(BUILT_IN_TRACK);
                  return !(times["counted"] = TimeOf(BUILT_IN_TRACK)).empty();
              })
        .Click("the shortest track played", pressButton(SHORT_TRACK))
        .Click("its download agreed",
               []() -> const GameObject* {
                   const Question* question = GameObject::FindObjectOfType<Question>();
                   return question == nullptr ? nullptr
                                              : question->GetGameObject().Find("Window/RightButton");
               })
        .Then("the shortest track playing", [] { return MusicRows::StateOf(SHORT_TRACK) == PlayState::Play; })
        .Frames(3)
        .Then("both times noted",
              [&] {
                  times["stopped"] = TimeOf(BUILT_IN_TRACK);
                  passed["short playing"] = since(SHORT_TRACK);
                  times["short playing"] = TimeOf(SHORT_TRACK);
                  return true;
              })
        .Then("the shortest track played out",
              After(90,
                    [&playedOut] { return playedOut = MusicRows::StateOf(SHORT_TRACK) == PlayState::Stop; }))
        .Frames(3)
        .Then("the times after noted",
              [&times] {
                  times["after"] = TimeOf(SHORT_TRACK);
                  times["other after"] = TimeOf(BUILT_IN_TRACK);
                  return true;
              })
        .Shoot("music-row-played-out");
    const std::string awaited = walk.Run();
    Platform::Audio::AudioDevice::Close();
    ASSERT_EQ(awaited, "");

    EXPECT_TRUE(deviceOpen) << "the dummy driver opened no device";
    // The list shows the master data's length; the clip is as long, so the count starts there.
    EXPECT_EQ(times["listed"], "3:05");
    for (const auto& [name, length] : {std::pair{"playing", 185}, {"counted", 185}, {"short playing", 59}}) {
        SCOPED_TRACE(std::string(name) + " " + times[name] + " after " + std::to_string(passed[name]) + " s");
        EXPECT_GE(Seconds(times[name]), Least(length, passed[name]));
        EXPECT_LE(Seconds(times[name]), length);
    }
    // Three seconds of play between the two readings.
    EXPECT_LE(Seconds(times["counted"]), Seconds(times["playing"]) - 2) << times["counted"];
    EXPECT_EQ(times["stopped"], "3:05") << "another track started";
    ASSERT_TRUE(playedOut) << "the clip of 0:59 still played after 90 s";
    EXPECT_EQ(times["after"], "0:59");
    EXPECT_EQ(times["other after"], "3:05");
    for (const char* name : {"music-row-playing", "music-row-played-out"}) {
        const Screenshot& shot = walk.Shot(name);
        for (const auto& [id, box] : boxes)
            EXPECT_GT(DarkPixels(shot, box), 100) << name << " " << id;
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
