/*
 * Offers one static way to make a leader card, and keeps the concrete class private so that
 * callers use ILeaderCard alone.
 */
#pragma once

#include <memory>

#include "domain/mycard/ILeaderCard.h"

namespace VRDA::Domain::MyCard {

class LeaderCardFactory {
public:
    LeaderCardFactory() = delete;

    static std::shared_ptr<const ILeaderCard> Create(Card::CardId baseCardId,
                                                     ImageDisplayState imageDisplayState,
                                                     Domain::ResourceCode resourceCode);

private:
    class LeaderCardImpl;
};

}  // namespace VRDA::Domain::MyCard
