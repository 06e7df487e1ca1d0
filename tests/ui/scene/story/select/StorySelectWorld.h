/*
 * Runs the story selection screens in a headless shell and supplies the records and answers that
 * their tests feed them. StorySelectWorld owns the shell and sets standing answers for player
 * status, pictures and help, so a test adds just the lists it is about. Its methods load a scene,
 * run a task and press Back by stepping the host, each wait with a limit, so a screen that never
 * finishes ends in a failed check and not in a hang. Tasks that change scenes are held by the
 * world or by the call, because the objects that started them may be destroyed on the way.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/story/ChapterData.h"
#include "infrastructure/data/story/EventData.h"
#include "infrastructure/data/story/StoryCardData.h"
#include "infrastructure/data/story/StoryData.h"
#include "infrastructure/data/story/StoryFighterData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/common/BackButton.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

// The story selection screens as the layouts build them, over fake facades: the home screen and the
// novel player are empty scenes that count their loads.
namespace VRDA::UI::Scene::Story::Testing {

using Infrastructure::Response::Response;
namespace StoryRecords = Infrastructure::Data::Story;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;
using HelpAnswer = Response<std::shared_ptr<const Infrastructure::Data::Tutorial::TutorialHowToPlayData>>;
using Lock = StoryRecords::StoryData::LockState;

// The two scenes registered by StorySelectWorld's constructor; tests compare the current scene
// name with these codes.
inline constexpr const char* HOME = "MYP001";
inline constexpr const char* NOVEL = "STO006";

// The page is filed under the same string as the one entry in the title list, which ties the two
// together.
inline HelpAnswer StoryHelp(bool first) {
    Infrastructure::Data::Tutorial::TutorialHowToPlayData::PageMap pages;
    pages.Add("ストーリー", "読めます");
    return HelpAnswer::Success(std::make_shared<const Infrastructure::Data::Tutorial::TutorialHowToPlayData>(
        first, std::vector<std::string>{"ストーリー"}, std::move(pages)));
}

// Each call makes a new sprite over a new 8 by 8 texture.
inline SpriteAnswer StoryPicture() {
    return SpriteAnswer::Success(
        Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8)));
}

inline SpriteAnswer NoStoryPicture() {
    return SpriteAnswer::Failure(HandlingType::Retry, 1, "network");
}

// T cannot be deduced from a braced list, so callers name it, as in
// Listed<StoryRecords::StoryData>({...}). An empty list is still a success, unlike FailedList.
template <class T>
Response<Infrastructure::Data::List<T>> Listed(std::vector<std::shared_ptr<const T>> items) {
    return Response<Infrastructure::Data::List<T>>::Success(std::move(items));
}

// T appears in the return type alone and has to be named by the caller.
template <class T>
Response<Infrastructure::Data::List<T>> FailedList() {
    return Response<Infrastructure::Data::List<T>>::Failure(HandlingType::Retry, 1, "network");
}

// Title, condition and script all carry the id, so a check on any of them identifies the episode:
// id 36 has the script "script_36".
inline std::shared_ptr<const StoryRecords::StoryData> EventEpisode(std::int32_t id, Lock state,
                                                                   bool song = false) {
    return std::make_shared<const StoryRecords::StoryData>(id, "話" + std::to_string(id), state, song,
                                                           "条件" + std::to_string(id),
                                                           "script_" + std::to_string(id));
}

// Tests compare name texts with the "ファイター" string, so fighter 101 is expected to show "ファイター101".
inline std::shared_ptr<const StoryRecords::StoryFighterData> StoryFighter(std::int32_t id,
                                                                          std::int32_t rank = 3) {
    return std::make_shared<const StoryRecords::StoryFighterData>(
        id, "名" + std::to_string(id), "ファイター" + std::to_string(id), rank, false, false,
        "fighter_" + std::to_string(id), "face");
}

// Ids first to first + count - 1, all open but those from lockedFrom on.
inline std::vector<std::shared_ptr<const StoryRecords::StoryData>> EventEpisodes(std::int32_t first,
                                                                                 std::int32_t count,
                                                                                 std::int32_t lockedFrom) {
    std::vector<std::shared_ptr<const StoryRecords::StoryData>> list;
    // lockedFrom is an index and not an id: (31, 12, 7) opens 31 to 37 and locks 38 to 42. A value
    // of count or more leaves every entry open.
    for (std::int32_t i = 0; i < count; ++i)
        list.push_back(EventEpisode(first + i, i >= lockedFrom ? Lock::Locked : Lock::Unlocked));
    return list;
}

// The list scrolled down and standing where its panel's SetFocus(index) puts it.
template <class Panel>
::testing::AssertionResult FocusedOn(Panel& panel, std::int32_t index) {
    Platform::Engine::RectTransform* content = panel.GetParts().content;
    // Read before SetFocus, which moves the content. The check itself therefore leaves the list
    // standing at index.
    const float shown = content->AnchoredPosition().y;
    panel.SetFocus(index);
    const float wanted = content->AnchoredPosition().y;
    // Requiring a position above 0 keeps a list that was never scrolled from passing. For the same
    // reason this cannot confirm an entry that sits at the very top.
    if (shown > 0 && shown == wanted)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the list stands at " << shown << ", entry " << index << " at " << wanted;
}

// Members are destroyed in reverse order, so the tasks and the links go before the shell they work
// on.
class StorySelectWorld {
public:
    StorySelectWorld()
        : world("StorySelectTestBoot", [](VRDA::Testing::Shell::ShellWorld& shell) {
              shell.AddScene(HOME);
              shell.AddScene(NOVEL);
          }) {
        world.Host().Step(3);
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status());
        facades.Asset().OnGetSprite.AnswerAlways(StoryPicture());
        facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(StoryHelp(false));
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    Project::SceneRoot& Root() { return world.Root(); }
    // Kept by the application, so what one scene saves is there for the next.
    Cache::StoryCache& Handover() { return world.Root().App()->StoryCache(); }

    // Tells whether the overlay's animation object is active; tests use it to check that a screen
    // ended its loading, also after a failure.
    bool Loading() {
        return world.Root().OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf();
    }

    // Loads the code and runs until the screen stands (its manager of type Manager found, the change over).
    template <class Manager>
    Manager* Enter(const std::string& code, int settle = 90) {
        // A screen loaded again comes by way of home, so that the old one is surely gone.
        if (world.Root().CurrentSceneName() == code) {
            away = world.Root().ChangeScene(HOME);
            UntilScene(HOME);
        }
        // Held in a member so that the task outlives this call; the next Enter assigns over it.
        entry = world.Root().ChangeScene(code);
        world.Host().RunUntil(
            [&] {
                // The name alone is not enough, as the change may still be running and the manager
                // not yet there.
                return world.Root().CurrentSceneName() == code && !world.Root().IsChangeScene() &&
                       Platform::Engine::GameObject::FindObjectOfType<Manager>() != nullptr;
            },
            300);
        world.Host().Step(settle);
        // Looked up again after the settling steps; null tells the caller that the screen did not
        // come up within the limit.
        return Platform::Engine::GameObject::FindObjectOfType<Manager>();
    }

    // Gives up after the limit and returns false if another scene is current, so callers can
    // assert on the result.
    bool UntilScene(const std::string& code) {
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == code && !world.Root().IsChangeScene(); }, 600);
        return world.Root().CurrentSceneName() == code;
    }

    // Runs a step of the screen to its end. The task is held here: a step that changes the scene
    // destroys the button or panel whose member it was.
    template <class T>
    void Run(Platform::Task<T> task, int settle = 30) {
        // Waits for the task first; the settling steps after it are for what the task left
        // running, and 0 skips them.
        world.Host().RunUntilCompleted(task, 600);
        world.Host().Step(settle);
    }

    // The header's back button, run to its end.
    void Back(int settle = 60) {
        auto* frame = Platform::Engine::GameObject::FindObjectOfType<Common::HeaderFooterController>();
        // A failed assertion returns from this method only, and the calling test goes on.
        ASSERT_NE(frame, nullptr);
        Common::BackButton* button = frame->GetParts().backButton;
        button->OnClickButton();
        // LastClick has to be read after the click, as it gives the task that the click started.
        // Tests pass 0 steps when the click leaves the scene and they wait for the next one
        // themselves.
        Run(button->LastClick(), settle);
    }

    // The first active dialog of type T.
    template <class T>
    static T* ShownDialog() {
        for (T* dialog : Platform::Engine::GameObject::FindObjectsOfType<T>()) {
            if (dialog->GetGameObject().ActiveInHierarchy())
                return dialog;
        }
        return nullptr;
    }

    // The one-button dialog shown on top, if any: its title, message and button text.
    struct Shown {
        std::string title, message, button;
        Common::Dialog::SingleButtonDialog* dialog = nullptr;
    };
    // Returns the first active dialog found, or nothing. The strings are copies, while the dialog
    // pointer is good only as long as the dialog exists.
    std::optional<Shown> OpenDialog() {
        for (auto* dialog :
             Platform::Engine::GameObject::FindObjectsOfType<Common::Dialog::SingleButtonDialog>()) {
            if (!dialog->GetGameObject().ActiveInHierarchy())
                continue;
            // Looks the label up by its path under the dialog. A missing object or text component
            // gives an empty string, so a changed layout shows as a failed comparison and not as a
            // crash.
            const auto text = [dialog](const char* path) {
                auto* found = dialog->GetGameObject().Find(path);
                auto* label = found ? found->GetComponent<Platform::UI::Text>() : nullptr;
                return label ? label->GetText() : std::string();
            };
            const auto& parts = dialog->DialogParts();
            return Shown{parts.title ? parts.title->GetText() : std::string(),
                         parts.message ? parts.message->GetText() : std::string(), text("Window/Button/Text"),
                         dialog};
        }
        return std::nullopt;
    }

    // Declared first because facades refers into it and the other members depend on it being up.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    // Built together with the world by std::in_place; being optional, it can be reset before the
    // world goes.
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    Platform::Task<bool> entry;
    Platform::Task<bool> away;
};

}  // namespace VRDA::UI::Scene::Story::Testing
