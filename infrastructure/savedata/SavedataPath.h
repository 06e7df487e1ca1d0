#pragma once

#include <string>

namespace VRDA::Infrastructure::SaveData {

class SavedataPath {
public:
    SavedataPath() = delete;
    // The app's private files folder, without a trailing separator: it holds the save file and
    // both database files.
    static std::string GetSecureDataPath();
};

}  // namespace VRDA::Infrastructure::SaveData
