/*
 * Shows the tickets through a fixed set of reusable rows. SetTicketList builds the rows once,
 * gives each its handlers and passes the data and the rows to the scroll. UpdateItem gives a row
 * the index it now stands for; the row keeps that index and hands it to the panel's handlers. The
 * panel turns it into a ticket with EntryAt, both to fill the row and to answer its two buttons.
 */
#include "ui/scene/gacha/gac001/ui/GachaTicketListPanel.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/scene/common/FrameSound.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Gacha::GAC001::UI {
namespace {

using Infrastructure::Data::Gacha::TicketItemData;
using TicketType = TicketItemData::Type;

// The callback is copied into the coroutine, so it outlives a registration made while it runs.
Platform::Task<void> Run(GachaTicketItem::IndexCallback callback, std::int32_t index) {
    Platform::Task<void> running = callback(index);
    co_await running;
}

}  // namespace

void GachaTicketItem::SetTicketItem(const TicketItemData& ticketData) {
    if (m_parts.nameText) {
        m_parts.nameText->SetText(ticketData.Name());
    }
    if (m_parts.descriptionText) {
        m_parts.descriptionText->SetText(ticketData.Descript());
    }
    if (m_parts.itemIcon) {
        const Project::SceneRoot* root = Project::SceneRoot::I();
        m_parts.itemIcon->SetItemIcon(
            root && root->Asset() ? root->Asset()->GetSpriteFromCache(ticketData.ThumbnailResourseID())
                                  : nullptr,
            ticketData.Quantity(), ITEM_ICON_SCALE, true);
    }
    if (m_parts.provisionRate) {
        // Both types set the state outright, because a reused row still carries the state of its
        // previous ticket; any other type leaves it unchanged.
        if (ticketData.TicketType() == TicketType::Gacha) {
            m_parts.provisionRate->SetActive(true);
        } else if (ticketData.TicketType() == TicketType::SelectGacha) {
            m_parts.provisionRate->SetActive(false);
        }
    }
}

void GachaTicketItem::UpdateItem(std::int32_t index) {
    // Stored before the callback runs and read again by both buttons, so a click refers to the
    // ticket the row stands for now.
    m_index = index;
    if (m_onUpDataCallBack) {
        (void)Run(m_onUpDataCallBack, index);
    }
}

Platform::Engine::OwnedTask<void> GachaTicketItem::OnClickTicketButton() {
    Common::PlayTapSound();
    if (m_onClickTicketButtonCallback) {
        // The index is passed by value at the click, so a row reused while the callback runs does
        // not change which ticket is meant.
        Platform::Task<void> running = Run(m_onClickTicketButtonCallback, m_index);
        co_await running;
    }
}

Platform::Engine::OwnedTask<void> GachaTicketItem::OnClickProvisionRateButton() {
    Common::PlayTapSound();
    if (m_onClickProvisionRateButtonCallback) {
        Platform::Task<void> running = Run(m_onClickProvisionRateButtonCallback, m_index);
        co_await running;
    }
}

// Only the first call takes effect; later lists are dropped, even if the first was empty.
void GachaTicketListPanel::SetTicketList(Infrastructure::Data::List<TicketItemData> ticketItemList) {
    if (m_isSet) {
        return;
    }
    m_list = std::move(ticketItemList);
    Platform::Engine::GameObject* parent =
        m_parts.contentTransform ? &m_parts.contentTransform->GetGameObject() : &GetGameObject();
    std::vector<Platform::Engine::RectTransform*> objects;
    for (std::int32_t i = 0; i < MIN_ITEM_COUNT; ++i) {
        Platform::Engine::GameObject* object =
            Platform::Engine::Templates::Instantiate(m_parts.ticketItemBaseObj, parent);
        auto* row = object->GetComponent<GachaTicketItem>();
        if (row == nullptr) {
            continue;
        }
        row->RegisterClickTicketButtonCallback([this](std::int32_t index) { return OnTicket(index); });
        row->RegisterClickProvisionRateButtonCallback([this](std::int32_t index) { return OnRates(index); });
        row->RegisterUpDataCallBack([this, row](std::int32_t index) {
            // An index outside the list leaves the row's former content standing.
            if (const TicketPtr ticket = EntryAt(index)) {
                row->SetTicketItem(*ticket);
            }
            return Platform::Tasks::CompletedTask();
        });
        m_rows.push_back(row);
        objects.push_back(object->GetRectTransform());
    }
    // The rows have their update callbacks by now, so an UpdateItem during Initialize can already
    // fill them.
    if (m_parts.scroll) {
        m_parts.scroll->Initialize(::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_list), objects);
    }
    m_isSet = true;
}

void GachaTicketListPanel::SetActive(bool isActive) {
    GetGameObject().SetActive(isActive);
}

TicketPtr GachaTicketListPanel::EntryAt(std::int32_t index) const {
    // With 3 entries, 0 to 2 give a ticket, while -1 and 3 give null, which the callers take as
    // nothing to do.
    if (index < 0 || static_cast<std::size_t>(index) >= m_list.size()) {
        return nullptr;
    }
    return m_list[static_cast<std::size_t>(index)];
}

Platform::Engine::OwnedTask<void> GachaTicketListPanel::OnTicket(std::int32_t index) {
    // Resolved before the await and held in a local, so the callback works on one ticket
    // throughout. Without a ticket the click ends after the row's tap sound.
    const TicketPtr ticket = EntryAt(index);
    if (m_onClickTicketButtonCallback && ticket) {
        Platform::Task<void> running = m_onClickTicketButtonCallback(ticket);
        co_await running;
    }
}

// Takes the same path as OnTicket, but for the provision rate button's callback.
Platform::Engine::OwnedTask<void> GachaTicketListPanel::OnRates(std::int32_t index) {
    const TicketPtr ticket = EntryAt(index);
    if (m_onClickProvisionRateButtonCallback && ticket) {
        Platform::Task<void> running = m_onClickProvisionRateButtonCallback(ticket);
        co_await running;
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
