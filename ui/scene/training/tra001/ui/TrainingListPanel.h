#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/EventBannerData.h"
#include "infrastructure/data/training/ListInfoData.h"
#include "infrastructure/data/training/TrainingData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/DateTime.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/common/Countdown.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}
namespace VRDA::UI::Component::Button {
class ToggleButton;
class ToggleButtonGroup;
}  // namespace VRDA::UI::Component::Button

namespace VRDA::UI::Scene::Training::TRA001::UI {

// The courses of the training list in two tabs, the team picture, the campaign mark, the intruder mark
// with its countdown and button, and the strip of event banners. It only shows and reports taps: every
// decision belongs to the scene.
class TrainingListPanel final : public ::VRDA::UI::Common::UIPanelBase {
public:
    enum class Tab : std::int32_t { Daily = 0, Limited = 1 };
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
    using Course = Infrastructure::Data::Shared<Infrastructure::Data::Training::TrainingData>;
    using Courses = Infrastructure::Data::List<Infrastructure::Data::Training::TrainingData>;
    using Banner = Infrastructure::Data::Shared<Infrastructure::Data::Training::EventBannerData>;
    // (the course, whether any course holds the suspended run, the tab shown at the tap)
    using TrainingCallback = std::function<Platform::Task<void>(Course, bool, Tab)>;
    using TrespassingCallback = std::function<Platform::Task<void>(std::int32_t)>;
    using BannerCallback = std::function<Platform::Task<void>(Banner)>;

    struct ListParts {
        Platform::UI::Image* teamImage = nullptr;
        Platform::UI::Image* campaignImage = nullptr;
        Sprite campaignComposite;
        Sprite campaignExp;
        Sprite campaignIntimacy;
        Sprite campaignFightStar;
        Sprite campaignDumbbell;
        Platform::UI::Button* trespassingButton = nullptr;
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* scroll = nullptr;
        // The rows' parent: the scroll's content.
        Platform::Engine::GameObject* scrollContent = nullptr;
        std::string training;
        // The banners' parent.
        Platform::Engine::GameObject* bannerScroll = nullptr;
        std::string banner;
        ::VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
        Platform::Engine::GameObject* trespassingFight = nullptr;
        Platform::UI::Text* hourText = nullptr;
        Platform::UI::Text* minutesText = nullptr;
        Platform::UI::Text* secondsText = nullptr;
        // Over the list, saying that the shown tab holds no course.
        Platform::UI::Text* emptyText = nullptr;
    };

    static constexpr const char* NO_DAILY_TRAINING_TEXT = "挑戦できるトレーニングはありません。";
    static constexpr const char* NO_LIMITED_TRAINING_TEXT = "開催中の期間限定トレーニングはありません。";

    void SetListParts(ListParts parts) { m_list = std::move(parts); }
    const ListParts& GetListParts() const noexcept { return m_list; }

    // Rebuilds the whole panel; a team picture that cannot be had ends it before the rows.
    Platform::Engine::OwnedTask<void> Init(
        Infrastructure::Data::Shared<Infrastructure::Data::Training::ListInfoData> infoData, bool isLimited);
    void UpdateScrollList(const Courses& courses);
    void RegisterClickTrainingButtonCallback(TrainingCallback callback) {
        m_onClickTrainingButtonCallback = std::move(callback);
    }
    void RegisterClickTrespassingButtonCallback(TrespassingCallback callback) {
        m_onClickTrespassingButtonCallback = std::move(callback);
    }
    void RegisterClickEventBannerButtonCallback(BannerCallback callback) {
        m_onClickEventBannerButtonCallback = std::move(callback);
    }
    // Bound to the intruder button.
    Platform::Task<void> OnClickTrespassingButton();

    Tab CurrentTab() const noexcept { return m_tab; }
    bool ExistsSuspend() const noexcept { return m_existsSuspend; }
    const Courses& ShownCourses() const noexcept { return m_trainingDataList; }

protected:
    void OnDestroy() override;

private:
    Platform::Engine::OwnedTask<void> TrespassingFightLimitTime(Platform::CancellationToken token);
    Platform::Task<void> OnClickTab(::VRDA::UI::Component::Button::ToggleButton& button);
    void SetCampaign(const Infrastructure::Data::Training::ListInfoData& infoData);
    void BuildRows();
    void ShowEmptyText();
    void BindRow(Platform::Engine::GameObject& row, std::int32_t index);
    void BuildBanners(const Infrastructure::Data::Training::ListInfoData& infoData);
    Banner ChallengerBanner() const;

    ListParts m_list;
    Platform::DateTime m_endTime;
    Infrastructure::Data::Shared<Infrastructure::Data::Training::ListInfoData> m_infoData;
    Courses m_trainingDataList;
    bool m_existsSuspend = false;
    Tab m_tab = Tab::Daily;
    std::optional<Platform::CancellationTokenSource> m_tokenSource;
    TrainingCallback m_onClickTrainingButtonCallback;
    TrespassingCallback m_onClickTrespassingButtonCallback;
    BannerCallback m_onClickEventBannerButtonCallback;
};

}  // namespace VRDA::UI::Scene::Training::TRA001::UI
