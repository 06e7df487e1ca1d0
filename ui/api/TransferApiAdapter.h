#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/ITransferApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// ITransferApi for the screens, over the registry's TransferApi facade: every operation runs the adapter
// call.
class TransferApiAdapter final : public Infrastructure::Api::ITransferApi {
public:
    explicit TransferApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_TRANSFER_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api
