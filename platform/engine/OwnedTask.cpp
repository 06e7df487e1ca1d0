/*
 * Builds the gate as a coroutine with an empty body: it is suspended from the start, and one
 * resume runs it straight to its end, where Pass settles what becomes of the target. Until then
 * the promise owns the target, so destroying a gate that never ran destroys the target too.
 * Whether the owner lives is read at the resume, not when the gate is opened.
 */
#include "platform/engine/OwnedTask.h"

#include <exception>

namespace Platform::Engine::detail {
namespace {

class GatePromise;
using GateHandle = std::coroutine_handle<GatePromise>;

struct Gate {
    using promise_type = GatePromise;
    GateHandle handle;
};

class GatePromise {
public:
    GatePromise(std::coroutine_handle<> target, const ObjectLife& owner) noexcept
        : m_target(target), m_owner(&owner) {}
    GatePromise(const GatePromise&) = delete;
    GatePromise& operator=(const GatePromise&) = delete;
    ~GatePromise() {
        if (m_target) {
            m_target.destroy();
        }
    }

    Gate get_return_object() noexcept { return {GateHandle::from_promise(*this)}; }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept { std::terminate(); }

    // The gate has done its work once it reaches its end: it frees itself, then hands the thread
    // to the coroutine it stood for, or destroys that coroutine.
    struct Pass {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(GateHandle gate) const noexcept {
            GatePromise& promise = gate.promise();
            // Target and alive are copied out while the promise still exists, and its handle is
            // emptied so that its destructor leaves the target alone.
            const std::coroutine_handle<> target = std::exchange(promise.m_target, {});
            const bool alive = promise.m_owner->alive;
            gate.destroy();
            if (alive) {
                return target;
            }
            target.destroy();
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    Pass final_suspend() const noexcept { return {}; }

private:
    std::coroutine_handle<> m_target;
    const ObjectLife* m_owner;
};

// The body leaves the parameters unused because the language hands them to GatePromise's
// constructor.
Gate RunGate(std::coroutine_handle<> /*target*/, const ObjectLife& /*owner*/) {
    co_return;
}

}  // namespace

std::coroutine_handle<> OpenOwnerGate(std::coroutine_handle<> target, const ObjectLife& owner) {
    return RunGate(target, owner).handle;
}

}  // namespace Platform::Engine::detail
