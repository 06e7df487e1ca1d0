#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace VRDA::Tests::Support {

// The names of the entries directly in folder that hold something named held: where a folder that
// held it went when it was moved aside.
inline std::vector<std::string> EntriesHolding(const std::filesystem::path& folder, const std::string& held) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(entry.path() / held, error))) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

}  // namespace VRDA::Tests::Support
