/*
 * Tests the dialog in which a fighter is picked for a team slot. The fixture registers a template
 * with two panels and four fighter buttons, while Fighters() supplies three fighters, so one
 * button is always left without one. Initialize has to load the pictures before StartFighterSelect
 * is called for a slot, and a tap on a button then updates the selected panel, the cursor and the
 * OK button. StartFighterSelect may be called again on the same dialog, which the second test uses
 * to move from an empty slot to an occupied one.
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
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/FightFighterSelectDialogFighter.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"

namespace VRDA::UI::Scene::Common::Team {
namespace {

namespace Data = Infrastructure::Data;
using Platform::Engine::GameObject;

constexpr const char* FIGHTER_DIALOG = "FightFighterSelectDialogTest.Dialog";
// One more than the number of fighters, so that the case of a button with no fighter is covered.
constexpr int kButtons = 4;

// Binds the on and off objects and the HP widgets only. HP is the one value that differs between
// the test's fighters, so its arrow is enough to show whether a comparison was made.
FightFighterSelectDialogFighter* FighterPanel(GameObject& window, const std::string& name) {
    GameObject* root = GameObject::CreateUI(name, &window);
    FightFighterSelectDialogFighter::Parts parts;
    parts.enableObj = GameObject::CreateUI("On", root);
    parts.disableObj = GameObject::CreateUI("Off", root);
    parts.hpText = &GameObject::CreateUI("Hp", root)->AddComponent<Platform::UI::Text>();
    parts.hpAboveImage = &GameObject::CreateUI("HpUp", root)->AddComponent<Platform::UI::Image>();
    parts.hpDownWardImage = &GameObject::CreateUI("HpDown", root)->AddComponent<Platform::UI::Image>();
    return &root->AddComponent<FightFighterSelectDialogFighter>(parts);
}

class FightFighterSelectDialogTest : public UI::Testing::CardWidgetsWorld {
protected:
    FightFighterSelectDialogTest() {
        // The registry outlives a single test, so a second fixture finds the template already
        // there and must not register it again.
        if (!Platform::Engine::Templates::Contains(FIGHTER_DIALOG)) {
            Platform::Engine::Templates::Register(FIGHTER_DIALOG, [](GameObject& root) {
                auto& dialog = root.AddComponent<FightFighterSelectDialog>();
                const Layout::DialogFrameParts frame = Layout::AddDialogFrame(root, {.withMessage = false});
                Layout::BindDialogFrame(dialog, frame);
                dialog.SetButtonParts(
                    {.leftButton =
                         &GameObject::CreateUI("Cancel", frame.window)->AddComponent<Platform::UI::Button>(),
                     .rightButton =
                         &GameObject::CreateUI("Ok", frame.window)->AddComponent<Platform::UI::Button>()});
                FightFighterSelectDialog::PickerParts parts;
                parts.currentFighter = FighterPanel(*frame.window, "Current");
                parts.selectedFighter = FighterPanel(*frame.window, "Selected");
                // Buttons go into the list in creation order and take the fighters in that order:
                // button 0 is fighter 1, button 1 is fighter 2, button 2 is fighter 3, and button
                // 3 stays empty.
                for (int k = 0; k < kButtons; ++k) {
                    GameObject* button = GameObject::CreateUI("Fighter" + std::to_string(k), frame.window);
                    FighterSelectDialogFighterButton::Parts buttonParts;
                    buttonParts.entryImage =
                        &GameObject::CreateUI("Entry", button)->AddComponent<Platform::UI::Image>();
                    buttonParts.cursorImage =
                        &GameObject::CreateUI("Cursor", button)->AddComponent<Platform::UI::Image>();
                    parts.selectFighterButtonList.push_back(
                        &button->AddComponent<FighterSelectDialogFighterButton>(buttonParts));
                }
                dialog.SetPickerParts(std::move(parts));
            });
        }
    }

    static FightFighterSelectDialog::Fighters Fighters() {
        FightFighterSelectDialog::Fighters fighters;
        // HP for ids 1, 2 and 3, read with id - 1. Fighter 2 is the stronger one; fighters 1 and 3
        // are equal.
        const std::int32_t hps[] = {100, 200, 100};
        for (std::int32_t id = 1; id <= 3; ++id) {
            fighters.push_back(std::make_shared<const Data::Team::TeamFighterData>(
                id, "F", "Fighter",
                std::make_shared<const Data::Fighter::StatusData>(1, 9, 0, 0, 0, hps[id - 1], 1, 1, 0), "",
                "body_" + std::to_string(id), "face_" + std::to_string(id)));
        }
        return fighters;
    }
    bool OkOn(const FightFighterSelectDialog& dialog) {
        return dialog.GetButtonParts().rightButton->Interactable();
    }
    static bool Up(const FightFighterSelectDialogFighter* panel) {
        return panel->GetParts().hpAboveImage->GetGameObject().ActiveSelf();
    }
};

TEST_F(FightFighterSelectDialogTest, AMissingPictureAnswersFalse) {
    auto& dialog = Make<FightFighterSelectDialog>(FIGHTER_DIALOG);
    // The middle picture is missing while the ones around it load, so the result must depend on
    // all of them and not just on the first or last.
    NextPicture(Picture());
    NextPicture(nullptr);
    NextPicture(Picture());
    EXPECT_FALSE(Finish(dialog.Initialize(Fighters())).Result());
    // All three bodies are asked for even though the second one fails, and no face follows: the
    // faces are requested only after every body has arrived.
    EXPECT_EQ(PicturesAsked(), (std::vector<std::string>{"body_1", "body_2", "body_3"}));
}

TEST_F(FightFighterSelectDialogTest, OkWaitsForAnotherFighterAndTheChoiceIsMarked) {
    auto& dialog = Make<FightFighterSelectDialog>(FIGHTER_DIALOG);
    // Three fighters need a body and a face each, which makes six pictures.
    for (int k = 0; k < 6; ++k) {
        NextPicture(Picture());
    }
    // Held in a local so that the selected fighter can later be compared by pointer with the one
    // passed in.
    const auto fighters = Fighters();
    ASSERT_TRUE(Finish(dialog.Initialize(fighters)).Result());
    const auto& parts = dialog.GetPickerParts();
    const auto& buttons = parts.selectFighterButtonList;

    // An empty slot: both panels empty, OK off; any tap turns it on and shows the choice unmarked.
    dialog.StartFighterSelect(nullptr, {0, 3, 0});
    // No fighter is passed as the current one, and the ids 0, 3, 0 name the fighters already
    // placed. The steps give the dialog time to settle before the widgets are read.
    Host().Step(30);
    EXPECT_FALSE(OkOn(dialog));
    EXPECT_TRUE(parts.currentFighter->GetParts().disableObj->ActiveSelf());
    EXPECT_TRUE(parts.selectedFighter->GetParts().disableObj->ActiveSelf());
    // Id 3 is among the placed ids, so fighter 3's button carries the entry mark.
    EXPECT_TRUE(buttons[2]->GetParts().entryImage->Enabled());
    EXPECT_FALSE(buttons[3]->GetParts().entryImage->Enabled());  // no fighter: id 0 marks nothing
    // Button 1 selects fighter 2. The tap is a task, so it is run to its end before the results
    // are read.
    Finish(buttons[1]->OnFighterButton());
    EXPECT_TRUE(OkOn(dialog));
    EXPECT_EQ(dialog.SelectFighterData(), fighters[1]);
    EXPECT_TRUE(parts.selectedFighter->GetParts().enableObj->ActiveSelf());
    // Fighter 2 has the highest HP, but an empty slot gives nothing to compare with, so no arrow
    // may appear.
    EXPECT_FALSE(Up(parts.selectedFighter));

    // Fighter 1's slot: a stronger fighter is marked up; back to his own turns OK off again.
    dialog.StartFighterSelect(fighters[0], {1, 3, 0});
    // The selection starts again on the slot's own fighter. OK was on from the previous choice and
    // has to be switched off by the restart.
    EXPECT_FALSE(OkOn(dialog));
    EXPECT_TRUE(buttons[0]->GetParts().cursorImage->Enabled());
    // The cursor marks the current selection and the entry mark a fighter already in the team;
    // button 0 has both, as the two are independent.
    EXPECT_TRUE(buttons[0]->GetParts().entryImage->Enabled());
    EXPECT_FALSE(Up(parts.currentFighter));
    Finish(buttons[1]->OnFighterButton());
    EXPECT_TRUE(OkOn(dialog));
    // HP 200 against the current fighter's 100 gives the up arrow.
    EXPECT_TRUE(Up(parts.selectedFighter));
    // Both buttons are checked, because the cursor must leave the old one as well as appear on the
    // new one.
    EXPECT_FALSE(buttons[0]->GetParts().cursorImage->Enabled());
    EXPECT_TRUE(buttons[1]->GetParts().cursorImage->Enabled());
    Finish(buttons[0]->OnFighterButton());
    // Picking the slot's own fighter again would change nothing, so OK goes off. HP 100 against
    // 100 is equal, which also removes the arrow.
    EXPECT_FALSE(OkOn(dialog));
    EXPECT_FALSE(Up(parts.selectedFighter));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Team
