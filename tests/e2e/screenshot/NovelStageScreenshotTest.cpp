/*
 * Reads the tutorial novel to three moments and checks what its stage shows: a speaker with two
 * listeners, a still, and the closing picture. At the first, BodyOf notes each body's box and the
 * colour its own texture has at one point; after Run the shot is read at the matching point and
 * compared with that colour, whole for the speaker and halved for the listeners. The speaker's box
 * is then used again on the second shot to show that the still covers the place.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/story/sto006/ui/Character.h"
#include "ui/scene/story/sto006/ui/CharacterPanel.h"
#include "ui/scene/story/sto006/ui/CharacterStandImage.h"
#include "ui/scene/story/sto006/ui/ScreenButtonPanel.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/StillPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using Shots::Box;
namespace Novel = UI::Scene::Story::STO006;

Novel::UI::UiContainer* Ui() {
    const auto* screen = GameObject::FindObjectOfType<Novel::SceneManager>();
    return screen != nullptr ? screen->GetUiContainer() : nullptr;
}

// Null while the novel's UI is missing or no such character is found, so a waiting step can ask
// for an id at any time.
Novel::UI::Character* On(std::int32_t id) {
    Novel::UI::UiContainer* ui = Ui();
    return ui != nullptr ? ui->CharacterPanel().ConfirmSameCharacterID(id) : nullptr;
}

// The window is an argument because both the speech window and the still's own window are asked.
bool Reading(const Novel::UI::SpeechPanel& window) {
    return window.GetParts().readButton->GetGameObject().ActiveInHierarchy();
}

// A body's picture as noted for a shot: where it lies and the placeholder's own colour where the
// shot reads it (a quarter in from the left and from the top, clear of the label and the window).
struct Body {
    Box box;
    Color32 own;
};

// Relies on the picture filling its box, so that a quarter in on the texture and a quarter in on
// the screen are the same spot: pixel (200, 300) of an 800 by 1200 texture shows at (100, 150)
// from the corner of a 400 by 600 box.
Body BodyOf(const Novel::UI::Character& character) {
    const Platform::UI::Image& image = character.StandImage().ClothesImage();
    const auto& texture = image.GetSprite()->Texture();
    // Red sits in the top byte and alpha in the lowest: 0xF0A050FF gives red 0xF0, green 0xA0 and
    // blue 0x50. The alpha read is dropped and 255 put in its place.
    const std::uint32_t rgba = texture->GetPixelRGBA(texture->Width() / 4, texture->Height() / 4);
    return {Shots::BoxOf(image.GetGameObject()),
            {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
             static_cast<std::uint8_t>(rgba >> 8), 255}};
}

// Adding 0.5 before the cut rounds to the nearest value: 201 halved is 100.5 and becomes 101. The
// factor should stay within 0 and 1, as a larger one could pass 255, which the byte cannot hold.
Color32 Scaled(Color32 c, float by) {
    const auto part = [by](std::uint8_t v) {
        return static_cast<std::uint8_t>(static_cast<float>(v) * by + 0.5f);
    };
    return {part(c.r), part(c.g), part(c.b), 255};
}

// The limit holds for each channel by itself and includes its end: with 10, a red of 110 is near
// 100 and 111 is not. Alpha is not compared.
bool Near(Color32 a, Color32 b, int tolerance = 10) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

int Brightness(Color32 c) {
    return c.r + c.g + c.b;
}

class NovelStageScreenshotTest : public Shots::DisplayTest {};

TEST_F(NovelStageScreenshotTest, TheTutorialStageWithASpeakerAGreyListenerAGlowingMobAndThenAStill) {
    Body speaker, listener, mob;
    Box still;
    // Starts at the value the check rejects, so it cannot pass unless the step has written it.
    bool windowsAtTheEnd = true;
    WindowWalk::Setup setup;
    setup.tutorialRead = false;
    WindowWalk walk(setup);
    walk.UntilTitleWaits()
        .IntoTheTutorial()
        .ReadNovelUntil("the speaker's line with the manager and the chairman listening",
                        [] {
                            // A non-null On(901) also means that Ui() is not null, which the later
                            // tests in this condition rely on. Full alpha is awaited because a
                            // body still fading in would mix with the stage and miss its expected
                            // colour.
                            return On(901) != nullptr && On(901)->Alpha() == 1 && On(104) != nullptr &&
                                   Ui()->Speech().CharacterName() == "ハヤト" && Reading(Ui()->Speech());
                        })
        .Frames(10)
        .Then("the bodies noted",
              [&] {
                  speaker = BodyOf(*On(101));
                  listener = BodyOf(*On(104));
                  mob = BodyOf(*On(901));
                  return true;
              })
        .Shoot("novel-stage-characters")
        .ReadNovelUntil("the still with its own window",
                        [] {
                            // Until the still's alpha is 1 the stage would show through it and the
                            // later colour check would read a mixture.
                            return Ui()->Still().IsShowStill() && Reading(Ui()->StillSpeech()) &&
                                   Ui()->Still().GetParts().stillImage->GetColor().a == 1;
                        })
        .Frames(10)
        .Then("the still noted",
              [&] {
                  still = Shots::BoxOf(Ui()->Still().GetParts().stillImage->GetGameObject());
                  return true;
              })
        .Shoot("novel-stage-still")
        .ReadNovelUntil("the closing picture",
                        [] {
                            const auto* next = Ui()->ScreenButton().GetParts().endNextButton;
                            return next != nullptr && next->GetGameObject().ActiveInHierarchy();
                        })
        .Frames(10)
        .Then("the windows at the end noted",
              [&windowsAtTheEnd] {
                  windowsAtTheEnd = Ui()->Speech().IsShowWindow() || Ui()->StillSpeech().IsShowWindow();
                  return true;
              })
        .Shoot("novel-end");
    ASSERT_EQ(walk.Run(600), "");
    EXPECT_FALSE(windowsAtTheEnd) << "an emptied speech window under the closing picture";

    const Screenshot& stage = walk.Shot("novel-stage-characters");
    const auto at = [&stage](const Body& body) {
        // For a body's box at (100, 200) that is 400 by 800, this reads the shot at (200, 400).
        return stage.PixelAt(body.box.left + body.box.width / 4, body.box.top + body.box.height / 4);
    };
    EXPECT_TRUE(Near(at(speaker), speaker.own)) << Shots::Describe(at(speaker));
    // A listener whose own colour is (200, 120, 80) is expected near (100, 60, 40); drawn in full
    // colour it would be off by 100 in red and fail.
    EXPECT_TRUE(Near(at(listener), Scaled(listener.own, 0.5f))) << Shots::Describe(at(listener));
    EXPECT_TRUE(Near(at(mob), Scaled(mob.own, 0.5f))) << Shots::Describe(at(mob));
    // The glow, faint copies of the body around it, lies just above the mob's top edge.
    const int x = mob.box.left + mob.box.width / 4;
    // Three pixels above the edge lies in the glow, sixty above in the same column lies past it.
    // Only the size of the difference counts, whichever is brighter, so the stage behind has to be
    // about even between the two points. Sums of 600 and 570 pass, 600 and 585 do not.
    const Color32 glow = stage.PixelAt(x, mob.box.top - 3);
    const Color32 away = stage.PixelAt(x, mob.box.top - 60);
    EXPECT_GT(std::abs(Brightness(glow) - Brightness(away)), 20)
        << Shots::Describe(glow) << " / " << Shots::Describe(away);

    const Screenshot& shot = walk.Shot("novel-stage-still");
    EXPECT_EQ(still.width, 1920);
    // The still covers the stage where the speaker stood: no body colour left there.
    const Color32 where =
        shot.PixelAt(speaker.box.left + speaker.box.width / 4, speaker.box.top + speaker.box.height / 4);
    // This tells something only as long as the still's own colour at that point is not near the
    // speaker's.
    EXPECT_FALSE(Near(where, speaker.own)) << Shots::Describe(where);
}

}  // namespace
}  // namespace VRDA::EndToEnd
