/*
 * Shows one portrait and slides it from its present position to a stored target. Init hides it and
 * records its place; the target has to be set before Fade starts, while the start is read from the
 * transform at that moment.
 */
#include "ui/scene/story/sto006/ui/CutInObject.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

using Platform::Engine::Vector3;

void CutInObject::Init(CutInPosition cutInPosition) {
    GetGameObject().SetActive(false);
    GetTransform().SetLocalScale(Vector3::One());
    m_cutInPosition = cutInPosition;
}

void CutInObject::SetCharacterSprite(std::shared_ptr<Platform::Assets::Sprite> sprite) {
    if (m_characterImage == nullptr) {
        return;
    }
    m_characterImage->SetSprite(std::move(sprite));
    // The native size comes first so the ratio is taken from the new picture, not from the
    // previous fit. An 800 by 1600 picture becomes 800 * 1080 / 1600 = 540 wide and 1080 high.
    m_characterImage->SetNativeSize();
    Platform::Engine::RectTransform& rect = *m_characterImage->GetRectTransform();
    const Platform::Engine::Vector2 size = rect.Size();
    if (size.y > 0) {
        rect.SetSizeDelta({size.x * CUT_IN_HEIGHT_BASE / size.y, CUT_IN_HEIGHT_BASE});
    }
}

void CutInObject::Destroy() {
    Platform::Engine::Destroy(&GetGameObject());
}

Platform::Engine::OwnedTask<void> CutInObject::Fade(float fadeTime, Platform::CancellationToken token) {
    const Vector3 start = GetTransform().LocalPosition();
    float elapsed = 0;
    while (elapsed < fadeTime && !token.IsCancellationRequested()) {
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        const float t = elapsed / fadeTime;
        // The last step can overshoot, so t is capped. With a step of 0.02 and a fadeTime of 0.05,
        // t runs 0.4, 0.8, 1.2 and the last counts as 1.
        GetTransform().SetLocalPosition(Vector3::Lerp(start, m_fadePosition, t > 1 ? 1 : t));
        co_await Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    }
    // Also places the portrait when the loop never ran, as with a fadeTime of 0, which thereby
    // avoids dividing by zero.
    GetTransform().SetLocalPosition(m_fadePosition);
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
