#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

#include "domain/system/Result.h"
#include "platform/async/Task.h"

// Chains results into the next step. A failure passes through every step re-typed, with the
// same code, exception and message, so the first failure of a chain is the one its end sees;
// a selector only ever sees the value of a success and runs at most once.
//
// The synchronous forms let a selector's exception reach their caller. The asynchronous forms
// never throw to their caller: every error ends the returned task (a cancellation cancels it).
namespace VRDA::Domain::System::ResultExt {

namespace detail {

template <class T>
struct ResultValue {
    static constexpr bool IsResult = false;
};
template <class T>
struct ResultValue<IResult<T>> {
    static constexpr bool IsResult = true;
    using Type = T;
};

template <class T>
struct TaskValue {
    static constexpr bool IsTask = false;
};
template <class T>
struct TaskValue<::Platform::Task<T>> {
    static constexpr bool IsTask = true;
    using type = T;
};

template <class F, class Source>
using SelectorAnswer = std::remove_cvref_t<std::invoke_result_t<F&, const Source&>>;

// The IResult<R> that a selector answers, directly or inside a task.
template <class Answer>
struct FlatMapTarget {
    using Type = Answer;
};
template <class T>
struct FlatMapTarget<::Platform::Task<T>> {
    using Type = T;
};

template <class F, class Source>
using FlatMapResult = typename FlatMapTarget<SelectorAnswer<F, Source>>::Type;

template <class F, class Source>
using MapValue = typename std::conditional_t<TaskValue<SelectorAnswer<F, Source>>::IsTask,
                                             TaskValue<SelectorAnswer<F, Source>>,
                                             std::type_identity<SelectorAnswer<F, Source>>>::type;

}  // namespace detail

// The value of a success mapped by selector; a failure passed on.
template <class Source, class Selector>
auto Map(const IResult<Source>& source, Selector&& selector)
    -> IResult<detail::SelectorAnswer<Selector, Source>> {
    using R = detail::SelectorAnswer<Selector, Source>;
    if (const auto* success = source.AsSuccess()) {
        return Result::Success(std::invoke(selector, success->Result()));
    }
    return Result::Failure<R>(*source.AsFailure());
}

// The very result that selector answers for a success; a failure passed on.
template <class Source, class Selector>
auto FlatMap(const IResult<Source>& source, Selector&& selector) -> detail::SelectorAnswer<Selector, Source> {
    using Answer = detail::SelectorAnswer<Selector, Source>;
    static_assert(detail::ResultValue<Answer>::IsResult, "a FlatMap selector answers an IResult");
    using R = typename detail::ResultValue<Answer>::Type;
    if (const auto* success = source.AsSuccess()) {
        return std::invoke(selector, success->Result());
    }
    return Result::Failure<R>(*source.AsFailure());
}

// One result holding every value, in order; or the first failure, without reading further.
template <class Range>
auto Flatten(Range&& sources) {
    using Item = std::remove_cvref_t<decltype(*std::begin(sources))>;
    static_assert(detail::ResultValue<Item>::IsResult, "Flatten takes a sequence of results");
    using Source = typename detail::ResultValue<Item>::Type;
    std::vector<Source> values;
    for (auto&& item : sources) {
        const IResult<Source>& result = item;
        if (const auto* failure = result.AsFailure()) {
            return Result::Failure<std::vector<Source>>(*failure);
        }
        values.push_back(result.AsSuccess()->Result());
    }
    return Result::Success(std::move(values));
}

namespace detail {

// Forms 1 and 5: always one trip through the scheduler before the selector runs.
template <class Source, class Selector>
::Platform::Task<FlatMapResult<Selector, Source>> FlatMapAfterYield(IResult<Source> source,
                                                                    Selector selector) {
    co_await ::Platform::Tasks::Yield();
    co_return FlatMap(source, selector);
}

template <class Source, class Selector>
::Platform::Task<IResult<SelectorAnswer<Selector, Source>>> MapAfterYield(IResult<Source> source,
                                                                          Selector selector) {
    co_await ::Platform::Tasks::Yield();
    co_return Map(source, selector);
}

// Form 2: the selector runs inside the call; a finished answer finishes the returned task inline.
template <class Source, class Selector>
::Platform::Task<FlatMapResult<Selector, Source>> FlatMapAwaitingSelector(IResult<Source> source,
                                                                          Selector selector) {
    using Target = FlatMapResult<Selector, Source>;
    if (const auto* success = source.AsSuccess()) {
        ::Platform::Task<Target> next = std::invoke(selector, success->Result());
        if (!next.IsValid()) {
            throw ::Platform::NullReferenceException("the selector answered no task");
        }
        co_return co_await next;
    }
    co_return Result::Failure<typename ResultValue<Target>::Type>(*source.AsFailure());
}

enum class ContinuationKind { FlatMap, Map, FlatMapTask, MapTask };

// The continuation of forms 3, 4, 6 and 7; it alone finishes the completion source. The selector and
// the source are let go before it does, so that whoever sees the returned task end finds nothing the
// selector held still alive, not held on by this frame until it is destroyed on the pool.
template <ContinuationKind Kind, class Source, class Target, class Selector>
::Platform::Task<void> Continue(::Platform::Task<IResult<Source>> source,
                                ::Platform::TaskCompletionSource<Target> completion, Selector selector) {
    using R = typename ResultValue<Target>::Type;
    std::optional<Selector> kept(std::move(selector));
    std::optional<::Platform::Task<IResult<Source>>> finished(std::move(source));
    std::optional<Target> value;
    std::exception_ptr error;
    bool canceled = false;
    try {
        switch (finished->Status()) {
            case ::Platform::TaskStatus::RanToCompletion: {
                const IResult<Source>& result = finished->Result();
                const auto* success = result.AsSuccess();
                if (!success) {
                    value.emplace(Result::Failure<R>(*result.AsFailure()));
                } else if constexpr (Kind == ContinuationKind::FlatMap) {
                    value.emplace(std::invoke(*kept, success->Result()));
                } else if constexpr (Kind == ContinuationKind::Map) {
                    value.emplace(Result::Success(std::invoke(*kept, success->Result())));
                } else {
                    std::optional next(std::invoke(*kept, success->Result()));
                    if (!next->IsValid()) {
                        throw ::Platform::NullReferenceException("the selector answered no task");
                    }
                    kept.reset();
                    finished.reset();
                    auto answer = co_await *next;
                    next.reset();
                    if constexpr (Kind == ContinuationKind::FlatMapTask) {
                        value.emplace(std::move(answer));
                    } else {
                        value.emplace(Result::Success(std::move(answer)));
                    }
                }
                break;
            }
            case ::Platform::TaskStatus::Canceled:
                canceled = true;
                break;
            case ::Platform::TaskStatus::Faulted:
                error = finished->Exception();
                break;
            default:
                throw ::Platform::NotSupportedException();
        }
    } catch (...) {
        error = std::current_exception();
    }
    kept.reset();
    finished.reset();
    if (value) {
        completion.TrySetResult(std::move(*value));
    } else if (canceled) {
        completion.TrySetCanceled();
    } else {
        completion.TrySetException(error);
    }
}

// Forms 3, 4, 6 and 7 on the current scheduler: the continuation runs there, and the returned
// task ends back where the caller awaits it.
template <ContinuationKind Kind, class Source, class Target, class Selector>
::Platform::Task<Target> ContinueOnScheduler(::Platform::Task<IResult<Source>> source, Selector selector) {
    auto scheduler = ::Platform::TaskScheduler::Current();
    if (!source.IsValid()) {
        throw ::Platform::NullReferenceException("no source task");
    }
    ::Platform::TaskCompletionSource<Target> completion;
    // The continuation's own task is not kept: it ends by finishing the completion source.
    (void)source.ContinueWith(
        [completion, selector = std::move(selector)](::Platform::Task<IResult<Source>> finished) mutable {
            (void)Continue<Kind, Source, Target, Selector>(std::move(finished), completion,
                                                           std::move(selector));
        },
        std::move(scheduler));
    ::Platform::Task<Target> completed = completion.Task();
    co_return co_await completed;
}

// How target is to end as awaiting the selector's finished task inside the continuation would:
// with its value, or from the error (or cancellation) that awaiting it raises.
template <ContinuationKind Kind, class Target, class Answer>
::Platform::detail::Outcome<Target> OutcomeOfAnswer(const ::Platform::detail::TaskState<Answer>& answer) {
    try {
        if (answer.Status() != ::Platform::TaskStatus::RanToCompletion) {
            answer.RethrowForAwait();
        }
        if constexpr (Kind == ContinuationKind::FlatMapTask) {
            return {answer.Value(), {}};
        } else {
            return {Result::Success(Answer(answer.Value())), {}};
        }
    } catch (...) {
        return {std::nullopt, ::Platform::detail::Failure::Thrown(std::current_exception())};
    }
}

// Forms 3, 4, 6 and 7 on the caller's context: one queued item runs the selector there (with
// the context's scheduler current) and ends the returned task in place, as nothing is left to
// hand back. Whatever drops it unrun (a context destroyed with its queue, a source that never
// ends) cancels the returned task, as destroying a suspended routine does.
template <ContinuationKind Kind, class Source, class Target, class Selector>
class ContextContinuation {
public:
    ContextContinuation(std::shared_ptr<::Platform::SynchronizationContext> context,
                        ::Platform::detail::StateHold<::Platform::detail::TaskState<IResult<Source>>> source,
                        ::Platform::detail::StateHold<::Platform::detail::TaskState<Target>> target,
                        Selector selector)
        : m_context(std::move(context)),
          m_source(std::move(source)),
          m_target(std::move(target)),
          m_selector(std::move(selector)) {}
    ContextContinuation(const ContextContinuation&) = delete;
    ContextContinuation& operator=(const ContextContinuation&) = delete;
    ~ContextContinuation() {
        if (m_target) {
            m_target->TrySetCanceledIfRunning();
        }
    }

