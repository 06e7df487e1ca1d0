/*
 * Supplies an empty set of custom headers to the inherited request path, which still builds the
 * URL, sends and re-bases the clock. Instance registers the resolvers once, before creating the
 * shared object.
 */
#include "infrastructure/net/NotYetAuthorizedVRDAServerHttpClient.h"

#include "infrastructure/protocol/ResolverRegister.h"

namespace VRDA::Infrastructure::Networking {

using Platform::Net::HttpHeaders;

IHttpClient& NotYetAuthorizedVRDAServerHttpClient::Instance() {
    static NotYetAuthorizedVRDAServerHttpClient* instance = [] {
        ResolverRegister::Register();
        return new NotYetAuthorizedVRDAServerHttpClient();
    }();
    return *instance;
}

Platform::Task<HttpHeaders> NotYetAuthorizedVRDAServerHttpClient::CreateCustomHeaders(std::string) {
    return Platform::Tasks::FromResult(HttpHeaders());
}

}  // namespace VRDA::Infrastructure::Networking
