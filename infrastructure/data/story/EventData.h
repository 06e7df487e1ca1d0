#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Story {

// One event in the event story selection.
class EventData final {
public:
    EventData(std::int32_t id, std::string bannerId, std::string imageId, std::string imageLogoResourceId,
              bool isUnread)
        : m_id(id),
          m_bannerResourceId(std::move(bannerId)),
          m_imageResourceId(std::move(imageId)),
          m_imageLogoResourceId(std::move(imageLogoResourceId)),
          m_isUnread(isUnread) {}

    std::int32_t ID() const noexcept { return m_id; }
    // The event's button in the list, its top picture and its logo.
    const std::string& BannerResourceID() const noexcept { return m_bannerResourceId; }
    const std::string& ImageResourceID() const noexcept { return m_imageResourceId; }
    const std::string& ImageLogoResourceID() const noexcept { return m_imageLogoResourceId; }
    // One of the event's story chapters is new to the player.
    bool IsUnread() const noexcept { return m_isUnread; }

private:
    std::int32_t m_id;
    std::string m_bannerResourceId;
    std::string m_imageResourceId;
    std::string m_imageLogoResourceId;
    bool m_isUnread;
};

}  // namespace VRDA::Infrastructure::Data::Story
