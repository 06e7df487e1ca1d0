#pragma once

// The typed loads of the asset loader, one row each: operation, result type, asset kind (a name for
// logs and tests; it changes neither where nor how an asset is looked up), shape and built-in folder.
//   Package         the downloaded packages only
//   Switchable      the built-in folder in local-load mode, else the packages (the mode is read at the start)
//   BuiltIn         the built-in folder whatever the mode
//   TitleBg, TitleBgm, TitleCallVoice  the title's built-in defaults, else a package (or switchable) load
//   SceneBgm        the packages, also in local-load mode; a clip becomes the music a cache clear spares
// clang-format off
#define VRDA_ASSET_LOADS(X)                                                                          \
    X(LoadSe, AudioClip, "Sound.Se", Switchable, "Assets/Sound/SE/")                                 \
    X(LoadBgm, AudioClip, "Sound.Bgm", Switchable, "Assets/Sound/BGM/")                              \
    X(LoadSceneBgm, AudioClip, "Sound.Bgm", SceneBgm, "")                                            \
    X(LoadVoice, AudioClip, "Sound.Voice", Switchable, "Assets/Sound/Voice/")                        \
    X(LoadTitleBg, Sprite, "Title.TitleBackground", TitleBg, "Images/Title/Bg/")                     \
    X(LoadTitleBgm, AudioClip, "", TitleBgm, "Sounds/BGM/")                                          \
    X(LoadTitleCallVoice, AudioClip, "", TitleCallVoice, "Sounds/Voice/")                            \
    X(LoadCardImage, Sprite, "Card.CardImage", Package, "")                                          \
    X(LoadCardIcon, Sprite, "Card.CardIcon", Package, "")                                            \
    X(LoadCardThumbnail, Sprite, "Card.CardThumbnail", Package, "")                                  \
    X(LoadCardFullImage, Sprite, "Card.CardFullImage", Package, "")                                  \
    X(LoadCardMypageImage, Sprite, "Card.CardMypageImage", Package, "")                              \
    X(LoadCharacterBattleUpBodyImage, Sprite, "Character.CharacterBattleUpBodyImage", Package, "")   \
    X(LoadCharacterBattleUpBodyShadowImage, Sprite, "Character.CharacterBattleUpBodyShadowImage",    \
      Package, "")                                                                                   \
    X(LoadCharacterBattleUpBodyShadowEditImage, Sprite,                                              \
      "Character.CharacterBattleUpBodyShadowEditImage", Package, "")                                 \
    X(LoadCharacterBattleUpFaceImage, Sprite, "Character.CharacterBattleUpFaceImage", Package, "")   \
    X(LoadCharacterLoginBonusImage, Sprite, "Character.CharacterLoginBonusImage", Package, "")       \
    X(LoadCharacterLoginBonusBirthdayImage, Sprite, "Character.CharacterLoginBonusBirthdayImage",    \
      Package, "")                                                                                   \
    X(LoadCharacterLoginBonusPlayerImage, Sprite, "Character.CharacterLoginBonusPlayerImage",        \
      Package, "")                                                                                   \
    X(LoadCharacterMiniImage, Sprite, "Character.CharacterMiniImage", Package, "")                   \
    X(LoadCharacterTrainingImage, Sprite, "Character.CharacterTrainingImage", Package, "")           \
    X(LoadCharacterTrainingShadowImage, Sprite, "Character.CharacterTrainingShadowImage", Package, "") \
    X(LoadCharacterWinPoseImage, Sprite, "Character.CharacterWinPoseImage", Package, "")             \
    X(LoadCharacterPhotoImage, Sprite, "", BuiltIn, "Images/Character/Photo/")                       \
    X(LoadItemIcon, Sprite, "Item.ItemIcon", Package, "")                                            \
    X(LoadBannerEvent, Sprite, "Banner.Event", Package, "")                                          \
    X(LoadBannerGacha, Sprite, "Banner.Gacha", Package, "")                                          \
    X(LoadBannerMypageLarge, Sprite, "Banner.MypageLarge", Package, "")                              \
    X(LoadBannerMypageSmall, Sprite, "Banner.MypageSmall", Package, "")                              \
    X(LoadStillThumbnail, Sprite, "Still.StillThumbnail", Package, "")                               \
    X(LoadStillImage, Sprite, "Still.StillImage", Switchable, "Assets/Still/Image/")                 \
    X(LoadMainStoryChapter, Sprite, "Story.MainStoryChapter", Package, "")                           \
    X(LoadMainStoryBackground, Sprite, "Story.MainStoryBackground", Package, "")                     \
    X(LoadSideStoryChapter, Sprite, "Story.SideStoryChapter", Package, "")                           \
    X(LoadEventStoryChapter, Sprite, "Story.EventStoryChapter", Package, "")                         \
    X(LoadMusicThumbnail, Sprite, "Music.MusicThumbnail", Package, "")                               \
    X(LoadGachaBackground, Sprite, "Gacha.GachaBackground", Package, "")                             \
    X(LoadGachaEffectCharacterName, Sprite, "Gacha.GachaEffectCharacterName", Package, "")           \
    X(LoadGachaEffectCharacterAlphabetName, Sprite, "Gacha.GachaEffectCharacterAlphabetName",        \
      Package, "")                                                                                   \
    X(LoadGachaEffectSign, Sprite, "Gacha.GachaEffectSign", Package, "")                             \
    X(LoadNovelCharacterImage, Sprite, "Novel.NovelCharacterImage", Switchable,                      \
      "Assets/Novel/Character/")                                                                     \
    X(LoadNovelCharacterFace, Sprite, "Novel.NovelCharacterFace", Switchable,                        \
      "Assets/Novel/CharacterFace/")                                                                 \
    X(LoadNovelBackground, Sprite, "Novel.NovelBackground", Switchable, "Assets/Novel/Background/")  \
    X(LoadNovelCutin, Sprite, "Novel.NovelCutin", Package, "")                                       \
    X(LoadNovelKeyItem, Sprite, "Novel.NovelKeyItem", Switchable, "Assets/Novel/KeyItem/")           \
    X(LoadNovelEffect, TemplateReference, "Novel.NovelEffect", Switchable, "Assets/Novel/Effect/")   \
    X(LoadNovelCsvMain, TextAsset, "NovelCsv.NovelCsvMain", Switchable, "Assets/NovelCsv/Main/")     \
    X(LoadNovelCsvSide, TextAsset, "NovelCsv.NovelCsvSide", Package, "")                             \
    X(LoadNovelCsvEvent, TextAsset, "NovelCsv.NovelCsvEvent", Package, "")                           \
    X(LoadNovelCsvCard, TextAsset, "NovelCsv.NovelCsvCard", Package, "")                             \
    X(LoadNovelCsvDefine, TextAsset, "NovelCsv.NovelCsvDefine", Switchable,                          \
      "Assets/NovelCsv/Define/")                                                                     \
    X(LoadTrainingBackground, Sprite, "Training.TrainingBackground", Package, "")                    \
    X(LoadTrainingTeamImage, Sprite, "Training.TrainingTeamImage", Package, "")                      \
    X(LoadBattleBackground, Sprite, "Battle.BattleBackground", Package, "")                          \
    X(LoadBattleSpName, Sprite, "Battle.BattleSpName", Package, "")                                  \
    X(LoadBattleSpCutinCharacter, Sprite, "Battle.BattleSpCutinCharacter", Package, "")              \
    X(LoadBattleSspCutinCharacter, Sprite, "Battle.BattleSspCutinCharacter", Package, "")            \
    X(LoadBattleFace, Sprite, "Battle.BattleFace", Package, "")                                      \
    X(LoadBattleFighter, TemplateReference, "Battle.BattleFighter", Package, "")                     \
    X(LoadBattleEffect, TemplateReference, "Battle.BattleEffect", Package, "")                       \
    X(LoadBattleUI, TemplateReference, "Battle.BattleUI", Package, "")                               \
    X(LoadEventBg, Sprite, "Event.EventBgImage", Package, "")                                        \
    X(LoadEventLogo, Sprite, "Event.EventLogoImage", Package, "")                                    \
    X(LoadShopCrystalIcon, Sprite, "Shop.CrystalIcon", Package, "")                                  \
    X(LoadSnsIcon, Sprite, "Sns.Icon", Switchable, "Assets/Sns/Icon/")                               \
    X(LoadSnsStamp, Sprite, "Sns.Stamp", Switchable, "Assets/Sns/Stamp/")                            \
    X(LoadLoginBonusBackground, Sprite, "LoginBonus.LoginBonusBackground", Package, "")              \
    X(LoadLoginBonusLogo, Sprite, "LoginBonus.LoginBonusLogo", Package, "")                          \
    X(LoadInteractionCsv, TextAsset, "Interaction.InteractionCsv", Package, "")                      \
    X(LoadSkillIcon, Sprite, "Skill.SkillIcon", Package, "")                                         \
    X(LoadTutorialImage, Sprite, "Tutorial.Image", Package, "")
// clang-format on
