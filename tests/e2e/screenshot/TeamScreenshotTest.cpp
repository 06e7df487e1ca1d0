/*
 * Builds a small scene of its own from the fight group and the fighter picker, shoots both and
 * checks names, mark and value colours in the pixels. The scene component fetches the player's
 * team data, fills the two widgets and then raises a flag the walk waits for. The walk shoots the
 * page, picks a fighter with more HP than one in the team, opens the picker on that slot and
 * clicks him. Steps leave boxes, the choice and any covering overlay in the test's locals, which
 * the assertions read once the walk has ended.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/api/ITeamApi.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/api/GameApiManager.h"
#include "ui/layout/team/TeamLayouts.h"
#include "ui/scene/common/team/FightEditFighter.h"
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/FightFighterSelectDialogFighter.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

namespace Data = Infrastructure::Data;
namespace TeamUi = UI::Scene::Common::Team;
namespace Layouts = UI::Layout::Team;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using Shots::Box;
using Shots::BoxOf;
using Shots::Describe;
constexpr const char* TEAM_SCENE = "TeamShot";

// The player's fight teams in the group at full size, and the fighter picker over it.
class TeamShotScene final : public Platform::Engine::Component {
public:
    // Stays null when the fetch fails; the test reads that as its sign of failure. The group and
    // picker pointers stay null with it.
    std::shared_ptr<const Data::Team::TeamEditInfoData> info;
    TeamUi::TeamEditFightGroup* group = nullptr;
    TeamUi::FightFighterSelectDialog* picker = nullptr;
    // Holds the result of the picker's own Initialize, so it can be false even after a successful
    // fetch.
    bool pickerReady = false;
    // Means that Run() has finished, not that it succeeded: it is set after a failed fetch too, so
    // the walk goes on and the test can tell what went wrong.
    bool ready = false;

protected:
    // Does not wait for the coroutine; its end is known from the ready flag.
    void Start() override { Run(); }

private:
    Platform::Engine::OwnedTask<void> Run() {
        auto fetching = UI::Project::SceneRoot::I()->Api()->TeamApi().GetTeamEditInfo();
        auto fetched = co_await fetching;
        if (fetched.IsSuccess()) {
            info = fetched.Data();
            group = Platform::Engine::Templates::Instantiate(Layouts::TEAM_EDIT_FIGHT_GROUP, &GetGameObject())
                        ->GetComponent<TeamUi::TeamEditFightGroup>();
            picker = Platform::Engine::Templates::Instantiate(Layouts::FIGHT_FIGHTER_SELECT_DIALOG,
                                                              &GetGameObject())
                         ->GetComponent<TeamUi::FightFighterSelectDialog>();
            auto shown =
                group->Initialize(info->FightEditData(), info->FighterDataList(), info->CardList(), true);
            // The group is fully shown before the picker's preparation begins, and both are done
            // before ready is set.
            co_await shown;
            auto preparing = picker->Initialize(info->FighterDataList());
            pickerReady = co_await preparing;
        }
        // Shown, it takes down the loading animation the leaving screen put up, as the client's
        // screens do once open; the walk lifts the cover.
        UI::Project::SceneRoot::I()->SetActiveLoadingAnime(false);
        ready = true;
    }
};

TeamShotScene* Scene() {
    return GameObject::FindObjectOfType<TeamShotScene>();
}

// What hides the screen when a shot is taken: the transition's cover, the loading animation's ring.
std::string Covering() {
    // Both overlays can be named at once: with both up the text reads "the transition's cover the
    // loading ring".
    UI::Project::SceneRoot& root = *UI::Project::SceneRoot::I();
    std::string covering;
    if (root.IsActiveTransition()) {
        covering += "the transition's cover ";
    }
    if (root.OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf()) {
        covering += "the loading ring";
    }
    return covering;
}

// Compares red, green and blue separately, limits included, and ignores alpha. With the default
// tolerance, a wanted red of 26 accepts 10 to 42.
bool Near(Color32 pixel, Color32 want, int tolerance = 16) {
    return std::abs(pixel.r - want.r) <= tolerance && std::abs(pixel.g - want.g) <= tolerance &&
           std::abs(pixel.b - want.b) <= tolerance;
}

// The slot and the fighter to put there that is stronger than the slot's on as many values as can be had.
struct Choice {
    // Zero means that no choice was found; the page's slots are numbered from 1.
    std::int32_t order = 0;
    // Index into FighterDataList(), not a fighter's ID; it also picks the button in the picker.
    std::size_t fighter = 0;
    // Starts below any real count, so the first fighter that qualifies is taken.
    int higher = -1;
};
// Tries each listed fighter against the one in each slot and counts which of HP, Atk and Agi are
// higher. Against 100/50/30, a fighter with 120/40/35 scores 2 and a later one with 130/60/40
// scores 3 and replaces him; another 3 changes nothing, as ties keep the earlier find.
Choice StrongerChoice(const Data::Team::TeamEditInfoData& info, const Data::Team::FightTeamData& team) {
    Choice best;
    const auto& fighters = info.FighterDataList();
    for (const auto& slot : team.SlotList()) {
        const Data::Team::TeamFighterData* current = nullptr;
        for (const auto& fighter : fighters) {
            if (fighter->ID() == slot->FighterID()) {
                current = fighter.get();
            }
        }
        // A slot whose fighter ID matches nobody in the list has nothing to compare with and is
        // passed over.
        if (current == nullptr) {
            continue;
        }
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            const auto& a = *fighters[i]->Status();
            const auto& b = *current->Status();
            const int higher =
                (a.HP() > b.HP() ? 1 : 0) + (a.Atk() > b.Atk() ? 1 : 0) + (a.Agi() > b.Agi() ? 1 : 0);
            // Higher HP is required whatever the score, because the picker's checks look at the HP
            // mark: 90/60/40 against 100/50/30 scores 2 but is refused.
            if (a.HP() > b.HP() && higher > best.higher) {
                best = {slot->Order(), i, higher};
            }
        }
    }
    return best;
}

class TeamScreenshotTest : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so no walk starts without a video
    // display.
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

TEST_F(TeamScreenshotTest, AFightPageWithThreeSlotsAndThePickerMarkingAStrongerChoice) {
    WindowWalk walk;
    auto change = std::make_shared<Platform::Task<bool>>();
    Choice choice;
    bool fetched = false;
    bool pickerReady = false;
    std::map<std::string, Box> boxes;
    std::map<std::string, std::string> covered;
    // Makes a step that records the overlays without holding up the walk; they are judged after
    // the run. The shot's name is captured by value because the parameter is gone once the step is
    // returned.
    const auto noteCovering = [&covered](std::string shot) {
        return [&covered, shot] {
            covered[shot] = Covering();
            return true;
        };
    };
    // A lambda, so the widget is looked up when the step runs and not while the walk is being put
    // together.
    const auto selected = [] { return Scene()->picker->GetPickerParts().selectedFighter; };
    walk.WalkTo("LOG001")
        .Then("the team scene ready",
              [change] {
                  if (!change->IsValid()) {
                      // The scene must be registered before ChangeScene asks for it by name. Both
                      // happen inside the guard, so repeated calls register and change once.
                      Platform::Engine::SceneManager::RegisterScene(TEAM_SCENE, [] {
                          GameObject* canvas = GameObject::CreateUI("Canvas");
                          canvas->AddComponent<Platform::UI::Canvas>();
                          canvas->AddComponent<TeamShotScene>();
                      });
                      *change = UI::Project::SceneRoot::I()->ChangeScene(TEAM_SCENE);
                  }
                  return change->IsCompleted() && Scene() != nullptr && Scene()->ready;
              })
        .Uncover()
        .UntilSettled()
        .Frames(5)
        .Then("the page's slots noted",
              [&boxes] {
                  // After a failed fetch there is no group to read; the step passes and leaves the
                  // boxes unset.
                  if (Scene()->group == nullptr) {
                      return true;
                  }
                  const std::int32_t team = Scene()->group->TopTeamNum();
                  for (std::int32_t order : {1, 2, 3}) {
                      // A missing widget leaves its name out of the map, which the contains()
                      // check reports later.
                      if (const auto* slot = Scene()->group->SlotWidget(team, order)) {
                          boxes["name" + std::to_string(order)] =
                              BoxOf(slot->GetParts().nameText->GetGameObject());
                      }
                  }
                  return true;
              })
        .Then("the page's cover noted", noteCovering("team-fight-page"))
        .Shoot("team-fight-page")
        .Then("the picker opened on a weaker slot",
              [&choice, &fetched, &pickerReady] {
                  TeamShotScene& scene = *Scene();
                  fetched = scene.info != nullptr;
                  pickerReady = scene.pickerReady;
                  if (!fetched || !pickerReady) {
                      return true;
                  }
                  // Takes the same top team as the page shows, so the choice is made for a slot
                  // seen in the first shot.
                  const auto* team =
                      TeamUi::FindTeam(scene.info->FightEditData()->TeamList(), scene.group->TopTeamNum());
                  choice = StrongerChoice(*scene.info, *team);
                  if (choice.order == 0) {
                      return true;
                  }
                  // The list takes the fighter ID of each slot, the chosen one included, while
                  // current becomes the record of the chosen slot's fighter alone.
                  std::vector<std::int32_t> ids;
                  TeamUi::TeamEditFightGroup::FighterRecord current;
                  for (const auto& slot : team->SlotList()) {
                      ids.push_back(slot->FighterID());
                      for (const auto& fighter : scene.info->FighterDataList()) {
                          if (slot->Order() == choice.order && fighter->ID() == slot->FighterID()) {
                              current = fighter;
                          }
                      }
                  }
                  scene.picker->StartFighterSelect(current, ids);
                  return true;
              })
        .UntilSettled()
        .Click("the stronger fighter's button",
               [&choice]() -> const GameObject* {
                   // Without a choice the index is still 0 and would point at the first fighter's
                   // button, so null is returned instead.
                   if (choice.order == 0) {
                       return nullptr;
                   }
                   // Relies on the buttons standing in the order of the fighter list given to the
                   // picker's Initialize.
                   return Scene()
                       ->picker->GetPickerParts()
                       .selectFighterButtonList[choice.fighter]
                       ->GetGameObject()
                       .Find("Face");
               })
        .Frames(2)
        .Then("the picker at full scale",
              [] { return Scene()->picker->DialogParts().dialogRootTransform->LocalScale().x == 1.0f; })
        .Frames(2)
        .Then("the marks noted",
              [&boxes, selected] {
                  // Boxes are taken after the wait for scale 1; measured while the dialog was
                  // still growing, they would not match the shot.
                  const auto& parts = selected()->GetParts();
                  boxes["hpAbove"] = BoxOf(parts.hpAboveImage->GetGameObject());
                  boxes["hp"] = BoxOf(parts.hpText->GetGameObject());
                  return true;
              })
        .Then("the picker's cover noted", noteCovering("team-fighter-picker"))
        .Shoot("team-fighter-picker");
    ASSERT_EQ(walk.Run(480), "");
    // Ordered from cause to effect: a failed fetch also leaves pickerReady false and the choice at
    // 0, so the first assertion to fail names the root.
    ASSERT_TRUE(fetched);
    ASSERT_TRUE(pickerReady);
    ASSERT_NE(choice.order, 0) << "the sample player has no fighter stronger than one in his team";
    for (const auto& [shot, covering] : covered) {
        EXPECT_EQ(covering, "") << shot << " is hidden behind it";
    }

    // The page: each of the three slots shows its fighter's name in dark text on the slot's light face.
    const Screenshot& page = walk.Shot("team-fight-page");
    for (const char* name : {"name1", "name2", "name3"}) {
        // Checked first because operator[] would quietly insert a default box for a missing name.
        ASSERT_TRUE(boxes.contains(name)) << name;
        const Box& b = boxes[name];
        int dark = 0;
        for (int x = b.left; x < b.Right(); ++x) {
            for (int y = b.top; y < b.Bottom(); ++y) {
                const Color32 c = page.PixelAt(x, y);
                // All three channels must be below 90, so a grey of 60 counts while a strong
                // single colour does not.
                dark += c.r < 90 && c.g < 90 && c.b < 90 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 40) << name << " shows no name";
    }

    // The picker: the choice's HP is higher, so its up mark shows and its value is drawn in the mark's green.
    const Screenshot& shot = walk.Shot("team-fighter-picker");
    const Box& above = boxes["hpAbove"];
    // A corner of the mark: its arrow is drawn white over the middle.
    const Color32 mark = shot.PixelAt(above.left + 2, above.top + 2);
    const Color32 green{26, 166, 64, 255};
    EXPECT_TRUE(Near(mark, green)) << Describe(mark);
    const Box& hp = boxes["hp"];
    int greenPixels = 0;
    for (int x = hp.left; x < hp.Right(); ++x) {
        for (int y = hp.top; y < hp.Bottom(); ++y) {
            // The wider tolerance of 40 lets in glyph edges blended with the background: red up to
            // 66, green 126 to 206, blue 24 to 104. Neither white nor near-black text falls in
            // that range.
            greenPixels += Near(shot.PixelAt(x, y), green, 40) ? 1 : 0;
        }
    }
    EXPECT_GT(greenPixels, 20) << "the higher HP is not drawn in green";
}

}  // namespace
}  // namespace VRDA::EndToEnd