    // Built once in a task block; what is registered and queued holds only the block.
    using Box = ::Platform::detail::TaskBox<ContextContinuation>;
    // Queued to the context: runs the rest there.
    struct Run {
        static constexpr bool kRelocatesBitwise = true;
        Box box;
        void operator()() { (*box)(); }
    };
    // Registered on the source: once it has ended, queue the rest to the context.
    struct Queue {
        static constexpr bool kRelocatesBitwise = true;
        Box box;
        void operator()() {
            ::Platform::SynchronizationContext* context = box->m_context.get();
            context->Post(Run{std::move(box)});
        }
    };

    void operator()() {
        ::Platform::detail::ContextSchedulerScope scope(m_context.get());
        auto target = std::move(m_target);
        auto outcome = Settle(target);
        // Whoever is told of target's end finds nothing the selector held still alive.
        m_selector.reset();
        m_source.reset();
        if (target) {
            ::Platform::detail::Finish(std::move(target), std::move(outcome));
        }
    }

private:
    using Outcome = ::Platform::detail::Outcome<Target>;

    // How target is to end, unless the selector's task is still running: then target is handed on
    // to end once that task has.
    Outcome Settle(::Platform::detail::StateHold<::Platform::detail::TaskState<Target>>& target) {
        using R = typename ResultValue<Target>::Type;
        try {
            switch (m_source->Status()) {
                case ::Platform::TaskStatus::RanToCompletion: {
                    const IResult<Source>& result = m_source->Value();
                    const auto* success = result.AsSuccess();
                    if (!success) {
                        return {Result::Failure<R>(*result.AsFailure()), {}};
                    } else if constexpr (Kind == ContinuationKind::FlatMap) {
                        return {std::invoke(*m_selector, success->Result()), {}};
                    } else if constexpr (Kind == ContinuationKind::Map) {
                        return {Result::Success(std::invoke(*m_selector, success->Result())), {}};
                    } else {
                        auto next = std::invoke(*m_selector, success->Result());
                        if (!next.IsValid()) {
                            throw ::Platform::NullReferenceException("the selector answered no task");
                        }
                        const auto& answer = next.StatePtr();
                        if (answer->IsCompleted()) {
                            return OutcomeOfAnswer<Kind, Target>(*answer);
                        }
                        AwaitAnswer(answer, std::move(target));
                        return {};
                    }
                }
                case ::Platform::TaskStatus::Canceled:
                    return {};
                case ::Platform::TaskStatus::Faulted:
                    return {std::nullopt, ::Platform::detail::Failure::Thrown(m_source->Aggregate())};
                default:
                    throw ::Platform::NotSupportedException();
            }
        } catch (...) {
            return {std::nullopt, ::Platform::detail::Failure::Thrown(std::current_exception())};
        }
    }

