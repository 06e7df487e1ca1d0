#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/core/Exceptions.h"

namespace Platform {

template <class Signature>
class UniqueFunction;

// A callable that may own move-only state (a coroutine frame, a promise). std::function
// cannot hold those and the standard move_only_function arrives only with C++23.
// Callables up to kInlineSize bytes that move without throwing live inside the object: every
// task step hands a few of them on, and a heap block each would be most of its cost.
// A callable that is trivially copyable, or that declares `static constexpr bool kRelocatesBitwise
// = true` (its bytes may be moved elsewhere and the old ones forgotten, as for a single owning
// pointer), is moved by copying its bytes instead of through a call.
template <class R, class... Args>
class UniqueFunction<R(Args...)> {
public:
    static constexpr std::size_t kInlineSize = 96;

    UniqueFunction() = default;
    UniqueFunction(std::nullptr_t) {}

    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, UniqueFunction> &&
                                                std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    UniqueFunction(F&& f) {
        using Fn = std::decay_t<F>;
        if constexpr (FitsInline<Fn>()) {
            ::new (static_cast<void*>(m_storage)) Fn(std::forward<F>(f));
            m_ops = &kInlineOps<Fn>;
        } else {
            ::new (static_cast<void*>(m_storage)) Fn*(new Fn(std::forward<F>(f)));
            m_ops = &kHeapOps<Fn>;
        }
    }

    UniqueFunction(UniqueFunction&& other) noexcept { TakeFrom(other); }
    UniqueFunction& operator=(UniqueFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    UniqueFunction(const UniqueFunction&) = delete;
    UniqueFunction& operator=(const UniqueFunction&) = delete;
    ~UniqueFunction() { Reset(); }

    explicit operator bool() const noexcept { return m_ops != nullptr; }

    R operator()(Args... args) {
        if (!m_ops) {
            throw NullReferenceException("empty function called");
        }
        return m_ops->call(m_storage, std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*call)(void* storage, Args&&... args);
        // Move-constructs into target from source, then destroys source; null: copy the bytes.
        void (*relocate)(void* source, void* target) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    template <class Fn>
    static constexpr bool FitsInline() {
        return sizeof(Fn) <= kInlineSize && alignof(Fn) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<Fn>;
    }

    template <class Fn>
    static constexpr bool RelocatesBitwise() {
        if constexpr (requires { requires Fn::kRelocatesBitwise; }) {
            return true;
        } else {
            return std::is_trivially_copyable_v<Fn>;
        }
    }

    template <class Fn>
    static void RelocateInline(void* source, void* target) noexcept {
        Fn* from = std::launder(static_cast<Fn*>(source));
        ::new (target) Fn(std::move(*from));
        from->~Fn();
    }

    template <class Fn>
    static constexpr Ops kInlineOps{
        [](void* storage, Args&&... args) -> R {
            return (*std::launder(static_cast<Fn*>(storage)))(std::forward<Args>(args)...);
        },
        RelocatesBitwise<Fn>() ? nullptr : &RelocateInline<Fn>,
        [](void* storage) noexcept { std::launder(static_cast<Fn*>(storage))->~Fn(); },
    };

    template <class Fn>
    static constexpr Ops kHeapOps{
        [](void* storage, Args&&... args) -> R {
            return (**std::launder(static_cast<Fn**>(storage)))(std::forward<Args>(args)...);
        },
        nullptr,
        [](void* storage) noexcept { delete *std::launder(static_cast<Fn**>(storage)); },
    };

    void TakeFrom(UniqueFunction& other) noexcept {
        if (other.m_ops) {
            if (other.m_ops->relocate) {
                other.m_ops->relocate(other.m_storage, m_storage);
            } else {
                std::memcpy(m_storage, other.m_storage, kInlineSize);
            }
            m_ops = std::exchange(other.m_ops, nullptr);
        }
    }
    void Reset() noexcept {
        if (const Ops* ops = std::exchange(m_ops, nullptr)) {
            ops->destroy(m_storage);
        }
    }

    const Ops* m_ops = nullptr;
    alignas(std::max_align_t) unsigned char m_storage[kInlineSize];
};

}  // namespace Platform
