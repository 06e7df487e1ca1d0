/*
 * Declares the use case that collects a fighter's relationship data, and the output that carries
 * it. The input is a fighter id; the output joins items from the item repository with the fighter
 * and its lines from the fighter repository. The getters return references into the output object,
 * so they hold only as long as that object lives and its setters are not called.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/fighter/FighterId.h"
#include "domain/playablefighter/IFighter.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/playablefighter/ITapVoice.h"
#include "domain/playablefighter/VoiceData.h"
#include "domain/possessionitem/IItem.h"
#include "domain/possessionitem/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/playablefighter/FighterIdProtocol.h"

namespace VRDA::UseCase::PlayableFighter {

// Starts out empty: no items, null pointers and absent voices. The use case fills every field
// before it answers with success.
class GetFighterRelationshipInfoDataUseCaseOutput {
public:
    // The items the player can give the fighter as presents.
    const std::vector<std::shared_ptr<const Domain::PossessionItem::IItem>>& Items() const noexcept {
        return m_items;
    }
    // Replaces the whole list. The vector is moved in, but the items themselves stay shared
    // through their pointers.
    void SetItems(std::vector<std::shared_ptr<const Domain::PossessionItem::IItem>> items) {
        m_items = std::move(items);
    }
    const std::shared_ptr<const Domain::PlayableFighter::IFighter>& Fighter() const noexcept {
        return m_fighter;
    }
    void SetFighter(std::shared_ptr<const Domain::PlayableFighter::IFighter> fighter) {
        m_fighter = std::move(fighter);
    }
    // The lines a tap plays.
    const std::shared_ptr<const Domain::PlayableFighter::ITapVoice>& TapVoice() const noexcept {
        return m_tapVoice;
    }
    void SetTapVoice(std::shared_ptr<const Domain::PlayableFighter::ITapVoice> tapVoice) {
        m_tapVoice = std::move(tapVoice);
    }
    // Absent when the repository delivers no such line.
    const std::optional<Domain::PlayableFighter::VoiceData>& PresentVoice1() const noexcept {
        return m_presentVoice1;
    }
    void SetPresentVoice1(std::optional<Domain::PlayableFighter::VoiceData> voice) {
        m_presentVoice1 = std::move(voice);
    }
    // The line the repository gives as VoiceWhenFavorite, while PresentVoice1 holds the one it
    // gives as Voice. Each can be absent without the other, so check both before playing.
    const std::optional<Domain::PlayableFighter::VoiceData>& PresentVoice2() const noexcept {
        return m_presentVoice2;
    }
    void SetPresentVoice2(std::optional<Domain::PlayableFighter::VoiceData> voice) {
        m_presentVoice2 = std::move(voice);
    }

private:
    std::vector<std::shared_ptr<const Domain::PossessionItem::IItem>> m_items;
    // Null until set; in a successful answer it is what FindById returned for the requested id.
    std::shared_ptr<const Domain::PlayableFighter::IFighter> m_fighter;
    std::shared_ptr<const Domain::PlayableFighter::ITapVoice> m_tapVoice;
    // Optional rather than an empty VoiceData, so a missing line cannot be mistaken for a real
    // one.
    std::optional<Domain::PlayableFighter::VoiceData> m_presentVoice1;
    std::optional<Domain::PlayableFighter::VoiceData> m_presentVoice2;
};

// What the fighter's relationship screen shows: present items, the fighter and its lines.
class GetFighterRelationshipInfoDataUseCase final
    : public UseCase<GetFighterRelationshipInfoDataUseCaseOutput, Domain::Fighter::FighterId> {
public:
    // Takes the fighter repository first, although the items are read first when it runs. Both are
    // kept by reference and must outlive the use case and its running tasks.
    GetFighterRelationshipInfoDataUseCase(Domain::PlayableFighter::IRepository& fighterRepository,
                                          Domain::PossessionItem::IRepository& itemRepository)
        : m_fighterRepository(fighterRepository), m_itemRepository(itemRepository) {}

protected:
    // The id is a value parameter, so it is kept in the coroutine and can be used again after the
    // item read has suspended.
    Platform::Task<Answer> ExecuteImpl(Domain::Fighter::FighterId id) override;

private:
    Domain::PlayableFighter::IRepository& m_fighterRepository;
    Domain::PossessionItem::IRepository& m_itemRepository;
};

}  // namespace VRDA::UseCase::PlayableFighter

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PlayableFighter::GetFighterRelationshipInfoDataUseCase::InstanceResult,
    ::VRDA::UseCase::PlayableFighter::GetFighterRelationshipInfoDataUseCase::InstanceProtocol>;
