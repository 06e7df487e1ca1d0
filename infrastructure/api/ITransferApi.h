/*
 * Abstract asynchronous calls for linking an account and taking one over. The links are read,
 * added and removed through TransferInfoData. A take-over has two routes, player id with password
 * or an external service, and each offers a read of the user data apart from the Transfer call
 * itself.
 */
#pragma once

#include <memory>
#include <string>

#include "infrastructure/data/transfer/SimpleUserData.h"
#include "infrastructure/data/transfer/TransferInfoData.h"
#include "infrastructure/data/transfer/UserData.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// Keeping an account across devices: its links with the external services, the take-over password,
// and taking an account over by player id and password or through a linked service.
class ITransferApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    using ResponseSimple = ::VRDA::Infrastructure::Response::ResponseSimple;
    using TransferType = Data::Transfer::TransferInfoData::TransferType;

    virtual ~ITransferApi() = default;

    virtual Platform::Task<Response<std::shared_ptr<const Data::Transfer::TransferInfoData>>>
    GetTransferInfoData() = 0;
    // Yields the smaller-named SimpleUserData, whereas GetUserDataByExternalService yields
    // UserData for the same argument; the two results are not interchangeable.
    virtual Platform::Task<Response<std::shared_ptr<const Data::Transfer::SimpleUserData>>>
    CheckUserDataByExternalService(TransferType type) = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Transfer::TransferInfoData>>> Register(
        TransferType transferType) = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Transfer::TransferInfoData>>> Unregister(
        TransferType type) = 0;
    virtual Platform::Task<ResponseSimple> RegisterPassword(std::string password) = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Transfer::UserData>>>
    GetUserDataByExternalService(TransferType type) = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Transfer::UserData>>> GetUserDataByPlayerID(
        std::string playerId, std::string password) = 0;
    // The overloads are told apart by their arguments alone: two strings or a TransferType. Both
    // are pure, so a concrete class needs both; overriding one hides the other in lookups through
    // that class.
    virtual Platform::Task<ResponseSimple> Transfer(std::string playerId, std::string password) = 0;
    virtual Platform::Task<ResponseSimple> Transfer(TransferType type) = 0;
};

}  // namespace VRDA::Infrastructure::Api
