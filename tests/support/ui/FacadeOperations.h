#pragma once

// The operation tables of the six facade interfaces that the screens get without an adapter, in
// the rows of ui/api/AdapterOperations.h (Step is always NoStep): the fakes expand them.

#define VRDA_ASSET_API_OPERATIONS(X)                                                                    \
    X(GetSprite, GetSprite, Platform::Task<Answer<Platform::Assets::Sprite>>, (std::string resourceId), \
      (resourceId), NoStep)                                                                             \
    X(GetAudioClip, GetAudioClip, Platform::Task<Answer<Platform::Assets::AudioClip>>,                  \
      (std::string resourceId), (resourceId), NoStep)                                                   \
    X(GetTextAsset, GetTextAsset, Platform::Task<Answer<Platform::Assets::TextAsset>>,                  \
      (std::string resourceId), (resourceId), NoStep)                                                   \
    X(GetPrefab, GetPrefab, Platform::Task<Answer<Platform::Assets::TemplateReference>>,                \
      (std::string resourceId), (resourceId), NoStep)

#define VRDA_SETTING_API_OPERATIONS(X)                                                                     \
    X(Save, Save,                                                                                          \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Setting::SettingData>>>, \
      (std::int32_t bgmVolume, std::int32_t seVolume, std::int32_t voiceVolume,                            \
       bool isEnabledPushNotifications),                                                                   \
      (bgmVolume, seVolume, voiceVolume, isEnabledPushNotifications), NoStep)                              \
    X(Load, Load,                                                                                          \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Setting::SettingData>>>, \
      (), (), NoStep)

#define VRDA_SHOP_API_OPERATIONS(X)                                                                       \
    X(GetCrystalShopInfo, GetCrystalShopInfo,                                                             \
      Platform::Task<                                                                                     \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Shop::CrystalShopInfoData>>>,      \
      (), (), NoStep)                                                                                     \
    X(GetCardCapacityShopInfo, GetCardCapacityShopInfo,                                                   \
      Platform::Task<                                                                                     \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Shop::CardCapacityShopInfoData>>>, \
      (), (), NoStep)                                                                                     \
    X(PurchaseCrystal, PurchaseCrystal,                                                                   \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Shop::ResultData>>>,    \
      (std::int32_t productId), (productId), NoStep)                                                      \
    X(PurchaseCardCapacity, PurchaseCardCapacity,                                                         \
      Platform::Task<                                                                                     \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Shop::CardCapacityShopInfoData>>>, \
      (std::int32_t purchasedNum), (purchasedNum), NoStep)                                                \
    X(RegisterAge, RegisterAge, Platform::Task<ResponseSimple>, (std::int32_t year, std::int32_t month),  \
      (year, month), NoStep)                                                                              \
    X(GrantPurchase, GrantPurchase,                                                                       \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Shop::ResultData>>>,    \
      (std::string response), (response), NoStep)

#define VRDA_TUTORIAL_API_OPERATIONS(X)                                                                    \
    X(IsTutorial, IsTutorial, Platform::Task<Response<bool>>, (), (), NoStep)                              \
    X(CompleteTutorial, CompleteTutorial, Platform::Task<ResponseSimple>, (), (), NoStep)                  \
    X(GetTutorialHowToPlayData, GetTutorialHowToPlayData,                                                  \
      Platform::Task<                                                                                      \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Tutorial::TutorialHowToPlayData>>>, \
      (::VRDA::Infrastructure::Data::Tutorial::TutorialHowToPlayData::Type type), (type), NoStep)

#define VRDA_WEB_API_OPERATIONS(X)                                                                           \
    X(GetHelpPageURL, GetHelpPageURL, Platform::Task<Response<std::string>>, (), (), NoStep)                 \
    X(GetTermsOfServicePageURL, GetTermsOfServicePageURL, Platform::Task<Response<std::string>>, (), (),     \
      NoStep)                                                                                                \
    X(GetPrivacyPolicyPageURL, GetPrivacyPolicyPageURL, Platform::Task<Response<std::string>>, (), (),       \
      NoStep)                                                                                                \
    X(GetCopyrightNotationPageURL, GetCopyrightNotationPageURL, Platform::Task<Response<std::string>>, (),   \
      (), NoStep)                                                                                            \
    X(GetContactPageURL, GetContactPageURL, Platform::Task<Response<std::string>>, (), (), NoStep)           \
    X(GetPaymentServicesActPageURL, GetPaymentServicesActPageURL, Platform::Task<Response<std::string>>, (), \
      (), NoStep)                                                                                            \
    X(GetSpecifiedCommercialTransactionsLawPageURL, GetSpecifiedCommercialTransactionsLawPageURL,            \
      Platform::Task<Response<std::string>>, (), (), NoStep)                                                 \
    X(GetNewsPageURL, GetNewsPageURL, Platform::Task<Response<std::string>>, (), (), NoStep)                 \
    X(GetGooglePlayStoreHasAppPageURL, GetGooglePlayStoreHasAppPageURL,                                      \
      Platform::Task<Response<std::string>>, (), (), NoStep)                                                 \
    X(GetAppStoreHasAppPageURL, GetAppStoreHasAppPageURL, Platform::Task<Response<std::string>>, (), (),     \
      NoStep)

#define VRDA_DOWNLOAD_API_OPERATIONS(X)                                                                    \
    X(CheckGameAssetDownload, CheckGameAssetDownload, DownloadAnswer, (), (), NoStep)                      \
    X(DownloadGameAsset, DownloadGameAsset, Platform::Task<ResponseSimple>,                                \
      (::VRDA::Infrastructure::Progress::DownloadProgress progress), (progress), NoStep)                   \
    X(CheckStoryVoiceDownload, CheckStoryVoiceDownload, DownloadAnswer, (std::int32_t storyId), (storyId), \
      NoStep)                                                                                              \
    X(DownloadStoryVoice, DownloadStoryVoice, Platform::Task<ResponseSimple>,                              \
      (std::int32_t storyId, ::VRDA::Infrastructure::Progress::DownloadProgress progress),                 \
      (storyId, progress), NoStep)                                                                         \
    X(CheckVoiceDownload, CheckVoiceDownload, DownloadAnswer, (), (), NoStep)                              \
    X(DownloadVoice, DownloadVoice, Platform::Task<ResponseSimple>,                                        \
      (::VRDA::Infrastructure::Progress::DownloadProgress progress), (progress), NoStep)                   \
    X(CheckMusicDownload, CheckMusicDownload, DownloadAnswer, (std::int32_t musicId), (musicId), NoStep)   \
    X(DownloadMusic, DownloadMusic, Platform::Task<ResponseSimple>,                                        \
      (std::int32_t musicId, ::VRDA::Infrastructure::Progress::DownloadProgress progress),                 \
      (musicId, progress), NoStep)
