/*
 * Stores each domain's texts as hash-named files in one folder per first character, and answers
 * membership by testing for a single file. CacheHashes brings those folders in line with a given
 * list, one group per frame, and updates the in-memory counts as it goes. HitHash reads the counts
 * first and goes on to the file only when the first character has one. Both run
 * GenerateCacheIfNeed beforehand, because ItemHash needs the hasher it makes and an empty count
 * table has to be refilled from the folder names. FolderName and CharacterOfFolder must agree on
 * the escapes.
 */
#include "framework/Persistence/HashHit/HashHit.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <unordered_set>

#include "framework/Persistence/Files/FilePersistence.h"
#include "framework/Persistence/NamingHash.h"
#include "platform/core/Log.h"

namespace KestroFramework::Persistence::HashHit {

namespace {

// FirstCharacter returns this for a broken leading sequence, so texts that start with malformed
// UTF-8 share one group.
constexpr char32_t REPLACEMENT = 0xFFFD;

// Picks the sequence length from the size of the code point and puts six bits in each trailing
// byte. U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, giving 0xC0 | 3, and the low six bits 0x29 give 0x80
// | 0x29.
std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

// The one character a folder name stands for; false for a name this store never makes.
bool CharacterOfFolder(const std::string& name, char32_t& character) {
    // The inverse of the switch in FolderName; an escape added to one must be added to the other,
    // or its folder is skipped when counts are rebuilt.
    static const std::pair<const char*, char32_t> ESCAPED[] = {
        {"%2E", U'.'}, {"%2F", U'/'}, {"%5C", U'\\'}, {"%00", U'\0'}};
    for (const auto& [escaped, value] : ESCAPED) {
        if (name == escaped) {
            character = value;
            return true;
        }
    }
    if (name.empty()) {
        return false;
    }
    character = HashHit::FirstCharacter(name);
    // Encoding the character again and comparing rejects names longer than one character: "ab"
    // decodes to "a", which is not the whole name. The four escaped characters are refused in bare
    // form because their folders carry the escape instead.
    return character != U'.' && character != U'/' && character != U'\\' && character != U'\0' &&
           character != REPLACEMENT && EncodeUtf8(character) == name;
}

struct Group {
    char32_t character;
    std::vector<std::string> items;
};

// Distinct non-empty items by first character, groups and items in first-occurrence order.
std::vector<Group> GroupByFirstCharacter(const std::vector<std::string>& items) {
    std::vector<Group> groups;
    std::unordered_set<std::string> seen;
    // For "apple", "bat", "ant", "apple", "" this gives the group a with "apple" and "ant", then
    // the group b with "bat". The second "apple" fails the insert into seen and the empty text has
    // no first character.
    for (const std::string& item : items) {
        if (item.empty() || !seen.insert(item).second) {
            continue;
        }
        const char32_t first = HashHit::FirstCharacter(item);
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.character == first; });
        if (group == groups.end()) {
            groups.push_back({first, {}});
            // The push_back may have moved the vector's storage, so the iterator is taken afresh.
            group = groups.end() - 1;
        }
        group->items.push_back(item);
    }
    return groups;
}

