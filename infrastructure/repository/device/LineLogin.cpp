#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/device/ILineLogin.h"

namespace VRDA::Infrastructure::Repository::Device {
namespace {

class DesktopLineLogin final : public ILineLogin {
public:
    void Login(const std::vector<std::string>&, std::function<void(LineLoginReport)> report) override {
        report(LineLoginReport{std::nullopt, "LINE login is not available on this device"});
    }
};

LazyInstance<ILineLogin>& Holder() {
    static LazyInstance<ILineLogin> instance("LineLogin",
                                             [] { return std::make_shared<DesktopLineLogin>(); });
    return instance;
}

}  // namespace

ILineLogin& LineLogin::Instance() {
    return Holder().Get();
}

ILineLogin* LineLogin::SetForTesting(ILineLogin* login) {
    return Holder().SetForTesting(login);
}

}  // namespace VRDA::Infrastructure::Repository::Device
