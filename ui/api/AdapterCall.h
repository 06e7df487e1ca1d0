#pragma once

#include <exception>
#include <tuple>
#include <type_traits>
#include <utility>

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"
#include "ui/api/ApiLinks.h"
#include "ui/api/SuccessSteps.h"

// The adapter call that every adapter operation runs, written once. Only the adapters' own .cpp
// files include this header: each instantiates it per operation.
namespace VRDA::UI::Api::Adapter {

template <class Operation>
struct OperationTraits;

template <class Interface, class R, class... Params>
struct OperationTraits<Platform::Task<R> (Interface::*)(Params...)> {
    using Response = R;
};

// One attempt: the facade is read from the registry afresh, and the operation gets copies of the
// kept arguments, so that a repeated attempt sends the same values again.
template <auto Getter, auto Operation, class... Args>
class FacadeCall {
public:
    explicit FacadeCall(Infrastructure::Api::ApiManager& api, Args&&... args)
        : m_api(&api), m_args(std::move(args)...) {}

    auto operator()() const {
        if constexpr (sizeof...(Args) == 0) {
            return ((m_api->*Getter)().*Operation)();
        } else {
            return std::apply(
                [this](const Args&... args) { return ((m_api->*Getter)().*Operation)(args...); }, m_args);
        }
    }

private:
    Infrastructure::Api::ApiManager* m_api;
    std::tuple<Args...> m_args;
};

template <class Step, class R>
void RunStep(const Step& step, const R& response) {
    if constexpr (!std::is_same_v<Step, NoStep>) {
        step(response);
    }
}

// The road of an attempt that has not finished successfully at once: await it, and while the
// error policy answers true, call again. No limit of its own: the player's choice decides.
template <class R, class Call, class Step>
Platform::Task<R> RepeatWhilePolicyAsks(Platform::Task<R> pending, Call call, Step step) {
    for (;;) {
        R response = co_await pending;
        if (response.IsSuccess()) {
            RunStep(step, response);
            co_return response;
        }
        Platform::Task<bool> decision =
            ApiLinks::ErrorPolicy().ProcError(Infrastructure::Response::ResponseSimple(response));
        const bool repeat = co_await decision;
        if (!repeat) {
            co_return response;
        }
        pending = call();
    }
}

// A facade that answers a finished success (the common case on the main road: cached reads) costs
// no coroutine: its own task goes back to the caller after the step, the very response inside. A
// finished failure or fault, and everything still running, take the awaiting road. What the facade
// or the step throws faults the answered task instead of escaping.
template <class R, class Call, class Step>
Platform::Task<R> Run(Call call, Step step) noexcept {
    Platform::Task<R> first;
    try {
        first = call();
        if (first.IsValid()) {
            const auto& state = *first.StatePtr();
            const Platform::TaskStatus status = state.Status();
            if (status != Platform::TaskStatus::Running) {
                if (status != Platform::TaskStatus::RanToCompletion) {
                    return first;
                }
                if (state.Value().IsSuccess()) {
                    RunStep(step, state.Value());
                    return first;
                }
            }
        }
    } catch (...) {
        return Platform::Tasks::FromException<R>(std::current_exception());
    }
    return RepeatWhilePolicyAsks<R>(std::move(first), std::move(call), std::move(step));
}

// Binds an operation to its adapter's registry; applied to the operation's own parameters, which
// it takes over (they are the adapter's by-value parameters, dead after the call).
template <auto Getter, auto Operation, class Step>
class Call {
public:
    explicit Call(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    template <class... Args>
    auto operator()(Args&... args) const {
        using R = typename OperationTraits<decltype(Operation)>::Response;
        return Run<R>(FacadeCall<Getter, Operation, Args...>(m_api, std::move(args)...), Step{});
    }

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api::Adapter

// Defines one operation of Class (implementing Interface over the registry property Getter) from
// a row of its operation table.
#define VRDA_ADAPTER_DEFINE(Class, Interface, Getter, Name, Result, Params, Args, Step)                   \
    auto Class::Name Params->Result {                                                                     \
        return ::VRDA::UI::Api::Adapter::Call<&::VRDA::Infrastructure::Api::ApiManager::Getter,           \
                                              static_cast<Result(Interface::*) Params>(&Interface::Name), \
                                              ::VRDA::UI::Api::Adapter::Step>(m_api) Args;                \
    }
