/*
 * Shows the rewards of a result in a recycling list and pulses a tap prompt once the dialog is
 * open. Setup merges duplicate rewards, creates the rows and hands both to the scroll, which calls
 * BindRow through each row's callback. BindRow counts finished rows, and Setup keeps the loading
 * animation up until the first screenful has been counted.
 */
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/scene/common/AcquisitionItem.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Dialog {

namespace {

// Does nothing when there is no scene root.
void SetLoading(bool active) {
    if (Project::SceneRoot* root = Project::SceneRoot::I()) {
        root->SetActiveLoadingAnime(active);
    }
}

// One entry per rewarded thing, in the order each first came: a server lists a thing once per draw,
// and the same item drawn twice reads as one item listed twice.
ResultItemAcquisitionDialog::RewardList OnePerThing(const ResultItemAcquisitionDialog::RewardList& rewards) {
    using Reward = Infrastructure::Data::Training::ResultRewardData;
    ResultItemAcquisitionDialog::RewardList merged;
    for (const auto& reward : rewards) {
        // Null entries are dropped here, which is why the search below may dereference everything
        // it has kept.
        if (!reward) {
            continue;
        }
        // Two rewards are the same thing only if both category and icon match; an equal icon in
        // another category stays separate. The search is linear, which suits a short reward list.
        const auto same = std::find_if(merged.begin(), merged.end(), [&reward](const auto& kept) {
            return kept->RewardCategory() == reward->RewardCategory() &&
                   kept->IconResourceID() == reward->IconResourceID();
        });
        // Quantity 2 with bonus 1, then quantity 3 with bonus 0, becomes one entry of quantity 5
        // and bonus 1 in the first one's place. A new object replaces the kept pointer because the
        // rewards are const and shared with the caller's list.
        if (same == merged.end()) {
            merged.push_back(reward);
        } else {
            *same = std::make_shared<const Reward>(
                reward->RewardCategory(), (*same)->Quantity() + reward->Quantity(),
                (*same)->Bonus() + reward->Bonus(), reward->IconResourceID());
        }
    }
    return merged;
}

}  // namespace

Platform::Engine::OwnedTask<void> ResultItemAcquisitionDialog::Setup(RewardList rewards,
                                                                     bool isSendPresentBox) {
    ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* scroll = m_listParts.itemScroll;
    // Checked before the loading animation starts, so this failure does not leave it running.
    if (!scroll || !m_listParts.baseItem) {
        throw Platform::NullReferenceException("the reward dialog lacks its list or row template");
    }
    SetLoading(true);
    // Kept as a member because BindRow looks rewards up by index long after this call, whenever a
    // row is reused.
    m_itemList = OnePerThing(rewards);
    m_listParts.baseItem->SetActive(true);
    const std::int32_t rowCount = scroll->InstantiateCount();
    // Only rows that have a reward are waited for: 3 rewards on 8 rows wait for 3, and 20 rewards
    // on 8 rows wait for 8. An empty list gives 0, so the wait ends without any binding.
    m_rowsToWaitFor = std::min(static_cast<std::int32_t>(m_itemList.size()), rowCount);
    // Reset before the scroll receives the rows, so that no binding of this set-up is lost from
    // the count.
    m_loadedCount = 0;

    std::vector<Platform::Engine::RectTransform*> rows;
    Platform::Engine::GameObject* parent = m_listParts.baseItem->Parent();
    for (std::int32_t k = 0; k < rowCount; ++k) {
        Platform::Engine::GameObject* row =
            Platform::Engine::Templates::Instantiate(m_listParts.rowTemplate, parent);
        auto* refresh =
            row->GetComponent<::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>();
        // The component is added only if the template lacks it, so that a row does not end up with
        // two.
        if (!refresh) {
            refresh =
                &row->AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>();
        }
        // The callback captures this dialog, so the dialog must outlive the rows' callbacks. The
        // task BindRow returns is not awaited here; m_loadedCount is how Setup learns of its end.
        refresh->RegisterUpDataCallBack(
            [this](std::int32_t index, Platform::Engine::GameObject& item) { BindRow(index, &item); });
        rows.push_back(&row->UseRectTransform());
    }
    m_listParts.baseItem->SetActive(false);
    scroll->Initialize(::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_itemList), rows);
    if (m_listParts.noteObj) {
        m_listParts.noteObj->SetActive(isSendPresentBox);
    }
    // Polled once per Update. The test is "less than" and not "unequal" because rows bound again
    // by scrolling push the count past the target.
    Platform::Engine::FrameWait loading = Platform::Engine::WaitWhile(
        [this] { return m_loadedCount < m_rowsToWaitFor; }, {}, Platform::Engine::LoopTiming::Update);
    co_await loading;
    SetLoading(false);
}

Platform::Engine::OwnedTask<void> ResultItemAcquisitionDialog::BindRow(std::int32_t index,
                                                                       Platform::Engine::GameObject* row) {
    // A row counts as bound whether or not its picture came, so set-up always ends.
    auto* item = row->GetComponent<Common::AcquisitionItem>();
    // An index outside the merged list binds nothing, yet the row is still counted below.
    if (item && index >= 0 && index < static_cast<std::int32_t>(m_itemList.size())) {
        Platform::Task<void> binding = item->Setup(m_itemList[static_cast<std::size_t>(index)]);
        try {
            co_await binding;
        } catch (const Platform::OperationCanceledException&) {
            // The row went with a newer set-up; it still counts.
        }
    }
    // Reached only after the item's own set-up has ended, so the loading animation covers the wait
    // for it.
    ++m_loadedCount;
}

// Without a callback the caller still gets a task to await, one that has already completed.
Platform::Task<void> ResultItemAcquisitionDialog::OnCloseButton() {
    if (!m_onClickCloseButtonCallback) {
        return Platform::Tasks::CompletedTask();
    }
    return InvokeClickCallback(m_onClickCloseButtonCallback);
}

// The prompt starts only now, so it does not pulse during the opening.
void ResultItemAcquisitionDialog::OnFinishOpen() {
    StartCoroutine(TapScreenAnimation());
}

Platform::Engine::Routine ResultItemAcquisitionDialog::TapScreenAnimation() {
    Platform::UI::Image* prompt = m_listParts.tapScreenImage;
    // The active state is read once per full fade in and out, so hiding the object does not cut a
    // cycle short. A null prompt ends the routine at once.
    while (GetGameObject().ActiveSelf() && prompt) {
        for (const bool fadeIn : {true, false}) {
            float elapsed = 0;
            do {
                elapsed += Platform::Engine::Time::DeltaTime();
                // Capped at 1, so a long frame cannot push the alpha outside 0 to 1.
                const float t = std::min(elapsed / HIGHLIGHT_TAPSCREEN_DURATION, 1.0f);
                // Colour stays white and only alpha changes: t = 0.25 gives 0.25 while fading in
                // and 0.75 while fading out.
                prompt->SetColor({1, 1, 1, fadeIn ? t : 1 - t});
                // Hands control back each frame; without it the loop would spin inside a single
                // frame with the same delta time.
                co_yield Platform::Engine::Wait::NextFrame();
            } while (elapsed < 1.0f);
        }
    }
}

}  // namespace VRDA::UI::Scene::Dialog
