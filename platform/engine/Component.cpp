#include "platform/engine/Component.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return m_gameObject->GetTransform();
}

RectTransform* Component::GetRectTransform() const {
    return m_gameObject->GetRectTransform();
}

const std::string& Component::Name() const {
    return m_gameObject->Name();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    if (m_hookless || !m_gameObject || IsDestroyed()) {
        return;
    }
    FrameLoop& loop = *m_gameObject->m_loop;
    if (enabled) {
        if (m_gameObject->ActiveInHierarchy()) {
            loop.AwakenAndEnable(*this);
        }
    } else if (m_live) {
        loop.Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!m_gameObject) {
        throw InvalidOperationException("A routine needs a component that is attached to an object.");
    }
    return m_gameObject->m_loop->StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (handle.IsValid() && handle.State()->owner == this) {
        m_gameObject->m_loop->StopRoutine(handle.State());
    }
}

void Component::StopAllCoroutines() {
    if (m_gameObject) {
        m_gameObject->m_loop->StopAllRoutines(*this);
    }
}

void Component::Update() {
    m_noUpdate = true;
}

void Component::LateUpdate() {
    m_noLateUpdate = true;
}

}  // namespace Platform::Engine
