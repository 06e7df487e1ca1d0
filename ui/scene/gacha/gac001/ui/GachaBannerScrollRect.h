#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/gacha/GachaGroupData.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ScrollRect.h"

namespace Platform::UI {
class VerticalLayoutGroup;
}

namespace VRDA::UI::Scene::Gacha::GAC001 {
class GachaBanner;
}

namespace VRDA::UI::Scene::Gacha::GAC001::UI {

// The vertical column of group banners. It snaps to one banner at a time: the banner nearest the
// snap point is the selected one, drawn larger the closer it is to that point, with the cursor
// frame on it. No automatic scrolling, no wrap at either end.
class GachaBannerScrollRect final : public Platform::UI::ScrollRect {
public:
    static constexpr Platform::Engine::Vector2 BANNER_IMAGE_SIZE{400, 145};
    static constexpr Platform::Engine::Vector2 SELECT_ADD_BANNER_IMAGE_SIZE{100, 35};
    static constexpr float BASE_DURATION = 0.5f;

    using ChangeBannerCallback = std::function<void(std::int32_t)>;

    // The layout group that spaces the banners under the content (set on the template).
    void SetLayoutGroup(Platform::UI::VerticalLayoutGroup* layout) noexcept { m_layout = layout; }

    // A copy of the banner template under the content with the group's banner picture from the asset
    // cache; null, the copy left inactive, when the picture is not there.
    GachaBanner* AddGachaBanner(const Infrastructure::Data::Gacha::GachaGroupData& gachaGroupData,
                                const std::string& gachaBannerBaseObj);
    // Selects the banner without animation.
    void Init(std::int32_t bannerIndex);
    void RegisterOnChangeBannerScrollCallback(ChangeBannerCallback callback) {
        m_changeBannerScrollCallback = std::move(callback);
    }

    void SetTargetBanner(std::int32_t bannerIndex);
    void ScrollBannerSizeUpdate();
    void SetCursol();
    // The banner the content position selects; tells the callback when that changed. 0 without
    // banners or without a distance between them.
    std::int32_t GetSelectedBannerIndex();
    void ResetDuration() noexcept { m_duration = 0; }

    // The snap movement to a banner, and the steps of the arrows (from the last target, so taps
    // during a movement step further).
    Platform::Engine::Routine ScrollCompletion(std::int32_t bannerIndex);
    Platform::Engine::Routine ScrollUp();
    Platform::Engine::Routine ScrollDown();

    // The scroll view's value-changed handler.
    void OnValueChange(Platform::Engine::Vector2 position);
    void OnBeginDrag(Platform::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Platform::Engine::PointerEventData& eventData) override;

    // The content's position for a banner index.
    float SnapPosition(std::int32_t bannerIndex) const;
    float BannerHeight() const noexcept { return m_bannerHeight; }
    float Duration() const noexcept { return m_duration; }
    bool IsScrollCompletion() const noexcept { return m_isScrollCompletion; }
    std::int32_t ButtonTargetBannerIndex() const noexcept { return m_buttonTargetBannerIndex; }
    const std::vector<GachaBanner*>& GachaBannerList() const noexcept { return m_gachaBannerList; }

private:
    Platform::Engine::Vector3 ContentPosition() const;
    void SetContentPosition(Platform::Engine::Vector3 position);
    std::int32_t BannerCount() const noexcept { return static_cast<std::int32_t>(m_gachaBannerList.size()); }

    Platform::UI::VerticalLayoutGroup* m_layout = nullptr;
    float m_duration = 0;
    float m_bannerHeight = 0;
    std::int32_t m_selectedBannerIndex = 0;
    std::int32_t m_buttonTargetBannerIndex = 0;
    bool m_isScrollCompletion = false;
    std::vector<GachaBanner*> m_gachaBannerList;
    ChangeBannerCallback m_changeBannerScrollCallback;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
