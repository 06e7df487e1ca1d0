#include "framework/Kestro.h"
#include "framework/Persistence/Files/FilePersistence.h"
#include "framework/Persistence/HashHit/HashHit.h"

namespace KestroFramework {

Persistence::HashHit::HashHit& Kestro::HashHitStore() {
    if (!_hashHit) {
        _hashHit = std::make_shared<Persistence::HashHit::HashHit>(*_kestroFilePersistence);
    }
    return *_hashHit;
}

void Kestro::Persist_CacheHashes(const std::string& domain, std::vector<std::string> items,
                                 std::function<void()> onSucceeded,
                                 std::function<void(const std::string&)> onFailed) {
    Persistence::HashHit::HashHit& store = Require().HashHitStore();
    Mainthread_Commit(
        store.CacheHashes(domain, std::move(items), std::move(onSucceeded), std::move(onFailed)));
}

bool Kestro::Persist_HitHash(const std::string& domain, const std::string& item) {
    return Require().HashHitStore().HitHash(domain, item);
}

void Kestro::Persist_ClearOnMemoryHashCache() {
    Require().HashHitStore().ClearOnMemoryHashCache();
}

int Kestro::Debug_Persist_HashCountByDomain(const std::string& domain, char32_t index) {
    return Require().HashHitStore().HashCountByDomain(domain, index);
}

}  // namespace KestroFramework
