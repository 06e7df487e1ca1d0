#include "infrastructure/db/CachedQueries.h"

#include <utility>

#include "infrastructure/db/NamedCalls.h"

namespace VRDA::Infrastructure::DB {
namespace {

NamedCalls& Clears() {
    // Never destroyed: caches held by statics unregister while the process exits.
    static NamedCalls* clears = new NamedCalls();
    return *clears;
}

}  // namespace

CachedQueries::Registration& CachedQueries::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        Release();
        m_entry = std::move(other.m_entry);
    }
    return *this;
}

CachedQueries::Registration::~Registration() {
    Release();
}

void CachedQueries::Registration::Release() {
    if (!m_entry) {
        return;
    }
    Clears().Remove(m_entry);
    m_entry.reset();
}

CachedQueries::Registration CachedQueries::Register(std::string name, std::function<void()> clear) {
    return Registration(Clears().Add(std::move(name), std::move(clear)));
}

void CachedQueries::ClearAll() {
    // A clear may register or unregister other queries.
    Clears().RunAll();
}

}  // namespace VRDA::Infrastructure::DB
