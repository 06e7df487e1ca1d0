/*
 * Keeps the three amounts in a private immutable object that callers see through the IPriceInfo
 * interface. Create is the way in: it allocates the object and returns it as a shared pointer to
 * const, so several holders can share one triple, and a changed amount means a new object.
 */
#include "domain/mycard/PriceInfo.h"

namespace VRDA::Domain::MyCard {

class PriceInfo::PriceInfoImpl final : public IPriceInfo {
public:
    // Both item amounts have the same type, so the compiler accepts them swapped; keep SR before
    // SSR, as in Create.
    PriceInfoImpl(FightStar::Quantity fightStarQuantity, PossessionItem::Quantity srItemQuantity,
                  PossessionItem::Quantity ssrItemQuantity)
        : m_fightStarQuantity(fightStarQuantity),
          m_srItemQuantity(srItemQuantity),
          m_ssrItemQuantity(ssrItemQuantity) {}

    FightStar::Quantity FightStarQuanty() const override { return m_fightStarQuantity; }
    PossessionItem::Quantity SrItemQuantity() const override { return m_srItemQuantity; }
    PossessionItem::Quantity SsrItemQuantity() const override { return m_ssrItemQuantity; }

private:
    FightStar::Quantity m_fightStarQuantity;
    PossessionItem::Quantity m_srItemQuantity;
    PossessionItem::Quantity m_ssrItemQuantity;
};

std::shared_ptr<const IPriceInfo> PriceInfo::Create(FightStar::Quantity fightStarQuantity,
                                                    PossessionItem::Quantity srItemQuantity,
                                                    PossessionItem::Quantity ssrItemQuantity) {
    return std::make_shared<const PriceInfoImpl>(fightStarQuantity, srItemQuantity, ssrItemQuantity);
}

}  // namespace VRDA::Domain::MyCard
