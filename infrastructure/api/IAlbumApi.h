/*
 * An abstract interface of asynchronous calls: the reads give a task for a whole list of one
 * album's records, and the confirmations take one entry's id and answer without data.
 */
#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/album/AlbumListData.h"
#include "infrastructure/data/album/CardAlbumData.h"
#include "infrastructure/data/album/StillAlbumData.h"
#include "infrastructure/data/album/VoiceAlbumData.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The albums: the menu, the three still albums, the card and voice albums, and the confirmations
// that mark one entry as seen.
class IAlbumApi {
public:
    // Spelled from the global namespace because Response is the name of a namespace as well as of
    // this alias.
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    using ResponseSimple = ::VRDA::Infrastructure::Response::ResponseSimple;
    // Shortens the return type of the reads: ListAnswer<CardAlbumData> is a task of a response
    // holding a list of CardAlbumData.
    template <class T>
    using ListAnswer = Platform::Task<Response<Data::List<T>>>;

    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~IAlbumApi() = default;

    virtual ListAnswer<Data::Album::AlbumListData> GetAlbumListData() = 0;
    virtual ListAnswer<Data::Album::MainStillAlbumData> GetMainStillAlbumListData() = 0;
    // The id is a bare integer, so the compiler accepts another album's id; pass it to the
    // confirmation of the album it came from.
    virtual Platform::Task<ResponseSimple> SetMainStillAlbumConfirmation(std::int32_t id) = 0;
    virtual ListAnswer<Data::Album::FighterStillAlbumData> GetFighterStillAlbumListData() = 0;
    virtual Platform::Task<ResponseSimple> SetFighterStillAlbumConfirmation(std::int32_t id) = 0;
    virtual ListAnswer<Data::Album::EventStillAlbumData> GetEventStillAlbumListData() = 0;
    virtual Platform::Task<ResponseSimple> SetEventStillAlbumConfirmation(std::int32_t id) = 0;
    virtual ListAnswer<Data::Album::CardAlbumData> GetCardAlbumListData() = 0;
    virtual Platform::Task<ResponseSimple> SetCardAlbumConfirmation(std::int32_t id) = 0;
    virtual ListAnswer<Data::Album::VoiceAlbumData> GetVoiceAlbumListData() = 0;
    virtual Platform::Task<ResponseSimple> SetVoiceAlbumConfirmation(std::int32_t id) = 0;
};

}  // namespace VRDA::Infrastructure::Api
