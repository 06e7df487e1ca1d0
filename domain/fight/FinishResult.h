/*
 * Carries the outcome of a finished fight as a plain holder that starts empty and is filled
 * through setters. Three nested classes describe single entries: fill an entry first, gather the
 * entries in a vector, then hand the whole vector to the result. Setters take their argument by
 * value and move it in, so a caller can pass a temporary or std::move a list to avoid a copy. No
 * setter checks or updates another field, so the figures agree only if the caller makes them
 * agree.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/fighter/FighterId.h"
#include "domain/item/IItem.h"
#include "domain/playablefighter/Exp.h"
#include "domain/player/Exp.h"
#include "domain/reward/Quantity.h"
#include "domain/story/IEpisode.h"
#include "domain/training/Intimacy.h"

namespace VRDA::Domain::Fight {

// What a finished fight gave: the stories it unlocked, the rewards, the experience of the player and of each
// fighter, and whether the rewards went to the present box.
class FinishResult {
public:
    // An item won, with its quantity and bonus quantity.
    class ItemReward {
    public:
        // Returns a reference to the stored pointer, so a later SetItem changes what that
        // reference shows. Copy the pointer to keep the item alive beyond this entry.
        const std::shared_ptr<const Item::IItem>& Item() const noexcept { return m_item; }
        void SetItem(std::shared_ptr<const Item::IItem> value) { m_item = std::move(value); }
        Domain::Reward::Quantity Quantity() const noexcept { return m_quantity; }
        void SetQuantity(Domain::Reward::Quantity value) { m_quantity = std::move(value); }
        Domain::Reward::Quantity BounsQuantity() const noexcept { return m_bounsQuantity; }
        void SetBounsQuantity(Domain::Reward::Quantity value) { m_bounsQuantity = std::move(value); }

    private:
        // Null until SetItem is called, and SetItem accepts null too, so test it before use.
        // Copies of an entry share the same item object instead of cloning it.
        std::shared_ptr<const Item::IItem> m_item;
        Domain::Reward::Quantity m_quantity = Domain::Reward::Quantity(0);
        Domain::Reward::Quantity m_bounsQuantity = Domain::Reward::Quantity(0);
    };

    // A card won, with its quantity and bonus quantity.
    class CardReward {
    public:
        // Follows the same rules as the item of an ItemReward: shared ownership, a reference into
        // this entry, and null while no card has been set.
        const std::shared_ptr<const Card::ICard>& Card() const noexcept { return m_card; }
        void SetCard(std::shared_ptr<const Card::ICard> value) { m_card = std::move(value); }
        Domain::Reward::Quantity Quantity() const noexcept { return m_quantity; }
        void SetQuantity(Domain::Reward::Quantity value) { m_quantity = std::move(value); }
        Domain::Reward::Quantity BounsQuantity() const noexcept { return m_bounsQuantity; }
        void SetBounsQuantity(Domain::Reward::Quantity value) { m_bounsQuantity = std::move(value); }

    private:
        std::shared_ptr<const Card::ICard> m_card;
        // Quantity and bonus are stored apart and neither is added to the other: after setting 3
        // and 1, Quantity() still gives 3.
        Domain::Reward::Quantity m_quantity = Domain::Reward::Quantity(0);
        Domain::Reward::Quantity m_bounsQuantity = Domain::Reward::Quantity(0);
    };

    // What one fighter of the team gained.
    class FighterInfo {
    public:
        // The four experience values are independent. After setting 100 as the value before and 20
        // as the gain, FighterExpTotal() still returns 0 until the total is set as well.
        PlayableFighter::Exp FighterExpTotal() const noexcept { return m_fighterExpTotal; }
        void SetFighterExpTotal(PlayableFighter::Exp value) { m_fighterExpTotal = std::move(value); }
        PlayableFighter::Exp FighterExpBefore() const noexcept { return m_fighterExpBefore; }
        void SetFighterExpBefore(PlayableFighter::Exp value) { m_fighterExpBefore = std::move(value); }
        PlayableFighter::Exp FighterExp() const noexcept { return m_fighterExp; }
        void SetFighterExp(PlayableFighter::Exp value) { m_fighterExp = std::move(value); }
        PlayableFighter::Exp FighterBonusExp() const noexcept { return m_fighterBonusExp; }
        void SetFighterBonusExp(PlayableFighter::Exp value) { m_fighterBonusExp = std::move(value); }
        Training::Intimacy FavoriteBonus() const noexcept { return m_favoriteBonus; }
        void SetFavoriteBonus(Training::Intimacy value) { m_favoriteBonus = std::move(value); }
        Training::Intimacy Favoritechange() const noexcept { return m_favoritechange; }
        void SetFavoritechange(Training::Intimacy value) { m_favoritechange = std::move(value); }
        Domain::Fighter::FighterId FighterId() const noexcept { return m_fighterId; }
        void SetFighterId(Domain::Fighter::FighterId value) { m_fighterId = std::move(value); }

    private:
        PlayableFighter::Exp m_fighterExpTotal = PlayableFighter::Exp(0);
        PlayableFighter::Exp m_fighterExpBefore = PlayableFighter::Exp(0);
        PlayableFighter::Exp m_fighterExp = PlayableFighter::Exp(0);
        PlayableFighter::Exp m_fighterBonusExp = PlayableFighter::Exp(0);
        Training::Intimacy m_favoriteBonus = Training::Intimacy(0);
        Training::Intimacy m_favoritechange = Training::Intimacy(0);
        // Id 0 is only the starting value. Set the id on each entry, because FighterInfos is a
        // plain list and nothing else in an entry tells which fighter it belongs to.
        Domain::Fighter::FighterId m_fighterId = Domain::Fighter::FighterId(0);
    };

    // The list is returned by reference and lives inside this object, so copy it if it must
    // outlast the result. Replacing the list through its setter invalidates iterators into the old
    // one.
    const std::vector<std::shared_ptr<const Story::IEpisode>>& Episodes() const noexcept {
        return m_episodes;
    }
    void SetEpisodes(std::vector<std::shared_ptr<const Story::IEpisode>> value) {
        m_episodes = std::move(value);
    }
    const std::vector<ItemReward>& Items() const noexcept { return m_items; }
    // Replaces the whole list and does not append. Two entries for the same item stay two entries,
    // as nothing merges them.
    void SetItems(std::vector<ItemReward> value) { m_items = std::move(value); }
    const std::vector<CardReward>& Cards() const noexcept { return m_cards; }
    void SetCards(std::vector<CardReward> value) { m_cards = std::move(value); }
    Player::Exp PlayerExpTotal() const noexcept { return m_playerExpTotal; }
    void SetPlayerExpTotal(Player::Exp value) { m_playerExpTotal = std::move(value); }
    Player::Exp PlayerExpBefore() const noexcept { return m_playerExpBefore; }
    void SetPlayerExpBefore(Player::Exp value) { m_playerExpBefore = std::move(value); }
    Player::Exp PlayerExp() const noexcept { return m_playerExp; }
    void SetPlayerExp(Player::Exp value) { m_playerExp = std::move(value); }
    Player::Exp PlayerExpBonus() const noexcept { return m_playerExpBonus; }
    void SetPlayerExpBonus(Player::Exp value) { m_playerExpBonus = std::move(value); }
    const std::vector<FighterInfo>& FighterInfos() const noexcept { return m_fighterInfos; }
    void SetFighterInfos(std::vector<FighterInfo> value) { m_fighterInfos = std::move(value); }
    bool IsSendToBox() const noexcept { return m_isSendToBox; }
    void SetIsSendToBox(bool value) { m_isSendToBox = std::move(value); }

private:
    std::vector<std::shared_ptr<const Story::IEpisode>> m_episodes;
    std::vector<ItemReward> m_items;
    std::vector<CardReward> m_cards;
    // The player's experience uses Player::Exp, whereas each FighterInfo uses
    // PlayableFighter::Exp.
    Player::Exp m_playerExpTotal = Player::Exp(0);
    Player::Exp m_playerExpBefore = Player::Exp(0);
    Player::Exp m_playerExp = Player::Exp(0);
    Player::Exp m_playerExpBonus = Player::Exp(0);
    std::vector<FighterInfo> m_fighterInfos;
    // One flag covers the whole result, not single rewards, and reads false until it is set.
    bool m_isSendToBox = false;
};

}  // namespace VRDA::Domain::Fight
