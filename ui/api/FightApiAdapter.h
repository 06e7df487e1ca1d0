#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IFightApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IFightApi for the screens, over the registry's FightApi facade: every operation runs the adapter call.
class FightApiAdapter final : public Infrastructure::Api::IFightApi {
public:
    explicit FightApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_FIGHT_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