// The file persistence's own rule: nothing absolute and no "..", so no path leaves the base folder.
bool IsSafeDomain(const std::string& domain) {
    const std::filesystem::path path(domain);
    // Three tests are needed because on Windows a path such as "C:x" has a root name, and "\x" a
    // root directory, without being absolute.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    // Looks at whole path parts, so "a..b" passes while "a/../b" is refused even though it would
    // stay inside.
    return std::none_of(path.begin(), path.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

std::string FileName(const std::string& fullPath) {
    return std::filesystem::path(fullPath).filename().string();
}

}  // namespace

HashHit::HashHit(Files::FilePersistence& fp) : filePersist(fp) {}

// Reads item[0] without a length check, so callers drop empty texts first. The lead byte gives the
// length and the top bits, and each continuation byte adds six more: C3 A9 starts as 3, then (3 <<
// 6) | 0x29 is 0xE9.
char32_t HashHit::FirstCharacter(const std::string& item) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(item[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return lead;
    }
    std::size_t length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return REPLACEMENT;
    }
    // Checked before the loop so that a sequence cut off at the end of the text is not read past
    // its end.
    if (item.size() < length) {
        return REPLACEMENT;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Indexed by sequence length: the smallest value that needs that many bytes. C0 AF decodes to
    // 0x2F, below the 0x80 for two bytes, so this overlong spelling of "/" is refused, as are
    // surrogates and values above 0x10FFFF.
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < SMALLEST[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return REPLACEMENT;
    }
    return value;
}

// Without the escapes "." would name the domain folder itself, and "/" appended to a path would
// replace the domain instead of extending it.
std::string HashHit::FolderName(char32_t character) {
    switch (character) {
        case U'.':
            return "%2E";
        case U'/':
            return "%2F";
        case U'\\':
            return "%5C";
        case U'\0':
            return "%00";
        default:
            return EncodeUtf8(character);
    }
}

std::string HashHit::CharacterDomain(const std::string& domain, char32_t character) const {
    return (std::filesystem::path(domain) / FolderName(character)).string();
}

// Uses at(), which throws when the domain has no hasher yet, so GenerateCacheIfNeed has to come
// first.
std::string HashHit::ItemHash(const std::string& domain, const std::string& item) {
    return hmacFuncCache.at(domain)(item);
}

void HashHit::GenerateCacheIfNeed(const std::string& domain) {
    if (hmacFuncCache.find(domain) == hmacFuncCache.end()) {
        // The hasher captures its own copy of the domain because it stays in the map after this
        // call. The domain is the key, so one text hashes differently in two domains.
        hmacFuncCache.emplace(domain, [domain](const std::string& item) { return NamingHash(domain, item); });
    }
    // An empty table cannot be told from one not yet filled, so a domain with nothing stored is
    // scanned again on each call.
    Counts& counts = onMemoryHeadCountCache[domain];
    if (!counts.Empty()) {
        return;
    }
    for (const std::string& folder : filePersist.DirectoryNamesInDomain(domain)) {
        char32_t character = 0;
        if (!CharacterOfFolder(FileName(folder), character)) {
            continue;
        }
        const auto files = filePersist.FileNamesInDomain(CharacterDomain(domain, character));
        counts.Set(character, static_cast<int>(files.size()));
    }
}

// The parameters are taken by value because the routine is suspended between frames and still
// needs them after the caller has returned.
Platform::Engine::Routine HashHit::CacheHashes(std::string domain, std::vector<std::string> items,
                                               std::function<void()> onSucceeded,
                                               std::function<void(const std::string&)> onFailed) {
    (void)onFailed;
    if (!IsSafeDomain(domain)) {
        Platform::Log::Warning("hash cache: refused domain: " + domain);
        co_return;
    }
    const std::filesystem::path domainFolder = std::filesystem::path(filePersist.BasePath()) / domain;
    if (!filePersist.IsDirectoryExists(domainFolder.string())) {
        if (!filePersist.CreateDirectory(domainFolder.string())) {
            Platform::Log::Warning("hash cache: the domain folder cannot be made: " + domain);
            co_return;
        }
        // Counts of other domains are rebuilt from storage on their next use.
        onMemoryHeadCountCache.clear();
        onMemoryHeadCountCache[domain];
    }
    GenerateCacheIfNeed(domain);

    const std::vector<Group> groups = GroupByFirstCharacter(items);
    for (const Group& group : groups) {
        const std::string characterDomain = CharacterDomain(domain, group.character);
        // Starts as the hashes the group should have. Files found on storage are struck off, so
        // what remains after the loop is what has yet to be written.
        std::set<std::string> wanted;
        for (const std::string& item : group.items) {
            wanted.insert(ItemHash(domain, item));
        }
        for (const std::string& file : filePersist.FileNamesInDomain(characterDomain)) {
            // erase returns 1 for a file that is wanted, which keeps it; only a file with no match
            // goes on to Delete.
            if (wanted.erase(FileName(file)) == 0 && !filePersist.Delete(characterDomain, FileName(file))) {
                Platform::Log::Warning("hash cache: a stale item cannot be deleted in " + characterDomain);
                co_return;
            }
        }
        for (const std::string& hash : wanted) {
            if (!filePersist.Update(characterDomain, hash, std::string())) {
                Platform::Log::Warning("hash cache: an item cannot be written in " + characterDomain);
                co_return;
            }
        }
        // Group items are distinct, so their number is the number of files. The table is looked up
        // again each time rather than held by reference, since ClearOnMemoryHashCache may run
        // between frames and destroy it.
        onMemoryHeadCountCache[domain].Set(group.character, static_cast<int>(group.items.size()));
        co_yield Platform::Engine::Wait::NextFrame();
    }
    // Characters no item starts with any more lose their folder and their count, one per frame.
    for (const char32_t character : onMemoryHeadCountCache[domain].Keys()) {
        const bool kept = std::any_of(groups.begin(), groups.end(),
                                      [&](const Group& group) { return group.character == character; });
        if (kept) {
            continue;
        }
        const std::filesystem::path folder = domainFolder / FolderName(character);
        // A folder that is already gone is no error; the count is still removed below.
        if (filePersist.IsDirectoryExists(folder.string()) && !filePersist.DeleteDirectory(folder.string())) {
            Platform::Log::Warning("hash cache: a stale group cannot be deleted in " + domain);
            co_return;
        }
        onMemoryHeadCountCache[domain].Remove(character);
        co_yield Platform::Engine::Wait::NextFrame();
    }
    if (onSucceeded) {
        onSucceeded();
    }
}

// For "apple" the count of "a" is looked up first, and without one the answer is false with no
// file test. Otherwise the file named by the hash of "apple" in folder "a" decides.
bool HashHit::HitHash(const std::string& domain, const std::string& item) {
    if (item.empty()) {
        return false;
    }
    GenerateCacheIfNeed(domain);
    const char32_t first = FirstCharacter(item);
    if (!onMemoryHeadCountCache[domain].ContainsKey(first)) {
        return false;
    }
    return filePersist.IsExist(CharacterDomain(domain, first), ItemHash(domain, item));
}

void HashHit::ClearOnMemoryHashCache() {
    onMemoryHeadCountCache.clear();
}

// Reads memory only and never scans storage, so it also gives 0 for a domain whose counts were
// cleared or not yet built.
int HashHit::HashCountByDomain(const std::string& domain, char32_t character) const {
    const auto counts = onMemoryHeadCountCache.find(domain);
    if (counts == onMemoryHeadCountCache.end()) {
        return 0;
    }
    const int* count = counts->second.Find(character);
    return count != nullptr ? *count : 0;
}

}  // namespace KestroFramework::Persistence::HashHit
