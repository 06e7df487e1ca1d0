#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/ICardApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// ICardApi for the screens, over the registry's CardApi facade: every operation runs the adapter call.
class CardApiAdapter final : public Infrastructure::Api::ICardApi {
public:
    explicit CardApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_CARD_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
