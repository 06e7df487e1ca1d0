/*
 * Builds the two kinds of gacha as immutable objects behind the IGacha interface. A template base
 * stores the fields both kinds share and implements their accessors once, while each concrete
 * class adds the one value that sets its kind apart. The factory functions return both as IGacha,
 * so a caller that needs IsPaidOnly or Ticket must first cast to ICrystalGacha or ITicketGacha.
 * Nothing is checked here on the way in: price, draw count and null pointers are stored as given.
 */
#include <utility>

#include "domain/gacha/IGacha.h"

namespace VRDA::Domain::Gacha {
namespace {

// What both kinds hold.
template <class Kind>
class GachaBase : public Kind {
public:
    // Deriving from Kind rather than from IGacha lets one set of overrides serve both interfaces
    // without multiple inheritance.
    GachaBase(GachaId id, GachaGroupId groupId, GachaName name, GachaPrice price,
              GachaNumberOfDraw numberOfDraw, std::shared_ptr<const IGachaQuantityOfStock> stock,
              bool isOnceOneDay, Gacha::PopMessage popMessage)
        : m_id(id),
          m_groupId(groupId),
          m_name(std::move(name)),
          m_price(price),
          m_numberOfDraw(numberOfDraw),
          m_stock(std::move(stock)),
          m_isOnceOneDay(isOnceOneDay),
          m_popMessage(std::move(popMessage)) {}

    GachaId Id() const override { return m_id; }
    GachaGroupId GroupId() const override { return m_groupId; }
    const GachaName& Name() const override { return m_name; }
    GachaPrice Price() const override { return m_price; }
    GachaNumberOfDraw NumberOfDraw() const override { return m_numberOfDraw; }
    const std::shared_ptr<const IGachaQuantityOfStock>& Stock() const override { return m_stock; }
    // Does not look at the stock: a gacha with 0 executions left still answers true, and
    // Stock()->Exists() is what tells them apart.
    bool IsEnable() const override { return true; }
    bool IsOnceOneDay() const override { return m_isOnceOneDay; }
    const Gacha::PopMessage& PopMessage() const override { return m_popMessage; }

private:
    GachaId m_id;
    GachaGroupId m_groupId;
    GachaName m_name;
    GachaPrice m_price;
    GachaNumberOfDraw m_numberOfDraw;
    // Fixed for the gacha's lifetime: Consume returns a new stock and leaves this one as it was,
    // so a changed count needs a newly created gacha.
    std::shared_ptr<const IGachaQuantityOfStock> m_stock;
    bool m_isOnceOneDay;
    Gacha::PopMessage m_popMessage;
};

}  // namespace

// Declared private in the factory, so outside code can neither name nor construct it.
class GachaFactory::CrystalGachaImpl final : public GachaBase<ICrystalGacha> {
public:
    // GachaBase needs no template argument here, since the name inherited from the base already
    // means the instance for ICrystalGacha.
    CrystalGachaImpl(GachaId id, GachaGroupId groupId, GachaName name, GachaPrice price,
                     GachaNumberOfDraw numberOfDraw, std::shared_ptr<const IGachaQuantityOfStock> stock,
                     bool isOnceOneDay, bool isPaidOnly, Gacha::PopMessage popMessage)
        : GachaBase(id, groupId, std::move(name), price, numberOfDraw, std::move(stock), isOnceOneDay,
                    std::move(popMessage)),
          m_isPaidOnly(isPaidOnly) {}

    bool IsPaidOnly() const override { return m_isPaidOnly; }

private:
    bool m_isPaidOnly;
};

class GachaFactory::TicketGachaImpl final : public GachaBase<ITicketGacha> {
public:
    TicketGachaImpl(GachaId id, GachaGroupId groupId, GachaName name, GachaPrice price,
                    GachaNumberOfDraw numberOfDraw, std::shared_ptr<const IGachaQuantityOfStock> stock,
                    bool isOnceOneDay, std::shared_ptr<const PossessionItem::IItem> ticket,
                    Gacha::PopMessage popMessage)
        : GachaBase(id, groupId, std::move(name), price, numberOfDraw, std::move(stock), isOnceOneDay,
                    std::move(popMessage)),
          m_ticket(std::move(ticket)) {}

    const std::shared_ptr<const PossessionItem::IItem>& Ticket() const override { return m_ticket; }

private:
    // May be null and is passed on unchanged, so a reader must test it before comparing the
    // quantity held with Price.
    std::shared_ptr<const PossessionItem::IItem> m_ticket;
};

std::shared_ptr<const IGacha> GachaFactory::CreateCrystalGacha(
    GachaId id, GachaGroupId groupId, GachaName gachaName, GachaPrice price, GachaNumberOfDraw numberOfDraw,
    std::shared_ptr<const IGachaQuantityOfStock> stock, bool isOnceOneDay, bool isPaidOnly,
    Gacha::PopMessage popMessage) {
    return std::make_shared<const CrystalGachaImpl>(id, groupId, std::move(gachaName), price, numberOfDraw,
                                                    std::move(stock), isOnceOneDay, isPaidOnly,
                                                    std::move(popMessage));
}

std::shared_ptr<const IGacha> GachaFactory::CreateTicketGacha(
    GachaId id, GachaGroupId groupId, GachaName gachaName, GachaPrice price, GachaNumberOfDraw numberOfDraw,
    std::shared_ptr<const IGachaQuantityOfStock> stock, bool isOnceOneDay,
    std::shared_ptr<const PossessionItem::IItem> ticket, Gacha::PopMessage popMessage) {
    return std::make_shared<const TicketGachaImpl>(id, groupId, std::move(gachaName), price, numberOfDraw,
                                                   std::move(stock), isOnceOneDay, std::move(ticket),
                                                   std::move(popMessage));
}

}  // namespace VRDA::Domain::Gacha
