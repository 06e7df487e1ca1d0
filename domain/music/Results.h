#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/music/IMusic.h"

// What the music repository and cache answer: records created empty and filled through their
// setters. The names beginning with C are the cache's.
namespace VRDA::Domain::Music {

class MusicsRecord {
public:
    const std::vector<std::shared_ptr<const IMusic>>& Musics() const noexcept { return m_musics; }
    void SetMusics(std::vector<std::shared_ptr<const IMusic>> musics) { m_musics = std::move(musics); }

private:
    std::vector<std::shared_ptr<const IMusic>> m_musics;
};
class FetchMusicDataResult final : public MusicsRecord {};
class RefreshResult final : public MusicsRecord {};
class CStoreResult final : public MusicsRecord {};
class CFetchAllResult final : public MusicsRecord {};

}  // namespace VRDA::Domain::Music
