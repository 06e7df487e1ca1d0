#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IEventApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IEventApi for the screens, over the registry's EventApi facade: every operation runs the adapter call.
class EventApiAdapter final : public Infrastructure::Api::IEventApi {
public:
    explicit EventApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_EVENT_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
