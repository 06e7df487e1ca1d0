#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/presentbox/HistoryData.h"
#include "infrastructure/data/presentbox/PresentBoxInfoData.h"
#include "infrastructure/data/presentbox/PresentData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/UIEvent.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Text;
class Toggle;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Button {
class ToggleButton;
class ToggleButtonGroup;
}  // namespace VRDA::UI::Component::Button
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}
namespace VRDA::UI::Scene::Common {
class PageIndicator;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox {

// The presents waiting for the player and, on a second tab, the ones received, 50 to a page in
// order of arrival. The dialog only hands over which presents to receive (one row's, or the whole
// page's); the home screen receives them and hands the new box back to UpdatePresentList.
class PresentBoxDialog final : public Common::Dialog::SingleButtonDialog {
public:
    using PresentData = Infrastructure::Data::PresentBox::PresentData;
    using HistoryData = Infrastructure::Data::PresentBox::HistoryData;
    using PresentList = Infrastructure::Data::List<PresentData>;
    using HistoryList = Infrastructure::Data::List<HistoryData>;
    using RecieveAction = std::function<Platform::Task<void>(std::vector<std::int64_t> presentIds)>;

    static constexpr const char* PRESENT_TITLE = "プレゼントボックス";
    static constexpr const char* HISTORY_TITLE = "受け取り履歴";
    static constexpr const char* CLOSE_BUTTON_TEXT = "閉じる";
    static constexpr const char* RECIEVE_ALL_BUTTON_TEXT = "一括受け取り";
    static constexpr const char* SORT_NEW_TEXT = "新しい順";
    static constexpr const char* SORT_OLD_TEXT = "古い順";
    // Entries that only seed the row lists before the first page replaces them.
    static constexpr std::size_t SEED_COUNT = 3;

    struct Parts {
        Platform::UI::Text* emptyText = nullptr;
        Platform::UI::Text* numberText = nullptr;
        Platform::UI::Toggle* sortButton = nullptr;
        Platform::UI::Text* sortButtonText = nullptr;
        VRDA::UI::Component::Button::ToggleButtonGroup* changeButtonGroup = nullptr;
        Platform::UI::Toggle* refineButton = nullptr;
        Platform::UI::Button* recieveButton = nullptr;
        Platform::UI::Text* recieveButtonText = nullptr;
        VRDA::UI::Component::Scroll::ItemRecyclingScroll* presentScroll = nullptr;
        VRDA::UI::Component::Scroll::ItemRecyclingScroll* historyScroll = nullptr;
        // The registered row templates and where their copies go.
        std::string present{};
        std::string history{};
        Platform::Engine::GameObject* presentRowParent = nullptr;
        Platform::Engine::GameObject* historyRowParent = nullptr;
        // What is shown of each list on its own tab.
        Platform::Engine::GameObject* presentView = nullptr;
        Platform::Engine::GameObject* historyView = nullptr;
        Platform::Engine::GameObject* oldOrderIconObject = nullptr;
        Platform::Engine::GameObject* newOrderIconObject = nullptr;
        Scene::Common::PageIndicator* pageIndicator = nullptr;
        Platform::Engine::GameObject* arrow = nullptr;
        Platform::Engine::GameObject* secondMessage = nullptr;
        Platform::UI::Text* secondMessageText = nullptr;
    };

    void SetPresentBoxParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& PresentBoxParts() const noexcept { return m_parts; }

    Platform::Engine::OwnedTask<void> Init(
        std::shared_ptr<const Infrastructure::Data::PresentBox::PresentBoxInfoData> data);
    Platform::Engine::OwnedTask<void> UpdatePresentList(
        std::shared_ptr<const Infrastructure::Data::PresentBox::PresentBoxInfoData> data);
    void RegisterPresentRecieveCallback(RecieveAction action) {
        m_onPresentRecieveCallback = std::move(action);
    }

    // The handlers the template binds: receive-all, the tabs, the two toggles and the arrows.
    void OnPresentRecieve();
    void OnChange(VRDA::UI::Component::Button::ToggleButton& toggle);
    void OnChange(bool isPresentBox, bool isPlaySe);
    void OnSort(bool isAsc);
    void OnRefine(bool isLimitedOnly, bool isPlaySe);
    void OnClickLeftButton();
    void OnClickRightButton();

    void SetPage(std::int32_t nowPage);
    void SortNew();
    void SortOld();
    // Sets a toggle without running what its value change runs.
    static void ChangeToggle(Platform::UI::Toggle& toggle, bool isOn);

    // What the dialog holds, for the screen and its tests.
    const PresentList& PresentListAll() const noexcept { return m_presentListAll; }
    const PresentList& ShownPresents() const noexcept { return m_presentList; }
    const HistoryList& ShownHistory() const noexcept { return m_historyList; }
    const HistoryList& HistoryListAll() const noexcept { return m_historyListAll; }
    std::int32_t NowPage() const noexcept { return m_nowPage; }
    std::int32_t MaxPageCount() const noexcept { return m_maxPageCount; }
    bool IsDisplayPresentBox() const noexcept { return m_isDisplayPresentBox; }
    bool IsSortNew() const noexcept { return m_isSortNew; }
    bool IsSuccessLoad() const noexcept { return m_isSuccessLoad; }
    const std::unordered_map<std::string, std::shared_ptr<Platform::Assets::Sprite>>& IconList()
        const noexcept {
        return m_iconList;
    }

private:
    using Thumbnail = Infrastructure::Data::PresentBox::PresentThumbnailData;

    static inline const Platform::UI::UIEvent<bool> emptyToggleEvent{};

    Platform::Engine::OwnedTask<void> PreloadIcon(Infrastructure::Data::Shared<Thumbnail> thumbnail);
    // Every icon of both lists at once; answers whether each was found.
    Platform::Engine::OwnedTask<bool> PreloadIcons(const PresentList& presents, const HistoryList& history);
    void InitPresentScroll();
    void InitHistoryScroll();
    void UpdateList();
    void PlayButtonSe();
    void Recount();
    std::int32_t ShownCount() const;
    std::shared_ptr<Platform::Assets::Sprite> IconOf(
        const Infrastructure::Data::Shared<Thumbnail>& thumbnail) const;
    Platform::Engine::OwnedTask<void> Recieve(std::vector<std::int64_t> ids);

    Parts m_parts;
    PresentList m_presentListAll;
    PresentList m_refinePresentList;
    HistoryList m_historyListAll;
    PresentList m_presentList;
    HistoryList m_historyList;
    std::int32_t m_nowPage = 1;
    std::int32_t m_maxPageCount = 1;
    bool m_isDisplayPresentBox = true;
    bool m_isSortNew = true;
    bool m_isRefine = false;
    bool m_isOverflowTotalPresent = false;
    bool m_isOverflowLimitPresent = false;
    std::unordered_map<std::string, std::shared_ptr<Platform::Assets::Sprite>> m_iconList;
    bool m_isSuccessLoad = true;
    // The row lists were set up, so pages can be handed to them.
    bool m_isScrollReady = false;
    RecieveAction m_onPresentRecieveCallback;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox
