#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/gacha/GachaCategoryId.h"
#include "domain/gacha/IGacha.h"
#include "domain/gacha/IGachaGroup.h"
#include "domain/gacha/Ticket.h"
#include "domain/possessionitem/IItem.h"

// What the gacha repository answers: records created empty and filled through their setters.
namespace VRDA::Domain::Gacha {

using Gachas = std::vector<std::shared_ptr<const IGacha>>;

// The groups and gachas offered now.
class FetchEnablesResult {
public:
    class GachaGroupInfo {
    public:
        Gacha::GachaCategoryId GachaCategoryId() const noexcept { return m_gachaCategoryId; }
        void SetGachaCategoryId(Gacha::GachaCategoryId id) noexcept { m_gachaCategoryId = id; }
        const std::shared_ptr<const IGachaGroup>& GachaGroup() const noexcept { return m_gachaGroup; }
        void SetGachaGroup(std::shared_ptr<const IGachaGroup> group) { m_gachaGroup = std::move(group); }
        // The gachas of the group offered now.
        const Gacha::Gachas& Gachas() const noexcept { return m_gachas; }
        void SetGachas(Gacha::Gachas gachas) { m_gachas = std::move(gachas); }

    private:
        Gacha::GachaCategoryId m_gachaCategoryId{0};
        std::shared_ptr<const IGachaGroup> m_gachaGroup;
        Gacha::Gachas m_gachas;
    };

    const std::vector<GachaGroupInfo>& GachaGroups() const noexcept { return m_gachaGroups; }
    void SetGachaGroups(std::vector<GachaGroupInfo> groups) { m_gachaGroups = std::move(groups); }

private:
    std::vector<GachaGroupInfo> m_gachaGroups;
};

class GetTicketsResult {
public:
    const std::vector<Ticket>& Tickets() const noexcept { return m_tickets; }
    void SetTickets(std::vector<Ticket> tickets) { m_tickets = std::move(tickets); }

private:
    std::vector<Ticket> m_tickets;
};

// One execution: the cards drawn, the items given with them, and whether the card box was full so
// the cards went to the present box.
class DrawResult {
public:
    class CardInfo {
    public:
        const std::shared_ptr<const Card::ICard>& Card() const noexcept { return m_card; }
        void SetCard(std::shared_ptr<const Card::ICard> card) { m_card = std::move(card); }
        // The player gets this card for the first time.
        bool IsNew() const noexcept { return m_isNew; }
        void SetIsNew(bool isNew) noexcept { m_isNew = isNew; }

    private:
        std::shared_ptr<const Card::ICard> m_card;
        bool m_isNew = false;
    };

    const std::vector<CardInfo>& Cards() const noexcept { return m_cards; }
    void SetCards(std::vector<CardInfo> cards) { m_cards = std::move(cards); }
    const std::vector<std::shared_ptr<const PossessionItem::IItem>>& Rewards() const noexcept {
        return m_rewards;
    }
    void SetRewards(std::vector<std::shared_ptr<const PossessionItem::IItem>> rewards) {
        m_rewards = std::move(rewards);
    }
    bool IsOverflow() const noexcept { return m_isOverflow; }
    void SetIsOverflow(bool isOverflow) noexcept { m_isOverflow = isOverflow; }

private:
    std::vector<CardInfo> m_cards;
    std::vector<std::shared_ptr<const PossessionItem::IItem>> m_rewards;
    bool m_isOverflow = false;
};

// The gachas offered now in the category of one gacha.
class FindGachaGroupByGachaIdResult {
public:
    const Gacha::Gachas& Gachas() const noexcept { return m_gachas; }
    void SetGachas(Gacha::Gachas gachas) { m_gachas = std::move(gachas); }

private:
    Gacha::Gachas m_gachas;
};

// The card a select ticket was spent on.
class PlaySelectTicketResult {
public:
    const std::shared_ptr<const Card::ICard>& Card() const noexcept { return m_card; }
    void SetCard(std::shared_ptr<const Card::ICard> card) { m_card = std::move(card); }
    bool IsNew() const noexcept { return m_isNew; }
    void SetIsNew(bool isNew) noexcept { m_isNew = isNew; }
    bool IsOverFlow() const noexcept { return m_isOverFlow; }
    void SetIsOverFlow(bool isOverFlow) noexcept { m_isOverFlow = isOverFlow; }

private:
    std::shared_ptr<const Card::ICard> m_card;
    bool m_isNew = false;
    bool m_isOverFlow = false;
};

}  // namespace VRDA::Domain::Gacha
