/*
 * Declares the ranking dialog, which shows one of two user lists from a single ranking record.
 * SetRankingParts comes first, then Initialize, which builds the rows and shows the top list;
 * SetRankingList then changes lists without building rows again. The rows call back into
 * UpdataRanking, so the dialog has to outlive them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/event/EventRankingData.h"
#include "platform/async/Task.h"
#include "platform/engine/Object.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Text;
}
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}
namespace VRDA::UI::Component::Button {
class ToggleButton;
class ToggleButtonGroup;
}  // namespace VRDA::UI::Component::Button

namespace VRDA::UI::Scene::Event::EVE001::UI {

class RankingListUiController;

// The event ranking in two tabs: the top of the ranking and the ranks around the player, drawn with a
// fixed pool of rows that the recycling scroll rebinds as the player scrolls.
class RankingDialog final : public Common::Dialog::SingleButtonDialog {
public:
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
    using Users = Infrastructure::Data::List<Infrastructure::Data::Event::EventRankingData::UserData>;

    // Size of the row pool, not a limit on the ranking's length. It has to cover the rows visible
    // at once, since the scroll has no others to bind.
    static constexpr std::int32_t RANKING_LIST_NUM = 20;

    // Borrowed widgets and shared sprites. Null widgets are skipped, but rows are built only if
    // both the scroll and the content object are set.
    struct RankingParts {
        // The row template; its copies go under the scroll's content.
        std::string baseRankObj;
        Platform::Engine::GameObject* rankingContent = nullptr;
        Platform::UI::Text* myPointText = nullptr;
        Platform::UI::Text* myRankText = nullptr;
        // Crowns for ranks 1, 2 and 3; every other rank is given an empty sprite.
        Sprite crownTop1;
        Sprite crownTop2;
        Sprite crownTop3;
        // Hidden by Initialize and by every completed list switch; nothing in this class shows it.
        Platform::Engine::GameObject* aggregateMessage = nullptr;
        ::VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* infinityScroll = nullptr;
    };

    void SetRankingParts(RankingParts parts) { m_ranking = std::move(parts); }
    const RankingParts& GetRankingParts() const noexcept { return m_ranking; }

    // Can be called again for a new record; the row pool is then rebuilt and the top tab selected.
    void Initialize(Infrastructure::Data::Shared<Infrastructure::Data::Event::EventRankingData> data);
    void CloseButtonCallback(ClickCallback callback) { m_onClickCloseButtonCallback = std::move(callback); }
    Platform::Task<void> OnCloseButton();
    void UpdataRanking(std::int32_t index, RankingListUiController& row);
    // True selects the top of the ranking, false the ranks around the player.
    Platform::Engine::OwnedTask<void> SetRankingList(bool isTop100);

    // Refers to the live member, so its contents change with the next tab switch or Initialize.
    const Users& ShownList() const noexcept { return m_rankingUserDataList; }

private:
    Platform::Engine::OwnedTask<void> FillRow(
        Platform::Engine::WeakRef<RankingListUiController> row,
        Infrastructure::Data::Shared<Infrastructure::Data::Event::EventRankingData::UserData> user,
        Sprite crown);
    Platform::Task<void> OnClickTab(::VRDA::UI::Component::Button::ToggleButton& button);

    RankingParts m_ranking;
    ClickCallback m_onClickCloseButtonCallback;
    // Empty until Initialize, which is why SetRankingList checks it before use.
    Infrastructure::Data::Shared<Infrastructure::Data::Event::EventRankingData> m_eventRankingData;
    // The list that row indexes refer to; it must match the data the scroll holds.
    Users m_rankingUserDataList;
};

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
