/*
 * Shows one key-item picture and animates it on and off the screen. SetKeyItemImageSprite loads
 * and sizes the picture, SlideIn brings it from the right edge to its resting place, and either
 * SlideOut carries it off to the left or FadeOut dims it away. The sprite should be set before
 * sliding, since the start and end points depend on its width. SetParts must have supplied
 * keyItemImage before anything else runs, as it is used without a null check; alphaGroup may be
 * null.
 */
#include "ui/scene/story/sto006/ui/KeyItemPanel.h"

#include "platform/assets/Sprite.h"
#include "platform/core/Format.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"
#include "ui/scene/story/sto006/ui/StageAssets.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

using Platform::Engine::Vector3;

void KeyItemPanel::Init() {
    m_parts.keyItemImage->GetGameObject().SetActive(false);
    m_isShowKeyItem = false;
    Inactive();
}

Platform::Task<bool> KeyItemPanel::SetKeyItemImageSprite(std::string keyItemId) {
    const std::string name =
        Platform::Text::Format::Composite(Data::StoryConstant::KEYITEM_IMAGE_FILE_NAME, {keyItemId});
    // The panel may be destroyed while the sprite loads, so this is tested after the wait, before
    // the parts are touched.
    Platform::Engine::WeakRef<KeyItemPanel> self(this);
    auto loading = StageAssets::LoadSprite(StageAssets::Kind::KeyItem, name);
    auto sprite = co_await loading;
    if (!sprite || !self) {
        co_return false;
    }
    m_parts.keyItemImage->SetSprite(std::move(sprite));
    // Gives the image the sprite's own size, which EdgeX then reads as the width.
    m_parts.keyItemImage->SetNativeSize();
    // Holds the formatted file name, not the bare id that was passed in.
    m_nowKeyItemId = name;
    co_return true;
}

// The x at which a picture with a centred pivot lies just outside the right edge: a width of 400
// gives 200 + 960 = 1160, putting its left side at 960. SlideOut negates it for the left edge.
float KeyItemPanel::EdgeX() const {
    return m_parts.keyItemImage->GetRectTransform()->GetRect().width / 2 +
           DISTANCE_FROM_CENTER_TO_SCREEN_EDGE;
}

void KeyItemPanel::SetGroupAlpha(float alpha) {
    if (m_parts.alphaGroup != nullptr) {
        m_parts.alphaGroup->SetAlpha(alpha);
    }
}

Platform::Engine::OwnedTask<void> KeyItemPanel::Move(Vector3 from, Vector3 to, float time,
                                                     Platform::CancellationToken token) {
    Platform::Engine::Transform& transform = m_parts.keyItemImage->GetTransform();
    float elapsed = 0;
    while (elapsed < time && !token.IsCancellationRequested()) {
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        const float t = elapsed / time;
        // The last step can overshoot, so t is capped: with a time of 1 and steps of 0.3, the
        // fourth gives 1.2 and is taken as 1.
        transform.SetLocalPosition(Vector3::Lerp(from, to, t > 1 ? 1 : t));
        co_await Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    }
    // Lands on the target after a cancelled token or a time of 0 as well.
    transform.SetLocalPosition(to);
}

Platform::Engine::OwnedTask<void> KeyItemPanel::SlideIn(float time, Platform::CancellationToken token) {
    SetGroupAlpha(DEFAULT_GROUP_ALPHA);
    Active();
    const Vector3 start{EdgeX(), KEYITEM_CENTER_POSITION.y, 0};
    // Placed at the edge before it is activated, so the picture does not show for a moment where
    // it was last left.
    m_parts.keyItemImage->GetTransform().SetLocalPosition(start);
    m_parts.keyItemImage->GetGameObject().SetActive(true);
    m_isShowKeyItem = true;
    Platform::Task<void> moving = Move(start, KEYITEM_CENTER_POSITION, time, std::move(token));
    co_await moving;
}

Platform::Engine::OwnedTask<void> KeyItemPanel::SlideOut(float time, Platform::CancellationToken token) {
    // Starts from wherever the picture is now, not from the centre position.
    const Vector3 start = m_parts.keyItemImage->GetTransform().LocalPosition();
    const Vector3 end{-EdgeX(), KEYITEM_CENTER_POSITION.y, 0};
    Platform::Task<void> moving = Move(start, end, time, std::move(token));
    co_await moving;
    // Reached on cancellation too, because Move then ends normally.
    m_parts.keyItemImage->GetGameObject().SetActive(false);
    m_isShowKeyItem = false;
    Inactive();
}

Platform::Engine::OwnedTask<void> KeyItemPanel::FadeOut(float time, Platform::CancellationToken token) {
    float elapsed = 0;
    while (elapsed < time && !token.IsCancellationRequested()) {
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        SetGroupAlpha(1 - elapsed / time);
        co_await Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    }
    m_isShowKeyItem = false;
    Inactive();
    // Restored only once the panel is inactive, so the full alpha does not flash up and the next
    // showing starts opaque.
    SetGroupAlpha(DEFAULT_GROUP_ALPHA);
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
