/*
 * Holds lists of facade operations as preprocessor data, which become code when a macro is passed
 * in as X. VRDA_ADAPTER_DECLARE takes the same six columns as a row, so it can be passed directly
 * and yields one override per row. VRDA_ADAPTER_DEFINE takes no Id but wants the class, interface
 * and getter as well, so it needs a small forwarding macro. The preprocessor splits a row at
 * commas outside parentheses and ignores angle brackets, so Params and Args bring their own
 * parentheses and Result must contain no bare comma. The types named in a row must be visible
 * where the table is expanded.
 */
#pragma once

// The operation tables of the adapted facade interfaces, in each interface's slot order. One row
// per operation: X(Id, Name, Result, Params, Args, Step). Id is unique within its table (the two
// Transfer overloads differ there), Name is the interface operation, Result and Params are spelt
// as the interface declares them (inside a class derived from the interface), Args names the
// parameters in order, and Step is the success step of the adapter call (NoStep for most). The
// adapters, their fakes and their tests expand the same rows, so they cannot drift apart.

#define VRDA_SYSTEM_API_OPERATIONS(X)                                                                \
    X(Init, Init, Platform::Task<ResponseSimple>, (), (), NoStep)                                    \
    X(GetVersion, GetVersion, Platform::Task<Response<std::string>>, (), (), NoStep)                 \
    X(GetBattery, GetBattery, Platform::Task<Response<std::optional<std::int32_t>>>, (), (), NoStep) \
    X(ClearCache, ClearCache, Platform::Task<ResponseSimple>, (std::string path), (path), NoStep)

// Three rows have a step: StatusStep follows GetPlayerStatus, and CrystalStep follows both
// recoveries by crystal, while the recoveries by item have none. A step sees a response only after
// IsSuccess has answered true, so a refused RecoveryTpByCrystal goes to the error policy and
// CrystalStep is not run for it. With RecoveryFpByItem(7), the 7 is kept in the FacadeCall, and if
// the policy answers true after a failure, the facade is called with 7 again. CreatePlayer takes
// three strings in the order playerName, lastName, firstName; swapping two of them in Args would
// still compile and send the names in the wrong places.
#define VRDA_USER_API_OPERATIONS(X)                                                                          \
    X(ExistsUser, ExistsUser, Platform::Task<Response<bool>>, (), (), NoStep)                                \
    X(GetPlayerID, GetPlayerID, Platform::Task<Response<std::string>>, (), (), NoStep)                       \
    X(CreatePlayer, CreatePlayer, Platform::Task<ResponseSimple>,                                            \
      (std::string playerName, std::string lastName, std::string firstName),                                 \
      (playerName, lastName, firstName), NoStep)                                                             \
    X(Login, Login, Platform::Task<ResponseSimple>, (), (), NoStep)                                          \
    X(GetLoginBonus, GetLoginBonus,                                                                          \
      Platform::Task<                                                                                        \
          Response<::VRDA::Infrastructure::Data::List<::VRDA::Infrastructure::Data::User::LoginBonusData>>>, \
      (), (), NoStep)                                                                                        \
    X(GetPlayerStatus, GetPlayerStatus,                                                                      \
      Platform::Task<                                                                                        \
          Response<::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::User::StatusData>>>,   \
      (), (), StatusStep)                                                                                    \
    X(GetFP, GetFP,                                                                                          \
      Platform::Task<                                                                                        \
          Response<::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::User::PointData>>>,    \
      (), (), NoStep)                                                                                        \
    X(GetTP, GetTP,                                                                                          \
      Platform::Task<                                                                                        \
          Response<::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::User::PointData>>>,    \
      (), (), NoStep)                                                                                        \
    X(RecoveryTpByCrystal, RecoveryTpByCrystal,                                                              \
      Platform::Task<Response<::VRDA::Infrastructure::Data::Shared<                                          \
          ::VRDA::Infrastructure::Data::User::RecoveryByCrystalResultData>>>,                                \
      (), (), CrystalStep)                                                                                   \
    X(RecoveryTpByItem, RecoveryTpByItem,                                                                    \
      Platform::Task<Response<::VRDA::Infrastructure::Data::Shared<                                          \
          ::VRDA::Infrastructure::Data::User::RecoveryByItemResultData>>>,                                   \
      (std::int32_t itemId), (itemId), NoStep)                                                               \
    X(RecoveryFpByCrystal, RecoveryFpByCrystal,                                                              \
      Platform::Task<Response<::VRDA::Infrastructure::Data::Shared<                                          \
          ::VRDA::Infrastructure::Data::User::RecoveryByCrystalResultData>>>,                                \
      (), (), CrystalStep)                                                                                   \
    X(RecoveryFpByItem, RecoveryFpByItem,                                                                    \
      Platform::Task<Response<::VRDA::Infrastructure::Data::Shared<                                          \
          ::VRDA::Infrastructure::Data::User::RecoveryByItemResultData>>>,                                   \
      (std::int32_t itemId), (itemId), NoStep)                                                               \
    X(GetProfile, GetProfile,                                                                                \
      Platform::Task<                                                                                        \
          Response<::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::User::ProfileData>>>,  \
      (), (), NoStep)                                                                                        \
    X(RegisterBirthday, RegisterBirthday,                                                                    \
      Platform::Task<                                                                                        \
          Response<::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::User::ProfileData>>>,  \
      (std::int32_t month, std::int32_t day), (month, day), NoStep)                                          \
    X(ChangeUserName, ChangeUserName,                                                                        \
      Platform::Task<                                                                                        \
          Response<::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::User::ProfileData>>>,  \
      (std::string name), (name), NoStep)                                                                    \
    X(ChangeLastName, ChangeLastName,                                                                        \
      Platform::Task<                                                                                        \
          Response<::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::User::ProfileData>>>,  \
      (std::string name), (name), NoStep)                                                                    \
    X(ChangeFirstName, ChangeFirstName,                                                                      \
      Platform::Task<                                                                                        \
          Response<::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::User::ProfileData>>>,  \
      (std::string name), (name), NoStep)                                                                    \
    X(DeleteSaveData, DeleteSaveData, Platform::Task<ResponseSimple>, (), (), NoStep)

