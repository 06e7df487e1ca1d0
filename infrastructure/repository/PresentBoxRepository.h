#pragma once

#include <vector>

#include "domain/presentbox/IRepository.h"
#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Repository {

// The player's present box as the server keeps it: one call per operation, each reply's presents
// joined with the master items and cards. Nothing is kept between calls.
class PresentBoxRepository {
public:
    PresentBoxRepository() = delete;

    class PresentBoxRepositoryImpl final : public Domain::PresentBox::IRepository {
    public:
        explicit PresentBoxRepositoryImpl(Networking::IHttpClient& httpClient) : m_httpClient(httpClient) {}

        // A present the master data cannot turn into an item or card faults the task.
        Platform::Task<Domain::System::IResult<Domain::PresentBox::FetchAllPresentBoxesResult>>
        FetchAllPresentBoxes() override;
        // Once the server has accepted the receive it stands: a granted reward the master data
        // does not know is named "" with quantity 0, and a remaining present that cannot be
        // converted is logged and left out, instead of failing what already happened.
        Platform::Task<Domain::System::IResult<Domain::PresentBox::RecievePresentResult>> RecievePresent(
            std::vector<Domain::PresentBox::PresentBoxId> presentBoxes) override;
        Platform::Task<Domain::System::IResult<Domain::PresentBox::PresentHistoryResult>> GetHistoryList()
            override;

    private:
        Networking::IHttpClient& m_httpClient;
    };

    static Domain::PresentBox::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
