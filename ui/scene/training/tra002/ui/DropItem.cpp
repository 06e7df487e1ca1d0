/*
 * Moves the drops of a defeated target through a few shrinking hops, then flies them to a
 * collection point while they fade and shrink. The list puts each added item at its own position;
 * its Collection runs the Drop of the items together, pauses, runs their flights together and then
 * clears the list. SetItem or SetCard chooses the picture, and the flight scales only an image
 * that is active. The list holds plain pointers, so the items must stay alive until its Collection
 * has ended.
 */
#include "ui/scene/training/tra002/ui/DropItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/RandomRange.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/scene/common/ScaledMotion.h"
#include "ui/scene/training/common/SkeletonPlay.h"
#include "ui/scene/training/tra002/ui/TrainingGauge.h"

namespace VRDA::UI::Scene::Training::TRA002::UI {

using Platform::Engine::Vector3;

// Switches one image on and the other off, so changing over from SetCard leaves no second picture
// showing. Either image may be null.
void DropItem::SetItem() {
    if (m_parts.itemImage)
        m_parts.itemImage->GetGameObject().SetActive(true);
    if (m_parts.cardImage)
        m_parts.cardImage->GetGameObject().SetActive(false);
}

void DropItem::SetCard() {
    if (m_parts.cardImage)
        m_parts.cardImage->GetGameObject().SetActive(true);
    if (m_parts.itemImage)
        m_parts.itemImage->GetGameObject().SetActive(false);
}

void DropItem::StartEffectAnim(float) {
    PlayOnce(m_parts.effect, EFFECT_ANIM_NAME, true);
}

// Puts an empty animation on track 0 with a mix time of zero, so the light goes out at once
// instead of blending away.
void DropItem::StopEffectAnim() {
    if (m_parts.effect && m_parts.effect->IsValid())
        m_parts.effect->State().SetEmptyAnimation(0, 0);
}

// Only z turns, and it is set outright rather than added to start.z: halfway through the time it
// stands at 180 whatever it was before.
Platform::Engine::OwnedTask<void> DropItem::RotationItem(float second) {
    Platform::Engine::Transform& place = GetGameObject().GetTransform();
    const Vector3 start = place.LocalEulerAngles();
    Platform::Engine::OwnedTask<void> turn = Common::Tween(*this, second, [&place, start, second](float t) {
        place.SetLocalEulerAngles({start.x, start.y, 360 * Common::Progress(t, second)});
    });
    co_await turn;
}

Platform::Engine::OwnedTask<void> DropItem::Drop(Vector3 boundPos, float boundSecond, float curve,
                                                 std::int32_t boundCount) {
    Platform::Engine::Transform& place = GetGameObject().GetTransform();
    Vector3 start = place.Position();
    Vector3 hop = boundPos - start;
    float hopTime = boundSecond;
    float hopHeight = curve;
    Vector3 hopEnd = start;
    // Not awaited, so the hops do not wait for the spin. The two differ in length: a boundSecond
    // of 0.45 spins for 0.45 s, while three hops take 0.3, 0.2 and 0.133 s.
    Platform::Engine::OwnedTask<void> spin = RotationItem(boundSecond);
    (void)spin;
    StartEffectAnim(boundSecond);
    for (std::int32_t count = 0; count < boundCount; ++count) {
        // The shrink comes before the hop, so even the first one uses two thirds of the values
        // passed in.
        hopTime *= HOP_SHRINK;
        hopHeight *= HOP_SHRINK;
        hop = hop * HOP_SHRINK;
        // The end point adds up from the planned steps, not from where the last tween stopped, so
        // small position errors do not build up.
        hopEnd = hopEnd + hop;
        hopEnd.z = 0;
        start.z = 0;
        const Vector3 from = start;
        const Vector3 to = hopEnd;
        const float time = hopTime;
        const float height = hopHeight;
        Platform::Engine::OwnedTask<void> bounce =
            Common::Tween(*this, time, [&place, from, to, time, height](float t) {
                Vector3 at = Vector3::Slerp(from, to, Common::Progress(t, time));
                // Half a sine wave: no lift at either end of the hop and the full height at time /
                // 2.
                at.y += std::sin(std::numbers::pi_v<float> * t / time) * height;
                place.SetPosition(at);
            });
        co_await bounce;
        start = place.Position();
    }
}

Platform::Engine::OwnedTask<void> DropItem::Collection(Vector3 targetPos, float collectionSecond) {
    Platform::Engine::Transform& place = GetGameObject().GetTransform();
    Vector3 start = place.Position();
    start.z = 0;
    const Vector3 fromScale{1, 1, 1};
    const Vector3 toScale{0.3f, 0.3f, 1};
    Parts parts = m_parts;
    Platform::Engine::OwnedTask<void> fly = Common::Tween(
        *this, collectionSecond,
        [&place, parts, start, targetPos, collectionSecond, fromScale, toScale](float t) {
            const float p = Common::Progress(t, collectionSecond);
            place.SetPosition(Vector3::Lerp(start, targetPos, p));
            if (parts.canvasGroup)
                parts.canvasGroup->SetAlpha(std::max(0.0f, 1 - p));
            // Scales the visible picture only. Halfway through the flight it is at 0.65 and the
            // alpha at 0.5.
            for (Platform::UI::Image* image : {parts.itemImage, parts.cardImage}) {
                if (image && image->GetGameObject().ActiveSelf())
                    image->GetGameObject().GetTransform().SetLocalScale(Vector3::Lerp(fromScale, toScale, p));
            }
        });
    co_await fly;
    StopEffectAnim();
    GetGameObject().SetActive(false);
}

// Null is ignored. The position is set after the parent, so the item starts at the list's place
// whichever parent it was given.
void TrainingDropItemList::Add(DropItem* item) {
    if (!item)
        return;
    item->GetGameObject().SetParent(m_parts.content ? m_parts.content : &GetGameObject(), false);
    item->GetGameObject().GetTransform().SetPosition(GetGameObject().GetTransform().Position());
    m_itemList.push_back(item);
}

Platform::Engine::OwnedTask<void> TrainingDropItemList::Collection() {
    Platform::Toolkit::RandomRange& random = Platform::Toolkit::RandomRange::Instance();
    const Vector3 dropAt = m_parts.dropPos ? m_parts.dropPos->GetTransform().Position() : Vector3{};
    // The tasks are gathered first and awaited afterwards so that the items move side by side;
    // awaiting inside the first loop would drop them one after another.
    std::vector<Platform::Task<void>> drops;
    for (DropItem* item : m_itemList) {
        const float offset = random.Range(-2.0f, 2.0f);
        const float height = random.Range(1.0f, 3.0f);
        const float time = random.Range(0.3f, 0.5f);
        const std::int32_t count = random.Range(2, 4);
        drops.push_back(item->Drop({dropAt.x + offset, dropAt.y, 0}, time, height, count));
    }
    for (auto& drop : drops)
        co_await drop;
    // Starts only when the slowest drop has finished, since the random times and hop counts make
    // them end apart.
    Platform::Engine::OwnedTask<void> pause = Common::WaitScaled(*this, COLLECTION_TIME);
    co_await pause;
    const Vector3 target =
        m_parts.collectionTarget ? m_parts.collectionTarget->GetTransform().Position() : Vector3{};
    std::vector<Platform::Task<void>> flights;
    for (DropItem* item : m_itemList)
        flights.push_back(item->Collection(target, COLLECTION_TIME));
    for (auto& flight : flights)
        co_await flight;
    // Must come after the last flight, because the flights still use the items that this destroys.
    Clear();
}

void TrainingDropItemList::Clear() {
    if (m_parts.content)
        DestroyChildren(*m_parts.content);
    m_itemList.clear();
}

}  // namespace VRDA::UI::Scene::Training::TRA002::UI
