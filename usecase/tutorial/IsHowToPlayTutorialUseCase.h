#pragma once

#include "domain/tutorial/HowToPlayType.h"
#include "domain/tutorial/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::Tutorial {

// Whether a screen's how-to-play guide is due: true the first time it is asked for (the guide is
// then recorded as seen, also across restarts), false afterwards.
class IsHowToPlayTutorialUseCase final : public UseCase<bool, Domain::Tutorial::HowToPlayType> {
public:
    class GetHowToPlayProtocol {
    public:
        GetHowToPlayProtocol() = delete;
        static ValueProtocol<Domain::Tutorial::HowToPlayType, Domain::Tutorial::HowToPlayType> Create(
            Domain::Tutorial::HowToPlayType tutorialType) {
            return ValueProtocol<Domain::Tutorial::HowToPlayType, Domain::Tutorial::HowToPlayType>(
                tutorialType);
        }
    };

    explicit IsHowToPlayTutorialUseCase(Domain::Tutorial::IRepository& tutorialRepository)
        : m_tutorialRepository(tutorialRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Tutorial::HowToPlayType tutorialType) override {
        return m_tutorialRepository.IsHowToPlayTutorial(tutorialType);
    }

private:
    Domain::Tutorial::IRepository& m_tutorialRepository;
};

}  // namespace VRDA::UseCase::Tutorial

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Tutorial::IsHowToPlayTutorialUseCase::InstanceResult,
    ::VRDA::UseCase::Tutorial::IsHowToPlayTutorialUseCase::InstanceProtocol>;
