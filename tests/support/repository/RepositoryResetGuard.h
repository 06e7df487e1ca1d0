#pragma once

#include "infrastructure/db/CachedQueries.h"
#include "infrastructure/repository/InstanceResets.h"

namespace VRDA::Tests::Support::Repository {

// Drops every repository and cache instance and empties the cached master queries, once when made
// and once when it goes: no test sees an instance, a cached fight or a cached table of another.
class RepositoryResetGuard {
public:
    RepositoryResetGuard() { Reset(); }
    ~RepositoryResetGuard() { Reset(); }
    RepositoryResetGuard(const RepositoryResetGuard&) = delete;
    RepositoryResetGuard& operator=(const RepositoryResetGuard&) = delete;

    static void Reset() {
        Infrastructure::Repository::InstanceResets::ResetAllForTesting();
        Infrastructure::DB::CachedQueries::ClearAll();
    }
};

}  // namespace VRDA::Tests::Support::Repository
