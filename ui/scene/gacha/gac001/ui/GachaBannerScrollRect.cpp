/*
 * Keeps a vertical list of banners snapped to one selected banner, which is drawn larger and
 * carries the cursor. AddGachaBanner fills the list, and Init must come after it because it
 * collects the banners then active. The content's position decides the selection: each position
 * change updates sizes and cursor and reports a new index to the callback. Dragging and the up and
 * down movements end in ScrollCompletion, which glides to the target banner.
 */
#include "ui/scene/gacha/gac001/ui/GachaBannerScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/scene/gacha/gac001/GachaBanner.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Gacha::GAC001::UI {
namespace {

using Platform::Engine::Vector3;

}  // namespace

GachaBanner* GachaBannerScrollRect::AddGachaBanner(
    const Infrastructure::Data::Gacha::GachaGroupData& gachaGroupData,
    const std::string& gachaBannerBaseObj) {
    Platform::Engine::GameObject* parent = Content() ? &Content()->GetGameObject() : &GetGameObject();
    Platform::Engine::GameObject* copy = Platform::Engine::Templates::Instantiate(gachaBannerBaseObj, parent);
    // The copy stays hidden until it has its sprite. If the sprite or the component is missing, it
    // remains as a hidden child and Init passes over it.
    copy->SetActive(false);
    const Project::SceneRoot* root = Project::SceneRoot::I();
    auto sprite = root && root->Asset() ? root->Asset()->GetSpriteFromCache(gachaGroupData.BannerResourceID())
                                        : nullptr;
    auto* banner = copy->GetComponent<GachaBanner>();
    if (!sprite || !banner) {
        return nullptr;
    }
    banner->Setup(std::move(sprite));
    copy->SetActive(true);
    return banner;
}

void GachaBannerScrollRect::Init(std::int32_t bannerIndex) {
    // Both indices are set before the position, so the callback is not called for the starting
    // banner as long as its position rounds back to the same index.
    m_selectedBannerIndex = m_buttonTargetBannerIndex = bannerIndex;
    m_bannerHeight = BANNER_IMAGE_SIZE.y + (m_layout ? m_layout->Spacing() : 0);
    m_gachaBannerList.clear();
    // The banners switched on, in child order; the panel itself may still be hidden.
    if (Content()) {
        const Platform::Engine::GameObject& content = Content()->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            Platform::Engine::GameObject* child = content.GetChild(i);
            if (auto* banner = child->GetComponent<GachaBanner>(); banner && child->ActiveSelf()) {
                m_gachaBannerList.push_back(banner);
            }
        }
    }
    SetTargetBanner(bannerIndex);
    ScrollBannerSizeUpdate();
    SetCursol();
}

float GachaBannerScrollRect::SnapPosition(std::int32_t bannerIndex) const {
    // Half the selected banner's extra height is added to the plain offset. For instance, with a
    // distance of 200 and an extra height of 40, index 2 rests at 200 * 2 + 20 = 420.
    return m_bannerHeight * static_cast<float>(bannerIndex) + SELECT_ADD_BANNER_IMAGE_SIZE.y * 0.5f;
}

Vector3 GachaBannerScrollRect::ContentPosition() const {
    if (!Content()) {
        return {};
    }
    const auto position = Content()->AnchoredPosition();
    return {position.x, position.y, 0};
}

void GachaBannerScrollRect::SetContentPosition(Vector3 position) {
    if (Content()) {
        Content()->SetAnchoredPosition({position.x, position.y});
    }
}

void GachaBannerScrollRect::SetTargetBanner(std::int32_t bannerIndex) {
    m_buttonTargetBannerIndex = bannerIndex;
    SetContentPosition({ContentPosition().x, SnapPosition(bannerIndex), 0});
    StopMovement();
}

std::int32_t GachaBannerScrollRect::GetSelectedBannerIndex() {
    std::int32_t index = 0;
    // Without banners or a distance between them every position selects the first.
    if (BannerCount() > 0 && m_bannerHeight > 0) {
        // With five banners 200 apart, a position of 420 gives 2.1 and selects 2; 1300 gives 6.5,
        // rounds to 6 and is limited to the last index, 4. Overscroll above the top gives 0.
        const float rounded = Platform::Text::Format::RoundHalfToEven(ContentPosition().y / m_bannerHeight);
        index = static_cast<std::int32_t>(std::clamp(rounded, 0.0f, static_cast<float>(BannerCount() - 1)));
    }
    if (index != m_selectedBannerIndex) {
        // Stored before the callback runs, so a callback that asks for the selection again gets
        // the new index and does not trigger itself.
        m_selectedBannerIndex = index;
        if (m_changeBannerScrollCallback) {
            m_changeBannerScrollCallback(index);
        }
        SetCursol();
    }
    return m_selectedBannerIndex;
}

