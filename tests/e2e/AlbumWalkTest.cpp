/*
 * Walks one new player through the album scenes against the sample server: the menu ALB001, the
 * stills ALB002, the cards ALB003 and the voices ALB004. Small helpers look up scenes, tiles and
 * buttons anew at each call, and the world's waiting steps call them until they give an object or
 * hold. The three parts share one player and one server log, and the first two return to the menu
 * before the next begins. In each part a first look must send one finish request, and the list
 * shown on a later visit must no longer mark the entry as new.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/sampleserver/PlayerStore.h"
#include "platform/engine/GameObject.h"
#include "tests/e2e/ClientWorld.h"
#include "ui/scene/album/alb001/SceneManager.h"
#include "ui/scene/album/alb001/ui/AlbumUIPanel.h"
#include "ui/scene/album/alb002/SceneManager.h"
#include "ui/scene/album/alb002/ui/StillAlbumUIPanel.h"
#include "ui/scene/album/alb002/ui/StillPanel.h"
#include "ui/scene/album/alb003/SceneManager.h"
#include "ui/scene/album/alb003/ui/CardAlbumUIPanel.h"
#include "ui/scene/album/alb004/SceneManager.h"
#include "ui/scene/album/alb004/ui/VoiceListenUIPanel.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::PlayerStore;
using DevTools::SampleServer::UnlockKind;
using Platform::Engine::GameObject;
namespace ALB001 = UI::Scene::Album::ALB001;
namespace ALB002 = UI::Scene::Album::ALB002;
namespace ALB003 = UI::Scene::Album::ALB003;
namespace ALB004 = UI::Scene::Album::ALB004;

// The main-story episode whose reading opens the sample world's first still.
constexpr std::int32_t STILL_STORY = 10102;

// Finishes the episode directly in the server's store, so no client request is made for it. It
// takes the first row of players as the player, which holds while the test's own player is the
// only one, and that player must exist before the call.
void ReadTheStillsEpisode(ClientWorld& world) {
    const std::int64_t now = world.Server().Clock().NowMilliseconds();
    world.Server().WithState([now](PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        rows.Step();
        store.Finish(rows.GetText(0), UnlockKind::Story, STILL_STORY, now);
    });
}

// Gives a finder, not an object, so the button is looked up again at each attempt and the same
// expression serves in every album scene.
ClientWorld::Finder AlbumBack() {
    return ClientWorld::Below<UI::Scene::Common::HeaderFooterController>(
        "Navigation/Root/Bar/ButtonPart/BackButton");
}

// The path is taken and captured by value because the finder outlives this call, while the owner
// is held as a bare pointer and must stay alive as long as the finder is used. An inactive object
// counts as not found, so a waiting tap goes on waiting until it is shown.
ClientWorld::Finder ActiveBelow(const GameObject* owner, std::string path) {
    return [owner, path]() -> const GameObject* {
        const GameObject* found = owner == nullptr ? nullptr : owner->Find(path);
        return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
    };
}

// The menu started: its panel up and nothing in flight.
bool IntoTheMenu(ClientWorld& world) {
    return world.UntilScene("ALB001") && world.Until([] {
        const auto* menu = GameObject::FindObjectOfType<ALB001::SceneManager>();
        // The manager is tested for null first, as the check may run before one can be found.
        return menu != nullptr && menu->AlbumUIPanel()->GetGameObject().ActiveInHierarchy() &&
               ClientWorld::Idle();
    });
}

// The steps run in order and the first that fails ends the chain, so false can mean a button that
// never showed, a scene that was not reached or work that did not settle.
bool Entered(ClientWorld& world, const char* entry, const std::string& code) {
    return world.TapWhenShown(ClientWorld::Named(entry)) && world.UntilScene(code) &&
           world.Until(ClientWorld::Idle);
}

// Null while no ALB002 manager exists. The helpers below use the result without a check, so they
// may be called only once that scene has been entered.
ALB002::UI::StillAlbumUIPanel* Stills() {
    auto* scene = GameObject::FindObjectOfType<ALB002::SceneManager>();
    return scene == nullptr ? nullptr : scene->StillAlbumUIPanel();
}

// The first new owned still of the main tab, 0 without one.
std::int32_t FirstNewStill() {
    for (const auto& row : Stills()->ShownList()) {
        // Both flags are needed: a row that is new but not open is passed over, and the first
        // match in list order wins.
        if (row.isOpen && row.isNew)
            return row.id;
    }
    return 0;
}

// Finds the tile by the still it shows, not by its place. Hidden tiles are skipped even if they
// carry the id, and null lets a waiting tap try again later.
const GameObject* StillTileOf(std::int32_t id) {
    for (const ALB002::UI::StillPanel* tile : Stills()->Tiles()) {
        if (tile->GetGameObject().ActiveInHierarchy() && tile->StillId() == id)
            return &tile->GetGameObject();
    }
    return nullptr;
}

// Null while no ALB003 manager exists; the card part calls it only after that scene was entered.
ALB003::UI::CardAlbumUIPanel* Cards() {
    auto* scene = GameObject::FindObjectOfType<ALB003::SceneManager>();
    return scene == nullptr ? nullptr : scene->GetSceneParts().cardAlbumUIPanel;
}

ALB004::SceneManager* Voices() {
    return GameObject::FindObjectOfType<ALB004::SceneManager>();
}

// A new player at home opens the album through the option menu and looks at a new still, card and
// voice: each first look is confirmed once, and the next visit no longer shows it new.
TEST(AlbumWalkTest, ANewPlayerLooksAtANewStillCardAndVoiceAgainstTheSampleServer) {
    ClientWorld world;
    // Each step needs the scene that the one before it reached, so these are assertions that end
    // the test, and the message names the scene where the walk stopped.
    ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.IntoTheDownload()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.UntilScene("LOG001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.TapThroughTheLoginBonus()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.UntilScene("MYP001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    // Done before the menu is entered, so the still is already open when the badge and the still
    // list are looked at.
    ReadTheStillsEpisode(world);
    ASSERT_TRUE(world.ThroughTheOptionMenu("AlbumButton")) << world.Logged();
    ASSERT_TRUE(IntoTheMenu(world)) << "stopped at " << world.Scene() << world.Logged();

    // Something of every album is new to this player.
    const auto& badges = GameObject::FindObjectOfType<ALB001::SceneManager>()->AlbumUIPanel()->GetParts();
    // The badges are only expected, not asserted, so a missing one is reported and the walk still
    // goes on.
    EXPECT_TRUE(badges.newIconStillAlbum->ActiveSelf());
    EXPECT_TRUE(badges.newIconCardAlbum->ActiveSelf());
    EXPECT_TRUE(badges.newIconVoiceAlbum->ActiveSelf());

    // The still: opened full screen, closed by a tap.
    ASSERT_TRUE(Entered(world, "StillAlbumButton", "ALB002")) << world.Logged();
    // Kept as an id because the same still is looked for again after the scene has been left and
    // entered anew.
    const std::int32_t still = FirstNewStill();
    ASSERT_NE(still, 0) << "no new still";
    ASSERT_TRUE(world.TapWhenShown([still] { return StillTileOf(still); }));
    // Waiting for idleness as well as for the view means the request count below is read with
    // nothing in flight.
    ASSERT_TRUE(world.Until([] { return Stills()->FullScreenView() != nullptr && ClientWorld::Idle(); }))
        << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/album/still/finish"), 1u);
    // The view itself is the tap target, and it is fetched at each attempt instead of being kept.
    ASSERT_TRUE(world.TapWhenShown([] {
        const auto* view = Stills()->FullScreenView();
        return view == nullptr ? nullptr : &view->GetGameObject();
    }));
    // The view must be gone before the back button is tapped, or the tap could come while the
    // still covers the screen.
    ASSERT_TRUE(world.Until([] { return Stills()->FullScreenView() == nullptr; }));
    ASSERT_TRUE(world.TapWhenShown(AlbumBack()));
    ASSERT_TRUE(IntoTheMenu(world));
    ASSERT_TRUE(Entered(world, "StillAlbumButton", "ALB002"));
    // Starts as true so that a still missing from the list also fails the expectation: with no row
    // of that id the value is never replaced.
    bool stillNew = true;
    for (const auto& row : Stills()->ShownList())
        stillNew = row.id == still ? row.isNew : stillNew;
    EXPECT_FALSE(stillNew) << "the still is no longer new on the next visit";
    ASSERT_TRUE(world.TapWhenShown(AlbumBack()));
    ASSERT_TRUE(IntoTheMenu(world));

    // The card: its first tap confirms it and opens the detail.
    ASSERT_TRUE(Entered(world, "CardAlbumButton", "ALB003")) << world.Logged();
    std::int32_t card = 0;
    std::size_t place = 0;
    const auto& sorted = Cards()->CardAlbumSortList();
    // Icon i is taken to show sorted card i, so the search stops at the shorter of the two: with
    // 40 cards and 12 icons only the first 12 cards are tried. The test on card ends the loop at
    // the first match, leaving its index in place.
    for (std::size_t i = 0; i < sorted.size() && i < Cards()->Icons().size() && card == 0; ++i) {
        if (sorted[i]->IsPossession() && sorted[i]->IsNew()) {
            card = sorted[i]->ID();
            place = i;
        }
    }
    ASSERT_NE(card, 0) << "no new owned card in view";
    const GameObject* icon = &Cards()->Icons()[place]->GetGameObject();
    // The tap goes to the tile's child named Icon, not to the tile's root object.
    ASSERT_TRUE(world.TapWhenShown(ActiveBelow(icon, "Icon")));
    using Detail = UI::Scene::Common::Dialog::CardDetailDialog;
    ASSERT_TRUE(world.Until([] {
        const auto* detail = GameObject::FindObjectOfType<Detail>();
        return detail != nullptr && detail->GetGameObject().ActiveInHierarchy() && ClientWorld::Idle();
    })) << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/album/card/finish"), 1u);
    // The tile's own mark must go out at once, without the scene being left.
    EXPECT_FALSE(Cards()->Icons()[place]->GetNewIcon()->GetGameObject().ActiveSelf());
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Detail>("Window/Button")));
    // A dialog that is gone and one that is merely hidden both count as closed.
    ASSERT_TRUE(world.Until([] {
        const auto* detail = GameObject::FindObjectOfType<Detail>();
        return detail == nullptr || !detail->GetGameObject().ActiveInHierarchy();
    }));
    ASSERT_TRUE(world.TapWhenShown(AlbumBack()));
    ASSERT_TRUE(IntoTheMenu(world));
    ASSERT_TRUE(Entered(world, "CardAlbumButton", "ALB003"));
    // The card is matched by id, so its position on this visit does not matter.
    for (const auto& entry : Cards()->CardAlbumSortList()) {
        if (entry->ID() == card) {
            EXPECT_FALSE(entry->IsNew()) << "the card is no longer new on the next visit";
        }
    }
    ASSERT_TRUE(world.TapWhenShown(AlbumBack()));
    ASSERT_TRUE(IntoTheMenu(world));

    // The voice: a fighter chosen, a new voice played, and back on the fighter choice.
    ASSERT_TRUE(Entered(world, "VoiceAlbumButton", "ALB004")) << world.Logged();
    // The fighter choice and the voice list are two panels of the one scene, so the moves between
    // them below wait on which panel is active and not on a scene code.
    const auto* list = Voices()->GetSceneParts().fighterListUIPanel;
    ASSERT_TRUE(
        world.Until([list] { return list->GetGameObject().ActiveInHierarchy() && ClientWorld::Idle(); }));
    ASSERT_TRUE(world.TapWhenShown(ActiveBelow(&list->GetGameObject(), "Right/Buttons/FighterButton0")));
    // The next finder waits only for the OK button to be shown, not for the choice to be taken in,
    // so some steps are run between the two taps.
    world.Host().Step(20);
    ASSERT_TRUE(world.TapWhenShown(ActiveBelow(&list->GetGameObject(), "OkButtonRoot/OkButton")));
    const auto* voices = Voices()->GetSceneParts().voiceListenUIPanel;
    // The list has to be filled before it is searched, since an empty one would look like a player
    // without new voices.
    ASSERT_TRUE(world.Until([voices] {
        return !voices->VoiceAlbumDataList().empty() && ClientWorld::Idle();
    })) << world.Logged();
    std::int32_t voice = 0;
    const GameObject* row = nullptr;
    const GameObject& rows = *voices->GetParts().scrollViewContent;
    // Entry i of the data belongs to child i of the scroll content, which is how the row to tap is
    // found. As with the card, an id of 0 means nothing found yet.
    for (std::size_t i = 0; i < voices->VoiceAlbumDataList().size() && voice == 0; ++i) {
        const auto& entry = voices->VoiceAlbumDataList()[i];
        if (entry->IsOpen() && entry->IsNew()) {
            voice = entry->ID();
            row = rows.GetChild(i);
        }
    }
    ASSERT_NE(voice, 0) << "no new voice";
    // The mark is looked up before the tap and then watched, so the wait below sees this very
    // object being switched off.
    const GameObject* mark = row->Find("New");
    ASSERT_TRUE(world.TapWhenShown(ActiveBelow(row, "Button")));
    ASSERT_TRUE(world.Until([mark] { return !mark->ActiveSelf() && ClientWorld::Idle(); })) << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/album/voice/finish"), 1u);
    ASSERT_TRUE(world.TapWhenShown(AlbumBack()));
    // Back leads from the voices to the fighter choice and not to the menu, so both panels are
    // checked: one shown, the other hidden.
    ASSERT_TRUE(world.Until([list, voices] {
        return list->GetGameObject().ActiveInHierarchy() && !voices->GetGameObject().ActiveInHierarchy() &&
               ClientWorld::Idle();
    })) << world.Logged();
    // Shown again: the voice heard is no longer new.
    ASSERT_TRUE(world.TapWhenShown(ActiveBelow(&list->GetGameObject(), "OkButtonRoot/OkButton")));
    ASSERT_TRUE(
        world.Until([voices] { return voices->GetGameObject().ActiveInHierarchy() && ClientWorld::Idle(); }));
    for (const auto& entry : voices->VoiceAlbumDataList()) {
        if (entry->ID() == voice) {
            EXPECT_FALSE(entry->IsNew());
        }
    }
    // Still one: showing the list a second time must not confirm the voice again.
    EXPECT_EQ(world.Server().Log().Count("/album/voice/finish"), 1u);
}

}  // namespace
}  // namespace VRDA::EndToEnd
