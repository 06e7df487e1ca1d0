#pragma once

#include <memory>

#include "domain/fightstar/Quantity.h"
#include "domain/possessionitem/Quantity.h"

namespace VRDA::Domain::MyCard {

// Holdings of the three things that selling cards pays out: fight stars and the SR and SSR
// trophy items.
class IPriceInfo {
public:
    virtual ~IPriceInfo() = default;

    virtual FightStar::Quantity FightStarQuanty() const = 0;
    virtual PossessionItem::Quantity SrItemQuantity() const = 0;
    virtual PossessionItem::Quantity SsrItemQuantity() const = 0;
};

class PriceInfo {
public:
    PriceInfo() = delete;

    static std::shared_ptr<const IPriceInfo> Create(FightStar::Quantity fightStarQuantity,
                                                    PossessionItem::Quantity srItemQuantity,
                                                    PossessionItem::Quantity ssrItemQuantity);

private:
    class PriceInfoImpl;
};

}  // namespace VRDA::Domain::MyCard
