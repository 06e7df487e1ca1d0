#pragma once

#include "domain/tutorial/IRepository.h"
#include "infrastructure/savedata/SaveDataConnection.h"

namespace VRDA::Infrastructure::Repository {

// Which how-to-play guides have been shown, as the save file records them: the first question
// about a guide answers yes and records it, every later one no.
class TutorialRepository {
public:
    TutorialRepository() = delete;

    class TutorialRepositoryImpl final : public Domain::Tutorial::IRepository {
    public:
        explicit TutorialRepositoryImpl(SaveData::ISaveDataConnection& savedataConnenction)
            : m_savedataConnenction(savedataConnenction) {}

        Platform::Task<Domain::System::IResult<bool>> IsHowToPlayTutorial(
            Domain::Tutorial::HowToPlayType tutorialtype) override;

    private:
        SaveData::ISaveDataConnection& m_savedataConnenction;
    };

    static Domain::Tutorial::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
