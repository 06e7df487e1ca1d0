/*
 * Builds small text packages in memory and puts test files on disk. MakePackage feeds name and
 * text pairs to a PackageWriter and takes the digest from the finished bytes, so the two agree as
 * returned. Both WriteFile overloads end in the same binary stream write.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Hash128.h"
#include "platform/assets/PackageFormat.h"

namespace Platform::Assets::Testing {

// A small package of text assets (name, text), with its file digest.
struct TestPackage {
    std::vector<std::uint8_t> bytes;
    Digest digest;

    std::string Text() const { return {bytes.begin(), bytes.end()}; }
};

inline TestPackage MakePackage(const std::vector<std::pair<std::string, std::string>>& texts) {
    PackageWriter writer;
    for (const auto& [name, text] : texts) {
        writer.Add(name, AssetKind::Text, AsBytes(text), {}, true);
    }
    TestPackage package;
    package.bytes = writer.Build();
    package.digest = DigestOf(package.bytes);
    return package;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // An output stream creates a missing file but not its missing folders, so they are made first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace Platform::Assets::Testing
