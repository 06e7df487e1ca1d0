#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Assets {

// A sound as a package holds it: the encoded bytes (WAV, Ogg, MP3) and the length the pack tool
// measured. Decoding is left to whoever plays it.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::uint8_t> encoded, double lengthSeconds)
        : m_name(std::move(name)), m_encoded(std::move(encoded)), m_lengthSeconds(lengthSeconds) {}

    const std::string& Name() const noexcept { return m_name; }
    const std::vector<std::uint8_t>& EncodedBytes() const noexcept { return m_encoded; }
    // 0 when the length was not known at packing time.
    double Length() const noexcept { return m_lengthSeconds; }

private:
    std::string m_name;
    std::vector<std::uint8_t> m_encoded;
    double m_lengthSeconds = 0;
};

}  // namespace Platform::Assets