// Answer is not qualified, so the class that expands the table must bring it into scope, and it
// has to name a Platform::Task for OperationTraits to find the response type. Most rows address a
// card by the 64-bit cardUid, but GetDefaultCardDetailData takes a 32-bit cardId; the two are
// different keys and Params must keep the exact widths, because the cast to the member pointer
// accepts no other signature. FightStarStep follows both the strengthening query and Strengthening
// itself, whereas SellStep follows Sell and not GetSellPrice. An empty cardUidList is passed on as
// it is, since the adapter call does not look into its arguments.
#define VRDA_CARD_API_OPERATIONS(X)                                                                         \
    X(GetCardListInfoData, GetCardListInfoData, Answer<::VRDA::Infrastructure::Data::Card::ListInfoData>,   \
      (), (), NoStep)                                                                                       \
    X(GetCardDetailData, GetCardDetailData, Answer<::VRDA::Infrastructure::Data::Card::DetailData>,         \
      (std::int64_t cardUid), (cardUid), NoStep)                                                            \
    X(GetDefaultCardDetailData, GetDefaultCardDetailData,                                                   \
      Answer<::VRDA::Infrastructure::Data::Card::DetailData>, (std::int32_t cardId), (cardId), NoStep)      \
    X(GetCardStrengtheningInfoData, GetCardStrengtheningInfoData,                                           \
      Answer<::VRDA::Infrastructure::Data::Card::StrengtheningInfoData>, (std::int64_t cardUid), (cardUid), \
      FightStarStep)                                                                                        \
    X(Strengthening, Strengthening, Answer<::VRDA::Infrastructure::Data::Card::StrengtheningResultData>,    \
      (std::int64_t cardUid, std::int32_t level), (cardUid, level), FightStarStep)                          \
    X(GetCardLimitBreakInfoData, GetCardLimitBreakInfoData,                                                 \
      Answer<::VRDA::Infrastructure::Data::Card::LimitBreakInfoData>, (std::int64_t cardUid), (cardUid),    \
      NoStep)                                                                                               \
    X(LimitBreak, LimitBreak, Answer<::VRDA::Infrastructure::Data::Card::LimitBreakResultData>,             \
      (std::int64_t cardUid), (cardUid), NoStep)                                                            \
    X(GetCardAwakeningInfoData, GetCardAwakeningInfoData,                                                   \
      Answer<::VRDA::Infrastructure::Data::Card::AwakeningInfoData>, (std::int64_t cardUid), (cardUid),     \
      NoStep)                                                                                               \
    X(AwakeningByCard, AwakeningByCard, Answer<::VRDA::Infrastructure::Data::Card::AwakeningResultData>,    \
      (std::int64_t cardUid, std::int64_t materialCardUid), (cardUid, materialCardUid), NoStep)             \
    X(AwakeningByItem, AwakeningByItem, Answer<::VRDA::Infrastructure::Data::Card::AwakeningResultData>,    \
      (std::int64_t cardUid, std::int32_t itemId), (cardUid, itemId), NoStep)                               \
    X(GetSellPrice, GetSellPrice, Answer<::VRDA::Infrastructure::Data::Card::SellPriceData>,                \
      (std::vector<std::int64_t> cardUidList), (cardUidList), NoStep)                                       \
    X(Sell, Sell, Answer<::VRDA::Infrastructure::Data::Card::SellResultData>,                               \
      (std::vector<std::int64_t> cardUidList), (cardUidList), SellStep)                                     \
    X(Lock, Lock, Answer<::VRDA::Infrastructure::Data::Card::CardData>, (std::int64_t cardUid), (cardUid),  \
      NoStep)                                                                                               \
    X(Unlock, Unlock, Answer<::VRDA::Infrastructure::Data::Card::CardData>, (std::int64_t cardUid),         \
      (cardUid), NoStep)

