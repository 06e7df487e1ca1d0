#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/engine/Routine.h"

namespace KestroFramework::Persistence::Files {
class FilePersistence;
}

namespace KestroFramework::Persistence::HashHit {

// Remembers per domain a set of texts on storage so that "is this text in the set" is one
// file-existence test: each text is an empty file named by its keyed hash, in a folder named after
// its first character (code point). A count per first character in memory answers most misses
// without touching storage. Main thread only.
class HashHit {
public:
    // First code point -> items stored under it, in the order the characters were counted.
    using Counts = Platform::OrderedMap<char32_t, int>;

    explicit HashHit(Files::FilePersistence& fp);

    // Makes the domain's hasher and count table when missing; fills an empty table from the
    // folders on storage (files named with "." not counted).
    void GenerateCacheIfNeed(const std::string& domain);
    // Brings storage to exactly the distinct non-empty items: missing items written, others deleted,
    // counts right, one first-character group per frame; onSucceeded on the step after the last one.
    // A storage error is logged and ends the routine without a callback; onFailed is never called.
    Platform::Engine::Routine CacheHashes(std::string domain, std::vector<std::string> items,
                                          std::function<void()> onSucceeded,
                                          std::function<void(const std::string&)> onFailed);
    bool HitHash(const std::string& domain, const std::string& item);
    // Forgets every domain's counts; the hashers stay.
    void ClearOnMemoryHashCache();
    // The count in memory; 0 when the domain or the character has none.
    int HashCountByDomain(const std::string& domain, char32_t character) const;

    // The folder name of a first character: the character itself, or "%2E", "%2F", "%5C", "%00" for
    // the four that cannot stand alone as a folder name.
    static std::string FolderName(char32_t character);
    // The first code point of a non-empty text (U+FFFD for a malformed byte).
    static char32_t FirstCharacter(const std::string& item);

private:
    std::string ItemHash(const std::string& domain, const std::string& item);
    std::string CharacterDomain(const std::string& domain, char32_t character) const;

    Files::FilePersistence& filePersist;
    std::unordered_map<std::string, Counts> onMemoryHeadCountCache;
    std::unordered_map<std::string, std::function<std::string(const std::string&)>> hmacFuncCache;
};

}  // namespace KestroFramework::Persistence::HashHit
