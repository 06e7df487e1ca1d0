#include "platform/engine/Component.h"

#include <array>
#include <mutex>
#include <new>

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"

#if defined(__SANITIZE_ADDRESS__)
#define VRDA_POISON_FREED_COMPONENTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VRDA_POISON_FREED_COMPONENTS 1
#endif
#endif
#ifdef VRDA_POISON_FREED_COMPONENTS
#include <sanitizer/asan_interface.h>
#endif

namespace Platform::Engine {
namespace {

// The slots of one size: those freed for reuse, then the rest of the newest block.
struct SlotSize {
    std::vector<void*> freed;
    char* next = nullptr;
    char* end = nullptr;
};

constexpr std::size_t kSlotGrain = 16;  // keeps every slot aligned as operator new would
constexpr std::size_t kLargestSlot = 1024;
constexpr std::size_t kBlockBytes = 64 * 1024;

struct ComponentSlots {
    std::mutex mutex;
    std::array<SlotSize, kLargestSlot / kSlotGrain> sizes;
};

// Never destroyed: components may still be freed while the process ends. Blocks are never given
// back, as a scene that had this many components will have them again.
ComponentSlots& Slots() {
    static auto* slots = new ComponentSlots();
    return *slots;
}

void Poison(void* slot, std::size_t bytes) noexcept {
#ifdef VRDA_POISON_FREED_COMPONENTS
    ASAN_POISON_MEMORY_REGION(slot, bytes);
#else
    (void)slot;
    (void)bytes;
#endif
}

void Unpoison(void* slot, std::size_t bytes) noexcept {
#ifdef VRDA_POISON_FREED_COMPONENTS
    ASAN_UNPOISON_MEMORY_REGION(slot, bytes);
#else
    (void)slot;
    (void)bytes;
#endif
}

}  // namespace

void* Component::operator new(std::size_t size) {
    if (size == 0 || size > kLargestSlot) {
        return ::operator new(size);
    }
    const std::size_t index = (size + kSlotGrain - 1) / kSlotGrain - 1;
    const std::size_t bytes = (index + 1) * kSlotGrain;
    ComponentSlots& slots = Slots();
    std::lock_guard lock(slots.mutex);
    SlotSize& slotSize = slots.sizes[index];
    void* slot = nullptr;
    if (!slotSize.freed.empty()) {
        slot = slotSize.freed.back();
        slotSize.freed.pop_back();
    } else {
        if (static_cast<std::size_t>(slotSize.end - slotSize.next) < bytes) {
            auto* block = static_cast<char*>(::operator new(kBlockBytes));
            Poison(block, kBlockBytes);  // only the slots handed out are open
            slotSize.next = block;
            slotSize.end = block + kBlockBytes;
        }
        slot = slotSize.next;
        slotSize.next += bytes;
    }
    Unpoison(slot, bytes);
    return slot;
}

void Component::operator delete(void* component, std::size_t size) noexcept {
    if (component == nullptr) {
        return;
    }
    if (size == 0 || size > kLargestSlot) {
        ::operator delete(component);
        return;
    }
    const std::size_t index = (size + kSlotGrain - 1) / kSlotGrain - 1;
    const std::size_t bytes = (index + 1) * kSlotGrain;
    ComponentSlots& slots = Slots();
    std::lock_guard lock(slots.mutex);
    try {
        slots.sizes[index].freed.push_back(component);
    } catch (...) {
        // No room to note the slot: it is lost, not reused.
    }
    Poison(component, bytes);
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
    if (m_record.hookless || !m_gameObject || IsDestroyed()) {
        return;
    }
    LifeCycle& life = m_gameObject->m_loop->Life();
    if (enabled) {
        if (m_gameObject->ActiveInHierarchy()) {
            life.AwakenAndEnable(*this);
        }
    } else if (m_record.live) {
        life.Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!m_gameObject) {
        throw InvalidOperationException("A routine needs a component that is attached to an object.");
    }
    return m_gameObject->m_loop->Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (handle.IsValid() && handle.State()->owner == this) {
        m_gameObject->m_loop->Routines().Stop(handle.State());
    }
}

void Component::StopAllCoroutines() {
    if (m_gameObject) {
        m_gameObject->m_loop->Routines().StopAll(*this);
    }
}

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

void Component::Update() {
    m_record.noUpdate = true;
}

void Component::LateUpdate() {
    m_record.noLateUpdate = true;
}

}  // namespace Platform::Engine
