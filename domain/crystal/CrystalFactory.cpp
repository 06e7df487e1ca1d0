/*
 * Builds a read-only balance from a paid and a free quantity. The total is added once, in the
 * constructor, and stored beside its two parts, so the three getters always agree.
 */
#include "domain/crystal/CrystalFactory.h"

#include "domain/crystal/QuantityExt.h"

namespace VRDA::Domain::Crystal {

class CrystalFactory::CrystalImpl final : public ICrystal {
public:
    // The checked operator+ from QuantityExt.h does the sum, so 2147483647 paid plus 1 free raises
    // an error here and Create returns no balance.
    CrystalImpl(Quantity paidQuantity, Quantity freeQuantity)
        : m_paidQuantity(paidQuantity),
          m_freeQuantity(freeQuantity),
          m_totalQuantity(paidQuantity + freeQuantity) {}

    Quantity PaidQuantity() const override { return m_paidQuantity; }
    Quantity FreeQuantity() const override { return m_freeQuantity; }
    Quantity TotalQuantity() const override { return m_totalQuantity; }

private:
    Quantity m_paidQuantity;
    Quantity m_freeQuantity;
    Quantity m_totalQuantity;
};

std::shared_ptr<const ICrystal> CrystalFactory::Create(Quantity paidQuantity, Quantity freeQuantity) {
    return std::make_shared<const CrystalImpl>(paidQuantity, freeQuantity);
}

}  // namespace VRDA::Domain::Crystal
