#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "domain/IValueObject.h"
#include "domain/gacha/GachaGroupId.h"
#include "domain/gacha/GachaId.h"
#include "domain/gacha/GachaName.h"
#include "domain/gacha/GachaNumberOfDraw.h"
#include "domain/gacha/GachaPrice.h"
#include "domain/gacha/IGachaQuantityOfStock.h"
#include "domain/gacha/PopMessage.h"
#include "domain/possessionitem/IItem.h"

namespace VRDA::Domain::Gacha {

// One way of drawing in a gacha group: paid with premium currency (ICrystalGacha) or with tickets
// (ITicketGacha), each with its own number of cards per execution. The server decides every draw.
class IGacha : public IEntity<GachaId> {
public:
    virtual GachaGroupId GroupId() const = 0;
    virtual const GachaName& Name() const = 0;
    virtual GachaPrice Price() const = 0;
    virtual GachaNumberOfDraw NumberOfDraw() const = 0;
    // The executions left.
    virtual const std::shared_ptr<const IGachaQuantityOfStock>& Stock() const = 0;
    // Always true.
    virtual bool IsEnable() const = 0;
    // The gacha can be executed once a day.
    virtual bool IsOnceOneDay() const = 0;
    virtual const Gacha::PopMessage& PopMessage() const = 0;

    // A gacha equals any gacha with an equal id, of either kind.
    std::size_t GetHashCode() const { return std::hash<GachaId>{}(Id()); }
    friend bool operator==(const IGacha& left, const IGacha& right) { return left.Id() == right.Id(); }
};

// Paid with premium currency.
class ICrystalGacha : public IGacha {
public:
    // Only paid premium currency may be spent on it; free premium currency does not count.
    virtual bool IsPaidOnly() const = 0;
};

// Paid with tickets.
class ITicketGacha : public IGacha {
public:
    // The ticket item with the quantity the player holds (0 when none is held); null when the master
    // data has no ticket item for the gacha.
    virtual const std::shared_ptr<const PossessionItem::IItem>& Ticket() const = 0;
};

class GachaFactory {
public:
    GachaFactory() = delete;

    static std::shared_ptr<const IGacha> CreateCrystalGacha(
        GachaId id, GachaGroupId groupId, GachaName gachaName, GachaPrice price,
        GachaNumberOfDraw numberOfDraw, std::shared_ptr<const IGachaQuantityOfStock> stock, bool isOnceOneDay,
        bool isPaidOnly, Gacha::PopMessage popMessage);
    static std::shared_ptr<const IGacha> CreateTicketGacha(
        GachaId id, GachaGroupId groupId, GachaName gachaName, GachaPrice price,
        GachaNumberOfDraw numberOfDraw, std::shared_ptr<const IGachaQuantityOfStock> stock, bool isOnceOneDay,
        std::shared_ptr<const PossessionItem::IItem> ticket, Gacha::PopMessage popMessage);

private:
    class CrystalGachaImpl;
    class TicketGachaImpl;
};

}  // namespace VRDA::Domain::Gacha
