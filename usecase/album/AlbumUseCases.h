/*
 * Declares the use cases behind the album screens and the objects they answer with. A caller
 * builds one over the repositories it reads, passes a protocol to Execute and awaits the task; the
 * UseCase base converts the protocol and hands the input to ExecuteImpl. The reads ignore their
 * input and answer an output object, whereas the finish use cases take one id, made by their
 * nested protocol class, and answer the entry just as the repository gives it. The use cases keep
 * only references to repositories, which must outlive them and the tasks they started.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/album/IAlbumCard.h"
#include "domain/album/IAlbumVoice.h"
#include "domain/album/IRepository.h"
#include "domain/card/CardId.h"
#include "domain/still/IRepository.h"
#include "domain/still/IStill.h"
#include "domain/still/StillId.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Protocol.h"
#include "domain/voice/VoiceId.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

// The albums of cards, voices and stills. What is owned and what is new is the repositories'; the
// lists are served from their caches (which read the server when empty) except for the badges of
// the album menu, which read the server again and so refresh what the lists show next.
namespace VRDA::UseCase::Album {

using VoidInput = std::shared_ptr<const Domain::System::Protocol::IVoid>;

// The entries are pointers to const, so a copy of the output shares them and a screen cannot alter
// a card through it.
class FetchAlbumCardUseCaseOutput {
public:
    // The reference points into this object: it ends with the output, and a later SetAlbumCards
    // changes what it shows.
    const std::vector<std::shared_ptr<const Domain::Album::IAlbumCard>>& AlbumCards() const noexcept {
        return m_albumCards;
    }
    // Taken by value and then moved, so a caller that hands over a temporary list pays for no
    // copy.
    void SetAlbumCards(std::vector<std::shared_ptr<const Domain::Album::IAlbumCard>> cards) {
        m_albumCards = std::move(cards);
    }

private:
    std::vector<std::shared_ptr<const Domain::Album::IAlbumCard>> m_albumCards;
};

// An empty list stands both for an output not yet filled and for a successful read without voices;
// a failed read gives no output at all.
class FetchAlbumVoiceUseCaseOutput {
public:
    const std::vector<std::shared_ptr<const Domain::Album::IAlbumVoice>>& AlbumVoices() const noexcept {
        return m_albumVoices;
    }
    void SetAlbumVoices(std::vector<std::shared_ptr<const Domain::Album::IAlbumVoice>> voices) {
        m_albumVoices = std::move(voices);
    }

private:
    std::vector<std::shared_ptr<const Domain::Album::IAlbumVoice>> m_albumVoices;
};

// Filled from the still repository, not from the album one that serves cards and voices.
class FetchStillUseCaseOutput {
public:
    const std::vector<std::shared_ptr<const Domain::Still::IStill>>& Stills() const noexcept {
        return m_stills;
    }
    void SetStills(std::vector<std::shared_ptr<const Domain::Still::IStill>> stills) {
        m_stills = std::move(stills);
    }

private:
    std::vector<std::shared_ptr<const Domain::Still::IStill>> m_stills;
};

// The "new" badges of the album menu.
class GetAlbumInfoUseCaseOutput {
public:
    bool IsNewStill() const noexcept { return m_isNewStill; }
    void SetIsNewStill(bool value) noexcept { m_isNewStill = value; }
    bool IsNewCard() const noexcept { return m_isNewCard; }
    void SetIsNewCard(bool value) noexcept { m_isNewCard = value; }
    bool IsNewVoice() const noexcept { return m_isNewVoice; }
    void SetIsNewVoice(bool value) noexcept { m_isNewVoice = value; }

private:
    // The flags start false, so an output not yet filled shows no badge instead of an
    // indeterminate value.
    bool m_isNewStill = false;
    bool m_isNewCard = false;
    bool m_isNewVoice = false;
};

// The list can be older than the server's. It catches up when GetAlbumInfoUseCase runs over the
// same repository, since that reads the cards with a refresh.
class FetchAlbumCardUseCase final : public UseCase<FetchAlbumCardUseCaseOutput, VoidInput> {
public:
    explicit FetchAlbumCardUseCase(Domain::Album::IRepository& repositor) : m_repository(repositor) {}

protected:
    // The input carries nothing and is never looked into, so only its type matters.
    Platform::Task<Answer> ExecuteImpl(VoidInput input) override;

private:
    Domain::Album::IRepository& m_repository;
};

class FetchAlbumVoiceUseCase final : public UseCase<FetchAlbumVoiceUseCaseOutput, VoidInput> {
public:
    explicit FetchAlbumVoiceUseCase(Domain::Album::IRepository& repositor) : m_repository(repositor) {}

protected:
    Platform::Task<Answer> ExecuteImpl(VoidInput input) override;

private:
    Domain::Album::IRepository& m_repository;
};

// The still counterpart of the two reads above; it depends on the still repository alone.
class FetchStillUseCase final : public UseCase<FetchStillUseCaseOutput, VoidInput> {
public:
    explicit FetchStillUseCase(Domain::Still::IRepository& repositor) : m_repository(repositor) {}

protected:
    Platform::Task<Answer> ExecuteImpl(VoidInput input) override;

private:
    Domain::Still::IRepository& m_repository;
};

// Answers all three flags or none: one failed read makes the whole answer that failure, even when
// the other lists could be read.
class GetAlbumInfoUseCase final : public UseCase<GetAlbumInfoUseCaseOutput, VoidInput> {
public:
    GetAlbumInfoUseCase(Domain::Album::IRepository& albumRepository,
                        Domain::Still::IRepository& stillRepository)
        : m_albumRepository(albumRepository), m_stillRepository(stillRepository) {}

protected:
    // A coroutine that still uses both repository members after its first await, so destroying the
    // use case before the task ends would leave it reading freed memory.
    Platform::Task<Answer> ExecuteImpl(VoidInput input) override;

private:
    // Serves two of the three reads, cards and voices.
    Domain::Album::IRepository& m_albumRepository;
    Domain::Still::IRepository& m_stillRepository;
};

// Marks an album card seen; a card already seen comes back unchanged.
class FinishAlbumCardUseCase final
    : public UseCase<std::shared_ptr<const Domain::Album::IAlbumCard>, Domain::Card::CardId> {
public:
    // Wraps the raw number for Execute. The CardId is built only during the conversion, so a
    // number it refuses is answered as the unexpected failure instead of throwing out of Create.
    class FinishAlbumCardProtocol {
    public:
        // Deleted because the class only gives Create a scope and has no state to hold.
        FinishAlbumCardProtocol() = delete;
        static std::shared_ptr<const Domain::System::IProtocol<Domain::Card::CardId>> Create(
            std::int32_t cardId) {
            // Only the domain type is named; the raw type is deduced as std::int32_t from the
            // argument.
            return MakeValueProtocol<Domain::Card::CardId>(cardId);
        }
    };

    explicit FinishAlbumCardUseCase(Domain::Album::IRepository& repository) : m_repository(repository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Card::CardId cardId) override {
        // The repository's task already has the type of the answer, so it is passed on as it is,
        // and a failure in it reaches the caller unchanged.
        return m_repository.FinishAlbumCard(cardId);
    }

private:
    Domain::Album::IRepository& m_repository;
};

// Marks an album voice heard.
class FinishAlbumVoiceUseCase final
    : public UseCase<std::shared_ptr<const Domain::Album::IAlbumVoice>, Domain::Voice::VoiceId> {
public:
    // The protocol is typed by VoiceId, so one created for a card or a still does not fit the
    // Execute of this use case.
    class FinishAlbumVoiceProtocol {
    public:
        FinishAlbumVoiceProtocol() = delete;
        static std::shared_ptr<const Domain::System::IProtocol<Domain::Voice::VoiceId>> Create(
            std::int32_t voiceId) {
            return MakeValueProtocol<Domain::Voice::VoiceId>(voiceId);
        }
    };

    explicit FinishAlbumVoiceUseCase(Domain::Album::IRepository& repository) : m_repository(repository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Voice::VoiceId voiceId) override {
        return m_repository.FinishVoice(voiceId);
    }

private:
    Domain::Album::IRepository& m_repository;
};

// Marks a still seen.
class FinishStillUseCase final
    : public UseCase<std::shared_ptr<const Domain::Still::IStill>, Domain::Still::StillId> {
public:
    // Works as the card protocol does: the number is stored now and becomes a StillId when Execute
    // converts it.
    class FinishStillProtocol {
    public:
        FinishStillProtocol() = delete;
        static std::shared_ptr<const Domain::System::IProtocol<Domain::Still::StillId>> Create(
            std::int32_t stillId) {
            return MakeValueProtocol<Domain::Still::StillId>(stillId);
        }
    };

    // Takes the still repository, unlike the other two finish use cases, which share the album
    // one.
    explicit FinishStillUseCase(Domain::Still::IRepository& repository) : m_repository(repository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Still::StillId stillId) override {
        return m_repository.FinishStill(stillId);
    }

private:
    Domain::Still::IRepository& m_repository;
};

}  // namespace VRDA::UseCase::Album

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Album::FetchAlbumCardUseCase::InstanceResult,
    ::VRDA::UseCase::Album::FetchAlbumCardUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Album::FetchAlbumVoiceUseCase::InstanceResult,
    ::VRDA::UseCase::Album::FetchAlbumVoiceUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Album::FetchStillUseCase::InstanceResult,
                                               ::VRDA::UseCase::Album::FetchStillUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Album::GetAlbumInfoUseCase::InstanceResult,
                                               ::VRDA::UseCase::Album::GetAlbumInfoUseCase::InstanceProtocol>;
// Only the UseCase base is compiled once for the finish use cases. Their own ExecuteImpl is
// defined in the class, so a change to it recompiles the files that include this header.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Album::FinishAlbumCardUseCase::InstanceResult,
    ::VRDA::UseCase::Album::FinishAlbumCardUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Album::FinishAlbumVoiceUseCase::InstanceResult,
    ::VRDA::UseCase::Album::FinishAlbumVoiceUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Album::FinishStillUseCase::InstanceResult,
                                               ::VRDA::UseCase::Album::FinishStillUseCase::InstanceProtocol>;