// The adapter call judges an answer by IsSuccess and not by the value inside. A successful Save or
// Load that carries false therefore goes back to the caller without the error policy being asked,
// and so does a successful Finish whose optional reward is empty; the caller has to look at the
// value itself. GetTeamNum, CreateAllAttackResults and the other rows with empty Params take the
// branch of FacadeCall that calls the facade directly, without unpacking a tuple. The FightResult
// given to Finish is moved into the FacadeCall once and copied from there for each attempt, so a
// repeat reports the same result as the first try.
#define VRDA_FIGHT_API_OPERATIONS(X)                                                                         \
    X(GetFightListInfoData, GetFightListInfoData,                                                            \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Fight::ListInfoData>>>,    \
      (), (), NoStep)                                                                                        \
    X(GetSupportCardInfo, GetSupportCardInfo,                                                                \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Fight::SupportInfoData>>>, \
      (std::int32_t teamNumber), (teamNumber), NoStep)                                                       \
    X(GetTeamNum, GetTeamNum, Platform::Task<Response<std::int32_t>>, (), (), NoStep)                        \
    X(Start, Start,                                                                                          \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Fight::FightData>>>,       \
      (std::int32_t fightId, std::int32_t teamNumber), (fightId, teamNumber), NoStep)                        \
    X(CreateAllAttackResults, CreateAllAttackResults,                                                        \
      Platform::Task<Response<std::vector<::VRDA::Domain::Fight::AttackResult>>>, (), (), NoStep)            \
    X(Finish, Finish,                                                                                        \
      Platform::Task<Response<std::optional<::VRDA::Infrastructure::Data::Fight::FightReward>>>,             \
      (::VRDA::Infrastructure::Data::Fight::FightResult result), (result), NoStep)                           \
    X(Save, Save, Platform::Task<Response<bool>>, (bool isSpeedUp), (isSpeedUp), NoStep)                     \
    X(Load, Load, Platform::Task<Response<bool>>, (), (), NoStep)

// RegisterPartner and UnregisterPartner answer a bare ResponseSimple, so for them R is
// ResponseSimple itself and there is no value to read beyond success or failure. PresentForFighter
// takes two 32-bit ids, and the compiler cannot tell them apart: PresentForFighter(3, 12) keeps
// the tuple {3, 12} and calls the facade with fighterId 3 and itemId 12, while Args written as
// (itemId, fighterId) would compile and send 12 as the fighter. GetFighterProfileData answers one
// Shared ProfileData and GetAllFighterProfileData a List of the same type, so a change to
// ProfileData reaches both rows.
#define VRDA_FIGHTER_API_OPERATIONS(X)                                                                       \
    X(GetFighterList, GetFighterList,                                                                        \
      Platform::Task<                                                                                        \
          Response<::VRDA::Infrastructure::Data::List<::VRDA::Infrastructure::Data::Fighter::FighterData>>>, \
      (), (), NoStep)                                                                                        \
    X(GetFighterDetailData, GetFighterDetailData,                                                            \
      Platform::Task<Response<                                                                               \
          ::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::Fighter::DetailData>>>,         \
      (std::int32_t fighterId), (fighterId), NoStep)                                                         \
    X(GetFighterProfileData, GetFighterProfileData,                                                          \
      Platform::Task<Response<                                                                               \
          ::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::Fighter::ProfileData>>>,        \
      (std::int32_t fighterId), (fighterId), NoStep)                                                         \
    X(GetAllFighterProfileData, GetAllFighterProfileData,                                                    \
      Platform::Task<                                                                                        \
          Response<::VRDA::Infrastructure::Data::List<::VRDA::Infrastructure::Data::Fighter::ProfileData>>>, \
      (), (), NoStep)                                                                                        \
    X(RegisterPartner, RegisterPartner, Platform::Task<ResponseSimple>, (std::int32_t fighterId),            \
      (fighterId), NoStep)                                                                                   \
    X(UnregisterPartner, UnregisterPartner, Platform::Task<ResponseSimple>, (std::int32_t fighterId),        \
      (fighterId), NoStep)                                                                                   \
    X(GetFighterRelationshipInfoData, GetFighterRelationshipInfoData,                                        \
      Platform::Task<Response<::VRDA::Infrastructure::Data::Shared<                                          \
          ::VRDA::Infrastructure::Data::Fighter::RelationshipInfoData>>>,                                    \
      (std::int32_t fighterId), (fighterId), NoStep)                                                         \
    X(PresentForFighter, PresentForFighter,                                                                  \
      Platform::Task<Response<                                                                               \
          ::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::Fighter::PresentResultData>>>,  \
      (std::int32_t fighterId, std::int32_t itemId), (fighterId, itemId), NoStep)                            \
    X(TapFighter, TapFighter, Platform::Task<Response<std::int64_t>>, (std::int32_t fighterId), (fighterId), \
      NoStep)

// Both recovery queries answer the same response type, so one RecoveryItemStep can serve them; the
// step gets the response alone and is not told which of the two operations ran. It runs before the
// caller can see the answer: if the facade's task is already finished, the step has run by the
// time the adapter returns, and otherwise it runs in the coroutine just before co_return. Code
// that awaits either operation can therefore rely on the effects of the step. If the step throws,
// the caller gets a faulted task in place of the response, even though the facade itself had
// succeeded.
#define VRDA_ITEM_API_OPERATIONS(X)                                                                        \
    X(GetTabDisplayItemList, GetTabDisplayItemList,                                                        \
      Platform::Task<                                                                                      \
          Response<::VRDA::Infrastructure::Data::List<::VRDA::Infrastructure::Data::Item::TabItemData>>>,  \
      (), (), NoStep)                                                                                      \
    X(GetTpRecoveryItemInfo, GetTpRecoveryItemInfo,                                                        \
      Platform::Task<                                                                                      \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Item::PointRecoveryItemInfoData>>>, \
      (), (), RecoveryItemStep)                                                                            \
    X(GetFpRecoveryItemInfo, GetFpRecoveryItemInfo,                                                        \
      Platform::Task<                                                                                      \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Item::PointRecoveryItemInfoData>>>, \
      (), (), RecoveryItemStep)

