/*
 * Builds the three kinds of mission reward behind the Item, Card and Voice factories. A shared
 * template holds the fields common to them and answers the IType getters, and each concrete class
 * adds only the ids of its own kind. The kinds differ in how they treat quantity: items keep the
 * given one and show it, while cards and voices fix it at UnCountable and hide it. No factory
 * checks rewardType against the kind it builds, so the caller must pass the matching one.
 */
#include "domain/mission/Reward.h"

#include <utility>

namespace VRDA::Domain::Mission {
namespace {

// What every reward kind holds.
template <class Kind>
class RewardBase : public Kind {
public:
    // Inherits from the interface given as Kind, not beside it, so that these getters override the
    // very IType functions that interface brings in. The id getters stay pure here, which leaves
    // this class abstract until a concrete reward supplies them.
    RewardBase(Mission::RewardType rewardType, Mission::Name name, Domain::ResourceCode resourceCode,
               Mission::Quantity quantity, bool isDisplayQuantity)
        : m_rewardType(rewardType),
          m_name(std::move(name)),
          m_resourceCode(std::move(resourceCode)),
          m_quantity(quantity),
          m_isDisplayQuantity(isDisplayQuantity) {}

    Mission::RewardType RewardType() const override { return m_rewardType; }
    // This reference and the resource code's point into the reward, so they must not outlive it.
    const Mission::Name& Name() const override { return m_name; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }
    Mission::Quantity Quantity() const override { return m_quantity; }
    bool IsDisplayQuantity() const override { return m_isDisplayQuantity; }

private:
    Mission::RewardType m_rewardType;
    Mission::Name m_name;
    Domain::ResourceCode m_resourceCode;
    Mission::Quantity m_quantity;
    bool m_isDisplayQuantity;
};

}  // namespace

class Reward::ItemImpl final : public RewardBase<IItem> {
public:
    ItemImpl(Mission::RewardType rewardType, Mission::Name name, Domain::ResourceCode resourceCode,
             Domain::Item::ItemId itemId, Mission::Quantity quantity)
        : RewardBase(rewardType, std::move(name), std::move(resourceCode), quantity, true),
          m_itemId(itemId) {}

    Domain::Item::ItemId ItemId() const override { return m_itemId; }

private:
    Domain::Item::ItemId m_itemId;
};

class Reward::CardImpl final : public RewardBase<ICard> {
public:
    // Takes no quantity at all, so a card can't be built with any count but UnCountable, which is
    // 1.
    CardImpl(Mission::RewardType rewardType, Mission::Name name, Domain::ResourceCode resourceCode,
             Domain::Card::CardId cardId)
        : RewardBase(rewardType, std::move(name), std::move(resourceCode), Mission::Quantity(UnCountable),
                     false),
          m_cardId(cardId) {}

    Domain::Card::CardId CardId() const override { return m_cardId; }

private:
    Domain::Card::CardId m_cardId;
};

class Reward::VoiceImpl final : public RewardBase<IVoice> {
public:
    // Takes the voice id before the fighter id, the reverse of the Voice factory's order.
    VoiceImpl(Mission::RewardType rewardType, Domain::Voice::VoiceId voiceId, Fighter::FighterId fighterId,
              Mission::Name name, Domain::ResourceCode resourceCode)
        : RewardBase(rewardType, std::move(name), std::move(resourceCode), Mission::Quantity(UnCountable),
                     false),
          m_voiceId(voiceId),
          m_fighterId(fighterId) {}

    Domain::Voice::VoiceId VoiceId() const override { return m_voiceId; }
    Fighter::FighterId FighterId() const override { return m_fighterId; }

private:
    Domain::Voice::VoiceId m_voiceId;
    Fighter::FighterId m_fighterId;
};

std::shared_ptr<const Reward::IItem> Reward::Item(Mission::RewardType rewardType, Mission::Name name,
                                                  Domain::ResourceCode resourceCode,
                                                  Domain::Item::ItemId itemId,
                                                  PossessionItem::Quantity quantity) {
    // The possession quantity turns into a Mission::Quantity here through its implicit
    // constructor, keeping the number: 5 items stay 5.
    return std::make_shared<const ItemImpl>(rewardType, std::move(name), std::move(resourceCode), itemId,
                                            quantity);
}

// Passing a quantity of 3 still yields a card whose Quantity is 1, because the argument is
// dropped.
std::shared_ptr<const Reward::ICard> Reward::Card(Mission::RewardType rewardType, Mission::Name name,
                                                  Domain::ResourceCode resourceCode,
                                                  Domain::Card::CardId cardId,
                                                  Mission::Quantity /*quantity: a card is always one*/) {
    return std::make_shared<const CardImpl>(rewardType, std::move(name), std::move(resourceCode), cardId);
}

std::shared_ptr<const Reward::IVoice> Reward::Voice(Mission::RewardType rewardType,
                                                    Fighter::FighterId fighterId,
                                                    Domain::Voice::VoiceId voiceId, Mission::Name name,
                                                    Domain::ResourceCode resourceCode) {
    // The two ids change places here to match the constructor, so a change to either parameter
    // order must be made with this call in mind.
    return std::make_shared<const VoiceImpl>(rewardType, voiceId, fighterId, std::move(name),
                                             std::move(resourceCode));
}

}  // namespace VRDA::Domain::Mission
