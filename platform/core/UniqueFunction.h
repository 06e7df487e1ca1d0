#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Exceptions.h"

namespace Platform {

template <class Signature>
class UniqueFunction;

// A callable that may own move-only state (a coroutine frame, a promise). std::function
// cannot hold those and the standard move_only_function arrives only with C++23.
template <class R, class... Args>
class UniqueFunction<R(Args...)> {
public:
    UniqueFunction() = default;
    UniqueFunction(std::nullptr_t) {}

    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, UniqueFunction> &&
                                                std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    UniqueFunction(F&& f) : m_callable(std::make_unique<Model<std::decay_t<F>>>(std::forward<F>(f))) {}

    UniqueFunction(UniqueFunction&&) noexcept = default;
    UniqueFunction& operator=(UniqueFunction&&) noexcept = default;

    explicit operator bool() const noexcept { return m_callable != nullptr; }

    R operator()(Args... args) {
        if (!m_callable) {
            throw NullReferenceException("empty function called");
        }
        return m_callable->Call(std::forward<Args>(args)...);
    }

private:
    struct Concept {
        virtual ~Concept() = default;
        virtual R Call(Args... args) = 0;
    };
    template <class F>
    struct Model final : Concept {
        explicit Model(F&& f) : fn(std::move(f)) {}
        explicit Model(const F& f) : fn(f) {}
        R Call(Args... args) override { return fn(std::forward<Args>(args)...); }
        F fn;
    };

    std::unique_ptr<Concept> m_callable;
};

}  // namespace Platform