// GetMusicList answers a List of MusicData, and ListenedMusic a single Shared MusicData for the id
// it was given. Take ListenedMusic(5): if the facade's task is still running when it comes back,
// Run hands it to RepeatWhilePolicyAsks together with the FacadeCall that holds the 5. The
// coroutine awaits it and returns a success at once; after a failure it waits for the policy's
// decision and then either calls the facade with 5 again or returns the failed response. The
// caller sees one task throughout, however many attempts there were.
#define VRDA_MUSIC_API_OPERATIONS(X)                                                                       \
    X(GetMusicList, GetMusicList,                                                                          \
      Platform::Task<                                                                                      \
          Response<::VRDA::Infrastructure::Data::List<::VRDA::Infrastructure::Data::Music::MusicData>>>,   \
      (), (), NoStep)                                                                                      \
    X(ListenedMusic, ListenedMusic,                                                                        \
      Platform::Task<                                                                                      \
          Response<::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::Music::MusicData>>>, \
      (std::int32_t musicID), (musicID), NoStep)

// List is unqualified here, unlike in the other tables, so the expanding class must make it
// visible. VRDA_ADAPTER_DEFINE writes Result as a trailing return type, after Class::Name, which
// is why names that exist only in the class scope are found there too. FinishNovel keeps storyId
// and the whole selectedChoiceList in a tuple and passes both on as const references, so the
// by-value parameter of the facade copies the vector. If the vector were moved out instead, a
// second attempt would send an empty choice list. The two side and card fighter lists share
// StoryFighterData, and the card and event story lists share StoryData.
#define VRDA_STORY_API_OPERATIONS(X)                                                                         \
    X(GetMainStoryChapterList, GetMainStoryChapterList,                                                      \
      Platform::Task<Response<List<::VRDA::Infrastructure::Data::Story::ChapterData>>>, (), (), NoStep)      \
    X(GetMainStoryList, GetMainStoryList,                                                                    \
      Platform::Task<Response<List<::VRDA::Infrastructure::Data::Story::MainStoryData>>>,                    \
      (std::int32_t chapterId), (chapterId), NoStep)                                                         \
    X(GetSideStoryFighterList, GetSideStoryFighterList,                                                      \
      Platform::Task<Response<List<::VRDA::Infrastructure::Data::Story::StoryFighterData>>>, (), (), NoStep) \
    X(GetSideStoryList, GetSideStoryList,                                                                    \
      Platform::Task<Response<List<::VRDA::Infrastructure::Data::Story::SideStoryData>>>,                    \
      (std::int32_t fighterId), (fighterId), NoStep)                                                         \
    X(GetCardStoryFighterList, GetCardStoryFighterList,                                                      \
      Platform::Task<Response<List<::VRDA::Infrastructure::Data::Story::StoryFighterData>>>, (), (), NoStep) \
    X(GetCardStoryCardList, GetCardStoryCardList,                                                            \
      Platform::Task<Response<List<::VRDA::Infrastructure::Data::Story::StoryCardData>>>,                    \
      (std::int32_t fighterId), (fighterId), NoStep)                                                         \
    X(GetCardStoryList, GetCardStoryList,                                                                    \
      Platform::Task<Response<List<::VRDA::Infrastructure::Data::Story::StoryData>>>, (std::int32_t cardId), \
      (cardId), NoStep)                                                                                      \
    X(GetEventStoryEventList, GetEventStoryEventList,                                                        \
      Platform::Task<Response<List<::VRDA::Infrastructure::Data::Story::EventData>>>, (), (), NoStep)        \
    X(GetEventStoryList, GetEventStoryList,                                                                  \
      Platform::Task<Response<List<::VRDA::Infrastructure::Data::Story::StoryData>>>,                        \
      (std::int32_t eventId), (eventId), NoStep)                                                             \
    X(FinishNovel, FinishNovel,                                                                              \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Story::ResultData>>>,      \
      (std::int32_t storyId,                                                                                 \
       std::vector<::VRDA::Infrastructure::Data::Story::ChoiceData> selectedChoiceList),                     \
      (storyId, selectedChoiceList), NoStep)

