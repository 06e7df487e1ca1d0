#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IMypageApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IMypageApi for the screens, over the registry's MypageApi facade: every operation runs the adapter call.
class MypageApiAdapter final : public Infrastructure::Api::IMypageApi {
public:
    explicit MypageApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_MYPAGE_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
