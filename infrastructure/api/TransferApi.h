#pragma once

#include "infrastructure/api/ITransferApi.h"

namespace VRDA::Infrastructure::Api {

// Every operation runs one transfer use case. The external-service operations log in to the service
// through its account repository, which keeps the login for a Register of the same service that
// follows; a service number other than Twitter or Line faults their task before anything runs.
class TransferApi final : public ITransferApi {
public:
    Platform::Task<Response<std::shared_ptr<const Data::Transfer::TransferInfoData>>> GetTransferInfoData()
        override;
    // No data when no other account uses the external login.
    Platform::Task<Response<std::shared_ptr<const Data::Transfer::SimpleUserData>>>
    CheckUserDataByExternalService(TransferType type) override;
    Platform::Task<Response<std::shared_ptr<const Data::Transfer::TransferInfoData>>> Register(
        TransferType transferType) override;
    // Any number but Twitter unlinks Line.
    Platform::Task<Response<std::shared_ptr<const Data::Transfer::TransferInfoData>>> Unregister(
        TransferType type) override;
    Platform::Task<ResponseSimple> RegisterPassword(std::string password) override;
    Platform::Task<Response<std::shared_ptr<const Data::Transfer::UserData>>> GetUserDataByExternalService(
        TransferType type) override;
    Platform::Task<Response<std::shared_ptr<const Data::Transfer::UserData>>> GetUserDataByPlayerID(
        std::string playerId, std::string password) override;
    // Fails with 11000008 when the taken-over credentials did not reach the save file.
    Platform::Task<ResponseSimple> Transfer(std::string playerId, std::string password) override;
    Platform::Task<ResponseSimple> Transfer(TransferType type) override;
};

}  // namespace VRDA::Infrastructure::Api
