#pragma once

#include <memory>

#include "domain/mypage/IRepository.h"
#include "infrastructure/net/IHttpClient.h"
#include "infrastructure/savedata/SaveDataConnection.h"

namespace VRDA::Infrastructure::Repository {

// The home screen: the favourite cards with the lines their fighters may say at this hour, the
// running banners, today's unread news, the menu badges and the notice flags; the confirmation of a
// notice dialog; the news read state in the save file. Nothing is kept between calls.
class MypageRepository {
public:
    MypageRepository() = delete;

    class MypageRepositoryImpl final : public Domain::Mypage::IRepository {
    public:
        MypageRepositoryImpl(Networking::IHttpClient& httpClient,
                             Networking::IHttpClient& mypageNewsHttpClient,
                             SaveData::ISaveDataConnection& saveDataConnection)
            : m_httpClient(httpClient),
              m_mypageNewsHttpClient(mypageNewsHttpClient),
              m_saveDataConnection(saveDataConnection) {}

        // "/myPage" and the news list go out together; either failure fails the whole (the game
        // server's first). A reply without a notice entry of one kind leaves that flag false.
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Mypage::IMypage>>> GetMypage()
            override;
        // A reply that names another kind is a success with false.
        Platform::Task<Domain::System::IResult<bool>> PostMyPageDialogConfirmed(
            Domain::Mypage::NoticeDialogType type) override;
        Platform::Task<Domain::System::IResult<Domain::Mypage::MypageFavoriteCardsResult>>
        GetFavoriteCharactersInfo() override;
        // Stamped with the game clock, the clock the day test reads; an id already read today is not
        // recorded twice. Only the news read state of the record changes.
        Platform::Task<Domain::System::IResult<Domain::Mypage::PopUpId>> SavePopupRead(
            Domain::Mypage::PopUpId id) override;

    private:
        Networking::IHttpClient& m_httpClient;
        Networking::IHttpClient& m_mypageNewsHttpClient;
        SaveData::ISaveDataConnection& m_saveDataConnection;
    };

    // The process-wide repository over the signed client, the news client and the save file.
    static Domain::Mypage::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
