/*
 * Plays the gacha from the home screen through two draws and back, against the sample server. The
 * first draw skips its presentation and the second plays it to the end; after each, the card ids
 * on the result screen are compared with those in the client's cache, and the server's log shows
 * how many draws were sent. Control passes from GAC001 to GAC002 and GAC003, then back to GAC001,
 * where the cache must be gone. The helpers look up the current scene's parts on every call and
 * give null while that scene is absent, so they can serve directly as conditions to wait on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "infrastructure/data/gacha/ResultData.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Shown.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/scene/gacha/gac001/SceneManager.h"
#include "ui/scene/gacha/gac001/ui/GachaRollButtonGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaUIPanel.h"
#include "ui/scene/gacha/gac002/SceneManager.h"
#include "ui/scene/gacha/gac002/ui/GachaEffectUIPanel.h"
#include "ui/scene/gacha/gac003/SceneManager.h"
#include "ui/scene/gacha/gac003/ui/GachaResultUIPanel.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::Player;
using DevTools::SampleServer::PlayerStore;
using Platform::Engine::GameObject;
namespace TopUi = UI::Scene::Gacha::GAC001::UI;

// The sample world's standard group and the price of its single crystal draw.
constexpr std::int32_t DRAW_STANDARD_GROUP = 11;
// Kept as text because it is compared with what the button displays.
constexpr const char* DRAW_SINGLE_PRICE = "30";

UI::Project::SceneRoot& DrawRoot() {
    return *UI::Project::SceneRoot::I();
}

// The player as the server keeps it, with crystals enough for a few draws.
void GiveCrystals(ClientWorld& world) {
    // Changes the player in the server's store only. Nothing here tells the client, so this is
    // called before the gacha screen is opened.
    world.Server().WithState([](PlayerStore& store) {
        // The first row is taken without a filter, which relies on the walk's player being the one
        // wanted there.
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        rows.Step();
        auto player = store.Find(rows.GetText(0));
        player->freeCrystal = 500;
        player->paidCrystal = 500;
        // Hands the changed player back to the store, so that the new amounts are kept there.
        store.Update(*player);
        return 0;
    });
}

bool DrawSettled(ClientWorld& world) {
    return world.Until(ClientWorld::Idle);
}

// The finder captures the price by value, because it runs after this function has returned. Each
// call searches again and gives null until an active button shows that price; if several do, the
// first one found is taken.
ClientWorld::Finder DrawButtonPriced(std::string price) {
    return [price]() -> const GameObject* {
        for (const auto* button : GameObject::FindObjectsOfType<TopUi::GachaRollButton>()) {
            if (button->GetGameObject().ActiveInHierarchy() &&
                Read(button->GetParts().requireQuantityText) == price)
                return button->GetGameObject().Find("Button");
        }
        return nullptr;
    };
}

// Null until the presentation's scene exists. The pointer leads into that scene's panel, so fetch
// it again instead of keeping it across a scene change.
const UI::Scene::Gacha::GAC002::UI::GachaEffectUIPanel::Parts* EffectParts() {
    const auto* scene = GameObject::FindObjectOfType<UI::Scene::Gacha::GAC002::SceneManager>();
    return scene ? &scene->GetParts().gachaEffectUIPanel->GetEffectParts() : nullptr;
}

const UI::Scene::Gacha::GAC003::UI::GachaResultUIPanel::Parts* ResultParts() {
    const auto* scene = GameObject::FindObjectOfType<UI::Scene::Gacha::GAC003::SceneManager>();
    return scene ? &scene->GetParts().gachaResultUIPanel->GetResultParts() : nullptr;
}

// The ids the result screen shows, in order.
std::vector<std::int32_t> ShownCards() {
    std::vector<std::int32_t> ids;
    if (const auto* parts = ResultParts()) {
        // Reads both the single-card and the list container, so a card left in the wrong one shows
        // up as a difference from the cache.
        for (const GameObject* container :
             {parts->oneCardContentRootTransform, parts->cardListContentRootTransform}) {
            // The argument true includes inactive icons as well.
            for (const auto* icon :
                 container->GetComponentsInChildren<UI::Scene::Common::Card::SimpleCardIcon>(true))
                ids.push_back(icon->CardData()->ID());
        }
    }
    return ids;
}

// Needs a stored result, because the result data is dereferenced unchecked. Call it before
// returning to the top, which clears the cache.
std::vector<std::int32_t> CachedCards() {
    std::vector<std::int32_t> ids;
    for (const auto& card : DrawRoot().App()->GachaCache().ResultData()->CardList())
        ids.push_back(card->ID());
    return ids;
}

// The presentation to its own end: the intro's tap, then a tap on each character that enters.
bool PlayToTheEnd(ClientWorld& world) {
    if (!world.TapWhenShown([] { return EffectParts() ? EffectParts()->introOutButtonObject : nullptr; }))
        return false;
    // This condition also acts: on each poll it taps the button for the next card if that is
    // active, then returns false to keep waiting. The scene is tested first, so that reaching the
    // result ends the wait before the presentation's parts are looked up.
    return world.Until(
        [&world] {
            if (DrawRoot().CurrentSceneName() == "GAC003")
                return true;
            const auto* parts = EffectParts();
            if (parts && parts->nextCardOpenButtonObject->ActiveInHierarchy())
                world.Host().Tap(*parts->nextCardOpenButtonObject);
            return false;
        },
        6000);
}

TEST(GachaDrawWalkTest, ADrawPlaysToTheResultADrawAgainPlaysThroughAndOkReturnsToTheTop) {
    ClientWorld world;
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    GiveCrystals(world);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("GachaButton")) && world.UntilScene("GAC001") &&
                DrawSettled(world))
        << world.Logged();
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    // The help may or may not come, so its absence is no failure: after a short wait the test
    // simply goes on.
    if (world.Until([] { return Shown<Help>() != nullptr; }, 60)) {
        world.Host().Step(20);
        world.TapWhenShown(ClientWorld::Below<Help>("Window/Button"));
        world.Until([] { return Shown<Help>() == nullptr; });
    }
    // Looks at the selected group before each press, so nothing is pressed if the standard group
    // is already chosen. At most five presses are made, each followed by time for the selection to
    // move.
    for (int i = 0; i < 5; ++i) {
        const auto* top = GameObject::FindObjectOfType<UI::Scene::Gacha::GAC001::SceneManager>();
        if (top->GetParts().gachaUIPanel->SelectedGachaGroupData()->ID() == DRAW_STANDARD_GROUP)
            break;
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("ArrowDown")));
        world.Host().Step(30);
    }

    // A single draw, then the presentation skipped at once.
    ASSERT_TRUE(world.TapWhenShown(DrawButtonPriced(DRAW_SINGLE_PRICE)));
    // The price button only opens a confirmation; the right button there lets the draw go ahead.
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Project::CrystalConsumConfirmDialog>("Window/RightButton")));
    ASSERT_TRUE(world.UntilScene("GAC002")) << world.Logged();
    ASSERT_TRUE(
        world.TapWhenShown([] { return EffectParts() ? EffectParts()->introOutButtonObject : nullptr; }));
    // The skip button is waited for separately, after the intro has been tapped away.
    ASSERT_TRUE(world.TapWhenShown([] { return EffectParts() ? EffectParts()->skipButtonObject : nullptr; }))
        << world.Logged();
    ASSERT_TRUE(world.UntilScene("GAC003") && DrawSettled(world)) << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/gacha/draw"), 1u);
    // Asserting one card first keeps two empty lists from passing as equal below.
    ASSERT_EQ(CachedCards().size(), 1u);
    EXPECT_EQ(ShownCards(), CachedCards()) << "the server's card";

    // Draw again: one more draw, played to its natural end.
    ASSERT_TRUE(world.TapWhenShown([] {
        return ResultParts() ? ResultParts()->onceGachaButtonObject : nullptr;
    })) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Project::CrystalConsumConfirmDialog>("Window/RightButton")));
    ASSERT_TRUE(world.UntilScene("GAC002")) << world.Logged();
    // The count is already two when the presentation opens, so the draw was sent before it and not
    // by it.
    EXPECT_EQ(world.Server().Log().Count("/gacha/draw"), 2u);
    ASSERT_TRUE(PlayToTheEnd(world)) << world.Logged();
    ASSERT_TRUE(world.UntilScene("GAC003") && DrawSettled(world)) << world.Logged();
    EXPECT_EQ(ShownCards(), CachedCards());
    // Still two: the taps during the presentation sent no further draw.
    EXPECT_EQ(world.Server().Log().Count("/gacha/draw"), 2u);

    // OK: the top again, which takes the stored group and clears the cache.
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("OkButton"))) << world.Logged();
    ASSERT_TRUE(world.UntilScene("GAC001") && DrawSettled(world)) << world.Logged();
    EXPECT_FALSE(DrawRoot().App()->GachaCache().ExistsCache());
    // Looked up again, because the scene has been left and entered anew since the first visit.
    const auto* top = GameObject::FindObjectOfType<UI::Scene::Gacha::GAC001::SceneManager>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->FirstGachaGroupID(), 0) << "the standard group is no step-up";
}

}  // namespace
}  // namespace VRDA::EndToEnd
