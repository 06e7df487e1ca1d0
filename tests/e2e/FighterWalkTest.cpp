#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/fighter/fig001/SceneManager.h"
#include "ui/scene/fighter/fig001/ui/FighterDetailsUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterIntimacyUp.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Fighters = UI::Scene::Fighter::FIG001::SceneManager;
using Help = UI::Scene::Common::Dialog::TutorialDialog;

const Fighters::Parts& Parts() {
    return GameObject::FindObjectOfType<Fighters>()->GetSceneParts();
}

// Nothing moving: no scene change, touch free, the loading animation gone.
bool Shown(const Platform::Engine::Component* component) {
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

// A first visit's how-to-play, closed by its button when it comes; true once none stands.
bool CloseAnyHelp(ClientWorld& world) {
    world.Host().Step(30);
    for (auto* help : GameObject::FindObjectsOfType<Help>()) {
        if (help->GetGameObject().ActiveInHierarchy()) {
            world.Host().Step(20);
            if (!world.TapWhenShown(ClientWorld::Below<Help>("Window/Button"), 300))
                return false;
        }
    }
    return world.Until([] {
        for (auto* help : GameObject::FindObjectsOfType<Help>())
            if (help->GetGameObject().ActiveInHierarchy())
                return false;
        return true;
    });
}

// The requests of one method to one path.
std::size_t Sent(ClientWorld& world, const std::string& method, const std::string& path) {
    std::size_t count = 0;
    for (const auto& entry : world.Server().Log().Entries(path))
        count += entry.method == method ? 1 : 0;
    return count;
}

ClientWorld::Finder Within(const Platform::Engine::Component* owner, std::string path) {
    return [owner, path]() -> const GameObject* {
        const GameObject* found = owner->GetGameObject().Find(path);
        return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
    };
}

// A new player at home takes the footer's fighter entry, makes a fighter its partner, sees the list
// preselect it and taps the fighter in the interaction: the server counts the first three taps of
// the hour, and the client sends no fourth.
TEST(FighterWalkTest, ANewPlayerChoosesAPartnerAndTapsItAgainstTheSampleServer) {
    ClientWorld world;
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("ManagementButton")));
    world.Host().Step(20);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("FighterButton")));
    ASSERT_TRUE(world.UntilScene("FIG001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.Until([] { return Shown(Parts().fighterListUIPanel) && ClientWorld::Idle(); }))
        << world.Logged();
    ASSERT_TRUE(CloseAnyHelp(world));

    // A new player has no partner: nothing is chosen until a face is tapped.
    const auto* list = Parts().fighterListUIPanel;
    ASSERT_EQ(list->SelectedFighterId(), 0);
    ASSERT_FALSE(list->FighterDatasList().empty()) << "the server's fighters";
    const std::int32_t chosen = list->FighterDatasList().front()->ID();
    ASSERT_TRUE(world.TapWhenShown(Within(list, "Right/Buttons/FighterButton0")));
    world.Host().Step(20);
    ASSERT_TRUE(world.TapWhenShown(Within(list, "OkButtonRoot/OkButton")));
    const auto* details = Parts().fighterDetailsUIPanel;
    ASSERT_TRUE(world.Until([details] { return Shown(details) && ClientWorld::Idle(); })) << world.Logged();
    EXPECT_EQ(details->GetFighterID(), chosen);

    const std::size_t partners = Sent(world, "POST", "/fighter/favorite");
    ASSERT_TRUE(world.TapWhenShown(Within(details, "Right/PartnerButton")));
    ASSERT_TRUE(world.Until([details] { return details->IsPartner() && ClientWorld::Idle(); }));
    EXPECT_EQ(Sent(world, "POST", "/fighter/favorite"), partners + 1);

    // Back to the list, fetched again: the partner is preselected.
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<UI::Scene::Common::HeaderFooterController>(
        "Navigation/Root/Bar/ButtonPart/BackButton")));
    ASSERT_TRUE(world.Until(
        [list] { return Shown(list) && !Shown(Parts().fighterDetailsUIPanel) && ClientWorld::Idle(); }));
    EXPECT_EQ(list->SelectedFighterId(), chosen);

    // The details again, then the interaction.
    ASSERT_TRUE(world.TapWhenShown(Within(list, "OkButtonRoot/OkButton")));
    ASSERT_TRUE(world.Until([details] { return Shown(details) && ClientWorld::Idle(); }));
    const std::string before = Read(details->GetParts().intimacyText);
    const auto* interact = Parts().fighterInteractUIPanel;
    const auto* reaction = interact->GetParts().fighterIntimacyUp;
    // A tap while the voice plays cuts the reaction short and sends nothing, so each tap waits for
    // the whole reaction, which loads its voice only after its line has begun.
    const auto reactionOver = [&] {
        return world.Until([&] { return ClientWorld::Idle() && !reaction->IsReacting(); }, 60000);
    };
    const auto enter = [&] {
        return world.TapWhenShown(Within(details, "Right/InteractButton")) &&
               world.Until([interact] { return Shown(interact) && ClientWorld::Idle(); }) &&
               CloseAnyHelp(world) && reactionOver();
    };
    const auto tap = [&] {
        if (!world.UntilTouchable() ||
            !world.TapWhenShown(Within(interact, "Center/Landscape/Fighter/TouchArea")))
            return false;
        world.Host().Step(10);
        return reactionOver();
    };
    const auto back = [&] {
        return world.TapWhenShown(Within(interact, "Center/Landscape/BackButton")) &&
               world.Until(
                   [details, interact] { return Shown(details) && !Shown(interact) && ClientWorld::Idle(); });
    };
    ASSERT_TRUE(enter()) << world.Logged();
    const std::size_t taps = world.Server().Log().Count("/fighter/interaction/tap");
    ASSERT_TRUE(tap());
    EXPECT_EQ(world.Server().Log().Count("/fighter/interaction/tap"), taps + 1);
    ASSERT_TRUE(back());
    EXPECT_EQ(Read(details->GetParts().intimacyText), std::to_string(std::stoi(before) + 1))
        << "the server's friendship after the tap";

    ASSERT_TRUE(enter());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(tap()) << "tap " << i + 2;
    EXPECT_EQ(world.Server().Log().Count("/fighter/interaction/tap"), taps + 3)
        << "a fourth tap within the hour is not sent";
    ASSERT_TRUE(back());
    EXPECT_EQ(Read(details->GetParts().intimacyText), std::to_string(std::stoi(before) + 3));
}

}  // namespace
}  // namespace VRDA::EndToEnd