    // The selector's task is still running: end target on the context once it has ended. The
    // selector stays alive until then, as it would inside a routine awaiting its task.
    template <class Answer>
    void AwaitAnswer(const ::Platform::detail::StateHold<::Platform::detail::TaskState<Answer>>& answer,
                     ::Platform::detail::StateHold<::Platform::detail::TaskState<Target>> target) {
        struct Finish {
            ::Platform::detail::StateHold<::Platform::detail::TaskState<Answer>> answer;
            ::Platform::detail::StateHold<::Platform::detail::TaskState<Target>> target;
            std::shared_ptr<Selector> selector;
            Finish(::Platform::detail::StateHold<::Platform::detail::TaskState<Answer>> ended,
                   ::Platform::detail::StateHold<::Platform::detail::TaskState<Target>> ending,
                   std::shared_ptr<Selector> kept)
                : answer(std::move(ended)), target(std::move(ending)), selector(std::move(kept)) {}
            Finish(Finish&&) noexcept = default;
            ~Finish() {
                if (target) {
                    target->TrySetCanceledIfRunning();
                }
            }
            void operator()() {
                auto outcome = OutcomeOfAnswer<Kind, Target>(*answer);
                answer.reset();
                selector.reset();
                ::Platform::detail::Finish(std::move(target), std::move(outcome));
            }
        };
        struct Hop {
            std::shared_ptr<::Platform::SynchronizationContext> context;
            Finish finish;
            void operator()() {
                ::Platform::SynchronizationContext* post = context.get();
                post->Post(std::move(finish));
            }
        };
        auto selector = std::make_shared<Selector>(std::move(*m_selector));
        Hop hop{m_context, Finish{answer, std::move(target), std::move(selector)}};
        answer->OnCompleted(std::move(hop));
    }

