/*
 * Describes an account through a read-only interface and treats its id as its whole identity. The
 * factory answers instances as shared pointers to const, so callers depend on the interface and
 * not on the class behind it.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "domain/IValueObject.h"
#include "domain/crystal/ICrystal.h"
#include "domain/login/UserIdHash.h"
#include "domain/player/Name.h"
#include "domain/player/Rank.h"

namespace VRDA::Domain::Transfer {

// The account a credential belongs to, as shown before a take-over.
class IUserHeaderInfo : public IEntity<Login::UserIdHash> {
public:
    virtual const Player::Name& PlayerName() const = 0;
    virtual Player::Rank Rank() const = 0;
    virtual const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const = 0;

    // The same account whatever else is shown.
    std::size_t GetHashCode() const { return std::hash<Login::UserIdHash>{}(Id()); }
    // Compares the objects, not the pointers to them: dereference two shared pointers first, or
    // their addresses are compared. Two infos with one id but ranks 5 and 6 are equal, and
    // GetHashCode agrees because it also uses only the id.
    friend bool operator==(const IUserHeaderInfo& left, const IUserHeaderInfo& right) {
        return left.Id() == right.Id();
    }
};

class UserHeaderInfoFactory {
public:
    UserHeaderInfoFactory() = delete;

    static std::shared_ptr<const IUserHeaderInfo> Create(
        Login::UserIdHash id, Player::Name name, Player::Rank rank,
        std::shared_ptr<const Domain::Crystal::ICrystal> crystal);

private:
    class UserHeaderInfoImpl;
};

}  // namespace VRDA::Domain::Transfer
