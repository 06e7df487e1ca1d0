#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Mypage {

// One banner of the home screen. Type, the family's kind, tells what a tap does; each derived record fixes
// it with the page or place it does not use.
class BannerData {
public:
    // The view's own numbering: the home facade picks the derived record by the domain's kind, so no number
    // crosses.
    enum class BannerType : std::int32_t {
        None = 0,
        Campaign = 1,
        Gacha = 2,
        DropEvent = 3,
        IntrusionEvent = 4
    };

    virtual ~BannerData() = default;

    std::int32_t ID() const noexcept { return m_id; }
    BannerType Type() const noexcept { return m_type; }
    // The page of a Campaign banner; empty for the other kinds.
    const std::string& PageUrl() const noexcept { return m_pageUrl; }
    // The gacha, exchange or event a banner leads to; 0 for Campaign.
    std::int32_t PlaceID() const noexcept { return m_placeId; }
    const std::string& ThumbnailResourceID() const noexcept { return m_thumbnailResourceId; }

protected:
    BannerData(std::int32_t id, BannerType type, std::string pageUrl, std::int32_t placeId,
               std::string thumbnailResourceId)
        : m_id(id),
          m_type(type),
          m_pageUrl(std::move(pageUrl)),
          m_placeId(placeId),
          m_thumbnailResourceId(std::move(thumbnailResourceId)) {}

private:
    std::int32_t m_id;
    BannerType m_type;
    std::string m_pageUrl;
    std::int32_t m_placeId;
    std::string m_thumbnailResourceId;
};

class CampaignBannerData final : public BannerData {
public:
    CampaignBannerData(std::int32_t id, std::string pageUrl, std::string thumbnailResourceId)
        : BannerData(id, BannerType::Campaign, std::move(pageUrl), 0, std::move(thumbnailResourceId)) {}
};

class GachaBannerData final : public BannerData {
public:
    GachaBannerData(std::int32_t id, std::int32_t gachaId, std::string thumbnailResourceId)
        : BannerData(id, BannerType::Gacha, std::string(), gachaId, std::move(thumbnailResourceId)) {}
};

class DropEventBannerData final : public BannerData {
public:
    DropEventBannerData(std::int32_t id, std::int32_t exchangeId, std::string thumbnailResourceId)
        : BannerData(id, BannerType::DropEvent, std::string(), exchangeId, std::move(thumbnailResourceId)) {}
};

class IntrusionEventBannerData final : public BannerData {
public:
    IntrusionEventBannerData(std::int32_t id, std::int32_t eventId, std::string thumbnailResourceId)
        : BannerData(id, BannerType::IntrusionEvent, std::string(), eventId, std::move(thumbnailResourceId)) {
    }
};

}  // namespace VRDA::Infrastructure::Data::Mypage
