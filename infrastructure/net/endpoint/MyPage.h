#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of the home screen.
class MyPage {
public:
    MyPage() = delete;

    static inline const std::string Mypage = "/myPage";
    // On the web-content server, through the news client.
    static inline const std::string News = "/news-for-mypage";
    static inline const std::string MypageConfirmed = "/myPage/confirmed";
    static inline const std::string MyPageVoice = "/myPage/voice";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
