/*
 * Fills the training list from one list-info record and passes taps to the registered callbacks.
 * Init stores the record, waits for the team picture, then sets up the intruder countdown, the
 * campaign mark, the rows, the tabs and the banners, in that order. The rows are reused for
 * whichever tab is shown: each has a hook that leads to BindRow, which looks its index up in
 * m_trainingDataList, so that member must always match the list given to the scroll. A tab tap
 * swaps the list from the stored record. The countdown runs beside all this and ends through
 * m_tokenSource.
 */
#include "ui/scene/training/tra001/ui/TrainingListPanel.h"

#include <chrono>
#include <utility>
#include <vector>

#include "domain/system/Datetime.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/scene/common/TabLook.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/training/tra001/ui/EventBanner.h"
#include "ui/scene/training/tra001/ui/TrainingButton.h"

namespace VRDA::UI::Scene::Training::TRA001::UI {

namespace {

namespace Data = Infrastructure::Data;
using BannerKind = Data::Training::EventBannerData::Event;
using Campaign = Data::Training::ListInfoData::Campaign;

// Null entries are skipped, and an empty list gives false.
bool AnySuspended(const TrainingListPanel::Courses& courses) {
    for (const auto& course : courses) {
        if (course && course->IsSuspend()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The record must not be null, since it is read at once without a check. It is kept in m_infoData
// because later tab taps and intruder taps read it again. The flag isLimited only picks the tab
// shown first.
Platform::Engine::OwnedTask<void> TrainingListPanel::Init(Data::Shared<Data::Training::ListInfoData> infoData,
                                                          bool isLimited) {
    m_infoData = infoData;
    m_trainingDataList = isLimited ? infoData->LimitedTrainingList() : infoData->DailyTrainingList();
    // Both lists count, whichever tab is shown: a run suspended in a limited course must also be
    // reported when a daily course is tapped.
    m_existsSuspend =
        AnySuspended(infoData->DailyTrainingList()) || AnySuspended(infoData->LimitedTrainingList());

    // The record is stored before this wait, so a tap that arrives during it already reads the new
    // record.
    Platform::Task<Sprite> loading =
        Common::Card::Assets().LoadTrainingTeamImage(infoData->TeamImageResourceId());
    Sprite picture = co_await loading;
    if (!picture) {
        // The loader has handed the failure to the error policy; nothing further is set up.
        co_return;
    }
    if (m_list.teamImage != nullptr) {
        m_list.teamImage->SetSprite(std::move(picture));
    }

    // The comparison is strict, so an end date equal to the current time counts as over.
    const bool active = infoData->TrespassingFightEndDate() > Domain::System::Datetime::Now();
    if (m_list.trespassingFight != nullptr) {
        m_list.trespassingFight->SetActive(active);
    }
    if (m_list.trespassingButton != nullptr) {
        // The button's callback needs the event id of the challenger banner. Without that banner
        // there is nothing to pass on, so the button is hidden and not merely disabled.
        if (ChallengerBanner()) {
            m_list.trespassingButton->SetInteractable(active);
        } else {
            m_list.trespassingButton->GetGameObject().SetActive(false);
        }
    }
    const Common::CountdownTexts texts{m_list.hourText, m_list.minutesText, m_list.secondsText};
    texts.Clear();
    if (active) {
        // An earlier count has to be cancelled before emplace replaces its source. Otherwise no
        // one could stop it, and two counts would write to the same texts.
        if (m_tokenSource) {
            m_tokenSource->Cancel();
        }
        m_tokenSource.emplace();
        // The count reads this member instead of taking the date as an argument, so it must be set
        // before the count starts.
        m_endTime = infoData->TrespassingFightEndDate();
        // Not awaited: waiting here would hold back the rows, tabs and banners until the event
        // ended.
        Platform::Task<void> counting = TrespassingFightLimitTime(m_tokenSource->Token());
    }

    SetCampaign(*infoData);
    BuildRows();

    // Set before ShowEmptyText, which picks its sentence by the tab.
    m_tab = isLimited ? Tab::Limited : Tab::Daily;
    ShowEmptyText();
    if (m_list.toggleButtonGroup != nullptr) {
        // The values of Tab double as button indices in the toggle group, and OnClickTab compares
        // against the same numbers.
        Common::ShowTab(*m_list.toggleButtonGroup, static_cast<std::int32_t>(m_tab));
        m_list.toggleButtonGroup->RegisterClickEvent(
            [this](::VRDA::UI::Component::Button::ToggleButton& button) { return OnClickTab(button); });
    }
    BuildBanners(*infoData);
}

// No campaign hides the mark, one campaign shows its own sprite, and two or more share the
// composite sprite.
void TrainingListPanel::SetCampaign(const Data::Training::ListInfoData& infoData) {
    if (m_list.campaignImage == nullptr) {
        return;
    }
    const auto& campaigns = infoData.CampaignList();
    m_list.campaignImage->GetGameObject().SetActive(!campaigns.empty());
    if (campaigns.empty()) {
        return;
    }
    // The composite stays unless exactly one campaign runs. With Exp and Intimacy together the
    // size is 2, the switch is skipped and the composite is shown.
    Sprite mark = m_list.campaignComposite;
    if (campaigns.size() == 1) {
        switch (campaigns.front()) {
            case Campaign::Exp:
                mark = m_list.campaignExp;
                break;
            case Campaign::Intimacy:
                mark = m_list.campaignIntimacy;
                break;
            case Campaign::FightStar:
                mark = m_list.campaignFightStar;
                break;
            case Campaign::LimitBreakMaterial:
                mark = m_list.campaignDumbbell;
                break;
            // A campaign kind without a case above ends Init here, before the rows, tabs and
            // banners are built, so a new kind needs its own case and sprite.
            default:
                throw Platform::ArgumentOutOfRangeException("campaign");
        }
    }
    m_list.campaignImage->SetSprite(std::move(mark));
}

// The number of rows comes from the scroll and not from the number of courses, because the rows
// are rebound to other indices as needed.
void TrainingListPanel::BuildRows() {
    if (m_list.scroll == nullptr || m_list.scrollContent == nullptr) {
        return;
    }
    std::vector<Platform::Engine::RectTransform*> rows;
    for (std::int32_t k = 0; k < m_list.scroll->InstantiateCount(); ++k) {
        Platform::Engine::GameObject* row =
            Platform::Engine::Templates::Instantiate(m_list.training, m_list.scrollContent);
        row->GetTransform().SetLocalScale({1, 1, 1});
        if (auto* button = row->GetComponent<TrainingButton>()) {
            // The hook is in place before the scroll receives the row, so the first refresh
            // already finds it. It holds plain pointers to the panel and the row, so both must
            // still exist whenever it is called.
            button->SetRefreshHook([this, row](std::int32_t index) { BindRow(*row, index); });
        }
        rows.push_back(&row->UseRectTransform());
    }
    m_list.scroll->Initialize(::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_trainingDataList),
                              rows);
}

// Shows the course at the given index in the row. An index outside the list leaves the row as it
// was: with three courses, 0 to 2 are bound, while -1 and 3 return early.
void TrainingListPanel::BindRow(Platform::Engine::GameObject& row, std::int32_t index) {
    auto* button = row.GetComponent<TrainingButton>();
    if (button == nullptr || index < 0 || index >= static_cast<std::int32_t>(m_trainingDataList.size())) {
        return;
    }
    Course course = m_trainingDataList[static_cast<std::size_t>(index)];
    // The callback below captures its own handle to the course, so a tap reports the course bound
    // to this row even if m_trainingDataList has been swapped since.
    button->Init(*course);
    // The flag and the tab are read at the tap, not at the bind.
    button->RegisterClickButtonCallback([this, course]() -> Platform::Task<void> {
        if (!m_onClickTrainingButtonCallback) {
            return Platform::Tasks::CompletedTask();
        }
        TrainingCallback callback = m_onClickTrainingButtonCallback;
        return callback(course, m_existsSuspend, m_tab);
    });
}

// The member is replaced before the scroll is told, because BindRow reads the member and not the
// list passed to the scroll.
void TrainingListPanel::UpdateScrollList(const Courses& courses) {
    m_trainingDataList = courses;
    // Without pooled rows the courses are only stored here, and BuildRows passes them on when it
    // sets up the scroll.
    if (m_list.scroll != nullptr && !m_list.scroll->PooledItems().empty()) {
        m_list.scroll->SetDataList(::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_trainingDataList));
    }
    ShowEmptyText();
}

// Depends on both m_tab and m_trainingDataList, so it must be called after both have been updated.
void TrainingListPanel::ShowEmptyText() {
    if (m_list.emptyText == nullptr) {
        return;
    }
    m_list.emptyText->SetText(m_tab == Tab::Limited ? NO_LIMITED_TRAINING_TEXT : NO_DAILY_TRAINING_TEXT);
    m_list.emptyText->GetGameObject().SetActive(m_trainingDataList.empty());
}

void TrainingListPanel::BuildBanners(const Data::Training::ListInfoData& infoData) {
    Platform::Engine::GameObject* strip = m_list.bannerScroll;
    if (strip == nullptr) {
        return;
    }
    // Gone from the strip at once, so that a rebuild never shows a banner twice in this frame.
    for (std::size_t i = strip->ChildCount(); i > 0; --i) {
        // Counting down keeps the index valid whether or not a destroyed child leaves the strip at
        // once: three children are visited as 2, 1, 0.
        Platform::Engine::GameObject* old = strip->GetChild(i - 1);
        old->SetActive(false);
        Platform::Engine::Destroy(old);
    }
    const auto& banners = infoData.EventBannerList();
    strip->SetActive(!banners.empty());
    for (const Banner& banner : banners) {
        Platform::Engine::GameObject* object = Platform::Engine::Templates::Instantiate(m_list.banner, strip);
        object->GetTransform().SetLocalScale({1, 1, 1});
        auto* view = object->GetComponent<EventBanner>();
        if (view == nullptr) {
            continue;
        }
        // Not awaited, so one banner still being filled does not hold back the next.
        Platform::Task<void> filling = view->Init(banner);
        // Capturing by value copies the handle, which the tap needs long after the loop's
        // reference is gone.
        view->RegisterClickButtonCallback([this, banner]() -> Platform::Task<void> {
            if (!m_onClickEventBannerButtonCallback) {
                return Platform::Tasks::CompletedTask();
            }
            BannerCallback callback = m_onClickEventBannerButtonCallback;
            return callback(banner);
        });
    }
}

// The first match wins and null entries are skipped. A null result means there is no such event,
// and both Init and the intruder tap test for it.
TrainingListPanel::Banner TrainingListPanel::ChallengerBanner() const {
    if (m_infoData) {
        for (const Banner& banner : m_infoData->EventBannerList()) {
            if (banner && banner->EventType() == BannerKind::ChallengerEvent) {
                return banner;
            }
        }
    }
    return nullptr;
}

Platform::Task<void> TrainingListPanel::OnClickTab(::VRDA::UI::Component::Button::ToggleButton& button) {
    // Every index other than Limited's counts as Daily. The tab is set before the list is swapped
    // because UpdateScrollList ends in ShowEmptyText.
    m_tab = button.Index() == static_cast<std::int32_t>(Tab::Limited) ? Tab::Limited : Tab::Daily;
    if (m_infoData) {
        UpdateScrollList(m_tab == Tab::Limited ? m_infoData->LimitedTrainingList()
                                               : m_infoData->DailyTrainingList());
    }
    if (auto* sound = Common::Card::Sound()) {
        sound->PlaySe(Project::SoundManager::SE::TapChange);
    }
    return Platform::Tasks::CompletedTask();
}

// The banner is looked up again at the tap, so the event id comes from the record stored last.
Platform::Task<void> TrainingListPanel::OnClickTrespassingButton() {
    const Banner banner = ChallengerBanner();
    if (!m_onClickTrespassingButtonCallback || !banner) {
        co_return;
    }
    // The copy lives until the awaited task ends, so registering another callback meanwhile does
    // not destroy the one in use.
    TrespassingCallback callback = m_onClickTrespassingButtonCallback;
    Platform::Task<void> running = callback(banner->EventID());
    co_await running;
}

// Works out the rest from the clock on each pass instead of subtracting a second, so late wake-ups
// do not add up. Started 2.5 seconds before the end, it writes 2.5, 1.5 and 0.5, then finds about
// -0.5 and leaves the loop.
Platform::Engine::OwnedTask<void> TrainingListPanel::TrespassingFightLimitTime(
    Platform::CancellationToken token) {
    const Common::CountdownTexts texts{m_list.hourText, m_list.minutesText, m_list.secondsText};
    Platform::TimeSpan remaining = m_endTime - Domain::System::Datetime::Now();
    try {
        while (remaining.Ticks() > 0) {
            texts.Write(remaining);
            co_await Platform::Engine::Delay(std::chrono::milliseconds(1000), token);
            remaining = m_endTime - Domain::System::Datetime::Now();
        }
    } catch (const Platform::OperationCanceledException&) {
        // A newer initialisation or the panel's end: the count stops without a word.
        co_return;
    }
    // Reached only when the time has run out, as a cancelled count has returned above. The mark
    // and the button then get the same state Init gives them for an event that is over.
    texts.WriteZero();
    if (m_list.trespassingFight != nullptr) {
        m_list.trespassingFight->SetActive(false);
    }
    if (m_list.trespassingButton != nullptr) {
        m_list.trespassingButton->SetInteractable(false);
    }
}

// Stops the count so that it does not go on writing to the texts of a destroyed panel. The source
// is empty if no countdown was ever started.
void TrainingListPanel::OnDestroy() {
    if (m_tokenSource) {
        m_tokenSource->Cancel();
    }
}

}  // namespace VRDA::UI::Scene::Training::TRA001::UI