// Argument order matters most in this table. The cast to the member pointer checks Params against
// the interface, but nothing compares the order in Args with it: a wrong count fails to compile,
// while a wrong order of integers converts silently. UpdateFightTeam(1, 10, 500, 11, 501, 12, 502)
// means team 1 with fighter 10 on card 500, fighter 11 on card 501 and fighter 12 on card 502.
// Listing the three fighters first would push 64-bit card ids into 32-bit fighter parameters and
// cut off large ones. UpdateFavoriteCard interleaves the other way round, the 64-bit cardUid first
// and then its 32-bit awakeningState.
#define VRDA_TEAM_API_OPERATIONS(X)                                                                          \
    X(GetTeamEditInfo, GetTeamEditInfo,                                                                      \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Team::TeamEditInfoData>>>, \
      (), (), NoStep)                                                                                        \
    X(UpdateTrainingTeam, UpdateTrainingTeam,                                                                \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Team::TrainingEditData>>>, \
      (std::int32_t teamNumber, std::int32_t fighterId1, std::int32_t fighterId2, std::int32_t fighterId3),  \
      (teamNumber, fighterId1, fighterId2, fighterId3), NoStep)                                              \
    X(UpdateFightTeam, UpdateFightTeam,                                                                      \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Team::FightEditData>>>,    \
      (std::int32_t teamNumber, std::int32_t fighterId1, std::int64_t cardUid1, std::int32_t fighterId2,     \
       std::int64_t cardUid2, std::int32_t fighterId3, std::int64_t cardUid3),                               \
      (teamNumber, fighterId1, cardUid1, fighterId2, cardUid2, fighterId3, cardUid3), NoStep)                \
    X(UpdateFavoriteCard, UpdateFavoriteCard,                                                                \
      Platform::Task<                                                                                        \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Team::FavoriteCardEditData>>>,        \
      (std::int64_t cardUid1, std::int32_t awakeningState1, std::int64_t cardUid2,                           \
       std::int32_t awakeningState2, std::int64_t cardUid3, std::int32_t awakeningState3),                   \
      (cardUid1, awakeningState1, cardUid2, awakeningState2, cardUid3, awakeningState3), NoStep)             \
    X(UpdateAutoFightTeam, UpdateAutoFightTeam,                                                              \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Team::FightEditData>>>,    \
      (std::int32_t teamNumber), (teamNumber), NoStep)

// Save and Load have the same names and signatures as in the fight table. That is no clash as long
// as each table is expanded into its own class, but one class or enum built from both tables would
// declare them twice. The error policy is asked about failed responses, not about faults: a task
// that has already ended in any state but RanToCompletion is returned as it is, and an exception
// met while awaiting leaves the coroutine before ProcError is reached. So StartTurn or EndTurn can
// still throw when awaited, and callers must be ready for that as well as for a failed response.
#define VRDA_TRAINING_API_OPERATIONS(X)                                                                      \
    X(GetTrainingListInfoData, GetTrainingListInfoData,                                                      \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Training::ListInfoData>>>, \
      (), (), NoStep)                                                                                        \
    X(StartTraining, StartTraining,                                                                          \
      Platform::Task<                                                                                        \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Training::TrainingStartData>>>,       \
      (std::int32_t trainingId, std::int32_t teamNumber), (trainingId, teamNumber), NoStep)                  \
    X(StartTurn, StartTurn,                                                                                  \
      Platform::Task<                                                                                        \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Training::TrainingProgressData>>>,    \
      (std::int32_t trainingId), (trainingId), NoStep)                                                       \
    X(EndTurn, EndTurn, Platform::Task<Response<std::int32_t>>, (std::int32_t trainingId), (trainingId),     \
      NoStep)                                                                                                \
    X(FinishTraining, FinishTraining,                                                                        \
      Platform::Task<                                                                                        \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Training::TrainingResultData>>>,      \
      (std::int32_t trainingId), (trainingId), NoStep)                                                       \
    X(ResumeTraining, ResumeTraining,                                                                        \
      Platform::Task<                                                                                        \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Training::TrainingStartData>>>,       \
      (std::int32_t trainingId), (trainingId), NoStep)                                                       \
    X(RetireTraining, RetireTraining, Platform::Task<ResponseSimple>, (std::int32_t trainingId),             \
      (trainingId), NoStep)                                                                                  \
    X(SuspendTraining, SuspendTraining, Platform::Task<ResponseSimple>, (std::int32_t trainingId),           \
      (trainingId), NoStep)                                                                                  \
    X(Save, Save, Platform::Task<Response<bool>>, (bool isSpeedUp), (isSpeedUp), NoStep)                     \
    X(Load, Load, Platform::Task<Response<bool>>, (), (), NoStep)

