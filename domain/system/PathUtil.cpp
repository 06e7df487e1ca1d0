/*
 * Answers the two device folders as plain strings, converted from the platform layer's paths on
 * each call.
 */
#include "domain/system/PathUtil.h"

#include "platform/core/DevicePaths.h"

namespace VRDA::Domain::System {

std::string PathUtil::StreamingAssetPath() {
    return ::Platform::DevicePaths::StreamingAssetsPath().string();
}

std::string PathUtil::PersistantDataPath() {
    return ::Platform::DevicePaths::PersistentDataPath().string();
}

}  // namespace VRDA::Domain::System
