#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IMusicApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IMusicApi for the screens, over the registry's MusicApi facade: every operation runs the adapter call.
class MusicApiAdapter final : public Infrastructure::Api::IMusicApi {
public:
    explicit MusicApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_MUSIC_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
