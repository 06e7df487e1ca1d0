#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Training {

// The small banner of an event in progress on the training list; its type decides where it leads.
class EventBannerData final {
public:
    enum class Event : std::int32_t { None = 0, ChallengerEvent = 1, DropEvent = 2 };

    EventBannerData(std::int32_t eventId, Event eventType, std::string bannerResourceId)
        : m_eventId(eventId), m_eventType(eventType), m_bannerResourceId(std::move(bannerResourceId)) {}

    std::int32_t EventID() const noexcept { return m_eventId; }
    Event EventType() const noexcept { return m_eventType; }
    const std::string& BannerResourceID() const noexcept { return m_bannerResourceId; }

private:
    std::int32_t m_eventId;
    Event m_eventType;
    std::string m_bannerResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Training
