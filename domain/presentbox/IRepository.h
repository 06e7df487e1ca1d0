#pragma once

#include <vector>

#include "domain/presentbox/PresentBoxId.h"
#include "domain/presentbox/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::PresentBox {

// The present box as the server keeps it.
class IRepository {
public:
    virtual ~IRepository() = default;

    virtual Platform::Task<System::IResult<FetchAllPresentBoxesResult>> FetchAllPresentBoxes() = 0;
    // Receives these entries; answers what remains and what was granted.
    virtual Platform::Task<System::IResult<RecievePresentResult>> RecievePresent(
        std::vector<PresentBoxId> presentBoxes) = 0;
    virtual Platform::Task<System::IResult<PresentHistoryResult>> GetHistoryList() = 0;
};

}  // namespace VRDA::Domain::PresentBox
