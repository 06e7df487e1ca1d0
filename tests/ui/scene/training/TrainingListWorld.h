/*
 * Sets up the training list scene for tests and offers short ways to fill, enter and operate it.
 * The free functions turn compact row descriptions into the response objects the facades return,
 * with defaults that make a complete list, two teams and enough TP for a start. TrainingListWorld
 * boots the shell under a fake clock, registers those defaults and leaves tests to replace them
 * before calling Enter. Its static accessors search the live scene at every call, so the panel
 * accessors need the scene to be open.
 */
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/system/Datetime.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "infrastructure/data/team/TrainingEditData.h"
#include "infrastructure/data/team/TrainingTeamData.h"
#include "infrastructure/data/training/EventBannerData.h"
#include "infrastructure/data/training/ListInfoData.h"
#include "infrastructure/data/training/TrainingData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/fakes/FakeClock.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/training/tra001/SceneManager.h"
#include "ui/scene/training/tra001/ui/TrainingButton.h"
#include "ui/scene/training/tra001/ui/TrainingListPanel.h"
#include "ui/scene/training/tra001/ui/TrainingTeamPanel.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::Testing::TrainingList {

namespace Data = Infrastructure::Data;
using Infrastructure::Response::Response;
using Course = Data::Training::TrainingData;
using Banner = Data::Training::EventBannerData;
using ListInfo = Data::Training::ListInfoData;
using ListUI = UI::Scene::Training::TRA001::UI::TrainingListPanel;
using Row = UI::Scene::Training::TRA001::UI::TrainingButton;
using TeamPanel = UI::Scene::Training::TRA001::UI::TrainingTeamPanel;
using Screen = UI::Scene::Training::TRA001::SceneManager;

// Noon of a Sunday on the game clock.
inline const Platform::DateTime NOW{2025, 6, 1, 12, 0, 0};

// Filled by position in the tests, as in {101, "name", 10, true}, so the order of the fields is
// part of its use; new ones belong at the end with a default.
struct CourseRow {
    std::int32_t id;
    std::string name;
    std::int32_t tp = 10;
    bool suspended = false;
    bool locked = false;
    Course::ClearState state = Course::ClearState::NoLabel;
    Course::Difficulty difficulty = Course::Difficulty::Easy;
};

inline Data::List<Course> Courses(const std::vector<CourseRow>& rows) {
    Data::List<Course> list;
    std::int32_t order = 0;
    for (const auto& shape : rows) {
        // The last argument numbers the courses from 1 in the order given, hence the increment
        // before use.
        list.push_back(std::make_shared<const Course>(shape.id, shape.difficulty, shape.state, shape.name,
                                                      shape.tp, shape.locked, shape.suspended, ++order));
    }
    return list;
}

// Meant for designated initialisers: a test names what it changes and keeps the rest. The names
// must follow the order of declaration.
struct ListRows {
    std::vector<CourseRow> daily{{101, "朝の走り込み"}, {102, "昼の筋トレ"}};
    std::vector<CourseRow> limited{{201, "特別合宿"}};
    std::vector<ListInfo::Campaign> campaigns{};
    std::vector<std::pair<Banner::Event, std::int32_t>> banners{};
    std::optional<Platform::TimeSpan> intruderLeft{};
};

inline Response<Data::Shared<ListInfo>> List(const ListRows& shape = {}) {
    Data::List<Banner> banners;
    for (const auto& [kind, id] : shape.banners) {
        banners.push_back(std::make_shared<const Banner>(id, kind, "banner_" + std::to_string(id)));
    }
    // The end is fixed when List is called, from the game clock at that moment, so a list with an
    // intruder is to be made after the world has set that clock. Without a time left the end is
    // the smallest date and so already past.
    const Platform::DateTime end = shape.intruderLeft ? Domain::System::Datetime::Now() + *shape.intruderLeft
                                                      : Platform::DateTime::MinValue();
    return Response<Data::Shared<ListInfo>>::Success(
        std::make_shared<const ListInfo>(Courses(shape.daily), Courses(shape.limited), shape.campaigns,
                                         std::move(banners), "team_image", end));
}

