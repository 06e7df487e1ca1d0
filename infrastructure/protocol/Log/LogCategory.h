#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Networking::API::Protocol::Log {

// What OutputPostRequest::LogCategory reports; the record carries it as a plain int32.
enum class LogCategory : std::int32_t {
    AlbumVoicePlay = 1,
    AlbumMusicPlay = 2,
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Log
