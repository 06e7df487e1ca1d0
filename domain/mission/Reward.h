#pragma once

#include <cstdint>
#include <memory>

#include "domain/ResourceCode.h"
#include "domain/card/CardId.h"
#include "domain/fighter/FighterId.h"
#include "domain/item/ItemId.h"
#include "domain/mission/Name.h"
#include "domain/mission/Quantity.h"
#include "domain/mission/RewardType.h"
#include "domain/possessionitem/Quantity.h"
#include "domain/voice/VoiceId.h"

namespace VRDA::Domain::Mission {

// A mission's reward: an item, a card or a voice line.
class Reward {
public:
    Reward() = delete;

    // The quantity of a reward that is not counted: a card or a voice is given once.
    static constexpr std::int32_t UnCountable = 1;

    class IType {
    public:
        virtual ~IType() = default;

        virtual Mission::RewardType RewardType() const = 0;
        virtual const Mission::Name& Name() const = 0;
        virtual const Domain::ResourceCode& ResourceCode() const = 0;
        virtual Mission::Quantity Quantity() const = 0;
        // Whether the screens show the quantity beside the reward.
        virtual bool IsDisplayQuantity() const = 0;
    };

    class IItem : public IType {
    public:
        virtual Domain::Item::ItemId ItemId() const = 0;
    };

    class ICard : public IType {
    public:
        virtual Domain::Card::CardId CardId() const = 0;
    };

    class IVoice : public IType {
    public:
        virtual Domain::Voice::VoiceId VoiceId() const = 0;
        virtual Fighter::FighterId FighterId() const = 0;
    };

    // The given quantity, shown.
    static std::shared_ptr<const IItem> Item(Mission::RewardType rewardType, Mission::Name name,
                                             Domain::ResourceCode resourceCode, Domain::Item::ItemId itemId,
                                             PossessionItem::Quantity quantity);
    // Always UnCountable, whatever quantity is given, and not shown.
    static std::shared_ptr<const ICard> Card(Mission::RewardType rewardType, Mission::Name name,
                                             Domain::ResourceCode resourceCode, Domain::Card::CardId cardId,
                                             Mission::Quantity quantity);
    // UnCountable, not shown.
    static std::shared_ptr<const IVoice> Voice(Mission::RewardType rewardType, Fighter::FighterId fighterId,
                                               Domain::Voice::VoiceId voiceId, Mission::Name name,
                                               Domain::ResourceCode resourceCode);

private:
    class ItemImpl;
    class CardImpl;
    class VoiceImpl;
};

}  // namespace VRDA::Domain::Mission
