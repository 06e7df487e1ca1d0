#pragma once

#include <string>
#include <utility>
#include <vector>

#include "domain/system/Result.h"
#include "infrastructure/repository/cache/RunNow.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The texts a list is refused with: the whole text for a missing entry, and the words either side
// of a repeated id.
struct ListRefusals {
    std::string noEntry;
    std::string repeatedBefore;
    std::string repeatedAfter;
};

// Empties the map and adds the entries in order. The flag is down while the map is rewritten and
// goes up only once every entry is in: a missing entry or a repeated id throws, leaving the entries
// before it in the map and the flag down.
template <class Map, class Entry>
void RefillStored(Map& map, bool& isStored, std::vector<Entry>& entries, const ListRefusals& refusals) {
    isStored = false;
    map.Clear();
    for (auto& entry : entries) {
        if (!entry) {
            throw Platform::ArgumentNullException(refusals.noEntry);
        }
        const auto id = entry->Id();
        if (map.Find(id) != nullptr) {
            throw Platform::ArgumentException(refusals.repeatedBefore + std::to_string(id.Value()) +
                                              refusals.repeatedAfter);
        }
        map.Add(id, std::move(entry));
    }
    isStored = true;
}

// The entry under id while the list is stored; unexpected otherwise.
template <class Entry, class Map, class Id>
Platform::Task<Domain::System::IResult<Entry>> FindStored(const Map& map, bool isStored, Id id) {
    using Domain::System::Result;
    if (isStored) {
        if (const Entry* found = map.Find(id)) {
            return Platform::Tasks::FromResult(Result::Success(*found));
        }
    }
    return Platform::Tasks::FromResult(Result::Unexpected<Entry>());
}

// Replaces the entry in place, or appends one not yet there; unexpected while the list is not
// stored. A missing entry faults the task under the name given.
template <class Entry, class Map>
Platform::Task<Domain::System::IResult<Entry>> UpdateStored(Map& map, bool isStored, Entry entry,
                                                            const char* name) {
    using Domain::System::Result;
    return RunNow<Entry>([&] {
        if (!isStored) {
            return Result::Unexpected<Entry>();
        }
        if (!entry) {
            throw Platform::ArgumentNullException(name);
        }
        map.Set(entry->Id(), entry);
        return Result::Success(std::move(entry));
    });
}

}  // namespace VRDA::Infrastructure::Repository::Cache
