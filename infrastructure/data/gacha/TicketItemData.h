#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaCardData.h"
#include "infrastructure/data/item/ItemData.h"

namespace VRDA::Infrastructure::Data::Gacha {

// A ticket the player holds: it draws a fixed gacha or a card of the player's choice. Tickets do not expire.
class TicketItemData : public Item::ItemData {
public:
    enum class Type : std::int32_t { None = 0, Gacha = 1, SelectGacha = 2 };

    virtual Type TicketType() const noexcept = 0;

protected:
    TicketItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                   std::string thumbnailId)
        : ItemData(id, std::move(name), std::move(descript), quantity, std::move(thumbnailId)) {}
};

// A ticket for one gacha.
class GachaTicketItemData final : public TicketItemData {
public:
    GachaTicketItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                        std::string thumbnailId, std::int32_t gachaId, std::string webUrl)
        : TicketItemData(id, std::move(name), std::move(descript), quantity, std::move(thumbnailId)),
          m_gachaId(gachaId),
          m_webUrl(std::move(webUrl)) {}

    Type TicketType() const noexcept override { return Type::Gacha; }
    // The gacha the ticket draws and its detail page.
    std::int32_t GachaID() const noexcept { return m_gachaId; }
    const std::string& WebURL() const noexcept { return m_webUrl; }

private:
    std::int32_t m_gachaId;
    std::string m_webUrl;
};

// A ticket for one card of the player's choice.
class SelectTicketItemData final : public TicketItemData {
public:
    // The card list comes before the thumbnail.
    SelectTicketItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                         List<GachaCardData> cardList, std::string thumbnailId)
        : TicketItemData(id, std::move(name), std::move(descript), quantity, std::move(thumbnailId)),
          m_cardList(std::move(cardList)) {}

    Type TicketType() const noexcept override { return Type::SelectGacha; }
    // The cards to choose from, in the choice-list form.
    const List<GachaCardData>& CardList() const noexcept { return m_cardList; }

private:
    List<GachaCardData> m_cardList;
};

}  // namespace VRDA::Infrastructure::Data::Gacha
