/*
 * Runs the real header, footer and navigation on small test screens, with fake facades in place of
 * the services. The constructor registers three scenes and sets standing answers for the status
 * and the point gauges, as each test screen fetches the status when it opens. A test calls Enter
 * first; until then there is no screen, and Frame, HeaderOf, FooterOf and NavigationOf have
 * nothing to reach. After a click or tap, Settle or RunUntilScene lets the slides or the change of
 * scene end.
 */
#pragma once

#include <memory>
#include <string>

#include "infrastructure/data/user/StatusData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameTestScene.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/scene/common/Footer.h"
#include "ui/scene/common/Header.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/shell/project/SceneBase.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Common::Testing {

using Infrastructure::Data::User::FooterData;
using Infrastructure::Data::User::HeaderData;
using Infrastructure::Data::User::PointData;
using Infrastructure::Data::User::StatusData;
using StatusAnswer = Infrastructure::Response::Response<Infrastructure::Data::Shared<StatusData>>;
using PointAnswer = Infrastructure::Response::Response<Infrastructure::Data::Shared<PointData>>;
using BatteryAnswer = Infrastructure::Response::Response<std::optional<std::int32_t>>;

// The time left is fixed at 4 minutes 7 seconds, whatever the points, so a full gauge carries it
// as well.
inline std::shared_ptr<const PointData> Points(std::int32_t point, std::int32_t max = 50) {
    return std::make_shared<const PointData>(point, max, Platform::TimeSpan(0, 4, 7));
}

// The defaults describe a player with both gauges below their maximum, 2 of 10 and 35 of 50, and
// with no badge lit.
inline StatusAnswer Status(std::int32_t rank = 12, std::int32_t paid = 1200, std::int32_t free = 34,
                           std::int32_t fightStar = 0,
                           FooterData footer = FooterData(false, false, false, false, false, false)) {
    auto header =
        std::make_shared<const HeaderData>(rank, Points(2, 10), Points(35, 50), fightStar, paid, free);
    return StatusAnswer::Success(
        std::make_shared<const StatusData>(std::move(header), std::make_shared<const FooterData>(footer)));
}

// A failure that carries a response, with Retry as its handling, as opposed to an answer with no
// response at all.
inline PointAnswer PointFailure() {
    return PointAnswer::Failure(Infrastructure::Response::ResponseBase::HandlingType::Retry, 10000001,
                                "network");
}

// Registers under code a scene of the frame on a FrameTestScene of type.
inline void AddFrameScene(VRDA::Testing::Shell::ShellWorld& world, const std::string& code,
                          Defines::SceneConstant::Type type) {
    // The type is captured by value because the builder runs later, when the scene is loaded,
    // after this call has returned.
    world.AddScene(code, [type] { BuildFrameScene(type); });
}

// The frame on test screens over fake facades and a fake error policy: "MUS001" lays out the
// simple header, "MYP001" the home layout and "BAT001" the one with both panels up.
class FrameWorld {
public:
    // A scene without the frame, which tests can load to leave a test screen.
    static constexpr const char* BOOT_SCENE = "FrameTestBoot";

    FrameWorld()
        : world(BOOT_SCENE, [](VRDA::Testing::Shell::ShellWorld& shell) {
              AddFrameScene(shell, "MUS001", Defines::SceneConstant::Type::Music);
              AddFrameScene(shell, "MYP001", Defines::SceneConstant::Type::MyPage);
              AddFrameScene(shell, "BAT001", Defines::SceneConstant::Type::BattleList);
          }) {
        // The boot scene gets its first frames before the answers are set; the answers have to be
        // there before the first Enter.
        world.Host().Step(3);
        // Standing answers, not single ones, since each screen entered fetches the status anew.
        facades.User().OnGetPlayerStatus.AnswerAlways(Status());
        facades.User().OnGetTP.AnswerAlways(PointAnswer::Success(Points(35)));
        facades.User().OnGetFP.AnswerAlways(PointAnswer::Success(Points(8, 10)));
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    Project::SceneRoot& Root() { return world.Root(); }

    // Null while no test screen is loaded, as on the boot scene, so Enter checks it before use.
    static FrameTestScene* Screen() {
        return Platform::Engine::GameObject::FindObjectOfType<FrameTestScene>();
    }
    HeaderFooterController& Frame() { return Screen()->Frame(); }
    Header& HeaderOf() { return *Frame().GetParts().header; }
    Footer& FooterOf() { return *Frame().GetParts().footer; }
    Navigation& NavigationOf() { return *Frame().GetParts().navigation; }

    // Loads code and runs until its screen has started, and the frame's slides have ended.
    void Enter(const std::string& code) {
        // The wait below watches the screen, not this task: the scene's name can match before the
        // start step has laid out the frame.
        Platform::Task<bool> change = Root().ChangeScene(code);
        Host().RunUntil(
            [&] { return Root().CurrentSceneName() == code && Screen() != nullptr && Screen()->Started(); },
            120);
        Settle();
    }
    void Settle() {
        // The frame is looked up again on each pass, so no reference to a frame is held across the
        // wait.
        Host().RunUntil([&] { return !Frame().IsHeaderAndFooterMove(); }, 60);
        Host().Step(6);
    }
    // Asks for the name and the end of the change but not for a test screen, so it also serves
    // targets built in another way.
    void RunUntilScene(const std::string& code) {
        Host().RunUntil([&] { return Root().CurrentSceneName() == code && !Root().IsChangeScene(); }, 120);
    }
    // The path starts below the frame's object, and the tap goes through the host like a player's,
    // so a covered or disabled button can refuse it.
    void Tap(const std::string& path) {
        Platform::Engine::GameObject* object = Frame().GetGameObject().Find(path);
        if (object == nullptr)
            throw std::runtime_error("no object " + path);
        Host().Tap(*object);
    }

    // The order matters: facades refers into world, and links is built after both and destroyed
    // before them.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    Tests::Support::UI::FakeApiLinks links;
};

}  // namespace VRDA::UI::Scene::Common::Testing
