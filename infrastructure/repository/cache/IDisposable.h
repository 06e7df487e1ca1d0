#pragma once

namespace VRDA::Infrastructure::Repository::Cache {

// What the system's re-initialisation asks of every memory cache: forget what it holds, so that
// its next read answers as an empty cache does.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    virtual void Dispose() = 0;
};

}  // namespace VRDA::Infrastructure::Repository::Cache
