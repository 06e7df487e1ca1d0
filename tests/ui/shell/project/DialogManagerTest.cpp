/*
 * Checks which template each dialog creation call uses, which parent the new dialog gets, and the
 * state it starts in. The shared fixture supplies the dialog manager, the overlay, a canvas and
 * the host. Templates are told apart by the name of the created object, and parents by comparing
 * object pointers. Two tests register small templates of their own, to show that a template's
 * placement is overridden and that a template lacking the requested class is refused.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "tests/ui/shell/ShellUiTest.h"
#include "ui/layout/LayoutKit.h"

namespace VRDA::UI::Project {
namespace {

using Platform::Engine::GameObject;
using SizeType = DialogManager::SizeType;
namespace Names = Layout::Dialog;

class DialogManagerTest : public VRDA::UI::Testing::ShellUiTest {};

// An instance is named after its template with this suffix, so the name of a dialog proves where
// it was made from.
std::string CloneOf(const char* name) {
    return std::string(name) + "(Clone)";
}

TEST_F(DialogManagerTest, EachSizeCreatesFromItsOwnTemplateAndAnUnknownSizeCreatesNothing) {
    // Sizes are plain integers here so that values outside the enumeration, 3 and -1, can be cast
    // and passed in. A null name marks a size for which nothing may be created.
    const struct {
        std::int32_t size;
        const char* single;
        const char* twin;
    } cases[] = {
        {0, Names::SINGLE_BUTTON_DIALOG_SMALL, Names::DOUBLE_BUTTON_DIALOG_SMALL},
        {1, Names::SINGLE_BUTTON_DIALOG_MIDDLE, Names::DOUBLE_BUTTON_DIALOG_MIDDLE},
        {2, Names::SINGLE_BUTTON_DIALOG_LARGE, Names::DOUBLE_BUTTON_DIALOG_LARGE},
        {3, nullptr, nullptr},
        {-1, nullptr, nullptr},
    };
    GameObject* parent = MakeRect("Parent", canvasObject, {}, {500, 500});
    GameObject* overlayRoot = overlay->OverlayDialogRoot();
    for (const auto& c : cases) {
        const auto size = static_cast<SizeType>(c.size);
        // Dialogs of the earlier sizes are still under both parents, so the counts are compared
        // with those at the start of this pass, not with zero.
        const std::size_t before = parent->ChildCount();
        const std::size_t overlayBefore = overlayRoot->ChildCount();
        auto* single = dialogs->CreateSingleButtonDialog(size, parent);
        auto* twin = dialogs->CreateDoubleButtonDialog(size, parent);
        auto* overlaySingle = dialogs->CreateSingleButtonDialogToOverlay(size);
        auto* overlayTwin = dialogs->CreateDoubleButtonDialogToOverlay(size);
        // An unknown size has to give null from all four calls and leave both parents unchanged.
        // The continue then skips the checks below, which dereference the dialogs.
        if (!c.single) {
            EXPECT_EQ(single, nullptr) << c.size;
            EXPECT_EQ(twin, nullptr) << c.size;
            EXPECT_EQ(overlaySingle, nullptr) << c.size;
            EXPECT_EQ(overlayTwin, nullptr) << c.size;
            EXPECT_EQ(parent->ChildCount(), before) << c.size;
            EXPECT_EQ(overlayRoot->ChildCount(), overlayBefore) << c.size;
            continue;
        }
        // These stop the test on null, since the lines that follow read through the pointers.
        ASSERT_NE(single, nullptr);
        ASSERT_NE(twin, nullptr);
        ASSERT_NE(overlaySingle, nullptr);
        ASSERT_NE(overlayTwin, nullptr);
        EXPECT_EQ(single->Name(), CloneOf(c.single));
        EXPECT_EQ(twin->Name(), CloneOf(c.twin));
        EXPECT_EQ(overlaySingle->Name(), CloneOf(c.single));
        EXPECT_EQ(overlayTwin->Name(), CloneOf(c.twin));
        EXPECT_EQ(single->GetGameObject().Parent(), parent);
        EXPECT_EQ(twin->GetGameObject().Parent(), parent);
        EXPECT_EQ(overlaySingle->GetGameObject().Parent(), overlayRoot);
        EXPECT_EQ(overlayTwin->GetGameObject().Parent(), overlayRoot);
    }
}

TEST_F(DialogManagerTest, ErrorAndMaintenanceDialogsGoUnderTheErrorRootTheDoubleOneFromTheMiddleTemplate) {
    // All three dialogs are created while the table is built, so they exist side by side under the
    // error root when the first one is checked.
    const struct {
        Common::DialogBase* dialog;
        const char* from;
    } cases[] = {
        {dialogs->CreateSingleButtonErrorDialog(), Names::ERROR_DIALOG},
        {dialogs->CreateSingleButtonMaintenanceDialog(), Names::MAINTENANCE_DIALOG},
        {dialogs->CreateDoubleButtonErrorDialog(), Names::DOUBLE_BUTTON_DIALOG_MIDDLE},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.dialog, nullptr) << c.from;
        EXPECT_EQ(c.dialog->Name(), CloneOf(c.from));
        EXPECT_EQ(c.dialog->GetGameObject().Parent(), overlay->ErrorDialogRoot()) << c.from;
    }
}

TEST_F(DialogManagerTest, ANewDialogFillsItsParentInactiveAndSetToDestroyItself) {
    // The template's own placement must not survive: the dialog always covers its parent.
    Platform::Engine::Templates::Register("Offset", [](GameObject& root) {
        // A template that is wrong in each respect checked below: a size of 300 by 200, an offset
        // position and a double scale. A dialog that kept any of them would fail.
        auto& dialog = root.AddComponent<Scene::Common::Dialog::SingleButtonDialog>();
        Layout::BindDialogFrame(dialog, Layout::AddDialogFrame(root));
        root.GetRectTransform()->SetSizeDelta({300, 200});
        root.GetTransform().SetLocalPosition({50, 60, 0});
        root.GetTransform().SetLocalScale({2, 2, 1});
    });
    GameObject* parent = MakeRect("Parent", canvasObject, {100, 100}, {500, 500});
    // The half scale tells local from world placement: a dialog that kept a world scale of 1 under
    // this parent would show a local scale of 2.
    parent->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    // Two ways of creation are covered: by size into a given parent, and by template name into the
    // overlay. Both must end in the same state.
    auto* made = dialogs->CreateSingleButtonDialog(SizeType::Middle, parent);
    auto* custom = dialogs->CreateToOverlay<Scene::Common::Dialog::SingleButtonDialog>("Offset");
    for (Common::DialogBase* dialog :
         {static_cast<Common::DialogBase*>(made), static_cast<Common::DialogBase*>(custom)}) {
        const GameObject& object = dialog->GetGameObject();
        EXPECT_FALSE(object.ActiveSelf());
        EXPECT_TRUE(dialog->IsAutoDestroy());
        EXPECT_EQ(object.GetTransform().LocalPosition(), (Platform::Engine::Vector3{0, 0, 0}));
        EXPECT_EQ(object.GetTransform().LocalScale(), (Platform::Engine::Vector3{1, 1, 1}));
        EXPECT_EQ(object.GetRectTransform()->SizeDelta(), (Platform::Engine::Vector2{0, 0}));
        // A zero size delta means "as large as the parent" only when the anchors are stretched to
        // its corners, so the resulting size is compared as well: 500 by 500 for the dialog in the
        // scaled parent.
        EXPECT_EQ(object.GetRectTransform()->GetRect().Size(),
                  object.Parent()->GetRectTransform()->GetRect().Size());
    }
    EXPECT_EQ(custom->GetGameObject().Parent(), overlay->OverlayDialogRoot());
}

TEST_F(DialogManagerTest, ATemplateWithoutTheAskedDialogClassIsRefusedAndLeavesNothing) {
    Platform::Engine::Templates::Register("Plain", [](GameObject& root) { Layout::MakeRect(root); });
    GameObject* root = overlay->OverlayDialogRoot();
    // "Plain" has no dialog component at all, while the error template below has one of another
    // class. Both must be refused in the same way.
    EXPECT_THROW(dialogs->CreateToOverlay<Scene::Common::Dialog::DoubleButtonDialog>("Plain"),
                 Platform::InvalidOperationException);
    EXPECT_THROW(dialogs->CreateToOverlay<Scene::Common::Dialog::DoubleButtonDialog>(Names::ERROR_DIALOG),
                 Platform::InvalidOperationException);
    // The count is taken after a frame, which allows an instance made before the refusal to be
    // removed at the end of that frame.
    host.Step();
    EXPECT_EQ(root->ChildCount(), 0u);
}

}  // namespace
}  // namespace VRDA::UI::Project
