#pragma once

#include <cstdint>

#include "domain/event/EventId.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::Event {

namespace detail {

// One protocol class per use case, all of the same shape: Create keeps the raw event id. Event
// ids take any number, so the conversion always succeeds.
template <class UseCaseTag>
class EventIdProtocolClass {
public:
    EventIdProtocolClass() = delete;
    static ValueProtocol<Domain::Event::EventId, std::int32_t> Create(std::int32_t id) {
        return ValueProtocol<Domain::Event::EventId, std::int32_t>(id);
    }
};

}  // namespace detail

using GetActiveEventProtocol = detail::EventIdProtocolClass<struct GetActiveEventTag>;
using GetRankingProtocol = detail::EventIdProtocolClass<struct GetRankingTag>;
using GetRankingRewardProtocol = detail::EventIdProtocolClass<struct GetRankingRewardTag>;
using GetOutbreakFightProtocol = detail::EventIdProtocolClass<struct GetOutbreakFightTag>;
using CancelOutbreakFightProtocol = detail::EventIdProtocolClass<struct CancelOutbreakFightTag>;
using RetireOutbreakFightProtocol = detail::EventIdProtocolClass<struct RetireOutbreakFightTag>;

}  // namespace VRDA::UseCase::Event
