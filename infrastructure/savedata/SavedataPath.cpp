/*
 * Hands out the platform's files folder as a plain string, asked for at each call.
 */
#include "infrastructure/savedata/SavedataPath.h"

#include "platform/core/DevicePaths.h"

namespace VRDA::Infrastructure::SaveData {

std::string SavedataPath::GetSecureDataPath() {
    return Platform::DevicePaths::FilesPath().string();
}

}  // namespace VRDA::Infrastructure::SaveData
