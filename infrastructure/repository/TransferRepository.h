#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "domain/transfer/ICache.h"
#include "domain/transfer/IRepository.h"
#include "infrastructure/net/IHttpClient.h"
#include "infrastructure/savedata/SaveDataConnection.h"

namespace VRDA::Infrastructure::Repository {

// Carrying an account between devices: which external logins are linked, the check, link and
// unlink of one, the take-over password, and the take-over by user id and password or by an
// external login, first as a look-up and then for real, which replaces the whole save record. Tokens,
// passwords and "hash@password" are secrets: never logged.
//
// The take-over by an external login sends the service's user id as its token, unsigned and with
// force 1; what the server accepts for it is the server's decision.
class TransferRepository {
public:
    TransferRepository() = delete;

    // The "account_link_type" numbers.
    enum class TransferTypeValue : std::int32_t {
        IDPassword = 0,
        Twitter = 1,
        Line = 2,
    };

    class TransferRepositoryImpl final : public Domain::Transfer::IRepository {
    public:
        TransferRepositoryImpl(Networking::IHttpClient& httpClient,
                               Networking::IHttpClient& notYetAuthHttpClient,
                               Domain::Transfer::ICache& transferCache,
                               SaveData::ISaveDataConnection& saveDataConnection)
            : m_httpClient(httpClient),
              m_notYetAuthHttpClient(notYetAuthHttpClient),
              m_transferCache(transferCache),
              m_saveDataConnection(saveDataConnection) {}

        // Without an id held for the type: the unexpected failure, and nothing is sent.
        Platform::Task<Domain::System::IResult<Domain::Transfer::RegisterResult>> Register(
            Domain::Transfer::TransferType transferType) override;
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Transfer::IUserHeaderInfo>>>
        TransferUserDataByExternalService(Domain::Transfer::LinkToken token,
                                          Domain::Transfer::TransferType type) override;
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Transfer::IUserHeaderInfo>>>
        FindTransferUserDataByAuthInfo(UserInfo userInfo) override;
        // No other account: a success without a value.
        Platform::Task<
            Domain::System::IResult<std::optional<Domain::Transfer::FindTransferUserDataTransferTypeResult>>>
        FindTransferUserDataTransferType(Domain::Transfer::TransferType transferType,
                                         Domain::Transfer::LinkToken token) override;
        // Linked means status 1. The password link (type 0) is not an external login: left out.
        Platform::Task<Domain::System::IResult<Domain::Transfer::FetchTransferDataResult>> FetchTransferData()
            override;
        Platform::Task<Domain::System::IResult<bool>> TransferByUserIdPassword(UserInfo userInfo) override;
        Platform::Task<Domain::System::IResult<Domain::Transfer::TransferType>> TransferByExternalAccount(
            Domain::Transfer::TransferType transferType, Domain::Transfer::LinkToken token) override;
        Platform::Task<Domain::System::IResult<Domain::Transfer::RegistTransferPasssordResult>>
        RegistTransferPasssord(Domain::Transfer::Password password) override;
        // Linked means any status but 0; the password link is left out here too.
        Platform::Task<Domain::System::IResult<Domain::Transfer::UnRegistTransfer>> UnRegistTransfer(
            Domain::Transfer::TransferType transferType) override;

    private:
        Platform::Task<Domain::System::IResult<Domain::Transfer::RegisterResult>> SendRegistration(
            std::int32_t linkType, std::string token);
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Transfer::IUserHeaderInfo>>>
        LookUp(Networking::IHttpClient& client, std::int32_t linkType, std::string token);
        // Replaces the save record with the taken-over account's; answers whether the record written
        // holds the credentials of the reply.
        Platform::Task<Domain::System::IResult<bool>> TakeOver(std::int32_t linkType, std::string token);

        Networking::IHttpClient& m_httpClient;
        Networking::IHttpClient& m_notYetAuthHttpClient;
        Domain::Transfer::ICache& m_transferCache;
        SaveData::ISaveDataConnection& m_saveDataConnection;
    };

    // The process-wide repository over the signed and the unsigned clients, the open-id holder and
    // the save file.
    static Domain::Transfer::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
