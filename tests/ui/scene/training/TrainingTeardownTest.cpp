/*
 * Checks that changing scene away from the training list while one of its replies is still held
 * does not disturb the training run opened next. Each case gets its own TeardownWorld, whose
 * facades have standing answers, and holds back one kind of reply before the list is opened. Once
 * the list has asked, the run replaces it, and only then is the held reply released. The run has
 * to show its panel after that late reply, and no panel may remain after the change to MYP001.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "domain/system/Datetime.h"
#include "platform/assets/AudioClip.h"
#include "tests/ui/scene/training/TrainingListWorld.h"
#include "tests/ui/scene/training/TrainingRunWorld.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/project/AppData.h"

namespace VRDA::Testing::TrainingList {
namespace {

using TeardownFacades = Tests::Support::UI::FakeFacades;

// A list with an event banner and an intruder staying an hour: every part of the opening has work.
Response<Data::Shared<ListInfo>> TeardownList() {
    // These are the rows the world's standing answer carries too, so the late reply differs from
    // an ordinary one only in when it comes.
    ListRows rows;
    rows.banners = {{Banner::Event::ChallengerEvent, 1}};
    rows.intruderLeft = Platform::TimeSpan::FromHours(1);
    return List(rows);
}

// The real list and the real run over fake facades; the screens around them are empty scenes.
class TeardownWorld {
public:
    TeardownWorld()
        : world("TrainingTeardownBoot", [](Shell::ShellWorld& shell) {
              // Of these the test itself enters only MYP001, as the place to go when it leaves the
              // run.
              for (const char* code : {"TRA003", "MYP001", "EVE001", "EVE002", "KOU001"})
                  shell.AddScene(code);
          }) {
        // The game's date starts from the same NOW as the fake clock below, so the two agree.
        Domain::System::Datetime::Init(NOW);
        // The boot runs its three frames before the answers are set; they serve the scene changes
        // made later.
        world.Host().Step(3);
        auto& f = world.Facades();
        f.User().OnGetPlayerStatus.AnswerAlways(UI::Scene::Common::Testing::Status());
        f.User().OnGetTP.AnswerAlways(
            UI::Scene::Common::Testing::PointAnswer::Success(UI::Scene::Common::Testing::Points(10)));
        f.Team().OnGetTeamEditInfo.AnswerAlways(Teams());
        f.Training().OnGetTrainingListInfoData.AnswerAlways(
            List({.banners = {{Banner::Event::ChallengerEvent, 1}},
                  .intruderLeft = Platform::TimeSpan::FromHours(1)}));
        f.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(HowToPlay(false));
        f.Asset().OnGetSprite.AnswerAlways(Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        f.Asset().OnGetAudioClip.AnswerAlways(Response<std::shared_ptr<Platform::Assets::AudioClip>>::Success(
            std::make_shared<Platform::Assets::AudioClip>("clip", std::vector<std::uint8_t>{}, 0.5)));
        f.Asset().OnGetPrefab.AnswerAlways(
            Response<std::shared_ptr<Platform::Assets::TemplateReference>>::Success(
                std::make_shared<Platform::Assets::TemplateReference>("figure", "PackagedSkeletonGraphic",
                                                                      Training::FIGURE_SKELETON)));
        // This is a successful reply that carries false, not a failed one.
        f.Training().OnLoad.AnswerAlways(Response<bool>::Success(false));
        f.Training().OnSave.AnswerAlways(Response<bool>::Success(true));
    }
    ~TeardownWorld() {
        // The time scale and the date are static and outlive the world, so both are put back
        // before the next case or test starts.
        Platform::Engine::Time::SetTimeScale(1);
        Domain::System::Datetime::ResetForTesting();
    }

    bool In(const std::string& code) const {
        // The name alone is not enough: the scene counts as reached only once the root also
        // reports that no change is under way.
        return world.Root().CurrentSceneName() == code && !world.Root().IsChangeScene();
    }
    bool Reach(const std::string& code, int frames) {
        // A new change starts only if there is no earlier task or it has completed. Otherwise the
        // call starts nothing and just waits for the scene to become current.
        if (!change.IsValid() || change.IsCompleted()) {
            change = world.Root().ChangeScene(code);
        }
        try {
            // Any std::exception that leaves the run becomes false, so the caller's ASSERT_TRUE
            // fails under the trace of its case.
            world.Host().RunUntil([&] { return In(code); }, frames);
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }

    // The order of these members matters. They are built downwards and destroyed upwards, so the
    // clock override is in force before the world is built and until after it is gone, and the
    // facades reference is bound to a world that already exists.
    Platform::FakeClock clock{NOW};
    Platform::ScopedClockOverride clockScope{clock};
    Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    Platform::Task<bool> change;
};

// The list left while its opening still waits on a reply: the run opened next must stand and close
// cleanly, whatever the old list's steps do once their reply comes.
TEST(TrainingTeardownTest, AListLeftMidOpeningLeavesTheNextRunSoundToOpenAndClose) {
    struct Case {
        const char* name;
        // Queues the held reply and answers a way to release it.
        std::function<std::function<void()>(TeardownFacades&)> hold;
        // Tells whether the opening has got as far as its request. Without this check the list
        // could be left before it waits on anything, and the case would prove nothing.
        std::function<bool(TeardownFacades&)> asked;
    };
    const std::vector<Case> cases{
        {"the team data",
         [](TeardownFacades& f) {
             // The lambda keeps its own copy of the handle, so the reply can still be released
             // after this function has returned.
             auto held = f.Team().OnGetTeamEditInfo.Hold();
             return std::function<void()>([held]() mutable { held.Release(Teams()); });
         },
         [](TeardownFacades& f) { return f.Team().OnGetTeamEditInfo.CallCount() > 0; }},
        {"the course list",
         [](TeardownFacades& f) {
             auto held = f.Training().OnGetTrainingListInfoData.Hold();
             return std::function<void()>([held]() mutable { held.Release(TeardownList()); });
         },
         [](TeardownFacades& f) { return f.Training().OnGetTrainingListInfoData.CallCount() > 0; }},
        {"the pictures",
         [](TeardownFacades& f) {
             using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
             // Twelve picture replies are held and later released in one go, in the order they
             // were queued. This case takes the course-list request, not a picture request, as the
             // sign that the opening is under way.
             std::vector<decltype(f.Asset().OnGetSprite.Hold())> held;
             for (int i = 0; i < 12; ++i) {
                 held.push_back(f.Asset().OnGetSprite.Hold());
             }
             return std::function<void()>([held]() mutable {
                 for (auto& picture : held) {
                     picture.Release(Response<Sprite>::Success(Platform::Assets::Sprite::Create(
                         std::make_shared<Platform::Assets::Texture2D>(8, 8))));
                 }
             });
         },
         [](TeardownFacades& f) { return f.Training().OnGetTrainingListInfoData.CallCount() > 0; }},
        {"the how-to-play pages",
         [](TeardownFacades& f) {
             auto held = f.Tutorial().OnGetTutorialHowToPlayData.Hold();
             return std::function<void()>([held]() mutable { held.Release(HowToPlay(false)); });
         },
         [](TeardownFacades& f) { return f.Tutorial().OnGetTutorialHowToPlayData.CallCount() > 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world ends with its iteration, so each case starts from a fresh boot with the date
        // and time scale put back.
        TeardownWorld w;
        // The reply has to be held before the list opens, because the opening is what asks for it.
        const std::function<void()> release = c.hold(w.facades);
        w.change = w.world.Root().ChangeScene("TRA001");
        w.world.Host().RunUntil([&] { return w.In("TRA001") && c.asked(w.facades); }, 300);

        // The run's start data goes through the cache, so it is saved before the change to TRA002.
        w.world.Root().App()->TrainingCache().SaveTraining(504, Training::Start(10, Training::Team()));
        ASSERT_TRUE(w.Reach("TRA002", 300));
        // The release comes only once the run is the current scene. The 90 frames then give
        // whatever the old list still resumes time to act on the new scene.
        release();
        w.world.Host().Step(90);
        ASSERT_NE(Training::TrainingRunWorld::Panel(), nullptr);

        ASSERT_TRUE(w.Reach("MYP001", 600));
        // The extra frames let the run's objects finish going away before the panel is looked up
        // again.
        w.world.Host().Step(30);
        EXPECT_EQ(Training::TrainingRunWorld::Panel(), nullptr);
    }
}

}  // namespace
}  // namespace VRDA::Testing::TrainingList
