#pragma once

#include <memory>

#include "domain/fightstar/FetchRequiresByCardLevelResult.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::MyCard {
class ICard;
}  // namespace VRDA::Domain::MyCard

namespace VRDA::Domain::FightStar {

class IRepository {
public:
    virtual ~IRepository() = default;

    // From the card's current level (0 fight stars) up, one level apart, to the highest level of
    // the rank table of the card's rarity (never above 100, not cut at the card's cap), each with
    // the running total of the costs of the levels passed; leaving level L costs what that table
    // gives for L.
    virtual Platform::Task<System::IResult<FetchRequiresByCardLevelResult>> FetchRequiresByCardLevel(
        std::shared_ptr<const MyCard::ICard> card) = 0;
};

}  // namespace VRDA::Domain::FightStar
