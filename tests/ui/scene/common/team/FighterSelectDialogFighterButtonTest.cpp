/*
 * Checks a fighter-picking button against a scripted picture loader. The button is put together
 * from three images and a text, then given a fighter, and its answer must tell whether a face
 * picture came back. A picture has to be queued with NextPicture before Initialize asks for it,
 * and Finish drives the returned task to its result. The button that got its face is then tapped
 * to show that a registered callback runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"

namespace VRDA::UI::Scene::Common::Team {
namespace {

namespace Data = Infrastructure::Data;
using Platform::Engine::GameObject;

class FighterSelectDialogFighterButtonTest : public UI::Testing::CardWidgetsWorld {
protected:
    FighterSelectDialogFighterButton& MakeButton() {
        GameObject* root = GameObject::CreateUI("Button", canvasObject);
        const auto image = [&](const char* name) {
            return &GameObject::CreateUI(name, root)->AddComponent<Platform::UI::Image>();
        };
        FighterSelectDialogFighterButton::Parts parts;
        parts.fighterImage = image("Face");
        parts.entryImage = image("Entry");
        parts.cursorImage = image("Cursor");
        parts.rankText = &GameObject::CreateUI("Rank", root)->AddComponent<Platform::UI::Text>();
        auto& button = root->AddComponent<FighterSelectDialogFighterButton>(parts);
        // The new component gets one host step before a test touches it.
        Host().Step();
        return button;
    }
    // The first status value, 8, is what the rank text must show. The picture name is built from
    // the id, so fighter 5 asks for face_5.
    static Data::Team::TeamFighterData Fighter(std::int32_t id) {
        return Data::Team::TeamFighterData(
            id, "F", "Fighter", std::make_shared<const Data::Fighter::StatusData>(8, 9, 0, 0, 0, 1, 1, 1, 0),
            "", "", "face_" + std::to_string(id));
    }
};

TEST_F(FighterSelectDialogFighterButtonTest, ShowsTheFaceOrAnswersFalseWithoutOne) {
    auto& shown = MakeButton();
    const Sprite face = Picture();
    NextPicture(face);
    // Both marks are switched on beforehand; otherwise the later checks that they are off would
    // pass even if Initialize never cleared them.
    shown.SetCursor(true);
    shown.SetEntry(true);
    EXPECT_TRUE(Finish(shown.Initialize(Fighter(5))).Result());
    EXPECT_EQ(shown.FighterID(), 5);
    EXPECT_EQ(shown.GetParts().rankText->GetText(), "8");
    EXPECT_EQ(shown.GetParts().fighterImage->GetSprite(), face);
    EXPECT_FALSE(shown.GetParts().cursorImage->Enabled());
    EXPECT_FALSE(shown.GetParts().entryImage->Enabled());

    auto& missing = MakeButton();
    // A null picture makes Initialize answer false, and the cursor set before the call stays on,
    // unlike in the successful case.
    NextPicture(nullptr);
    missing.SetCursor(true);
    EXPECT_FALSE(Finish(missing.Initialize(Fighter(6))).Result());
    EXPECT_EQ(missing.GetParts().fighterImage->GetSprite(), nullptr);
    EXPECT_TRUE(missing.GetParts().cursorImage->Enabled());
    EXPECT_EQ(PicturesAsked(), (std::vector<std::string>{"face_5", "face_6"}));

    int taps = 0;
    shown.RegisterFighterButtonCallback([&taps]() -> Platform::Task<void> {
        ++taps;
        co_return;
    });
    Finish(shown.OnFighterButton());
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Team
