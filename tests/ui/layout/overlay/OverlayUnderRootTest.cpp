/*
 * Builds a world in SPL001 and checks how the root's overlay and dialog manager work together. The
 * overlay sits directly under the root, each of the two dialogs lands under its own overlay
 * parent, and a tap adds an effect object only after the change to MYP001 has succeeded. Both
 * tests reach everything through the fixture's root, and parents are compared by address.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TapEffectGenerator.h"
#include "ui/shell/project/DialogManager.h"

namespace VRDA::UI::Layout::Overlay {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

// The overlay and the dialog manager as the scene root makes them from the registered templates.
class OverlayUnderRootTest : public ::testing::Test {
protected:
    ShellWorld world{"SPL001", [](ShellWorld& w) { w.AddScene("MYP001"); }};
    // Declared after world because members initialise in declaration order, and this reference
    // needs the world to exist first.
    Project::SceneRoot& root = world.Root();
};

TEST_F(OverlayUnderRootTest, TheRootsDialogManagerCreatesIntoTheRootsOverlay) {
    Common::OverlayCanvas* overlay = root.OverlayCanvas();
    Project::DialogManager* dialogs = root.Dialog();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(dialogs, nullptr);
    EXPECT_EQ(overlay->GetGameObject().Parent(), &root.GetGameObject());
    auto* error = dialogs->CreateSingleButtonErrorDialog();
    auto* single = dialogs->CreateSingleButtonDialogToOverlay(Project::DialogManager::SizeType::Large);
    EXPECT_EQ(error->GetGameObject().Parent(), overlay->ErrorDialogRoot());
    EXPECT_EQ(single->GetGameObject().Parent(), overlay->OverlayDialogRoot());
}

TEST_F(OverlayUnderRootTest, TapsMakeEffectsOnlyOnceTheRootHasLeftTheSplash) {
    ASSERT_NE(root.OverlayCanvas(), nullptr);
    const GameObject& effects = root.OverlayCanvas()->TapEffect()->GetGameObject();
    // A baseline taken before any tap, so both later checks count only the children that taps add.
    const std::size_t camera = effects.ChildCount();
    world.Host().Tap({300, 300});
    EXPECT_EQ(effects.ChildCount(), camera);
    ASSERT_TRUE(world.Finish(root.ChangeScene("MYP001")).Result());
    world.Host().Tap({300, 300});
    EXPECT_EQ(effects.ChildCount(), camera + 1);
}

}  // namespace
}  // namespace VRDA::UI::Layout::Overlay