// ListAnswer takes the element type alone and must be an alias of a Platform::Task type, because
// OperationTraits matches on the task after the alias is resolved. Apart from GetAlbumListData the
// rows come in five pairs, a list query and a Set...Confirmation that takes a 32-bit id and
// answers a ResponseSimple. The five setters have the same signature, so a copied row whose Name
// was left unchanged makes the class declare one function twice and fails to compile. A copied Id
// is not caught that way, since VRDA_ADAPTER_DECLARE does not use the Id column.
#define VRDA_ALBUM_API_OPERATIONS(X)                                                                         \
    X(GetAlbumListData, GetAlbumListData, ListAnswer<::VRDA::Infrastructure::Data::Album::AlbumListData>,    \
      (), (), NoStep)                                                                                        \
    X(GetMainStillAlbumListData, GetMainStillAlbumListData,                                                  \
      ListAnswer<::VRDA::Infrastructure::Data::Album::MainStillAlbumData>, (), (), NoStep)                   \
    X(SetMainStillAlbumConfirmation, SetMainStillAlbumConfirmation, Platform::Task<ResponseSimple>,          \
      (std::int32_t id), (id), NoStep)                                                                       \
    X(GetFighterStillAlbumListData, GetFighterStillAlbumListData,                                            \
      ListAnswer<::VRDA::Infrastructure::Data::Album::FighterStillAlbumData>, (), (), NoStep)                \
    X(SetFighterStillAlbumConfirmation, SetFighterStillAlbumConfirmation, Platform::Task<ResponseSimple>,    \
      (std::int32_t id), (id), NoStep)                                                                       \
    X(GetEventStillAlbumListData, GetEventStillAlbumListData,                                                \
      ListAnswer<::VRDA::Infrastructure::Data::Album::EventStillAlbumData>, (), (), NoStep)                  \
    X(SetEventStillAlbumConfirmation, SetEventStillAlbumConfirmation, Platform::Task<ResponseSimple>,        \
      (std::int32_t id), (id), NoStep)                                                                       \
    X(GetCardAlbumListData, GetCardAlbumListData,                                                            \
      ListAnswer<::VRDA::Infrastructure::Data::Album::CardAlbumData>, (), (), NoStep)                        \
    X(SetCardAlbumConfirmation, SetCardAlbumConfirmation, Platform::Task<ResponseSimple>, (std::int32_t id), \
      (id), NoStep)                                                                                          \
    X(GetVoiceAlbumListData, GetVoiceAlbumListData,                                                          \
      ListAnswer<::VRDA::Infrastructure::Data::Album::VoiceAlbumData>, (), (), NoStep)                       \
    X(SetVoiceAlbumConfirmation, SetVoiceAlbumConfirmation, Platform::Task<ResponseSimple>,                  \
      (std::int32_t id), (id), NoStep)

// exchangeId and exchangeItemId are separate keys: the first selects what GetExchangeItemListInfo
// lists, the second names the entry that ExchangeItem acts on. ExchangeItem(12, 3) asks for entry
// 12 with quantity 3, and since both are 32-bit integers, reversed Args would compile and ask for
// entry 3 with quantity 12. The adapter checks no range, so a quantity of zero or below reaches
// the facade unchanged. Comments cannot be put between the rows with two slashes, because lines
// are joined at the backslash before comments are removed, and the rest of the table would become
// part of the comment.
#define VRDA_EXCHANGE_API_OPERATIONS(X)                                                               \
    X(GetExchangeListInfo, GetExchangeListInfo,                                                       \
      Platform::Task<Response<::VRDA::Infrastructure::Data::Shared<                                   \
          ::VRDA::Infrastructure::Data::Exchange::ExchangeListInfoData>>>,                            \
      (), (), NoStep)                                                                                 \
    X(GetExchangeItemListInfo, GetExchangeItemListInfo,                                               \
      Platform::Task<Response<::VRDA::Infrastructure::Data::Shared<                                   \
          ::VRDA::Infrastructure::Data::Exchange::ExchangeItemListInfoData>>>,                        \
      (std::int32_t exchangeId), (exchangeId), NoStep)                                                \
    X(ExchangeItem, ExchangeItem,                                                                     \
      Platform::Task<Response<                                                                        \
          ::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::Exchange::ResultData>>>, \
      (std::int32_t exchangeItemId, std::int32_t quantity), (exchangeItemId, quantity), NoStep)

// Name is pasted into &Interface::Name and into the override, so ReadInfomation must be spelt
// exactly as the interface spells it; changing the spelling here alone breaks the build. Its id is
// 64 bits wide, unlike the 32-bit id of the album confirmations, and the width must stay equal to
// the interface for the member pointer cast to compile. The three Read rows answer a
// ResponseSimple, so the caller learns whether the call succeeded and gets no refreshed page data
// with it. Their NoStep makes RunStep compile to nothing, so the adapter does no work of its own
// after a success.
#define VRDA_MYPAGE_API_OPERATIONS(X)                                                                        \
    X(GetMypageInfo, GetMypageInfo,                                                                          \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Mypage::MypageInfoData>>>, \
      (), (), NoStep)                                                                                        \
    X(GetFavoriteCardList, GetFavoriteCardList,                                                              \
      Platform::Task<Response<                                                                               \
          ::VRDA::Infrastructure::Data::List<::VRDA::Infrastructure::Data::Mypage::FavoriteCardData>>>,      \
      (), (), NoStep)                                                                                        \
    X(ReadMissionNotification, ReadMissionNotification, Platform::Task<ResponseSimple>, (), (), NoStep)      \
    X(ReadPresentCaution, ReadPresentCaution, Platform::Task<ResponseSimple>, (), (), NoStep)                \
    X(ReadInfomation, ReadInfomation, Platform::Task<ResponseSimple>, (std::int64_t id), (id), NoStep)

// RecieveMissionReward and RecieveMissionRewardAll answer the same result type, and as their names
// differ, the member pointer cast has no overload to choose between. Several data namespaces have
// a type called ResultData, among them Mission, PresentBox, Exchange, Story and Gacha, so the full
// path in the row decides which one is meant; a row copied from another table must have its
// namespace changed as well. Neither reward row has a success step. A change that should follow a
// received reward therefore has to be made by the caller from the ResultData, or the row needs a
// step here.
#define VRDA_MISSION_API_OPERATIONS(X)                                                                       \
    X(GetMissionList, GetMissionList,                                                                        \
      Platform::Task<                                                                                        \
          Response<::VRDA::Infrastructure::Data::List<::VRDA::Infrastructure::Data::Mission::MissionData>>>, \
      (), (), NoStep)                                                                                        \
    X(RecieveMissionReward, RecieveMissionReward,                                                            \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Mission::ResultData>>>,    \
      (std::int32_t missionId), (missionId), NoStep)                                                         \
    X(RecieveMissionRewardAll, RecieveMissionRewardAll,                                                      \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Mission::ResultData>>>,    \
      (), (), NoStep)

