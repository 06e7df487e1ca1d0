/*
 * A list row and the panel that holds such rows, working in two vocabularies: a row knows its
 * place as an index and passes that index to its callbacks, while the panel's callbacks receive
 * the ticket record itself. The panel's index-taking handlers and EntryAt stand between the two,
 * looking the record up in the list the panel keeps. Both classes get their scene objects once,
 * through a Parts struct at construction, and expose them read-only afterwards.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/TicketItemData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "ui/common/component/scroll/IRecyclableScrollItem.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}
namespace VRDA::UI::Scene::Common::Item {
class ItemIcon;
}

namespace VRDA::UI::Scene::Gacha::GAC001::UI {

using TicketPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::TicketItemData>;

// One row of the ticket list: the ticket's icon with its count, name, description, the use button
// and, for a gacha ticket, the rates button.
class GachaTicketItem final : public Platform::Engine::Component,
                              public ::VRDA::UI::Component::Scroll::IRecyclableScrollItem {
public:
    static constexpr Platform::Engine::Vector3 ITEM_ICON_SCALE{1, 1, 0};

    using IndexCallback = std::function<Platform::Task<void>(std::int32_t)>;

    // Plain pointers that may be null. The row copies the struct and declares no destructor, so it
    // frees none of these objects; they have to outlive the row.
    struct Parts {
        Platform::Engine::GameObject* provisionRate = nullptr;
        Platform::UI::Button* ticketUseButton = nullptr;
        Common::Item::ItemIcon* itemIcon = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::UI::Text* descriptionText = nullptr;
    };

    explicit GachaTicketItem(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Each Register method fills a single slot, so registering again replaces the earlier callback
    // instead of adding a second one.
    void RegisterClickTicketButtonCallback(IndexCallback callback) {
        m_onClickTicketButtonCallback = std::move(callback);
    }
    void RegisterClickProvisionRateButtonCallback(IndexCallback callback) {
        m_onClickProvisionRateButtonCallback = std::move(callback);
    }
    // Also takes an index, like the two click callbacks, which lets the holder of the list supply
    // the data for a row that only knows its number.
    void RegisterUpDataCallBack(IndexCallback callback) { m_onUpDataCallBack = std::move(callback); }

    void SetTicketItem(const Infrastructure::Data::Gacha::TicketItemData& ticketData);
    void UpdateItem(std::int32_t index) override;
    // Required by the scroll interface but deliberately empty here: a row keeps no list, and its
    // content comes in through SetTicketItem.
    void SetDataList(const ::VRDA::UI::Component::Scroll::DataListPtr&) override {}

    Platform::Engine::OwnedTask<void> OnClickTicketButton();
    Platform::Engine::OwnedTask<void> OnClickProvisionRateButton();

    std::int32_t Index() const noexcept { return m_index; }

private:
    Parts m_parts;
    // Starts at 0, which is also the index of the first entry, so Index() cannot tell a row that
    // was never assigned from the first one.
    std::int32_t m_index = 0;
    IndexCallback m_onClickTicketButtonCallback;
    IndexCallback m_onClickProvisionRateButtonCallback;
    IndexCallback m_onUpDataCallBack;
};

// The ticket group's list: the player's usable tickets on a fixed pool of recycled rows, filled once
// per visit.
class GachaTicketListPanel final : public Platform::Engine::Component {
public:
    static constexpr std::int32_t MIN_ITEM_COUNT = 8;

    using TicketCallback = std::function<Platform::Task<void>(TicketPtr)>;

    struct Parts {
        // The row template and where its copies go.
        std::string ticketItemBaseObj{};
        Platform::Engine::RectTransform* contentTransform = nullptr;
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* scroll = nullptr;
    };

    explicit GachaTicketListPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Only the first call fills the rows; later calls keep that list.
    void SetTicketList(
        Infrastructure::Data::List<Infrastructure::Data::Gacha::TicketItemData> ticketItemList);
    void RegisterClickTicketButtonCallback(TicketCallback callback) {
        m_onClickTicketButtonCallback = std::move(callback);
    }
    void RegisterClickProvisionRateButtonCallback(TicketCallback callback) {
        m_onClickProvisionRateButtonCallback = std::move(callback);
    }
    void SetActive(bool isActive);

    // Gives out the panel's own vector by reference; the pointers in it are plain ones and carry
    // no ownership.
    const std::vector<GachaTicketItem*>& Rows() const noexcept { return m_rows; }
    bool IsSet() const noexcept { return m_isSet; }

private:
    Platform::Engine::OwnedTask<void> OnTicket(std::int32_t index);
    Platform::Engine::OwnedTask<void> OnRates(std::int32_t index);
    // Returns a shared pointer by value, so the caller holds the ticket record for as long as it
    // needs it, for example across an awaited callback.
    TicketPtr EntryAt(std::int32_t index) const;

    Parts m_parts;
    // Kept for the panel's lifetime because the rows hold indices, which mean nothing without the
    // list they were counted in.
    Infrastructure::Data::List<Infrastructure::Data::Gacha::TicketItemData> m_list;
    std::vector<GachaTicketItem*> m_rows;
    TicketCallback m_onClickTicketButtonCallback;
    TicketCallback m_onClickProvisionRateButtonCallback;
    bool m_isSet = false;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
