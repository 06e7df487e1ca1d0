/*
 * Shows a still picture and animates its place, scale and opacity one fixed step per frame. Two
 * opacities multiply on screen: FadeIn raises the image's own alpha, while FadeOut lowers the
 * group's. m_isShowStill is kept apart from the object's active state, so a still that is fading
 * away can already count as gone. The animations and setters use stillImage without a null check,
 * so SetParts must have supplied it; only Init and the group alpha allow for a missing part.
 */
#include "ui/scene/story/sto006/ui/StillPanel.h"

#include "platform/assets/Sprite.h"
#include "platform/core/Format.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"
#include "ui/scene/story/sto006/ui/StageAssets.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

using Platform::Engine::Vector3;

namespace {

// The last step of an animation usually runs past its end: 0.51 of 0.5 gives 1.02, which is held
// to 1.
float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

}  // namespace

void StillPanel::Init() {
    Inactive();
    if (m_parts.stillImage != nullptr) {
        m_parts.stillImage->GetTransform().SetLocalPosition({0, 0, 0});
        m_parts.stillImage->GetTransform().SetLocalScale(Vector3::One());
    }
    m_isShowStill = false;
}

void StillPanel::Active() {
    NovelUiPanelBase::Active();
    m_isShowStill = true;
}

void StillPanel::Inactive() {
    NovelUiPanelBase::Inactive();
    m_isShowStill = false;
}

void StillPanel::SetStillPosition(float x, float y) {
    Platform::Engine::Transform& transform = m_parts.stillImage->GetTransform();
    // Only x and y move; z keeps its value, so the depth stays as the layout set it.
    transform.SetLocalPosition({x, y, transform.LocalPosition().z});
}

void StillPanel::SetStillScale(float scale) {
    m_parts.stillImage->GetTransform().SetLocalScale({scale, scale, scale});
}

Platform::Task<void> StillPanel::SetStillImageSprite(std::string stillId) {
    const std::string name =
        Platform::Text::Format::Composite(Data::StoryConstant::STILL_IMAGE_FILE_NAME, {stillId});
    // The panel can be destroyed while the picture loads. The weak reference is tested before any
    // member is touched, and a failed load leaves the old picture and id in place.
    Platform::Engine::WeakRef<StillPanel> self(this);
    auto loading = StageAssets::LoadSprite(StageAssets::Kind::Still, name);
    auto sprite = co_await loading;
    if (!sprite || !self) {
        co_return;
    }
    m_parts.stillImage->SetSprite(std::move(sprite));
    // Has to follow SetSprite, since the native size is taken from the sprite now set.
    m_parts.stillImage->SetNativeSize();
    // Keeps the composed file name, not the bare id passed in, so NowStillId can be compared with
    // file names only.
    m_nowStillId = name;
}

void StillPanel::SetGroupAlpha(float alpha) {
    if (m_parts.alphaGroup != nullptr) {
        m_parts.alphaGroup->SetAlpha(alpha);
    }
}

void StillPanel::SetImageAlpha(float alpha) {
    Platform::UI::Color color = m_parts.stillImage->GetColor();
    color.a = alpha;
    m_parts.stillImage->SetColor(color);
}

Platform::Engine::OwnedTask<void> StillPanel::ChangeStillState(float x, float y, float scale, float time,
                                                               Platform::CancellationToken token) {
    Platform::Engine::Transform& transform = m_parts.stillImage->GetTransform();
    const Vector3 startPosition = transform.LocalPosition();
    const Vector3 startScale = transform.LocalScale();
    const Vector3 endPosition{x, y, startPosition.z};
    const Vector3 endScale{scale, scale, scale};
    float elapsed = 0;
    // A time of zero or less skips the loop, so there is no division by zero and the end state is
    // set at once.
    while (elapsed < time && !token.IsCancellationRequested()) {
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        const float t = Clamp01(elapsed / time);
        transform.SetLocalPosition(Vector3::Lerp(startPosition, endPosition, t));
        transform.SetLocalScale(Vector3::Lerp(startScale, endScale, t));
        co_await Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    }
    // Sets the exact end values, which is also how a cancelled move jumps to its goal instead of
    // stopping halfway.
    transform.SetLocalPosition(endPosition);
    transform.SetLocalScale(endScale);
}

Platform::Engine::OwnedTask<void> StillPanel::FadeIn(float fadeInTime, Platform::CancellationToken token) {
    // An earlier FadeOut leaves the group at 0, which would keep the picture invisible however far
    // the image's alpha rises.
    SetGroupAlpha(1);
    float elapsed = 0;
    while (elapsed < fadeInTime && !token.IsCancellationRequested()) {
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        SetImageAlpha(Clamp01(elapsed / fadeInTime));
        co_await Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    }
    SetImageAlpha(1);
}

Platform::Engine::OwnedTask<void> StillPanel::FadeOut(float fadeOutTime, Platform::CancellationToken token) {
    float elapsed = 0;
    while (elapsed < fadeOutTime && !token.IsCancellationRequested()) {
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        // With a fade time of 0.5, a count of 0.125 gives a group alpha of 0.75. The object stays
        // active at 0; hiding it is left to the caller.
        SetGroupAlpha(1 - Clamp01(elapsed / fadeOutTime));
        co_await Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    }
    SetGroupAlpha(0);
}

Platform::Engine::OwnedTask<void> StillPanel::FadeOutNoWait(float fadeOutTime,
                                                            Platform::CancellationToken token) {
    // Lowered before the fade, so readers of IsShowStill see no still from this moment although
    // the picture is still fading.
    m_isShowStill = false;
    Platform::Task<void> fading = FadeOut(fadeOutTime, std::move(token));
    co_await fading;
    // Calls the base directly, which hides the object without writing the flag a second time.
    NovelUiPanelBase::Inactive();
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
