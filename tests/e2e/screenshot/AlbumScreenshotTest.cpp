/*
 * Walks the client in a window from DOW001 to the album screens and checks the shots it takes
 * there. Each test queues its steps on a WindowWalk. As the steps run, they look up the live scene
 * and note boxes, picture names and flags in the test's own locals. The expectations come after
 * Run, because they read both those notes and the shots. A picture's expected colour is computed
 * from its noted name by PlaceholderGenerator, so an empty name is refused before its colour is
 * asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/PointerInput.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/album/alb001/SceneManager.h"
#include "ui/scene/album/alb001/ui/AlbumUIPanel.h"
#include "ui/scene/album/alb003/SceneManager.h"
#include "ui/scene/album/alb003/ui/CardAlbumUIPanel.h"
#include "ui/scene/common/CardZoomPanel.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
namespace ALB001 = UI::Scene::Album::ALB001;
namespace ALB003 = UI::Scene::Album::ALB003;

using AlbumScreenshotTest = DisplayTest;
using Tools::Placeholders::PlaceholderGenerator;

// The screen's panel is in and opaque, and nothing is loading or changing scene.
template <class Scene, class Panel>
WindowWalk::Step AlbumStarted(Panel* (*panelOf)(const Scene&)) {
    // The step holds nothing but a function pointer and looks up the scene and its panel afresh at
    // each call, so it can be built long before the scene exists.
    return [panelOf] {
        const auto* scene = GameObject::FindObjectOfType<Scene>();
        const UI::Project::SceneRoot* root = UI::Project::SceneRoot::I();
        // The null test comes first: while no scene of this type is found, neither the root nor
        // the loading animation is asked, and the answer is false.
        if (scene == nullptr || root->IsChangeScene() ||
            root->OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf())
            return false;
        // The panel is dereferenced at once, so panelOf has to return one for a scene that was
        // found.
        const Panel* panel = panelOf(*scene);
        // A panel still fading in, at alpha 0.6 for instance, does not count as started: its
        // colours would be blended with what lies behind it.
        return panel->GetGameObject().ActiveInHierarchy() && panel->PanelParts().canvasGroup->Alpha() >= 1;
    };
}

// This and MenuPanelOf have the signature AlbumStarted takes, so the scene and panel types are
// deduced from the function passed: here ALB003's manager and its card album panel.
ALB003::UI::CardAlbumUIPanel* CardPanelOf(const ALB003::SceneManager& scene) {
    return scene.GetSceneParts().cardAlbumUIPanel;
}
ALB001::UI::AlbumUIPanel* MenuPanelOf(const ALB001::SceneManager& scene) {
    return scene.AlbumUIPanel();
}

// Each album screen is reached by a scene change asked of the scene root once the download has
// ended, as the other menu screens' shots are.
TEST_F(AlbumScreenshotTest, TheCardAlbumsIconsAndTheMenusBadges) {
    // The steps fill these by reference while Run works, so they must outlive the walk; the
    // expectations read them afterwards.
    std::vector<Placed> icons;
    Box grid;
    Box badge;
    // Kept outside the steps so that the task outlives the step that starts it. The change to
    // ALB001 replaces the task of the change to ALB003.
    std::shared_ptr<Platform::Task<bool>> change;
    // Builds a step rather than changing scene at once. The code is captured as a pointer, which
    // stays valid because both callers pass string literals.
    const auto changeTo = [&change](const char* code) {
        return [&change, code] {
            change = std::make_shared<Platform::Task<bool>>(UI::Project::SceneRoot::I()->ChangeScene(code));
            return true;
        };
    };
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("the card album asked for", changeTo("ALB003"))
        .UntilScene("ALB003")
        .Then("the card album started", AlbumStarted(&CardPanelOf))
        .UntilSettled()
        .Frames(3)
        .Then("the icons in the grid noted",
              [&icons, &grid] {
                  const auto* scene = GameObject::FindObjectOfType<ALB003::SceneManager>();
                  if (scene == nullptr)
                      return false;
                  const auto* panel = scene->GetSceneParts().cardAlbumUIPanel;
                  grid = BoxOf(*panel->GetGameObject().Find("Center/Grid"));
                  // Cleared first, so that a repeat of the step after a false answer starts from
                  // an empty list.
                  icons.clear();
                  for (const auto* icon : panel->Icons()) {
                      if (!icon->GetGameObject().ActiveInHierarchy())
                          continue;
                      const Placed placed = PlacedOf(*icon->GetBaseParts().icon);
                      // Icons cut by the grid's upper or lower edge are left out, since their
                      // sample could fall on something else. With a grid from 100 to 900, an icon
                      // from 850 to 1050 is dropped and one ending exactly at 900 is kept.
                      if (placed.box.top >= grid.top && placed.box.Bottom() <= grid.Bottom())
                          icons.push_back(placed);
                  }
                  // With no icon noted, the loop over them after the walk would check nothing, so
                  // an empty list is answered with false.
                  return !icons.empty();
              })
        .Shoot("album-cards")
        .Then("the album menu asked for", changeTo("ALB001"))
        .UntilScene("ALB001")
        .Then("the menu started", AlbumStarted(&MenuPanelOf))
        .UntilSettled()
        .Frames(3)
        .Then("a badge noted",
              [&badge] {
                  const auto* scene = GameObject::FindObjectOfType<ALB001::SceneManager>();
                  if (scene == nullptr)
                      return false;
                  const auto& parts = scene->AlbumUIPanel()->GetParts();
                  for (const GameObject* shown :
                       {parts.newIconStillAlbum, parts.newIconCardAlbum, parts.newIconVoiceAlbum}) {
                      // One badge is enough for the colour checks: the first active one, in the
                      // order still, card, voice, gives the box.
                      if (shown->ActiveInHierarchy()) {
                          badge = BoxOf(*shown);
                          return true;
                      }
                  }
                  // The shot follows this step, so it is not taken before a badge is up and its
                  // box is known.
                  return false;
              })
        .Shoot("album-menu");
    // Run answers with an empty text when the walk reached its end. The assertion stops the test
    // otherwise, as the notes and shots below depend on the whole walk.
    ASSERT_EQ(walk.Run(480), "");

    const Screenshot& cards = walk.Shot("album-cards");
    bool owned = false;
    bool missing = false;
    // A card not owned cannot be tapped: its empty picture is drawn in the disabled button's tint, the
    // same on every such icon, and unlike the grid under it and every owned card's colour.
    const Platform::UI::Color32 under = cards.PixelAt(grid.left + 20, grid.Bottom() - 20);
    // Takes the colour of the first card not owned. The later ones are measured against it, so the
    // disabled tint is read from the shot itself and not worked out here.
    std::optional<Platform::UI::Color32> untappable;
    std::vector<Platform::UI::Color32> ownedFaces;
    for (const Placed& icon : icons) {
        SCOPED_TRACE(icon.picture);
        ASSERT_FALSE(icon.picture.empty());
        const Platform::UI::Color32 face = PictureOf(cards, icon.box);
        // The name of the empty picture may stand anywhere in the icon's picture name; its absence
        // is what marks the card as owned.
        if (icon.picture.find(UI::Layout::Card::EMPTY_CARD_PICTURE) == std::string::npos) {
            owned = true;
            ownedFaces.push_back(face);
            EXPECT_TRUE(Near(face, PlaceholderGenerator::ColourOf(icon.picture))) << Describe(face);
            continue;
        }
        missing = true;
        if (!untappable)
            untappable = face;
        // The first such icon is compared with itself and passes; the check bears on the second
        // one onwards.
        EXPECT_TRUE(Near(face, *untappable, 8)) << Describe(face);
    }
    // Asserted, not just expected, because the value is dereferenced on the next lines.
    ASSERT_TRUE(untappable.has_value());
    EXPECT_FALSE(Near(*untappable, under, 8)) << Describe(under);
    for (const Platform::UI::Color32 face : ownedFaces)
        EXPECT_FALSE(Near(*untappable, face, 8)) << Describe(face);
    EXPECT_TRUE(owned) << "an owned card's icon";
    EXPECT_TRUE(missing) << "a card not owned, in the empty picture";

    // The red has to fill more than a third of the badge's box. For a box of 90 by 30 that is more
    // than 900 of 2700 pixels, which leaves room for the letters.
    const Screenshot& menu = walk.Shot("album-menu");
    // The badge's red, and its white letters.
    EXPECT_GT(PixelsNear(menu, badge, Platform::UI::Color32{230, 51, 64, 255}, 12),
              badge.width * badge.height / 3);
    EXPECT_GT(LightPixels(menu, badge), 40) << "NEW";
}

// Null while the card album is not up. The lookup is made at each call, so a step asking again
// sees the scene of that moment.
const ALB003::SceneManager::Parts* CardAlbumParts() {
    const auto* scene = GameObject::FindObjectOfType<ALB003::SceneManager>();
    return scene != nullptr ? &scene->GetSceneParts() : nullptr;
}

// An active dialog whose window is still growing, at scale 0.5 for instance, is not standing yet.
// The limit of 0.999 rather than 1 leaves room for rounding in the scale.
bool Standing(const UI::Common::DialogBase& dialog) {
    const Platform::Engine::Transform* window = dialog.DialogParts().dialogRootTransform;
    return dialog.GetGameObject().ActiveInHierarchy() && window != nullptr &&
           window->LocalScale().x >= 0.999f;
}

// The album enlarges the picture of its card detail dialog, which stays open under the enlargement:
// the enlarged picture is drawn over the dialog's window, and a tap on it there reaches the
// enlargement, which a card short of the top rarity leaves by, back to the dialog.
TEST_F(AlbumScreenshotTest, TheEnlargedCardLiesOverItsOpenDetailDialog) {
    Placed zoomed;
    Box window;
    std::string hitAtPicture;
    std::string zoomPath;
    bool dialogStood = false;
    bool topRarity = false;
    bool dialogAfter = false;
    bool shownBefore = false;
    Box beforeToggle;
    Box afterToggle;
    // Stays -1 if neither toggle is on, which the later comparison with 0 rejects.
    int marked = -1;
    std::shared_ptr<Platform::Task<bool>> change;
    // Finds the button of the first active icon whose picture is named and is not the empty one. A
    // null answer means that no such icon is there yet.
    const auto ownedIcon = []() -> const GameObject* {
        const auto* parts = CardAlbumParts();
        if (parts == nullptr)
            return nullptr;
        for (const auto* icon : parts->cardAlbumUIPanel->Icons()) {
            const Placed placed = PlacedOf(*icon->GetBaseParts().icon);
            if (icon->GetGameObject().ActiveInHierarchy() && !placed.picture.empty() &&
                placed.picture.find(UI::Layout::Card::EMPTY_CARD_PICTURE) == std::string::npos)
                return &icon->GetBaseParts().button->GetGameObject();
        }
        return nullptr;
    };
    // This and detail dereference the scene's parts without a null test, so they belong in steps
    // placed after UntilScene("ALB003").
    const auto zoom = [] { return CardAlbumParts()->cardZoomPanel; };
    const auto detail = [] { return CardAlbumParts()->cardDetailDialog; };
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("the card album asked for",
              [&change] {
                  change = std::make_shared<Platform::Task<bool>>(
                      UI::Project::SceneRoot::I()->ChangeScene("ALB003"));
                  return true;
              })
        .UntilScene("ALB003")
        .Then("the card album started", AlbumStarted(&CardPanelOf))
        .UntilSettled()
        .Click("an owned card", ownedIcon)
        .Then("its detail up", [&] { return Standing(*detail()); })
        .UntilSettled()
        .Then("the switch noted",
              [&] {
                  const auto& toggles = detail()->GetDetailParts().toggleButtonGroup->Buttons();
                  shownBefore = detail()->IsBeforeToggleEnable();
                  beforeToggle = BoxOf(toggles[0]->GetGameObject());
                  afterToggle = BoxOf(toggles[1]->GetGameObject());
                  // The first toggle is asked first: 0 if it is on, 1 if just the second is, -1 if
                  // neither is.
                  marked = toggles[0]->IsOn() ? 0 : toggles[1]->IsOn() ? 1 : -1;
                  return true;
              })
        .Shoot("album-card-switch")
        .Click("its picture",
               [&]() -> const GameObject* {
                   const Platform::UI::Button* button = detail()->GetDetailParts().cardButton;
                   return button != nullptr ? &button->GetGameObject() : nullptr;
               })
        .Then("the enlargement up", [&] { return zoom()->GetGameObject().ActiveInHierarchy(); })
        .UntilSettled()
        .Frames(10)
        .Then("the picture, the window and what lies on top noted",
              [&] {
                  const Platform::UI::Image& picture = *zoom()->GetZoomParts().cardImage;
                  zoomed = PlacedOf(picture);
                  window = BoxOf(detail()->DialogParts().dialogRootTransform->GetGameObject());
                  dialogStood = Standing(*detail());
                  // Noted before the tap, since the last step uses it to choose which answer to
                  // wait for.
                  topRarity = zoom()->IsSSRCard();
                  zoomPath = picture.GetGameObject().Path();
                  // Asks what a pointer at the picture's centre would hit while the dialog is
                  // still open underneath, which tells whether the enlargement also lies on top
                  // for input.
                  const GameObject* hit = Platform::Engine::PointerInput::Raycast(
                      Platform::Engine::HeadlessHost::CenterOf(picture.GetGameObject()));
                  // Hitting nothing leaves an empty path, which fails the later comparison with
                  // the picture's path instead of crashing here.
                  hitAtPicture = hit != nullptr ? hit->Path() : std::string();
                  return true;
              })
        .Shoot("album-card-zoom")
        .Click("the enlarged picture", [&] { return &zoom()->GetZoomParts().cardImage->GetGameObject(); })
        .Frames(5)
        .Then("the enlargement's answer", [&] {
            const bool left = !zoom()->GetGameObject().ActiveInHierarchy();
            const bool full = zoom()->GetZoomParts().ssrCardImage->Enabled();
            dialogAfter = Standing(*detail());
            // A top-rarity card answers the tap by showing its full picture, any other by closing
            // the enlargement. Waiting for the wrong one of the two would hold up the walk.
            return topRarity ? full : left;
        });
    ASSERT_EQ(walk.Run(480), "");

    // The first owned card of the sample player was never awakened: its before picture shows, and
    // the switch marks 覚醒前, drawn in the toggles' on face (blue), 覚醒後 in the off face (grey).
    EXPECT_TRUE(shownBefore) << "the card shows its picture before awakening";
    EXPECT_EQ(marked, 0) << "the switch's mark";
    const Screenshot& switchShot = walk.Shot("album-card-switch");
    // Blue minus red, taken near the toggle's upper left corner. The casts to int allow a negative
    // result. A face with blue 200 and red 60 gives 140, a neutral grey gives 0.
    const auto blueness = [&switchShot](const Box& toggle) {
        const Platform::UI::Color32 face = switchShot.PixelAt(toggle.left + 12, toggle.top + 10);
        return static_cast<int>(face.b) - static_cast<int>(face.r);
    };
    EXPECT_GT(blueness(beforeToggle), blueness(afterToggle) + 40)
        << "覚醒前 " << Describe(switchShot.PixelAt(beforeToggle.left + 12, beforeToggle.top + 10))
        << ", 覚醒後 " << Describe(switchShot.PixelAt(afterToggle.left + 12, afterToggle.top + 10));

    EXPECT_TRUE(dialogStood) << "the detail dialog stays open under the enlargement";
    const Screenshot& shot = walk.Shot("album-card-zoom");
    const Point sampled{zoomed.box.left + zoomed.box.width / 4, zoomed.box.top + zoomed.box.height * 4 / 5};
    // Where the picture does not cover the window, its colour would say nothing about which of the
    // two is drawn on top, so the point must lie strictly inside the window.
    ASSERT_TRUE(sampled.x > window.left && sampled.x < window.Right() && sampled.y > window.top &&
                sampled.y < window.Bottom())
        << "the picture's sampled point lies on the dialog's window";
    ASSERT_FALSE(zoomed.picture.empty());
    EXPECT_TRUE(Near(PictureOf(shot, zoomed.box), PlaceholderGenerator::ColourOf(zoomed.picture)))
        << zoomed.picture << " " << Describe(PictureOf(shot, zoomed.box));
    // rfind from position 0 tests for a prefix, so a hit on the picture or on an object below it
    // in the hierarchy is accepted.
    EXPECT_EQ(hitAtPicture.rfind(zoomPath, 0), 0u)
        << "a tap on the enlarged picture reaches it: " << hitAtPicture;
    EXPECT_TRUE(dialogAfter) << "the tap on the enlargement leaves the dialog open";
}

}  // namespace
}  // namespace VRDA::EndToEnd
