/*
 * Creates the URL cache on first use, on top of the instance's file persistence, and offers
 * purging by URL or by whole domain. _kestroFilePersistence must therefore be set before the first
 * call.
 */
#include "framework/KestroURLCaching.h"

#include "framework/Persistence/Files/FilePersistence.h"
#include "platform/core/Log.h"

namespace KestroFramework {

Persistence::URLCaching::URLCache& Kestro::URLCaching() {
    if (!_urlCache) {
        _urlCache = std::make_shared<Persistence::URLCaching::URLCache>(*_kestroFilePersistence);
    }
    return *_urlCache;
}

void Kestro::Persist_URLCaching_Purge(const std::string& domain, const std::string& url) {
    Persistence::URLCaching::URLCache& cache = Require().URLCaching();
    const auto names = Persistence::URLCaching::URLCache::NamesOf(url);
    if (!names) {
        Platform::Log::Warning("url cache: purge of an invalid url:" + url);
        return;
    }
    // The cache is purged by the URL without its hash, so the hash in the given URL does not
    // matter.
    cache.PurgeCache(domain, names->urlWithoutHash);
}

void Kestro::Persist_URLCaching_PurgeByDomain(const std::string& domain) {
    Require().URLCaching().ClearCaching(domain);
}

}  // namespace KestroFramework