void GachaBannerScrollRect::ScrollBannerSizeUpdate() {
    const std::int32_t selected = GetSelectedBannerIndex();
    const float h = m_bannerHeight;
    const float y = ContentPosition().y;
    // The ratio is 1 at the snap position and falls evenly with the distance from it: 50 away at a
    // banner distance of 200 gives 0.75, so three quarters of the extra size.
    const float ratio = h > 0 ? (h - std::fabs(SnapPosition(selected) - y)) / h : 1.0f;
    for (std::int32_t i = 0; i < BannerCount(); ++i) {
        if (i == selected) {
            m_gachaBannerList[i]->SetSize(BANNER_IMAGE_SIZE.x + SELECT_ADD_BANNER_IMAGE_SIZE.x * ratio,
                                          BANNER_IMAGE_SIZE.y + SELECT_ADD_BANNER_IMAGE_SIZE.y * ratio);
        } else {
            m_gachaBannerList[i]->SetSize(BANNER_IMAGE_SIZE.x, BANNER_IMAGE_SIZE.y);
        }
    }
}

void GachaBannerScrollRect::SetCursol() {
    for (std::int32_t i = 0; i < BannerCount(); ++i) {
        m_gachaBannerList[i]->SetActiveCursol(i == m_selectedBannerIndex);
    }
}

Platform::Engine::Routine GachaBannerScrollRect::ScrollCompletion(std::int32_t bannerIndex) {
    m_isScrollCompletion = true;
    m_buttonTargetBannerIndex = bannerIndex;
    const float target = SnapPosition(bannerIndex);
    const float way = m_bannerHeight > 0 ? std::fabs(target - ContentPosition().y) / m_bannerHeight : 0.0f;
    // Shorter ways take less time: half a banner distance takes half of BASE_DURATION, and one
    // distance or more takes all of it.
    m_duration = BASE_DURATION * std::clamp(way, 0.0f, 1.0f);
    const Vector3 destination{ContentPosition().x, target, 0};
    float elapsed = 0;
    while (elapsed < m_duration) {
        // A newer movement has taken over: it finishes the work.
        if (m_buttonTargetBannerIndex != bannerIndex) {
            co_return;
        }
        elapsed += Platform::Engine::Time::DeltaTime();
        // The loop condition keeps m_duration above zero here; a drag can reset it only while the
        // routine waits for the next frame.
        const float t = std::min(elapsed / m_duration, 1.0f);
        // Starts from the current position rather than the first one, so t applies to the way
        // still left and the movement eases in.
        SetContentPosition(Vector3::Slerp(ContentPosition(), destination, t));
        co_yield Platform::Engine::Wait::NextFrame();
    }
    // Sets the exact end position, also when the loop did not run or was cut short by a drag.
    SetContentPosition(destination);
    StopMovement();
    m_isScrollCompletion = false;
}

Platform::Engine::Routine GachaBannerScrollRect::ScrollUp() {
    // Counts from the target, not from the selected banner, so a second call while moving to 2
    // goes on to 1.
    if (m_buttonTargetBannerIndex > 0) {
        auto handle = StartCoroutine(ScrollCompletion(m_buttonTargetBannerIndex - 1));
        co_yield Platform::Engine::Wait::ForRoutine(handle);
    }
}

Platform::Engine::Routine GachaBannerScrollRect::ScrollDown() {
    // Stops at the end: with five banners and target 4, 5 < 5 is false and nothing moves.
    if (m_buttonTargetBannerIndex + 1 < BannerCount()) {
        auto handle = StartCoroutine(ScrollCompletion(m_buttonTargetBannerIndex + 1));
        co_yield Platform::Engine::Wait::ForRoutine(handle);
    }
}

void GachaBannerScrollRect::OnValueChange(Platform::Engine::Vector2) {
    ScrollBannerSizeUpdate();
}

void GachaBannerScrollRect::OnBeginDrag(Platform::Engine::PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    // A running snap movement jumps to its destination and ends at its next frame.
    m_duration = 0;
}

void GachaBannerScrollRect::OnEndDrag(Platform::Engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    StopMovement();
    // A movement still marked as running sets its own destination, so no second one is started
    // beside it.
    if (!m_isScrollCompletion) {
        StartCoroutine(ScrollCompletion(GetSelectedBannerIndex()));
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