// RecievePresent moves the list of 64-bit ids into the FacadeCall, and if the policy asks for a
// repeat, the full list is sent again, not just a remainder. PresentStep is default-constructed
// for the call and is given nothing but the successful response, so it cannot see which ids were
// asked for; whatever it needs has to be in the PresentBox ResultData. The step runs at most once
// per adapter call, for the attempt that succeeded, however many failed before it.
// GetPresentBoxInfo has no step, so reading the box triggers nothing further in the adapter.
#define VRDA_PRESENT_BOX_API_OPERATIONS(X)                                                                   \
    X(GetPresentBoxInfo, GetPresentBoxInfo,                                                                  \
      Platform::Task<                                                                                        \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::PresentBox::PresentBoxInfoData>>>,    \
      (), (), NoStep)                                                                                        \
    X(RecievePresent, RecievePresent,                                                                        \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::PresentBox::ResultData>>>, \
      (std::vector<std::int64_t> presentIdList), (presentIdList), PresentStep)

// StartTrespassingFight has one more leading id than Start in the fight table:
// StartTrespassingFight(2, 40, 1) means event 2, fight 40, team 1. All three are 32-bit integers,
// so an order copied from the other table would not be caught by types. Its answer comes from the
// Fight data namespace, while the other data answers here are from Event, except the attack
// results, which are a domain type. EnemyHpDictionary is unqualified and must be visible in the
// expanding class. FinishTrespassingFight can succeed with an empty optional, so a caller must
// test for the reward before using it.
#define VRDA_EVENT_API_OPERATIONS(X)                                                                         \
    X(GetEventInfoData, GetEventInfoData,                                                                    \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Event::EventInfoData>>>,   \
      (std::int32_t eventId), (eventId), NoStep)                                                             \
    X(GetTrespassingFightData, GetTrespassingFightData,                                                      \
      Platform::Task<                                                                                        \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Event::TrespassingFightData>>>,       \
      (std::int32_t eventId), (eventId), NoStep)                                                             \
    X(GetRankingData, GetRankingData,                                                                        \
      Platform::Task<                                                                                        \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Event::EventRankingData>>>,           \
      (std::int32_t eventId), (eventId), NoStep)                                                             \
    X(GetRewardData, GetRewardData,                                                                          \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Event::EventRewardData>>>, \
      (std::int32_t eventId), (eventId), NoStep)                                                             \
    X(HoldTrespassingFight, HoldTrespassingFight, Platform::Task<ResponseSimple>, (std::int32_t eventId),    \
      (eventId), NoStep)                                                                                     \
    X(CancelTrespassingFight, CancelTrespassingFight, Platform::Task<ResponseSimple>,                        \
      (std::int32_t eventId), (eventId), NoStep)                                                             \
    X(StartTrespassingFight, StartTrespassingFight,                                                          \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Fight::EventFightData>>>,  \
      (std::int32_t eventId, std::int32_t fightId, std::int32_t teamNumber), (eventId, fightId, teamNumber), \
      NoStep)                                                                                                \
    X(FinishTrespassingFight, FinishTrespassingFight,                                                        \
      Platform::Task<Response<std::optional<::VRDA::Infrastructure::Data::Event::TrespassingFightReward>>>,  \
      (::VRDA::Infrastructure::Data::Fight::FightResult result, EnemyHpDictionary enemyHpDictionary),        \
      (result, enemyHpDictionary), NoStep)                                                                   \
    X(CreateTrespassingFightAttackResults, CreateTrespassingFightAttackResults,                              \
      Platform::Task<Response<std::vector<::VRDA::Domain::Fight::AttackResult>>>, (), (), NoStep)

// All four rows answer lists, and a success with an empty list is an ordinary success: it goes
// straight back to the caller and the error policy is not asked. GetSnsHistoryDataList and
// GetSnsResponseCharacterDataList answer the same list type and differ in their input, the second
// also taking a stampId. For GetSnsResponseCharacterDataList(4, 9) the facade gets fighterId 4 and
// stampId 9, and on a repeat the same pair, so it may receive one stamp more than once for a
// single call by the user interface.
#define VRDA_SNS_API_OPERATIONS(X)                                                                          \
    X(GetSnsCharacterDataList, GetSnsCharacterDataList,                                                     \
      Platform::Task<Response<                                                                              \
          ::VRDA::Infrastructure::Data::List<::VRDA::Infrastructure::Data::Sns::SnsCharacterData>>>,        \
      (), (), NoStep)                                                                                       \
    X(GetSnsStampDataList, GetSnsStampDataList,                                                             \
      Platform::Task<                                                                                       \
          Response<::VRDA::Infrastructure::Data::List<::VRDA::Infrastructure::Data::Sns::SnsStampData>>>,   \
      (), (), NoStep)                                                                                       \
    X(GetSnsHistoryDataList, GetSnsHistoryDataList,                                                         \
      Platform::Task<                                                                                       \
          Response<::VRDA::Infrastructure::Data::List<::VRDA::Infrastructure::Data::Sns::SnsHistoryData>>>, \
      (std::int32_t fighterId), (fighterId), NoStep)                                                        \
    X(GetSnsResponseCharacterDataList, GetSnsResponseCharacterDataList,                                     \
      Platform::Task<                                                                                       \
          Response<::VRDA::Infrastructure::Data::List<::VRDA::Infrastructure::Data::Sns::SnsHistoryData>>>, \
      (std::int32_t fighterId, std::int32_t stampId), (fighterId, stampId), NoStep)