    std::shared_ptr<::Platform::SynchronizationContext> m_context;
    ::Platform::detail::StateHold<::Platform::detail::TaskState<IResult<Source>>> m_source;
    ::Platform::detail::StateHold<::Platform::detail::TaskState<Target>> m_target;
    std::optional<Selector> m_selector;
};

template <ContinuationKind Kind, class Source, class Target, class Selector>
::Platform::Task<Target> ContinueOnContext(::Platform::Task<IResult<Source>> source, Selector selector) {
    auto target = ::Platform::detail::MakeTaskState<Target>();
    try {
        auto context = ::Platform::SynchronizationContext::Current();
        if (!context) {
            // As asking the missing context for its scheduler would.
            (void)::Platform::TaskScheduler::FromCurrentSynchronizationContext();
        }
        if (!source.IsValid()) {
            throw ::Platform::NullReferenceException("no source task");
        }
        using Continuation = ContextContinuation<Kind, Source, Target, Selector>;
        const auto& sourceState = source.StatePtr();
        sourceState->OnCompleted(typename Continuation::Queue{
            Continuation::Box::Make(std::move(context), sourceState, target, std::move(selector))});
    } catch (...) {
        target->SetFromException(std::current_exception());
    }
    return ::Platform::Task<Target>(std::move(target));
}

template <ContinuationKind Kind, class Source, class Target, class Selector>
::Platform::Task<Target> ContinueTask(::Platform::Task<IResult<Source>> source, Selector selector,
                                      bool useCurrentSynchronizationContext) {
    if (useCurrentSynchronizationContext) {
        return ContinueOnContext<Kind, Source, Target, Selector>(std::move(source), std::move(selector));
    }
    return ContinueOnScheduler<Kind, Source, Target, Selector>(std::move(source), std::move(selector));
}

}  // namespace detail

// Forms 1 and 2, a result at hand: a selector answering a result runs after one yield (form 1);
// one answering a task runs inside the call and is awaited (form 2).
template <class Source, class Selector>
auto FlatMapAsync(const IResult<Source>& source, Selector selector) {
    if constexpr (detail::TaskValue<detail::SelectorAnswer<Selector, Source>>::IsTask) {
        return detail::FlatMapAwaitingSelector(source, std::move(selector));
    } else {
        return detail::FlatMapAfterYield(source, std::move(selector));
    }
}

// Forms 3 and 4, a task of a result: the continuation is always queued to the caller's
// synchronisation context (or, with the flag false, to the current scheduler).
template <class Source, class Selector>
auto FlatMapAsync(::Platform::Task<IResult<Source>> source, Selector selector,
                  bool useCurrentSynchronizationContext = true) {
    using Target = detail::FlatMapResult<Selector, Source>;
    constexpr auto kind = detail::TaskValue<detail::SelectorAnswer<Selector, Source>>::IsTask
                              ? detail::ContinuationKind::FlatMapTask
                              : detail::ContinuationKind::FlatMap;
    return detail::ContinueTask<kind, Source, Target>(std::move(source), std::move(selector),
                                                      useCurrentSynchronizationContext);
}

// Form 5: a result at hand, mapped after one yield.
template <class Source, class Selector>
auto MapAsync(const IResult<Source>& source, Selector selector) {
    return detail::MapAfterYield(source, std::move(selector));
}

// Forms 6 and 7, a task of a result: map the value, or await the selector's task and wrap its value.
template <class Source, class Selector>
auto MapAsync(::Platform::Task<IResult<Source>> source, Selector selector,
              bool useCurrentSynchronizationContext = true) {
    using Target = IResult<detail::MapValue<Selector, Source>>;
    constexpr auto kind = detail::TaskValue<detail::SelectorAnswer<Selector, Source>>::IsTask
                              ? detail::ContinuationKind::MapTask
                              : detail::ContinuationKind::Map;
    return detail::ContinueTask<kind, Source, Target>(std::move(source), std::move(selector),
                                                      useCurrentSynchronizationContext);
}

}  // namespace VRDA::Domain::System::ResultExt
