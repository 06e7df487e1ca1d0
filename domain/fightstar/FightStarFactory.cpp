/*
 * Wraps a Quantity in an immutable IFightStar; the concrete class is private to the factory, so
 * callers hold the amount only through the shared interface pointer.
 */
#include "domain/fightstar/FightStarFactory.h"

namespace VRDA::Domain::FightStar {

class FightStarFactory::FightStarImpl final : public IFightStar {
public:
    explicit FightStarImpl(FightStar::Quantity quantity) : m_quantity(quantity) {}

    FightStar::Quantity Quantity() const override { return m_quantity; }

private:
    FightStar::Quantity m_quantity;
};

std::shared_ptr<const IFightStar> FightStarFactory::Create(FightStar::Quantity quantity) {
    return std::make_shared<const FightStarImpl>(quantity);
}

}  // namespace VRDA::Domain::FightStar
