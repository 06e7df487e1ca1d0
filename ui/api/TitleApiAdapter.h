#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/ITitleApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// ITitleApi for the screens, over the registry's TitleApi facade: every operation runs the adapter call.
class TitleApiAdapter final : public Infrastructure::Api::ITitleApi {
public:
    explicit TitleApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_TITLE_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
