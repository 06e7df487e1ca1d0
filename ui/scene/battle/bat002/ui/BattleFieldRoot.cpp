/*
 * Moves and shakes the battle field through the local position of its root. SetBgRoot records the
 * resting state, which Reset restores and which has to be taken before anything moves. NewMove,
 * Quake and Reset all write the same local position, and m_isLastAttack, set by Reset, makes a
 * running Quake let go of it.
 */
#include "ui/scene/battle/bat002/ui/BattleFieldRoot.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/RandomRange.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {

using Platform::Engine::Time;
using Platform::Engine::Vector3;
namespace Wait = Platform::Engine::Wait;

void BattleFieldRoot::SetBgRoot(Platform::Engine::GameObject* bgRoot) {
    m_bgRoot = bgRoot;
    // Read from the transforms as they stand now. Without this call Reset would use the defaults,
    // position zero and scale one.
    m_originPos = GetTransform().LocalPosition();
    m_origineScale = GetTransform().LocalScale();
    if (m_bgRoot != nullptr) {
        m_bgOriginPos = m_bgRoot->GetTransform().LocalPosition();
        m_bgOrigineScale = m_bgRoot->GetTransform().LocalScale();
    }
}

Platform::Engine::Routine BattleFieldRoot::NewMove(Vector3 pos, float scale, float duration) {
    const Vector3 start = GetTransform().LocalPosition();
    // A point at pos lies at pos times scale once the root is magnified, so the root moves by the
    // negative of that: pos (100, 50) at scale 2 gives (-200, -100).
    const Vector3 target{-pos.x * scale, -pos.y * scale, 0};
    GetTransform().SetLocalScale({scale, scale, scale});
    // A duration of 0 skips the loop, and with it the division, and lands on the target without
    // waiting a frame.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        GetTransform().SetLocalPosition(
            Vector3::Lerp(start, target, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        co_yield Wait::NextFrame();
    }
    GetTransform().SetLocalPosition(target);
}

Platform::Engine::Routine BattleFieldRoot::Quake(float duration, float magnitude, bool isBgQuake) {
    if (m_isQuake)
        co_return;
    m_isQuake = true;
    // Each shake offset is added to this starting position, not to the last shaken one, so the
    // shakes don't add up to a drift.
    const Vector3 field = GetTransform().LocalPosition();
    const Vector3 bg = m_bgRoot != nullptr ? m_bgRoot->GetTransform().LocalPosition() : Vector3{};
    const bool moveBg = isBgQuake && m_bgRoot != nullptr;
    for (float elapsed = 0;;) {
        if (elapsed >= duration) {
            // Reset has already put the field back, so writing the saved position here would undo
            // it. m_isQuake stays set on this path, and a later Quake ends at its first check.
            if (m_isLastAttack)
                co_return;
            GetTransform().SetLocalPosition(field);
            if (moveBg)
                m_bgRoot->GetTransform().SetLocalPosition(bg);
            m_isQuake = false;
            co_return;
        }
        // Neither moves the field nor counts time, so the rest of the shake follows once time runs
        // again.
        if (Time::TimeScale() <= 0) {
            co_yield Wait::NextFrame();
            continue;
        }
        auto& random = Platform::Toolkit::RandomRange::Instance();
        // With magnitude 10, draws of 0.5 and -0.3 shift the field by (5, -3). The background gets
        // the same shift, so the two move as one.
        const float dx = random.Range(-1.0f, 1.0f) * magnitude;
        const float dy = random.Range(-1.0f, 1.0f) * magnitude;
        // Also stops a shake begun after the last attack before it moves anything.
        if (m_isLastAttack)
            co_return;
        GetTransform().SetLocalPosition({field.x + dx, field.y + dy, 0});
        if (moveBg)
            m_bgRoot->GetTransform().SetLocalPosition({bg.x + dx, bg.y + dy, 0});
        elapsed += Time::DeltaTime();
        co_yield Wait::NextFrame();
    }
}

void BattleFieldRoot::Reset(bool isLastAttack) {
    m_isLastAttack = isLastAttack;
    GetTransform().SetLocalPosition(m_originPos);
    GetTransform().SetLocalScale(m_origineScale);
    if (m_bgRoot != nullptr) {
        m_bgRoot->GetTransform().SetLocalPosition(m_bgOriginPos);
        m_bgRoot->GetTransform().SetLocalScale(m_bgOrigineScale);
    }
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
