#pragma once

#include <cstddef>
#include <functional>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/card/CardId.h"
#include "domain/mycard/ImageDisplayState.h"

namespace VRDA::Domain::MyCard {

// The card the player's profile shows, identified by its master card.
class ILeaderCard : public IEntity<Card::CardId> {
public:
    virtual ImageDisplayState ImageDisplayStatus() const = 0;
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    std::size_t GetHashCode() const { return std::hash<Card::CardId>{}(Id()); }
    friend bool operator==(const ILeaderCard& left, const ILeaderCard& right) {
        return left.Id() == right.Id();
    }
};

}  // namespace VRDA::Domain::MyCard
