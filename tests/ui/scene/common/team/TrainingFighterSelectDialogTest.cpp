/*
 * Tests the training fighter picker on a small template of its own with four buttons. The fixture
 * registers that template once, generates fighters for it, and turns the cursor and entry marks of
 * the buttons into a short string. The tests initialise the dialog, start a selection for a slot
 * and its team, and call the button handlers directly, comparing the marks and the ids reported to
 * the callback after each step. Initialize must succeed before a selection starts, since it gives
 * the buttons their fighters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"
#include "ui/scene/common/team/TrainingFighterSelectDialog.h"

namespace VRDA::UI::Scene::Common::Team {
namespace {

namespace Data = Infrastructure::Data;
using Platform::Engine::GameObject;

constexpr const char* kDialog = "TrainingFighterSelectDialogTest.Dialog";
// One button more than the three fighters of the main test, so a button without a fighter is
// always among those checked there.
constexpr int kButtons = 4;

class TrainingFighterSelectDialogTest : public UI::Testing::CardWidgetsWorld {
protected:
    // GoogleTest constructs a new fixture for each test, while the template stays registered under
    // its name between them. The check keeps the second test from registering it again.
    TrainingFighterSelectDialogTest() {
        if (!Platform::Engine::Templates::Contains(kDialog)) {
            // The builder captures nothing because it is kept beyond this fixture; a captured this
            // would dangle once the first test ended.
            Platform::Engine::Templates::Register(kDialog, [](GameObject& root) {
                auto& dialog = root.AddComponent<TrainingFighterSelectDialog>();
                const Layout::DialogFrameParts frame = Layout::AddDialogFrame(root, {.withMessage = false});
                Layout::BindDialogFrame(dialog, frame);
                GameObject* close = GameObject::CreateUI("Close", frame.window);
                dialog.SetButtonParts(
                    {.button = &close->AddComponent<Platform::UI::Button>(),
                     .buttonText =
                         &GameObject::CreateUI("Label", close)->AddComponent<Platform::UI::Text>()});
                std::vector<FighterSelectDialogFighterButton*> buttons;
                for (int k = 0; k < kButtons; ++k) {
                    GameObject* button = GameObject::CreateUI("Fighter" + std::to_string(k), frame.window);
                    FighterSelectDialogFighterButton::Parts parts;
                    parts.fighterImage =
                        &GameObject::CreateUI("Face", button)->AddComponent<Platform::UI::Image>();
                    parts.entryImage =
                        &GameObject::CreateUI("Entry", button)->AddComponent<Platform::UI::Image>();
                    parts.cursorImage =
                        &GameObject::CreateUI("Cursor", button)->AddComponent<Platform::UI::Image>();
                    buttons.push_back(&button->AddComponent<FighterSelectDialogFighterButton>(parts));
                }
                // The order of this list decides who appears where: button k gets fighter k + 1 of
                // the generated list.
                dialog.SetFighterButtons(std::move(buttons));
            });
        }
    }

    static TrainingFighterSelectDialog::Fighters Fighters(int count) {
        TrainingFighterSelectDialog::Fighters fighters;
        for (int id = 1; id <= count; ++id) {
            fighters.push_back(std::make_shared<const Data::Team::TeamFighterData>(
                id, "F", "Fighter",
                std::make_shared<const Data::Fighter::StatusData>(1, 9, 0, 0, 0, 1, 1, 1, 0), "", "",
                "face_" + std::to_string(id)));
        }
        return fighters;
    }
    // Writes two characters and a space for each button, C for the cursor and E for the entry
    // mark, with a dot where the image is off. Expected strings therefore need the trailing space:
    // \"CE \" is one button with both marks.
    static std::string Marks(const TrainingFighterSelectDialog& dialog) {
        std::string marks;
        for (const FighterSelectDialogFighterButton* button : dialog.FighterButtons()) {
            marks += button->GetParts().cursorImage->Enabled() ? 'C' : '.';
            marks += button->GetParts().entryImage->Enabled() ? 'E' : '.';
            marks += ' ';
        }
        return marks;
    }
};

TEST_F(TrainingFighterSelectDialogTest, MoreFightersThanButtonsAnswersFalse) {
    auto& dialog = Make<TrainingFighterSelectDialog>(kDialog);
    // Five fighters do not fit four buttons. The refusal has to come before any face is requested,
    // which the empty list of asked pictures confirms.
    EXPECT_FALSE(Finish(dialog.Initialize(Fighters(kButtons + 1))).Result());
    EXPECT_TRUE(PicturesAsked().empty());
}

TEST_F(TrainingFighterSelectDialogTest, ReportsATapAtOnceAndIgnoresTheSlotsOwnFighter) {
    auto& dialog = Make<TrainingFighterSelectDialog>(kDialog);
    NextPicture(Picture());
    NextPicture(nullptr);  // a face that fails leaves its button usable
    NextPicture(Picture());
    EXPECT_TRUE(Finish(dialog.Initialize(Fighters(3))).Result());

    std::vector<std::int32_t> reported;
    dialog.RegisterFighterButtonCallback([&reported](std::int32_t id) -> Platform::Task<void> {
        reported.push_back(id);
        co_return;
    });
    // Slot of fighter 2 in a team of 2, 0 and 3: the slot's own fighter carries the entry mark too; the
    // fourth button has no fighter and id 0 marks nothing.
    dialog.StartFighterSelect(2, {2, 0, 3});
    Host().Step(30);
    EXPECT_EQ(Marks(dialog), ".. CE .E .. ");

    const auto& buttons = dialog.FighterButtons();
    Finish(buttons[1]->OnFighterButton());  // his own fighter: nothing but the sound
    EXPECT_TRUE(reported.empty());
    // Fighter 1 is outside the team. The cursor moves from button 1 to button 0, while the entry
    // marks of fighters 2 and 3 stay, since they follow the team given at the start.
    Finish(buttons[0]->OnFighterButton());
    EXPECT_EQ(reported, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Marks(dialog), "C. .E .E .. ");
    // Fighter 3 is already in the team but is not this slot's own fighter, so his tap is reported
    // like any other.
    Finish(buttons[2]->OnFighterButton());
    EXPECT_EQ(Marks(dialog), ".. .E CE .. ");
    EXPECT_EQ(reported, (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());  // the owner closes it after its send

    // An empty slot: no cursor anywhere, not on the button without a fighter either.
    dialog.StartFighterSelect(0, {0, 0, 0});
    EXPECT_EQ(Marks(dialog), ".. .. .. .. ");
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Team
