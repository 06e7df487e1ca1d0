/*
 * Holds fixed endpoint paths as a list and a finish path for each album kind; the leading slash
 * makes them resolve at the root of the host.
 */
#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of the albums of music, stills, cards and voices.
class Album {
public:
    Album() = delete;

    // Inline, so every source file including this header shares one string object per path.
    static inline const std::string MusicList = "/album/music/list";
    static inline const std::string MusicFinish = "/album/music/finish";
    static inline const std::string StillList = "/album/still/list";
    static inline const std::string StillFinish = "/album/still/finish";
    static inline const std::string CardList = "/album/card/list";
    static inline const std::string CardFinish = "/album/card/finish";
    static inline const std::string VoiceList = "/album/voice/list";
    static inline const std::string VoiceFinish = "/album/voice/finish";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
