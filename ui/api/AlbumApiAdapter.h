#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IAlbumApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IAlbumApi for the screens, over the registry's AlbumApi facade: every operation runs the adapter call.
class AlbumApiAdapter final : public Infrastructure::Api::IAlbumApi {
public:
    explicit AlbumApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_ALBUM_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
