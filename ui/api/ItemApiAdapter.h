#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IItemApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IItemApi for the screens, over the registry's ItemApi facade: every operation runs the adapter call.
class ItemApiAdapter final : public Infrastructure::Api::IItemApi {
public:
    explicit ItemApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_ITEM_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
