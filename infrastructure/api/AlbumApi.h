#pragma once

#include "infrastructure/api/IAlbumApi.h"

namespace VRDA::Infrastructure::Api {

// The menu loads stills, album cards and voices afresh; the albums and confirmations work on what
// the repositories then hold. An entry is listed once per matching resource row (twice for two
// rows); an entry without its row faults the task, naming table and key.
class AlbumApi final : public IAlbumApi {
public:
    // Exactly Still, Card and Voice, each flagged when it holds something new.
    ListAnswer<Data::Album::AlbumListData> GetAlbumListData() override;
    ListAnswer<Data::Album::MainStillAlbumData> GetMainStillAlbumListData() override;
    // The three still confirmations are one operation: the still may be of any album.
    Platform::Task<ResponseSimple> SetMainStillAlbumConfirmation(std::int32_t id) override;
    // The fighter stills and the card stills together.
    ListAnswer<Data::Album::FighterStillAlbumData> GetFighterStillAlbumListData() override;
    Platform::Task<ResponseSimple> SetFighterStillAlbumConfirmation(std::int32_t id) override;
    ListAnswer<Data::Album::EventStillAlbumData> GetEventStillAlbumListData() override;
    Platform::Task<ResponseSimple> SetEventStillAlbumConfirmation(std::int32_t id) override;
    // Every master card as fully awakened, with its icon before awakening.
    ListAnswer<Data::Album::CardAlbumData> GetCardAlbumListData() override;
    Platform::Task<ResponseSimple> SetCardAlbumConfirmation(std::int32_t id) override;
    ListAnswer<Data::Album::VoiceAlbumData> GetVoiceAlbumListData() override;
    // Also logs the voice as played, whether it was new or not.
    Platform::Task<ResponseSimple> SetVoiceAlbumConfirmation(std::int32_t id) override;
};

}  // namespace VRDA::Infrastructure::Api
