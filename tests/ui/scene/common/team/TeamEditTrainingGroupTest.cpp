/*
 * Runs the training team editor on a real pager, from opening a page through taps and page turns
 * to a changed team list. The fixture registers a three-slot page template and makes teams and
 * fighters, with 0 as the id of an empty slot. Initialize must finish before slots can be looked
 * up by team number and order. A tap sets the edited slot, and both the change query and the
 * completeness check work on the team of the page being shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/scene/common/team/TeamEditTrainingGroup.h"
#include "ui/scene/common/team/TrainingEditFighter.h"

namespace VRDA::UI::Scene::Common::Team {
namespace {

namespace Data = Infrastructure::Data;
using Data::Team::TrainingTeamData;
using Platform::Engine::GameObject;

constexpr const char* TRAINING_PAGE = "TeamEditTrainingGroupTest.Page";

GameObject* TrainingRect(const std::string& name, GameObject* parent, float width) {
    GameObject* object = GameObject::CreateUI(name, parent);
    object->GetRectTransform()->SetSizeDelta({width, 100});
    return object;
}

class TeamEditTrainingGroupTest : public UI::Testing::CardWidgetsWorld {
protected:
    TeamEditTrainingGroupTest() {
        // The template outlives the fixture object, which is built anew for each test, so a second
        // registration under the same name is skipped.
        if (!Platform::Engine::Templates::Contains(TRAINING_PAGE)) {
            Platform::Engine::Templates::Register(TRAINING_PAGE, [](GameObject& root) {
                root.UseRectTransform().SetSizeDelta({100, 100});
                for (int k = 0; k < 3; ++k) {
                    GameObject* slot = TrainingRect("Slot" + std::to_string(k), &root, 30);
                    TrainingEditFighter::Parts parts;
                    parts.enableObj = GameObject::CreateUI("On", slot);
                    parts.disableObj = GameObject::CreateUI("Off", slot);
                    parts.nameText = &GameObject::CreateUI("Name", slot)->AddComponent<Platform::UI::Text>();
                    slot->AddComponent<TrainingEditFighter>(parts);
                }
            });
        }
    }

    // The content is as wide as the view and a page, 100 each, so one team fills the view. With
    // inertia off, a page does not drift on after it has been moved.
    TeamEditTrainingGroup& MakeGroup() {
        GameObject* view = TrainingRect("Pager", canvasObject, 100);
        view->AddComponent<Platform::UI::Image>().SetRaycastTarget(true);
        auto& pager = view->AddComponent<UI::Component::Scroll::InfiniteScroll>();
        pager.SetContent(TrainingRect("Content", view, 100)->GetRectTransform());
        pager.SetVertical(false);
        pager.SetInertia(false);
        TeamEditTrainingGroup::Parts parts;
        parts.infiniteScroll = &pager;
        parts.teamBaseTemplate = TRAINING_PAGE;
        parts.teamText = &GameObject::CreateUI("Label", canvasObject)->AddComponent<Platform::UI::Text>();
        auto& group = GameObject::CreateUI("Group", canvasObject)->AddComponent<TeamEditTrainingGroup>(parts);
        // One host step passes before the group is handed out, so Initialize does not meet freshly
        // added components.
        Host().Step();
        return group;
    }

    // The id at index 0 becomes the slot with order 1, which is the numbering SlotWidget uses.
    static Data::Shared<TrainingTeamData> Team(std::int32_t number, std::array<std::int32_t, 3> ids) {
        TrainingTeamData::Slots slots;
        for (std::int32_t i = 0; i < 3; ++i) {
            slots[i] = std::make_shared<TrainingTeamData::SlotData>(i + 1, ids[i]);
        }
        return std::make_shared<TrainingTeamData>(number, "", slots);
    }
    static TeamEditTrainingGroup::EditData Edit(std::int32_t last, Data::List<TrainingTeamData> teams) {
        return std::make_shared<const Data::Team::TrainingEditData>(std::move(teams), last);
    }
    // Queues one picture per fighter along with the data. The call is an argument of Initialize,
    // so the pictures are ready before the group asks for them.
    TeamEditTrainingGroup::Fighters Fighters() {
        // Read once before the loop. After the first load the loader already has the pictures, so
        // later calls must not queue any more.
        const bool firstLoad = PicturesAsked().empty();
        TeamEditTrainingGroup::Fighters fighters;
        for (const std::int32_t id : {11, 12, 13}) {
            fighters.push_back(std::make_shared<const Data::Team::TeamFighterData>(
                id, "F", "Fighter " + std::to_string(id),
                std::make_shared<const Data::Fighter::StatusData>(1, 9, 5, 0, 10, 1, 1, 1, 0),
                "training_" + std::to_string(id), "", ""));
            // Queued in the order of the ids, which is also the order the requests are checked in.
            if (firstLoad) {
                NextPicture(Picture());
            }
        }
        return fighters;
    }
    std::string Label(const TeamEditTrainingGroup& group) { return group.GetParts().teamText->GetText(); }
};

TEST_F(TeamEditTrainingGroupTest, OpensOnTheLastEditedTeamOrTheFirstPage) {
    struct Case {
        std::int32_t last;
        std::string label;
    };
    // Number 2 opens its own page, while 9 and 0 match no team and open the first one.
    for (const Case& c : {Case{2, "Team2"}, Case{9, "Team1"}, Case{0, "Team1"}}) {
        auto& group = MakeGroup();
        Finish(group.Initialize(Edit(c.last, {Team(1, {11, 12, 13}), Team(2, {11, 0, 13})}), Fighters()));
        EXPECT_EQ(Label(group), c.label) << c.last;
        // The label and the team number must agree, since TopTeamNum is what tells the owner which
        // team is on show.
        EXPECT_EQ(group.TopTeamNum(), c.label == "Team2" ? 2 : 1) << c.last;
    }
    // Each picture is loaded once; the loader keeps it for the later groups.
    EXPECT_EQ(PicturesAsked(), (std::vector<std::string>{"training_11", "training_12", "training_13"}));
}

TEST_F(TeamEditTrainingGroupTest, TapsSwapsAndCompletenessFollowThePageShown) {
    auto& group = MakeGroup();
    Finish(group.Initialize(Edit(1, {Team(1, {11, 12, 13}), Team(2, {11, 0, 13})}), Fighters()));
    EXPECT_TRUE(group.IsTeamEnable());
    // Before any tap there is no edited slot: the shown team comes back as it is.
    EXPECT_EQ(group.GetChangedFighterTeam(13), (std::vector<std::int32_t>{11, 12, 13}));

    std::vector<std::string> taps;
    // Each record is the tapped fighter, a colon and the three ids run together, so "0:11013"
    // means an empty slot tapped in the team 11, 0, 13.
    group.RegisterTrainingFighterSlotCallback(
        [&taps](std::int32_t fighter, std::vector<std::int32_t> ids) -> Platform::Task<void> {
            taps.push_back(std::to_string(fighter) + ":" + std::to_string(ids[0]) + std::to_string(ids[1]) +
                           std::to_string(ids[2]));
            co_return;
        });
    // The tap makes slot 1 the edited one. Fighter 12 already stands in slot 2, so choosing him
    // exchanges the two and gives 12, 11, 13.
    Finish(group.SlotWidget(1, 1)->OnClickSlot());
    EXPECT_EQ(group.GetChangedFighterTeam(12), (std::vector<std::int32_t>{12, 11, 13}));

    group.OnClickRightArrow();
    // The page turn takes several steps; the label and completeness are read after it has had time
    // to end.
    Host().Step(20);
    EXPECT_EQ(Label(group), "Team2");
    EXPECT_FALSE(group.IsTeamEnable());
    // Slot 2 of team 2 is empty, so the tap reports fighter 0. Choosing 13 then moves him there
    // from slot 3, which becomes 0.
    Finish(group.SlotWidget(2, 2)->OnClickSlot());
    EXPECT_EQ(taps, (std::vector<std::string>{"11:111213", "0:11013"}));
    EXPECT_EQ(group.GetChangedFighterTeam(13), (std::vector<std::int32_t>{11, 13, 0}));

    // The answer of the owner's send re-shows the existing pages: no page or slot is made.
    const auto before = canvasObject->GetComponentsInChildren<TrainingEditFighter>(true).size();
    // The pointer, together with the count taken above, shows that the widgets are reused: the
    // count would reveal added slots, the pointer a replaced one.
    TrainingEditFighter* slot = group.SlotWidget(2, 2);
    // Fighter 12 fills the gap in team 2, so the kept slot must switch to its enabled look, show
    // his name and make the team complete.
    group.SetTeam(Edit(1, {Team(1, {11, 12, 13}), Team(2, {11, 12, 13})}));
    EXPECT_EQ(canvasObject->GetComponentsInChildren<TrainingEditFighter>(true).size(), before);
    EXPECT_EQ(group.SlotWidget(2, 2), slot);
    EXPECT_TRUE(slot->GetParts().enableObj->ActiveSelf());
    EXPECT_EQ(slot->GetParts().nameText->GetText(), "Fighter 12");
    EXPECT_TRUE(group.IsTeamEnable());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Team
