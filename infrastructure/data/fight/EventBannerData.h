#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Fight {

// The small banner of an event in progress on the fight list.
class EventBannerData final {
public:
    EventBannerData(std::int32_t eventId, std::string bannerResourceId)
        : m_eventId(eventId), m_bannerResourceId(std::move(bannerResourceId)) {}

    std::int32_t EventID() const noexcept { return m_eventId; }
    const std::string& BannerResourceID() const noexcept { return m_bannerResourceId; }

private:
    std::int32_t m_eventId;
    std::string m_bannerResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Fight
