#pragma once

#include <memory>

#include "platform/core/Exceptions.h"

namespace Platform::Engine {

namespace detail {
// Shared between an object and the weak handles to it; cleared when the object is destroyed.
struct ObjectLife {
    bool alive = true;
};
}  // namespace detail

// The base of everything in the object tree: game objects and their components. The engine
// owns them; scene code holds plain pointers to objects whose lifetime it knows (its own
// children, its own components) and WeakRef handles to anything that may be destroyed first.
class Object {
public:
    Object() : m_life(std::make_shared<detail::ObjectLife>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { m_life->alive = false; }

    // True once the destruction has taken effect (a Destroy call waits for the end of the frame).
    bool IsDestroyed() const noexcept { return !m_life->alive; }

    const std::shared_ptr<detail::ObjectLife>& Life() const noexcept { return m_life; }

protected:
    void MarkDestroyed() noexcept { m_life->alive = false; }

private:
    std::shared_ptr<detail::ObjectLife> m_life;
};

// A weak handle to an object of the tree: Get() answers null once the object is destroyed,
// and -> throws NullReferenceException then, so a stale reference fails loudly instead of
// touching freed memory.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : m_object(object), m_life(object ? object->Life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const WeakRef<U>& other) : m_object(other.Get()), m_life(m_object ? m_object->Life() : nullptr) {}

    T* Get() const noexcept { return m_life && m_life->alive ? m_object : nullptr; }
    bool IsDestroyed() const noexcept { return Get() == nullptr; }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() noexcept {
        m_object = nullptr;
        m_life.reset();
    }

    // Two handles are equal when they name the same living object, or both name none.
    friend bool operator==(const WeakRef& a, const WeakRef& b) noexcept { return a.Get() == b.Get(); }
    friend bool operator==(const WeakRef& a, const T* b) noexcept { return a.Get() == b; }

private:
    T& Checked() const {
        T* object = Get();
        if (!object) {
            throw NullReferenceException("The object has been destroyed or was never set.");
        }
        return *object;
    }

    T* m_object = nullptr;
    std::shared_ptr<detail::ObjectLife> m_life;
};

}  // namespace Platform::Engine
