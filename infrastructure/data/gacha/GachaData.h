#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/TicketItemData.h"

namespace VRDA::Infrastructure::Data::Gacha {

// One gacha: one draw button. PaymentType is the family's kind, set by each derived record.
class GachaData {
public:
    enum class Payment : std::int32_t { PaidCrystal = 0, Crystal = 1, Ticket = 2 };
    // Which record of the family this is: the payment alone does not tell a once-a-day gacha from a
    // gacha that takes paid crystals only.
    enum class Kind : std::int32_t { UseCrystal = 0, OnceOneDay = 1, UseTicket = 2 };

    virtual ~GachaData() = default;

    virtual Kind GachaKind() const noexcept = 0;

    std::int32_t ID() const noexcept { return m_id; }
    Payment PaymentType() const noexcept { return m_paymentType; }
    // The price of one draw, in premium currency or tickets.
    std::int32_t RequireQuantity() const noexcept { return m_requireQuantity; }
    // Cards one draw gives.
    std::int32_t DrawCount() const noexcept { return m_drawCount; }
    // The gacha can be drawn now.
    bool IsEnable() const noexcept { return m_isEnable; }
    // The pop-up message.
    const std::string& Description() const noexcept { return m_description; }

protected:
    GachaData(std::int32_t id, Payment payment, std::int32_t requireQuantity, std::int32_t drawCount,
              bool isEnable, std::string description)
        : m_id(id),
          m_paymentType(payment),
          m_requireQuantity(requireQuantity),
          m_drawCount(drawCount),
          m_isEnable(isEnable),
          m_description(std::move(description)) {}

private:
    std::int32_t m_id;
    Payment m_paymentType;
    std::int32_t m_requireQuantity;
    std::int32_t m_drawCount;
    bool m_isEnable;
    std::string m_description;
};

// The crystal gacha that can be drawn once a day; only paid crystal pays for it.
class OnceOneDayGachaData final : public GachaData {
public:
    OnceOneDayGachaData(std::int32_t gachaId, std::int32_t requireQuantity, std::int32_t drawCount,
                        bool isEnable, std::string description)
        : GachaData(gachaId, Payment::PaidCrystal, requireQuantity, drawCount, isEnable,
                    std::move(description)) {}

    Kind GachaKind() const noexcept override { return Kind::OnceOneDay; }
};

class UseCrystalGachaData final : public GachaData {
public:
    UseCrystalGachaData(std::int32_t gachaId, bool isPaidOnly, std::int32_t requireQuantity,
                        std::int32_t drawCount, bool isEnable, std::string description)
        : GachaData(gachaId, isPaidOnly ? Payment::PaidCrystal : Payment::Crystal, requireQuantity, drawCount,
                    isEnable, std::move(description)) {}

    Kind GachaKind() const noexcept override { return Kind::UseCrystal; }
};

class UseTicketGachaData final : public GachaData {
public:
    UseTicketGachaData(std::int32_t gachaId, Shared<Gacha::TicketItemData> ticketItemData,
                       std::int32_t requireQuantity, std::int32_t drawCount, bool isEnable,
                       std::string description)
        : GachaData(gachaId, Payment::Ticket, requireQuantity, drawCount, isEnable, std::move(description)),
          m_ticketItemData(std::move(ticketItemData)) {}

    Kind GachaKind() const noexcept override { return Kind::UseTicket; }
    // The ticket a draw consumes.
    const Shared<Gacha::TicketItemData>& TicketItemData() const noexcept { return m_ticketItemData; }

private:
    Shared<Gacha::TicketItemData> m_ticketItemData;
};

}  // namespace VRDA::Infrastructure::Data::Gacha
