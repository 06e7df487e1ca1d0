#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"

#include "infrastructure/net/cryptography/SHA256.h"
#include "infrastructure/protocol/ResolverRegister.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/core/AppSettings.h"
#include "platform/core/Settings.h"

namespace VRDA::Infrastructure::Networking {

using Platform::Net::HttpHeaders;

IHttpClient& VRDAServerHttpClientWithAuth::Instance() {
    static VRDAServerHttpClientWithAuth* instance = [] {
        ResolverRegister::Register();
        return new VRDAServerHttpClientWithAuth();
    }();
    return *instance;
}

std::string VRDAServerHttpClientWithAuth::Signature(const std::string& body, const std::string& authKey) {
    return Cryptography::SHA256::Encrypto(
        body + authKey + Platform::Settings::Instance().Get(Platform::AppSettings::SIGNING_SALT));
}

Platform::Task<HttpHeaders> VRDAServerHttpClientWithAuth::CreateCustomHeaders(std::string body) {
    // A new read each time, never a kept task: a kept read would sign with the credentials of the
    // first request for the life of the process, and a kept failure would fail every later request.
    Platform::Task<SaveData::Data> load = SaveData::SaveDataConnection::Instance().Load();
    const SaveData::Data data = co_await load;
    const std::string authKey = data.AuthKey.value_or(std::string());
    std::string signature = Signature(body, authKey);
    co_return HttpHeaders{{"X-User-Id", data.UserHash.value_or(std::string())},
                          {"X-Auth-Key", authKey},
                          {"X-Request-Signature", std::move(signature)}};
}

}  // namespace VRDA::Infrastructure::Networking
