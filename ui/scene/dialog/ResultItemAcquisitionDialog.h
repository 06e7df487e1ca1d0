#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/ResultRewardData.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/Routine.h"
#include "ui/shell/common/DialogBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
}
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}

namespace VRDA::UI::Scene::Dialog {

// The rewards of a fight or training run in a recycling list, with a pulsing prompt to tap the
// screen. Only as many rows exist as the list shows at once; set-up waits for those alone.
class ResultItemAcquisitionDialog final : public VRDA::UI::Common::DialogBase {
public:
    static constexpr float HIGHLIGHT_TAPSCREEN_DURATION = 1.0f;

    using RewardList = Infrastructure::Data::List<Infrastructure::Data::Training::ResultRewardData>;

    struct ListParts {
        // The row as laid out and the template rows are made from.
        Platform::Engine::GameObject* baseItem = nullptr;
        std::string rowTemplate;
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* itemScroll = nullptr;
        Platform::Engine::GameObject* noteObj = nullptr;
        Platform::UI::Image* tapScreenImage = nullptr;
    };

    void SetListParts(ListParts parts) { m_listParts = std::move(parts); }
    const ListParts& GetListParts() const noexcept { return m_listParts; }

    Platform::Engine::OwnedTask<void> Setup(RewardList rewards, bool isSendPresentBox);
    void CloseButtonCallback(ClickCallback callback) { m_onClickCloseButtonCallback = std::move(callback); }
    Platform::Task<void> OnCloseButton();

    // The rows set-up waits for, and how many of them are bound so far.
    std::int32_t RowsToWaitFor() const noexcept { return m_rowsToWaitFor; }
    std::int32_t LoadedRowCount() const noexcept { return m_loadedCount; }

protected:
    void OnFinishOpen() override;

private:
    Platform::Engine::OwnedTask<void> BindRow(std::int32_t index, Platform::Engine::GameObject* row);
    Platform::Engine::Routine TapScreenAnimation();

    ListParts m_listParts;
    RewardList m_itemList;
    ClickCallback m_onClickCloseButtonCallback;
    std::int32_t m_rowsToWaitFor = 0;
    std::int32_t m_loadedCount = 0;
};

}  // namespace VRDA::UI::Scene::Dialog
