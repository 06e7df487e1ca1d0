#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/still/IStill.h"

// What the still repository and cache answer: records created empty and filled through their
// setters. The names beginning with C are the cache's.
namespace VRDA::Domain::Still {

class StillsRecord {
public:
    const std::vector<std::shared_ptr<const IStill>>& Stills() const noexcept { return m_stills; }
    void SetStills(std::vector<std::shared_ptr<const IStill>> stills) { m_stills = std::move(stills); }

private:
    std::vector<std::shared_ptr<const IStill>> m_stills;
};
class FetchAllResult final : public StillsRecord {};
class CStoreResult final : public StillsRecord {};
class CFetchAllResult final : public StillsRecord {};

}  // namespace VRDA::Domain::Still
