/*
 * Holds what the story selection screens share: short paths from the running scene root to the
 * story cache and API, the paging arithmetic, the locked-entry dialog, and the set-up of recycled
 * rows. Nothing here keeps state of its own. The accessors dereference the scene root at each
 * call, so they may be used only while one is running.
 */
#include "ui/scene/story/common/StorySelect.h"

#include <memory>
#include <utility>

#include "infrastructure/api/IStoryApi.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "ui/api/GameApiManager.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/scene/fighter/fig001/ui/FighterMotion.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Story::Select {

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

Cache::StoryCache& Handover() {
    return Root().App()->StoryCache();
}

Infrastructure::Api::IStoryApi& StoryApi() {
    return Root().Api()->StoryApi();
}

std::int32_t PagedIndex(std::int32_t index, std::int32_t count, bool isNext) noexcept {
    if (count <= 0)
        return 0;
    // Going back adds count - 1 instead of subtracting 1, because % in C++ keeps the sign of a
    // negative left side. With 5 entries, back from 0 gives (0 + 4) % 5 = 4, and next from 4 gives
    // (4 + 1) % 5 = 0. The result stays in range as long as index is not negative.
    const std::int32_t step = isNext ? 1 : count - 1;
    return (index + step) % count;
}

void OpenConditionDialog(const std::string& message, const std::string& buttonText) {
    auto* dialog = Project::SceneRoot::I()->Dialog()->CreateSingleButtonDialogToOverlay(
        Project::DialogManager::SizeType::Small);
    if (dialog == nullptr)
        return;
    dialog->SetTitle(CONDITION_TITLE);
    dialog->SetMessage(message);
    dialog->SetButtonText(buttonText);
    dialog->RegisterClickButtonCallback([dialog] {
        dialog->Close();
        return Platform::Tasks::CompletedTask();
    });
    dialog->Open();
}

Platform::Task<void> Together(std::vector<Platform::Task<void>> steps) {
    return Platform::Tasks::WhenAll(std::move(steps));
}

std::vector<Platform::Engine::GameObject*> FillRecycledList(
    ::VRDA::UI::Component::Scroll::ItemRecyclingScroll& scroll, const std::string& rowTemplate,
    Platform::Engine::GameObject& parent, const ::VRDA::UI::Component::Scroll::DataListPtr& entries,
    const RowRefresh& refresh) {
    std::vector<Platform::Engine::GameObject*> rows;
    std::vector<Platform::Engine::RectTransform*> rects;
    for (std::int32_t i = 0; i < scroll.InstantiateCount(); ++i) {
        Platform::Engine::GameObject* row = Platform::Engine::Templates::Instantiate(rowTemplate, &parent);
        // A copy that could not be made is left out of both vectors, so rows and rects stay
        // matched by position and the answer may be shorter than InstantiateCount().
        if (row == nullptr)
            continue;
        row->AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>()
            .RegisterUpDataCallBack(refresh);
        rows.push_back(row);
        rects.push_back(row->GetRectTransform());
    }
    // Comes after the loop so that each row already has its refresh callback when the list first
    // binds it.
    scroll.Initialize(entries, rects);
    return rows;
}

Platform::Engine::OwnedTask<void> SlideFighterPicture(Platform::Engine::Component& owner,
                                                      Platform::Engine::GameObject* holder,
                                                      Platform::UI::Image* image,
                                                      std::shared_ptr<Platform::Assets::Sprite> picture) {
    using Platform::Engine::Vector3;
    constexpr Vector3 out{-1000, 0, 0};
    // Without a holder both slides get a null transform, while the picture is still swapped
    // between them.
    Platform::Engine::Transform* moved = holder ? &holder->GetTransform() : nullptr;
    Platform::Engine::OwnedTask<void> leaving = Fighter::FIG001::UI::RunFighterSlide(
        owner, {.transform = moved, .from = Vector3::Zero(), .to = out, .duration = FIGHTER_MOVE_TIME});
    co_await leaving;
    // Swapped only once the first slide has ended, 0.2 s in; the whole run takes about 0.4 s. The
    // image pointer is used after that wait, so it must stay valid until then.
    if (image)
        image->SetSprite(std::move(picture));
    Platform::Engine::OwnedTask<void> coming = Fighter::FIG001::UI::RunFighterSlide(
        owner, {.transform = moved, .from = out, .to = Vector3::Zero(), .duration = FIGHTER_MOVE_TIME});
    co_await coming;
}

// The response is taken by value, which keeps the titles and pages alive in the coroutine while
// the dialog opens.
Platform::Task<void> OpenHelpOnFirstVisit(Project::TutorialManager::HowToPlayResponse help) {
    if (!help.IsSuccess() || !help.Data() || !help.Data()->IsFirstTransition())
        co_return;
    Platform::Task<void> opening = Project::SceneRoot::I()->Tutorial()->OpenTutorialDialog(
        help.Data()->TitleList(), help.Data()->HowToPlayDictionary());
    co_await opening;
}

// Only writes the warning; falling back to a list is up to the caller.
void LogMissingReturn(const std::string& screen, const std::string& what, std::int32_t id) {
    Platform::Log::Warning(screen + ": the " + what + " " + std::to_string(id) +
                           " of the episode played is no longer listed; the list opens instead");
}

}  // namespace VRDA::UI::Scene::Story::Select