// Slots are numbered from 1 while the array counts from 0; id 0 stands for an empty slot.
inline Data::Shared<Data::Team::TrainingTeamData> TrainingTeam(std::int32_t number,
                                                               std::array<std::int32_t, 3> ids) {
    Data::Team::TrainingTeamData::Slots slots;
    for (std::int32_t i = 0; i < 3; ++i) {
        slots[i] = std::make_shared<Data::Team::TrainingTeamData::SlotData>(i + 1, ids[i]);
    }
    return std::make_shared<Data::Team::TrainingTeamData>(number, "", slots);
}

inline Data::Shared<Data::Team::TrainingEditData> TrainingTeams(std::array<std::int32_t, 3> first) {
    // Only team 1 follows the argument; team 2 always holds 3, 2, 1.
    return std::make_shared<const Data::Team::TrainingEditData>(
        Data::List<Data::Team::TrainingTeamData>{TrainingTeam(1, first), TrainingTeam(2, {3, 2, 1})}, 1);
}

inline Response<Data::Shared<Data::Team::TeamEditInfoData>> Teams(std::array<std::int32_t, 3> first = {1, 2,
                                                                                                       3}) {
    Data::List<Data::Team::TeamFighterData> fighters;
    // Four fighters against the ids 1 to 3 used by the default teams, which leaves fighter 4 in no
    // slot.
    for (std::int32_t id = 1; id <= 4; ++id) {
        fighters.push_back(std::make_shared<const Data::Team::TeamFighterData>(
            id, "F", "Fighter",
            std::make_shared<const Data::Fighter::StatusData>(1, 9, 5, 0, 10, 100, 10, 1, 0), "", "edit",
            "face"));
    }
    return Response<Data::Shared<Data::Team::TeamEditInfoData>>::Success(
        std::make_shared<const Data::Team::TeamEditInfoData>(TrainingTeams(first), nullptr, nullptr,
                                                             std::move(fighters),
                                                             Data::List<Data::Team::EditCardData>{}, 100));
}

inline Response<std::shared_ptr<const Data::Tutorial::TutorialHowToPlayData>> HowToPlay(bool first) {
    Data::Tutorial::TutorialHowToPlayData::PageMap pages;
    pages.Add("tutorial_01_01", "page");
    return Response<std::shared_ptr<const Data::Tutorial::TutorialHowToPlayData>>::Success(
        std::make_shared<const Data::Tutorial::TutorialHowToPlayData>(
            first, std::vector<std::string>{"title"}, std::move(pages)));
}

inline std::string TextOf(const Platform::UI::Text* text) {
    // A part that was never linked yields a text no test expects, so the comparison fails with a
    // readable message and no null pointer is followed.
    return text != nullptr ? text->GetText() : "<none>";
}

