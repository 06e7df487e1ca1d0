#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Assets {

// A video as a package or a file holds it: the encoded container bytes, or the file they are in,
// and the length the pack tool measured.
class VideoClip {
public:
    VideoClip(std::string name, std::vector<std::uint8_t> encoded, double lengthSeconds)
        : m_name(std::move(name)), m_encoded(std::move(encoded)), m_lengthSeconds(lengthSeconds) {}
    VideoClip(std::string name, std::filesystem::path file, double lengthSeconds)
        : m_name(std::move(name)), m_file(std::move(file)), m_lengthSeconds(lengthSeconds) {}

    const std::string& Name() const noexcept { return m_name; }
    // Empty when the clip lives in a file.
    const std::vector<std::uint8_t>& EncodedBytes() const noexcept { return m_encoded; }
    const std::optional<std::filesystem::path>& File() const noexcept { return m_file; }
    // 0 when the length was not known at packing time.
    double Length() const noexcept { return m_lengthSeconds; }

private:
    std::string m_name;
    std::vector<std::uint8_t> m_encoded;
    std::optional<std::filesystem::path> m_file;
    double m_lengthSeconds = 0;
};

}  // namespace Platform::Assets
