#pragma once

#include "domain/sns/IRepository.h"
#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Repository {

// The messenger of the home screen: the conversations live on the game server; the stamps and the
// fighters' reply patterns come from the master data. Nothing is kept between calls.
class SnsRepository {
public:
    SnsRepository() = delete;

    class SnsRepositoryImpl final : public Domain::Sns::IRepository {
    public:
        explicit SnsRepositoryImpl(Networking::IHttpClient& httpClient) : m_httpClient(httpClient) {}

        // In the server's order; an id without a master fighter is left out.
        Platform::Task<Domain::System::IResult<Domain::Sns::FetchSnsCharacterDataResult>>
        FetchSnsCharacterData() override;
        Platform::Task<Domain::System::IResult<Domain::Sns::FetchSnsStampDataResult>> FetchSnsStampData()
            override;
        Platform::Task<Domain::System::IResult<Domain::Sns::FindSnsHistoryByFighterIdResult>>
        FindSnsHistoryByFighterId(Domain::Sns::FighterId fighterId) override;
        Platform::Task<Domain::System::IResult<Domain::Sns::GetFighterMessagePatternResult>>
        GetFighterMessagePattern(Domain::Sns::FighterId fighterId, Domain::Sns::StampId stampId) override;

    private:
        Networking::IHttpClient& m_httpClient;
    };

    // The process-wide repository over the signed game-server client.
    static Domain::Sns::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
