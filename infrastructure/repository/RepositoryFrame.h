#pragma once

// The shape every repository and memory cache of this layer shares, and the decisions that hold
// for all of them.
//
// Holders. A repository is a holder class named after its feature with the ending Repository
// (FightRepository), namespace VRDA::Infrastructure::Repository, whose static Instance() answers
// the feature's domain IRepository. The implementation (FightRepository::FightRepositoryImpl) is
// declared in the holder and defined in its .cpp; its constructor takes its collaborators in the
// order of its fields (m_httpClient, the cache field, m_saveDataConnection), and it keeps nothing
// else between calls. A cache is a holder in VRDA::Infrastructure::Repository::Cache (FightCache)
// whose Instance() answers its implementation, which is the feature's ICache and a
// Cache::IDisposable. Instance() keeps a LazyInstance: made on first use, never replaced in the
// app.
//
// Server calls go through ServerCall (request record, JsonSerializer, IHttpClient Post or Get on
// an EndPoint path, WebRequestExt::DeserializeBody); "request and master connection together" is
// ServerCall::PostWithMaster / GetWithMaster. Master rows come from the cached whole-table fetches
// of infrastructure/db over DB::Connection::Master() (or the connection handed to a WithMaster
// mapper).
//
// Continuations. An operation is a coroutine; each co_await resumes on the caller's
// synchronisation context (the main thread), as the result chains with
// useCurrentSynchronizationContext = true do. A failure passes down unchanged, re-typed with
// Result::Failure<T>(*failure), and no later step runs.
//
// Failures and faults. Expected failures are results: the transport's failure, the codes a
// feature names (Result::Failure with the code, no exception, empty message) and the misses of a
// cache (Result::Unexpected). A broken invariant is a fault: an unreadable reply body, a missing
// master row where the first match is taken, a number no enumeration member carries, a value out
// of its type's range. Such an exception is never caught here; it faults the answered task, and
// the use-case base turns it into 99999999. A failed reply stores nothing: no cache is written.
//
// Decisions every repository follows:
// - Cache bodies run on the caller's context and answer completed tasks. Where a cache was a
//   thread-pool task, only "the caller awaits it" is kept, so no cache needs a lock.
// - A list computed "when walked" is built once, when the operation answers.
// - Every holder and cache registers a reset with InstanceResets through its LazyInstance; the
//   test harness (tests/support/repository) resets them all around every test, so no instance
//   keeps a collaborator that an earlier test destroyed.

#include "infrastructure/repository/InstanceResets.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/IDisposable.h"
