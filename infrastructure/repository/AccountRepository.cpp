/*
 * Picks the login repository for a transfer service and keeps one lazy holder for each; both
 * repositories are built over the same transfer cache.
 */
#include "infrastructure/repository/AccountRepository.h"

#include <memory>

#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/LineAccountRepository.h"
#include "infrastructure/repository/TwitterAccountRepository.h"
#include "infrastructure/repository/cache/TransferCache.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {

Domain::Account::IRepository& AccountRepository::Instance(
    Data::Transfer::TransferInfoData::TransferType type) {
    // Both statics are set up on the first call, whichever service is asked for, and the language
    // makes that setup thread-safe.
    static LazyInstance<Domain::Account::IRepository> lineInstance("LineAccountRepository", [] {
        return std::make_shared<LineAccountRepositoryImpl>(Cache::TransferCache::Instance());
    });
    static LazyInstance<Domain::Account::IRepository> twitterInstance("TwitterAccountRepository", [] {
        return std::make_shared<TwitterAccountRepositoryImpl>(Cache::TransferCache::Instance());
    });
    switch (type) {
        case Data::Transfer::TransferInfoData::TransferType::Line:
            return lineInstance.Get();
        case Data::Transfer::TransferInfoData::TransferType::Twitter:
            return twitterInstance.Get();
    }
    // The switch has no default, so a value outside the two cases drops out of it and lands here.
    throw Platform::ArgumentException("Line/Twitterしか対応しません");
}

}  // namespace VRDA::Infrastructure::Repository
