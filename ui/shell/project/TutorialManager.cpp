/*
 * Fetches tutorial state and how-to-play pages through the tutorial facade and fills the paged
 * help dialog with them. Every request goes through WithErrorPolicy, so callers receive the final
 * response, success or failure, after the policy has dealt with it. The feature getters narrow
 * down to GetTutorialHowToPlayData, which differs per call only in the Type it sends.
 * OpenTutorialDialog is separate from the requests: the caller takes titles and pages out of a
 * response and passes them in.
 */
#include "ui/shell/project/TutorialManager.h"

#include "infrastructure/api/ITutorialApi.h"
#include "platform/core/Log.h"
#include "ui/api/ApiLinks.h"
#include "ui/api/GameApiManager.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/RequiredParts.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::UI::Project {

using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using Type = TutorialManager::HowToPlayData::Type;

namespace {

using RequiredParts::Required;
using RequiredParts::Root;

Infrastructure::Api::ITutorialApi& Facade() {
    return Required(Root().Api(), "API manager").TutorialApi();
}

// Repeats while the error policy asks for it; the policy of this client never does, so a failure
// reaches the caller after its one error dialog.
template <class R, class Call>
Platform::Task<R> WithErrorPolicy(Call call) {
    // The call is made afresh on each pass, because a task stands for one request and a repeat
    // needs a new one. The callable is taken by value so that it lives in the coroutine frame; the
    // methods below return the task at once, and a reference to their lambda would dangle after
    // the first suspension.
    while (true) {
        Platform::Task<R> request = call();
        R response = co_await request;
        // Success leaves before the policy is asked, so the policy sees failures only.
        if (response.IsSuccess())
            co_return response;
        // The policy takes the payload-free form, which lets one policy serve every R. The full
        // response stays here and is what the caller gets back.
        Platform::Task<bool> policy = Api::ApiLinks::ErrorPolicy().ProcError(ResponseSimple(response));
        const bool repeat = co_await policy;
        if (!repeat)
            co_return response;
    }
}

}  // namespace

Platform::Task<Response<bool>> TutorialManager::IsTutorial() {
    // R has to be named explicitly, since it appears only in the return type and cannot be deduced
    // from the lambda.
    return WithErrorPolicy<Response<bool>>([] { return Facade().IsTutorial(); });
}

Platform::Task<ResponseSimple> TutorialManager::CompleteTutorial() {
    return WithErrorPolicy<ResponseSimple>([] { return Facade().CompleteTutorial(); });
}

Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetTutorialHowToPlayData(Type type) {
    // The type is captured by value because the lambda outlives this function's parameters.
    return WithErrorPolicy<HowToPlayResponse>([type] { return Facade().GetTutorialHowToPlayData(type); });
}

// clang-format off
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetTrainingListHowToPlayData() { return GetTutorialHowToPlayData(Type::TrainingList); }
// These getters only fix the Type. Request and error handling stay in GetTutorialHowToPlayData, so
// a change there reaches all of them.
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetFightListHowToPlayData() { return GetTutorialHowToPlayData(Type::FightList); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetGachaHowToPlayData() { return GetTutorialHowToPlayData(Type::Gacha); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetFighterListHowToPlayData() { return GetTutorialHowToPlayData(Type::FighterList); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetFighterInteractHowToPlayData() { return GetTutorialHowToPlayData(Type::FighterInteract); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetCardListHowToPlayData() { return GetTutorialHowToPlayData(Type::CardList); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetCardEnhanceHowToPlayData() { return GetTutorialHowToPlayData(Type::CardEnhance); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetCardLimitBreakHowToPlayData() { return GetTutorialHowToPlayData(Type::CardLimitBreak); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetCardAwakenHowToPlayData() { return GetTutorialHowToPlayData(Type::CardAwaken); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetTrainingTeamHowToPlayData() { return GetTutorialHowToPlayData(Type::TrainingTeam); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetFightTeamHowToPlayData() { return GetTutorialHowToPlayData(Type::FightTeam); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetFavoriteTeamHowToPlayData() { return GetTutorialHowToPlayData(Type::FavoriteTeam); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetMainStoryHowToPlayData() { return GetTutorialHowToPlayData(Type::MainStory); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetSideStoryHowToPlayData() { return GetTutorialHowToPlayData(Type::SideStory); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetCardStoryHowToPlayData() { return GetTutorialHowToPlayData(Type::CardStory); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetMusicHowToPlayData() { return GetTutorialHowToPlayData(Type::Music); }
Platform::Task<TutorialManager::HowToPlayResponse> TutorialManager::GetMissionHowToPlayData() { return GetTutorialHowToPlayData(Type::Mission); }
// clang-format on

Platform::Task<void> TutorialManager::OpenTutorialDialog(std::vector<std::string> titleList,
                                                         HowToPlayData::PageMap howToPlayDictionary) {
    // A dialog without pages would read a first page that is not there.
    if (howToPlayDictionary.Count() == 0) {
        Platform::Log::Info("No how-to-play pages to show; the help dialog stays closed.");
        co_return;
    }
    auto* dialog = Required(Root().Dialog(), "dialog manager")
                       .CreateToOverlay<Scene::Common::Dialog::TutorialDialog>(m_tutorialDialogPrefab);
    // The screen may be left while the pictures load, and its dialog ends with it.
    const Platform::Engine::WeakRef<Scene::Common::Dialog::TutorialDialog> made(dialog);
    // Both parameters are held by value, so the pages and titles stay alive across the waits
    // below. Pictures load one after another, in the order of the map.
    for (const auto& page : howToPlayDictionary) {
        Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> load =
            Required(Root().Asset(), "asset loader").LoadTutorialImage(page.first);
        std::shared_ptr<Platform::Assets::Sprite> sprite = co_await load;
        // This check has to follow each wait and come before any use of the raw pointer. When the
        // dialog is gone the task simply completes, which the caller cannot tell from an opened
        // dialog.
        if (!made)
            co_return;
        // Picture and message are added together after the wait, so the n-th picture keeps
        // matching the n-th message.
        dialog->AddImage(std::move(sprite));
        dialog->AddHowtoPlayMessage(page.second);
    }
    // No wait follows the last check, so the pointer stays good from here on. Titles are added as
    // given; their number is not compared with the number of pages.
    for (const std::string& title : titleList)
        dialog->AddTitleMessage(title);
    // The dialog receives the page count, not an index: three map entries pass 3. Opening comes
    // last, once pictures, messages, titles and count are in place.
    dialog->SetPage(static_cast<std::int32_t>(howToPlayDictionary.Count()));
    dialog->Open();
}

}  // namespace VRDA::UI::Project
