#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/MusicRows.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/scene/music/mus001/ui/MusicGroup.h"
#include "ui/scene/music/mus001/ui/MusicUIPanel.h"
#include "ui/shell/defines/MusicConstant.h"
#include "ui/shell/project/SceneRoot.h"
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

// The title's track, whose music is built in.
constexpr std::int32_t BUILT_IN_TRACK = 1;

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

}  // namespace
}  // namespace VRDA::EndToEnd
