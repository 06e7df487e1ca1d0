/*
 * Gives callers a typed load over a URL cache that stores its objects as std::any. EraseConverter
 * wraps the converter from bytes to T so that its result goes in as a std::shared_ptr<T>, and
 * EraseLoaded takes it out again with the same T before calling onLoaded. Both
 * Persist_URLCaching_Load overloads build this pair and commit the cache's load routine to the
 * main thread.
 */
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "framework/Kestro.h"
#include "framework/Persistence/URLCaching/URLCache.h"

namespace KestroFramework {

namespace detail {

// The any holds exactly std::shared_ptr<T>, even when the converter is empty or returns null. A
// null object is therefore still of the right type and reaches onLoaded as a null pointer.
template <class T>
Persistence::URLCaching::URLCache::Converter EraseConverter(
    std::function<std::shared_ptr<T>(const Kestro::Bytes&)> converter) {
    return [converter = std::move(converter)](const Kestro::Bytes& bytes) -> std::any {
        return std::any(converter ? converter(bytes) : std::shared_ptr<T>());
    };
}

// An object the table holds under the same path but of another kind fails rather than being cast.
template <class T>
Persistence::URLCaching::URLCache::LoadedAction EraseLoaded(std::function<void(std::shared_ptr<T>)> onLoaded,
                                                            Kestro::URLCacheLoadFailed onLoadFailed) {
    return [onLoaded = std::move(onLoaded), onLoadFailed = std::move(onLoadFailed)](const std::any& object) {
        // The pointer form of any_cast returns null on a mismatch instead of throwing. The match
        // is exact: an object stored as a pointer to a derived class is not found when T is its
        // base.
        const auto* typed = std::any_cast<std::shared_ptr<T>>(&object);
        if (typed == nullptr) {
            if (onLoadFailed) {
                onLoadFailed(0, "the cached object is of another type");
            }
            return;
        }
        if (onLoaded) {
            onLoaded(*typed);
        }
    };
}

}  // namespace detail

// T usually has to be named at the call, since it cannot be deduced from a lambda.
template <class T>
void Kestro::Persist_URLCaching_Load(std::string domain, std::string url,
                                     std::function<std::shared_ptr<T>(const Bytes&)> bytesToTConverter,
                                     std::function<void(std::shared_ptr<T>)> onLoaded,
                                     URLCacheLoadFailed onLoadFailed, SharedHeaders requestHeader) {
    Persistence::URLCaching::URLCache& cache = Require().URLCaching();
    Mainthread_Commit(cache.LoadFromURLAs(
        std::move(domain), std::move(url), detail::EraseConverter<T>(std::move(bytesToTConverter)),
        detail::EraseLoaded<T>(std::move(onLoaded), onLoadFailed), onLoadFailed, std::move(requestHeader)));
}

// As above, but the caller supplies the key as well as the address to load from.
template <class T>
void Kestro::Persist_URLCaching_Load(std::string domain, std::string key, std::string url,
                                     std::function<std::shared_ptr<T>(const Bytes&)> bytesToTConverter,
                                     std::function<void(std::shared_ptr<T>)> onLoaded,
                                     URLCacheLoadFailed onLoadFailed, SharedHeaders requestHeader) {
    Persistence::URLCaching::URLCache& cache = Require().URLCaching();
    Mainthread_Commit(cache.LoadFromURLAs(std::move(domain), std::move(key), std::move(url),
                                          detail::EraseConverter<T>(std::move(bytesToTConverter)),
                                          detail::EraseLoaded<T>(std::move(onLoaded), onLoadFailed),
                                          onLoadFailed, std::move(requestHeader)));
}

}  // namespace KestroFramework