// The last two rows both generate a function called Transfer. &Interface::Transfer alone would be
// ambiguous; the cast to Result(Interface::*) Params picks the overload, (std::string,
// std::string) for the first row and (TransferType) for the second. A macro that builds one name
// per row, such as an enum entry or a counter in a fake, must therefore use Id, because Name would
// collide. TransferType is unqualified and has to be visible in the expanding class. In the rows
// with playerId and password both are strings, so their order in Args is not protected by the
// compiler.
#define VRDA_TRANSFER_API_OPERATIONS(X)                                                                  \
    X(GetTransferInfoData, GetTransferInfoData,                                                          \
      Platform::Task<                                                                                    \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Transfer::TransferInfoData>>>,    \
      (), (), NoStep)                                                                                    \
    X(CheckUserDataByExternalService, CheckUserDataByExternalService,                                    \
      Platform::Task<                                                                                    \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Transfer::SimpleUserData>>>,      \
      (TransferType type), (type), NoStep)                                                               \
    X(Register, Register,                                                                                \
      Platform::Task<                                                                                    \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Transfer::TransferInfoData>>>,    \
      (TransferType transferType), (transferType), NoStep)                                               \
    X(Unregister, Unregister,                                                                            \
      Platform::Task<                                                                                    \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Transfer::TransferInfoData>>>,    \
      (TransferType type), (type), NoStep)                                                               \
    X(RegisterPassword, RegisterPassword, Platform::Task<ResponseSimple>, (std::string password),        \
      (password), NoStep)                                                                                \
    X(GetUserDataByExternalService, GetUserDataByExternalService,                                        \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Transfer::UserData>>>, \
      (TransferType type), (type), NoStep)                                                               \
    X(GetUserDataByPlayerID, GetUserDataByPlayerID,                                                      \
      Platform::Task<Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Transfer::UserData>>>, \
      (std::string playerId, std::string password), (playerId, password), NoStep)                        \
    X(TransferByPlayerId, Transfer, Platform::Task<ResponseSimple>,                                      \
      (std::string playerId, std::string password), (playerId, password), NoStep)                        \
    X(TransferByType, Transfer, Platform::Task<ResponseSimple>, (TransferType type), (type), NoStep)

// CrystalStep is used here with the Gacha ResultData and in the user table with
// RecoveryByCrystalResultData, so it has to accept both response types; a change to it for one
// table must still compile and make sense for the other. It also follows PlayGachaBySelectTicket,
// whose parameters are an item and a card, so the step cannot assume which kind of play it
// follows. PlayGacha is called anew whenever a failed response meets a policy that answers true,
// and CrystalStep then runs once, for the final success. GetGachaInfoData has no step.
#define VRDA_GACHA_API_OPERATIONS(X)                                                                        \
    X(GetGachaInfoData, GetGachaInfoData,                                                                   \
      Platform::Task<Response<                                                                              \
          ::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::Gacha::GachaInfoData>>>,       \
      (), (), NoStep)                                                                                       \
    X(PlayGacha, PlayGacha,                                                                                 \
      Platform::Task<                                                                                       \
          Response<::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::Gacha::ResultData>>>, \
      (std::int32_t gachaId), (gachaId), CrystalStep)                                                       \
    X(PlayGachaBySelectTicket, PlayGachaBySelectTicket,                                                     \
      Platform::Task<                                                                                       \
          Response<::VRDA::Infrastructure::Data::Shared<::VRDA::Infrastructure::Data::Gacha::ResultData>>>, \
      (std::int32_t itemId, std::int32_t cardId), (itemId, cardId), CrystalStep)

// With VRDA_ADAPTER_DECLARE as X, this table becomes a single declaration, the Result type
// followed by GetTitleResourceList () override. To add a row here or in another table, the row
// that was last needs a backslash after it and the new last row must have none, or the line that
// follows is drawn into the macro. The override keyword turns a row with no matching virtual
// function in the interface into a compile error. The signature must also be non-const, because
// neither the generated declaration nor the member pointer type carries const.
#define VRDA_TITLE_API_OPERATIONS(X)                                                                \
    X(GetTitleResourceList, GetTitleResourceList,                                                   \
      Platform::Task<                                                                               \
          Response<std::shared_ptr<const ::VRDA::Infrastructure::Data::Title::TitleResourceData>>>, \
      (), (), NoStep)

// Declares one adapter operation in the body of a class derived from its interface.
#define VRDA_ADAPTER_DECLARE(Id, Name, Result, Params, Args, Step) Result Name Params override;
