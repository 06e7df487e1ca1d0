#include "domain/system/PathUtil.h"

#include <atomic>

#include "platform/core/Exceptions.h"

namespace VRDA::Domain::System {
namespace {

std::atomic<IDevicePaths*> g_devicePaths{nullptr};

const IDevicePaths& Registered() {
    const IDevicePaths* paths = g_devicePaths.load(std::memory_order_acquire);
    if (paths == nullptr) {
        throw ::Platform::InvalidOperationException("no device paths are registered");
    }
    return *paths;
}

}  // namespace

std::string PathUtil::StreamingAssetPath() {
    return Registered().StreamingAssetPath();
}

std::string PathUtil::PersistantDataPath() {
    return Registered().PersistentDataPath();
}

IDevicePaths* PathUtil::SetDevicePaths(IDevicePaths* paths) {
    return g_devicePaths.exchange(paths, std::memory_order_acq_rel);
}

}  // namespace VRDA::Domain::System