// The real training list from the layouts over fake facades, on a fake game clock; the screens it leads
// to are empty scenes.
class TrainingListWorld {
public:
    TrainingListWorld()
        : world("TrainingListBoot", [](Shell::ShellWorld& shell) {
              // The target scenes are registered while the shell is being set up, so they are
              // known before a test asks for them.
              for (const char* code : {"TRA002", "MYP001", "EVE001", "EVE002", "KOU001"})
                  shell.AddScene(code);
          }) {
        // The clock override is already in force here, since the members are built before this
        // body runs.
        Domain::System::Datetime::Init(NOW);
        world.Host().Step(3);
        facades.User().OnGetPlayerStatus.AnswerAlways(UI::Scene::Common::Testing::Status());
        // 10 TP match the default course cost exactly, so one start goes through without further
        // setup.
        facades.User().OnGetTP.AnswerAlways(
            UI::Scene::Common::Testing::PointAnswer::Success(UI::Scene::Common::Testing::Points(10)));
        facades.Team().OnGetTeamEditInfo.AnswerAlways(Teams());
        facades.Training().OnGetTrainingListInfoData.AnswerAlways(List());
        facades.Asset().OnGetSprite.AnswerAlways(Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(HowToPlay(false));
    }
    // The game clock is global state. This runs before the members are destroyed, and they then go
    // in reverse order, the shell before the clock it ran on.
    ~TrainingListWorld() { Domain::System::Datetime::ResetForTesting(); }

    static Screen* Scene() { return Platform::Engine::GameObject::FindObjectOfType<Screen>(); }
    // Follows Scene() without a check, so it must not be called while another scene is open; the
    // same holds for Team().
    static ListUI& ListPanel() { return *Scene()->GetSceneParts().trainingListPanel; }
    static TeamPanel& Team() { return *Scene()->GetSceneParts().trainingTeamPanel; }
    static bool Shown(const Platform::Engine::Component& component) {
        return component.GetGameObject().ActiveInHierarchy();
    }
    UI::Project::SceneRoot& Root() { return world.Root(); }
    bool In(const std::string& code) const { return world.Root().CurrentSceneName() == code; }

    // The list on screen: the scene opened and started, its panel slid in.
    bool Enter() {
        // Kept in a member so that the scene change's task outlives this call.
        entry = world.Root().ChangeScene("TRA001");
        // The order of the conditions matters: ListPanel() may be reached only once Scene() is
        // known to exist. Running out of frames leaves by an exception here, not by false.
        world.Host().RunUntil([&] { return In("TRA001") && Scene() != nullptr && Shown(ListPanel()); }, 300);
        world.Host().Step(30);
        return Scene() != nullptr && Shown(ListPanel());
    }
    // Frames run until the predicate holds; false when it never did.
    bool Until(const std::function<bool()>& predicate, int frames) {
        // RunUntil signals a used-up frame count by throwing, which becomes false here; any other
        // std::exception raised in those frames gives false as well.
        try {
            world.Host().RunUntil(predicate, frames);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // Time passes on the game clock and on the frame loop alike.
    void Pass(double seconds) {
        // 30 steps a second with fractions cut off: 1.5 s makes 45 frames. The clock moves first,
        // so each frame already sees the new time. In this class nothing else advances it, so
        // plain steps leave the countdown's end where it was.
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            clock.AdvanceMonotonic(Platform::TimeSpan::FromSeconds(1.0 / 30));
            world.Host().Step(1);
        }
    }
    // The pooled row showing the course of that name.
    static Row* RowNamed(const std::string& name) {
        // The first match wins, so the course names in a list should differ. Null when no row
        // found bears the name.
        for (auto* row : Platform::Engine::GameObject::FindObjectsOfType<Row>()) {
            if (row->GetParts().teamText->GetText() == name)
                return row;
        }
        return nullptr;
    }
    void TapRow(const std::string& name) {
        // The row must be on screen, as a missing one is not caught here. The frames after the
        // click let a question or the team choice appear.
        RowNamed(name)->GetParts().button->OnClick().Invoke();
        world.Host().Step(60);
    }
    // Runs no frames itself, which lets a test tap twice while the first request is still waiting.
    void TapStart() { Team().GetTeamParts().trainingStartButton->GetParts().button->OnClick().Invoke(); }
    // Index 0 is the daily tab and 1 the limited one.
    void TapTab(int index) {
        ListPanel()
            .GetListParts()
            .toggleButtonGroup->Buttons()[static_cast<std::size_t>(index)]
            ->Button()
            ->OnClick()
            .Invoke();
        world.Host().Step(2);
    }

    // The order of these members counts: the clock and its override come first so that the shell
    // boots under the fake time, and facades refers into world and must follow it.
    Platform::FakeClock clock{NOW};
    Platform::ScopedClockOverride clockScope{clock};
    Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    Platform::Task<bool> entry;
};

}  // namespace VRDA::Testing::TrainingList
