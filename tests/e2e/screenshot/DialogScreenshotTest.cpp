#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "devtools/sampleserver/SampleServer.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Text.h"
#include "tests/e2e/screenshot/WindowWalk.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;

// Whether some active text of the tree reads with this beginning.
bool TextShown(const std::string& beginning) {
    for (const Platform::UI::Text* text : GameObject::FindObjectsOfType<Platform::UI::Text>()) {
        if (text->GetGameObject().ActiveInHierarchy() && text->GetText().starts_with(beginning)) {
            return true;
        }
    }
    return false;
}

class DialogScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Run under Xvfb by the suite; without a display this fails rather than passing unseen.
        std::string problem;
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

TEST_F(DialogScreenshotTest, TheTitleMenuAndTheCacheClearConfirmation) {
    WindowWalk walk;
    walk.UntilTitleWaits()
        .Shoot("title")
        .Click("the menu button", WindowWalk::Named("MenuButton"))
        .UntilSettled()
        .Shoot("title-menu")
        .Click("the cache-clear entry", WindowWalk::Named("CacheClearButton"))
        .UntilSettled()
        .Shoot("cache-clear");
    ASSERT_EQ(walk.Run(), "");
}

TEST_F(DialogScreenshotTest, TheNameDialogWithACompositionInProgress) {
    WindowWalk walk;
    walk.UntilTitleWaits()
        .Click("the title's tap area", WindowWalk::Named("TapArea"))
        .Click("the terms' agreement", WindowWalk::Named("RightButton"))
        .Click("the player name field", WindowWalk::Named("InputPlayerName"))
        .Send({WindowWalk::TextInput("ゆう"), WindowWalk::TextEditing("き", 1)})
        .UntilSettled()
        .Shoot("name-composition");
    ASSERT_EQ(walk.Run(), "");
}

TEST_F(DialogScreenshotTest, TheDownloadScreenWhileTheGameDataComesDown) {
    WindowWalk walk;
    // The game data's first package answers late, so the screen is seen while it downloads.
    walk.Server().Faults().Inject("GET", "/main_assets/Android/2019.10.31.00/master",
                                  DevTools::SampleServer::Fault::Delay(std::chrono::seconds(20)), 1);
    walk.WalkTo("DOW001")
        .Then("the download line", [] { return TextShown("ダウンロード中"); })
        .UntilSettled()
        .Shoot("download");
    ASSERT_EQ(walk.Run(), "");
}

}  // namespace
}  // namespace VRDA::EndToEnd
