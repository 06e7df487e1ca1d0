/*
 * Supplies the desktop's Twitter login, which has nothing to initialise and fails each login
 * through the caller's failure handler. The accessor and the test replacement share one lazily
 * built holder.
 */
#include <memory>
#include <string>
#include <utility>

#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/device/ITwitterLogin.h"

namespace VRDA::Infrastructure::Repository::Device {
namespace {

class DesktopTwitterLogin final : public ITwitterLogin {
public:
    void Initialize() override {}
    // The failure handler runs before Login returns, so callers must be ready for it at once. It
    // must not be empty, since calling an empty std::function throws; the success handler is
    // dropped.
    void Login(std::function<void(std::int64_t)>, std::function<void(std::string)> failure) override {
        failure("Twitter login is not available on this device");
    }
};

LazyInstance<ITwitterLogin>& Holder() {
    static LazyInstance<ITwitterLogin> instance("TwitterLogin",
                                                [] { return std::make_shared<DesktopTwitterLogin>(); });
    return instance;
}

}  // namespace

ITwitterLogin& TwitterLogin::Instance() {
    return Holder().Get();
}

ITwitterLogin* TwitterLogin::SetForTesting(ITwitterLogin* login) {
    return Holder().SetForTesting(login);
}

}  // namespace VRDA::Infrastructure::Repository::Device
