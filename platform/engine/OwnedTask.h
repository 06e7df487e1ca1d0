#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/async/Task.h"
#include "platform/engine/Object.h"

namespace Platform::Engine {

template <class T = void>
class OwnedTask;

namespace detail {

// A one-off coroutine that stands in for a suspended owned coroutine wherever its wait parks it.
// Resumed, it resumes the coroutine while the owner lives and destroys it otherwise; destroyed
// unresumed (its wait can never end), it destroys the coroutine with it.
std::coroutine_handle<> OpenOwnerGate(std::coroutine_handle<> target, const ObjectLife& owner);

// A wait that can end by itself once the owner is gone, so that nothing of it (a predicate that
// reads the owner, say) runs after the owner's destruction.
template <class A>
concept EndsWithOwner = requires(A& wait, const std::shared_ptr<ObjectLife>& owner) {
    wait.EndWithOwner(owner);
};

// The awaiter of an awaitable as co_await would find it: its operator co_await, or itself.
template <class A>
decltype(auto) AwaiterOf(A&& awaitable) {
    if constexpr (requires { std::forward<A>(awaitable).operator co_await(); }) {
        return std::forward<A>(awaitable).operator co_await();
    } else {
        return std::forward<A>(awaitable);
    }
}

// Every wait of an owned coroutine. A named awaiter is used in place (a frame wait parks its own
// address); a temporary one is moved in, so it lives as long as the suspension.
template <class Awaiter>
class OwnedAwaiter {
public:
    template <class A>
    OwnedAwaiter(A&& awaiter, const std::shared_ptr<ObjectLife>& owner)
        : m_awaiter(std::forward<A>(awaiter)), m_owner(owner.get()) {
        if constexpr (EndsWithOwner<std::remove_reference_t<Awaiter>>) {
            m_awaiter.EndWithOwner(owner);
        }
    }

    bool await_ready() { return m_owner->alive && m_awaiter.await_ready(); }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) {
        const std::coroutine_handle<> gate = OpenOwnerGate(self, *m_owner);
        if (!m_owner->alive) {
            // Gone before the wait began: the gate destroys this coroutine as soon as it has suspended.
            return gate;
        }
        using Result = decltype(m_awaiter.await_suspend(gate));
        if constexpr (std::is_void_v<Result>) {
            m_awaiter.await_suspend(gate);
            return std::noop_coroutine();
        } else if constexpr (std::is_same_v<Result, bool>) {
            // Declined (finished meanwhile): the gate still decides whether to go on.
            return m_awaiter.await_suspend(gate) ? std::noop_coroutine() : gate;
        } else {
            return m_awaiter.await_suspend(gate);
        }
    }

    decltype(auto) await_resume() { return m_awaiter.await_resume(); }

private:
    Awaiter m_awaiter;
    // Held by the promise, which outlives every wait of its coroutine.
    const ObjectLife* m_owner;
};

// An owner: an object of the tree, or a plain class that keeps a Lifespan and answers its Life().
template <class Owner>
concept HasLife = requires(Owner& owner) {
    { owner.Life() } -> std::convertible_to<const std::shared_ptr<ObjectLife>&>;
};

template <class T>
class OwnedPromiseBase : public Platform::detail::TaskPromiseBase<T> {
public:
    // The owner is the object a member coroutine runs on, or else the object its first parameter
    // names. A coroutine with neither does not compile.
    // (A static assertion rather than a constraint: g++ 12 never picks a constrained promise
    // constructor.)
    template <class Owner, class... Args>
    explicit OwnedPromiseBase(Owner& owner, Args&...) : m_owner(owner.Life()) {
        static_assert(HasLife<Owner>,
                      "an OwnedTask is a member coroutine of an object or of a class with a "
                      "Lifespan, or names its owner first");
    }

    OwnedTask<T> get_return_object() noexcept { return OwnedTask<T>(this->m_state); }

    template <class A>
    auto await_transform(A&& awaitable) {
        using Found = decltype(AwaiterOf(std::forward<A>(awaitable)));
        using Awaiter =
            std::conditional_t<std::is_rvalue_reference_v<Found>, std::remove_reference_t<Found>, Found>;
        return OwnedAwaiter<Awaiter>(AwaiterOf(std::forward<A>(awaitable)), m_owner);
    }

private:
    std::shared_ptr<ObjectLife> m_owner;
};

template <class T>
class OwnedPromise final : public OwnedPromiseBase<T> {
public:
    using OwnedPromiseBase<T>::OwnedPromiseBase;

    template <class U>
    void return_value(U&& value) {
        this->m_state->Stage(std::forward<U>(value));
    }
};

template <>
class OwnedPromise<void> final : public OwnedPromiseBase<void> {
public:
    using OwnedPromiseBase<void>::OwnedPromiseBase;

    void return_void() { m_state->Stage(std::monostate{}); }
};

}  // namespace detail

// The end of a plain class (not an object of the tree) whose member coroutines are owned tasks:
// kept as a member and answered by the class's Life(), it ends them with its holder.
class Lifespan {
public:
    Lifespan() : m_life(std::make_shared<detail::ObjectLife>()) {}
    Lifespan(const Lifespan&) = delete;
    Lifespan& operator=(const Lifespan&) = delete;
    ~Lifespan() { m_life->alive = false; }

    const std::shared_ptr<detail::ObjectLife>& Life() const noexcept { return m_life; }

private:
    std::shared_ptr<detail::ObjectLife> m_life;
};

// A task that ends with the object it belongs to: the component a member coroutine runs on (a
// scene manager, a panel, a dialog), or the object a free coroutine's first parameter names.
// Every co_await in its body waits through the owner: once the owner has been destroyed, the
// coroutine is not resumed again. Its frame is destroyed instead (its locals' destructors run, and
// nothing after the wait) and the task ends as cancelled, quietly, as a task whose wait could
// never end does. So screen code states its steps without asking after each wait whether it is
// still there:
//
//     OwnedTask<void> SceneManager::OnStart() {
//         Task<void> loading = LoadResource();
//         co_await loading;
//         m_mainPanel->Show();   // never reached once the scene has gone
//     }
//
// When the owner goes, the frame goes as soon as the wait would have ended: a frame-loop wait in
// its next pass (its predicate is not called again: await the wait itself, not its AsTask()), a
// task when it ends. Code that must do something when the owner is gone does it in a plain Task of
// its own, awaited from here. Owned tasks run on the main thread, where their owners live and die.
// An OwnedTask is a Task: keep it as one, await it, pass it to WhenAll.
template <class T>
class OwnedTask : public Task<T> {
public:
    using promise_type = detail::OwnedPromise<T>;

    OwnedTask() = default;
    explicit OwnedTask(Platform::detail::StateHold<Platform::detail::TaskState<T>> state)
        : Task<T>(std::move(state)) {}
};

}  // namespace Platform::Engine
