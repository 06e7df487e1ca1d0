/*
 * Carries the outcome of one run as a read-only bundle: unlocked episodes, item and card rewards,
 * the fighters' and player's results, and two overflow flags. Everything arrives through the
 * constructor and there are no setters, so a caller has to gather all the parts first. The
 * accessors for lists and pointers answer references into the object, which hold only while the
 * TrainingResult lives and is not assigned to.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/item/IItem.h"
#include "domain/reward/Quantity.h"
#include "domain/story/IEpisode.h"
#include "domain/training/IResultFighter.h"
#include "domain/training/IResultPlayer.h"

namespace VRDA::Domain::Training {

// What the result screen of a finished run shows.
class TrainingResult {
public:
    // One item line of the result. The base and bonus quantities stay apart and are never added up
    // here, so a reader that wants a total has to combine them itself.
    class ItemReward {
    public:
        ItemReward(std::shared_ptr<const Item::IItem> item, Reward::Quantity quantity,
                   Reward::Quantity bonusQuantity)
            : m_item(std::move(item)), m_quantity(quantity), m_bonusQuantity(bonusQuantity) {}

        const std::shared_ptr<const Item::IItem>& Item() const noexcept { return m_item; }
        Reward::Quantity Quantity() const noexcept { return m_quantity; }
        Reward::Quantity BonusQuantity() const noexcept { return m_bonusQuantity; }

    private:
        // Item::IItem still finds the namespace although this class has a method named Item,
        // because the lookup of a name before :: ignores functions.
        std::shared_ptr<const Item::IItem> m_item;
        Reward::Quantity m_quantity;
        Reward::Quantity m_bonusQuantity;
    };

    // The card counterpart of ItemReward, a separate type so that an item line cannot land in the
    // card list.
    class CardReward {
    public:
        CardReward(std::shared_ptr<const Card::ICard> card, Reward::Quantity quantity,
                   Reward::Quantity bonusQuantity)
            : m_card(std::move(card)), m_quantity(quantity), m_bonusQuantity(bonusQuantity) {}

        const std::shared_ptr<const Card::ICard>& Card() const noexcept { return m_card; }
        Reward::Quantity Quantity() const noexcept { return m_quantity; }
        Reward::Quantity BonusQuantity() const noexcept { return m_bonusQuantity; }

    private:
        std::shared_ptr<const Card::ICard> m_card;
        Reward::Quantity m_quantity;
        Reward::Quantity m_bonusQuantity;
    };

    // Takes the lists and pointers by value and moves them in, so a caller that passes temporaries
    // or moved values copies no vector. Nothing is checked: empty lists and null pointers are
    // stored and answered as given. The overflow flags are likewise taken as passed, not worked
    // out from the rewards.
    TrainingResult(std::vector<std::shared_ptr<const Story::IEpisode>> episodes,
                   std::vector<ItemReward> itemRewards, std::vector<CardReward> cardRewards,
                   std::vector<std::shared_ptr<const IResultFighter>> resultFighters,
                   std::shared_ptr<const IResultPlayer> resultPlayer, bool isOverflowItem,
                   bool isOverflowCard)
        : m_episodes(std::move(episodes)),
          m_itemRewards(std::move(itemRewards)),
          m_cardRewards(std::move(cardRewards)),
          m_resultFighters(std::move(resultFighters)),
          m_resultPlayer(std::move(resultPlayer)),
          m_isOverflowItem(isOverflowItem),
          m_isOverflowCard(isOverflowCard) {}

    // The episodes the run unlocked.
    const std::vector<std::shared_ptr<const Story::IEpisode>>& Episodes() const noexcept {
        return m_episodes;
    }
    const std::vector<ItemReward>& ItemRewards() const noexcept { return m_itemRewards; }
    const std::vector<CardReward>& CardRewards() const noexcept { return m_cardRewards; }
    const std::vector<std::shared_ptr<const IResultFighter>>& ResultFighters() const noexcept {
        return m_resultFighters;
    }
    const std::shared_ptr<const IResultPlayer>& ResultPlayer() const noexcept { return m_resultPlayer; }
    // Items or cards that did not fit went to the present box.
    bool IsOverflowItem() const noexcept { return m_isOverflowItem; }
    bool IsOverflowCard() const noexcept { return m_isOverflowCard; }
    // One flag is enough: items overflowing (true) with cards fitting (false) gives true, and only
    // two false flags give false.
    bool IsOverflowReward() const noexcept { return m_isOverflowCard || m_isOverflowItem; }

private:
    std::vector<std::shared_ptr<const Story::IEpisode>> m_episodes;
    std::vector<ItemReward> m_itemRewards;
    std::vector<CardReward> m_cardRewards;
    std::vector<std::shared_ptr<const IResultFighter>> m_resultFighters;
    std::shared_ptr<const IResultPlayer> m_resultPlayer;
    bool m_isOverflowItem;
    bool m_isOverflowCard;
};

}  // namespace VRDA::Domain::Training
