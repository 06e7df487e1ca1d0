/*
 * Declares the four use cases that change a profile, together with the protocols that carry their
 * raw input. A caller passes plain strings or numbers to a protocol's Create, the protocol turns
 * them into a domain value, and ExecuteImpl receives only that value. All four answer a
 * PlayerProfile and work on a player repository they do not own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "domain/player/Birthday.h"
#include "domain/player/DayOfBirthday.h"
#include "domain/player/HeroineFirstName.h"
#include "domain/player/HeroineLastName.h"
#include "domain/player/IRepository.h"
#include "domain/player/MonthOfBirthday.h"
#include "domain/player/Name.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Result.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"
#include "usecase/player/PlayerProfile.h"

// Changes of the profile. Each answers the profile as the server now holds it, with the header
// read afresh afterwards (absent when that read fails: the change is committed by then).
namespace VRDA::UseCase::Player {

// Changes the player's own name; the avatar's first and last names have separate use cases below.
class RenamePlayerUseCase final : public UseCase<PlayerProfile, Domain::Player::Name> {
public:
    // Serves only as a named place for Create; the object handed out is a ValueProtocol.
    class RenamePlayerProtocol {
    public:
        RenamePlayerProtocol() = delete;
        // Takes the string by value and moves it on, so a caller passing a temporary pays for no
        // copy.
        static ValueProtocol<Domain::Player::Name, std::string> Create(std::string renamedName) {
            return ValueProtocol<Domain::Player::Name, std::string>(std::move(renamedName));
        }
    };

    explicit RenamePlayerUseCase(Domain::Player::IRepository& playerRepository)
        : m_playerRepository(playerRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Player::Name name) override;

private:
    // Not owned. A running change keeps its own reference to the repository, so the repository
    // must outlive the tasks started here as well as this object.
    Domain::Player::IRepository& m_playerRepository;
};

// Changes the avatar's first name alone; no last name is passed along, so changing both takes two
// use cases and two separate answers.
class RenameAvatarFirstNameUseCase final : public UseCase<PlayerProfile, Domain::Player::HeroineFirstName> {
public:
    class RenameAvatarFirstNameProtocol {
    public:
        RenameAvatarFirstNameProtocol() = delete;
        // The target type is HeroineFirstName, which ties this protocol to the use case around it.
        static ValueProtocol<Domain::Player::HeroineFirstName, std::string> Create(std::string renamedName) {
            return ValueProtocol<Domain::Player::HeroineFirstName, std::string>(std::move(renamedName));
        }
    };

    explicit RenameAvatarFirstNameUseCase(Domain::Player::IRepository& playerRepository)
        : m_playerRepository(playerRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Player::HeroineFirstName name) override;

private:
    Domain::Player::IRepository& m_playerRepository;
};

// Changes the avatar's last name alone, with the same flow as the first name.
class RenameAvatarLastNameUseCase final : public UseCase<PlayerProfile, Domain::Player::HeroineLastName> {
public:
    class RenameAvatarLastNameProtocol {
    public:
        RenameAvatarLastNameProtocol() = delete;
        static ValueProtocol<Domain::Player::HeroineLastName, std::string> Create(std::string renamedName) {
            return ValueProtocol<Domain::Player::HeroineLastName, std::string>(std::move(renamedName));
        }
    };

    explicit RenameAvatarLastNameUseCase(Domain::Player::IRepository& playerRepository)
        : m_playerRepository(playerRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Player::HeroineLastName name) override;

private:
    Domain::Player::IRepository& m_playerRepository;
};

// Registers the birthday from two numbers, which is why it has a protocol of its own instead of
// the single-value ValueProtocol.
class RegisterBirthdayUseCase final : public UseCase<PlayerProfile, Domain::Player::Birthday> {
public:
    // The month must be 1 to 12; the day is not checked against it.
    class RegisterBirthdayProtocol {
        // Private to the protocol class: callers cannot name this type and get one only from
        // Create, for example into an auto variable.
        struct Impl final : Domain::System::IProtocol<Domain::Player::Birthday> {
            Impl(std::int32_t month, std::int32_t day) : m_month(month), m_day(day) {}
            // The domain objects are built here and not in Create, so Create(13, 1) itself returns
            // normally and the month's range matters only at this conversion. For month 4 and day
            // 9 it answers a success holding that birthday.
            Domain::System::IResult<Domain::Player::Birthday> ToUseCaseProtocol() const override {
                return Domain::System::Result::Success(Domain::Player::Birthday::RegisteredBirthday(
                    Domain::Player::MonthOfBirthday(m_month), Domain::Player::DayOfBirthday(m_day)));
            }
            // Kept as the raw numbers given, unchecked until the conversion.
            std::int32_t m_month;
            std::int32_t m_day;
        };

    public:
        RegisterBirthdayProtocol() = delete;
        // Both parameters are plain integers, so swapped arguments compile: the month comes first.
        static Impl Create(std::int32_t month, std::int32_t day) { return Impl(month, day); }
    };

    explicit RegisterBirthdayUseCase(Domain::Player::IRepository& playerRepository)
        : m_playerRepository(playerRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Player::Birthday birthday) override;

private:
    Domain::Player::IRepository& m_playerRepository;
};

}  // namespace VRDA::UseCase::Player

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Player::RenamePlayerUseCase::InstanceResult,
    ::VRDA::UseCase::Player::RenamePlayerUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Player::RenameAvatarFirstNameUseCase::InstanceResult,
    ::VRDA::UseCase::Player::RenameAvatarFirstNameUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Player::RenameAvatarLastNameUseCase::InstanceResult,
    ::VRDA::UseCase::Player::RenameAvatarLastNameUseCase::InstanceProtocol>;
// A use case added to this header needs such a declaration and a matching definition in the source
// file.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Player::RegisterBirthdayUseCase::InstanceResult,
    ::VRDA::UseCase::Player::RegisterBirthdayUseCase::InstanceProtocol>;
