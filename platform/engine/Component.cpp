/*
 * Gives components their storage and links them to the engine through their game object. Small
 * components live in pool slots and others on the heap. Enabling, disabling and routines are
 * passed to the life cycle and routine runner of the object's frame loop, which is reachable only
 * once the component is attached.
 */
#include "platform/engine/Component.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {

void* Component::operator new(std::size_t size) {
    // operator delete makes the same test on the same size; the two must agree, or a slot would be
    // freed as a heap block or the reverse.
    if (size == 0 || size > detail::kLargestSlot) {
        return ::operator new(size);
    }
    return detail::TakeSlot(detail::SlotPoolOfSize(size));
}

void Component::operator delete(void* component, std::size_t size) noexcept {
    if (component == nullptr) {
        return;
    }
    if (size == 0 || size > detail::kLargestSlot) {
        ::operator delete(component);
        return;
    }
    detail::ReturnSlot(component);
}

const char* detail::HookName(Hook hook) noexcept {
    switch (hook) {
        case Hook::Awake:
            return "Awake";
        case Hook::OnEnable:
            return "OnEnable";
        case Hook::Start:
            return "Start";
        case Hook::Update:
            return "Update";
        case Hook::LateUpdate:
            return "LateUpdate";
        case Hook::OnDisable:
            return "OnDisable";
        case Hook::OnDestroy:
            return "OnDestroy";
        case Hook::OnApplicationQuit:
            return "OnApplicationQuit";
    }
    return "?";
}

// 56 bytes leave 8 of a 64-byte line for the derived class, enough for one pointer.
static_assert(sizeof(Component) <= 56, "a component with one field of its own should fit a cache line");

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
    if (m_record.enabled == enabled) {
        return;
    }
    // Stored before any hook runs, so that OnEnable and OnDisable already see the new value.
    m_record.enabled = enabled;
    // Without an object, as in a constructor, only the flag changes.
    if (m_record.hookless || !m_gameObject || IsDestroyed()) {
        return;
    }
    LifeCycle& life = m_gameObject->m_loop->Life();
    if (enabled) {
        if (m_gameObject->ActiveInHierarchy()) {
            life.AwakenAndEnable(*this);
        }
    } else if (m_record.live) {
        // Only a component whose OnEnable has run gets OnDisable; on an object that was never
        // active there is nothing to undo.
        life.Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_record.enabled && m_gameObject && m_gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!m_gameObject) {
        throw InvalidOperationException("A routine needs a component that is attached to an object.");
    }
    return m_gameObject->m_loop->Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    // A handle to another component's routine is ignored.
    if (handle.IsValid() && handle.State()->owner == this) {
        m_gameObject->m_loop->Routines().Stop(handle.State());
    }
}

void Component::StopAllCoroutines() {
    if (m_gameObject) {
        m_gameObject->m_loop->Routines().StopAll(*this);
    }
}

// Turns a hook value into the virtual call; the key parameter limits callers to the life cycle and
// the routine runner.
void Component::Invoke(detail::Hook hook, detail::EngineKey) {
    switch (hook) {
        case detail::Hook::Awake:
            Awake();
            break;
        case detail::Hook::OnEnable:
            OnEnable();
            break;
        case detail::Hook::Start:
            Start();
            break;
        case detail::Hook::Update:
            Update();
            break;
        case detail::Hook::LateUpdate:
            LateUpdate();
            break;
        case detail::Hook::OnDisable:
            OnDisable();
            break;
        case detail::Hook::OnDestroy:
            OnDestroy();
            break;
        case detail::Hook::OnApplicationQuit:
            OnApplicationQuit();
            break;
    }
}

// Virtual calls land here only when the class has no Update of its own. The flag marks this
// component, and AbsentHookRan tells the life cycle that there is a marked one to deal with. An
// override calling this base version would be marked in the same way.
void Component::Update() {
    m_record.noUpdate = true;
    if (m_gameObject) {
        m_gameObject->m_loop->Life().AbsentHookRan();
    }
}

void Component::LateUpdate() {
    m_record.noLateUpdate = true;
    if (m_gameObject) {
        m_gameObject->m_loop->Life().AbsentHookRan();
    }
}

}  // namespace Platform::Engine
