/*
 * Sets up a headless shell in which the fighter screen runs against fake facades, with builders
 * for the data those facades hand back. The constructor boots the shell, makes sure a home scene
 * exists and gives the listed operations a standing successful answer; a test then swaps single
 * answers and calls Enter. Several builders derive their strings from an id or a name, so an
 * expectation can be written without looking the data up. Overlay state is read through the scene
 * root, and recorded calls through the facades reference.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/fighter/DetailData.h"
#include "infrastructure/data/fighter/FighterData.h"
#include "infrastructure/data/fighter/ProfileData.h"
#include "infrastructure/data/fighter/RelationshipInfoData.h"
#include "infrastructure/data/fighter/SkillData.h"
#include "infrastructure/data/fighter/StatusData.h"
#include "infrastructure/data/fighter/VoiceData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/toolkit/RandomRange.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/fighter/fig001/SceneManager.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Fighter::FIG001::Testing {

using Infrastructure::Data::Fighter::DetailData;
using Infrastructure::Data::Fighter::FighterData;
using Infrastructure::Data::Fighter::ProfileData;
using Infrastructure::Data::Fighter::RelationshipInfoData;
using Infrastructure::Data::Fighter::SkillData;
using Infrastructure::Data::Fighter::StatusData;
using Infrastructure::Data::Fighter::VoiceData;
using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;
using ListAnswer = Response<Infrastructure::Data::List<FighterData>>;
using DetailAnswer = Response<Infrastructure::Data::Shared<DetailData>>;
using ProfileAnswer = Response<Infrastructure::Data::Shared<ProfileData>>;
using RelationshipAnswer = Response<Infrastructure::Data::Shared<RelationshipInfoData>>;
using HelpAnswer = Response<std::shared_ptr<const Infrastructure::Data::Tutorial::TutorialHowToPlayData>>;

// A picture told apart from the others by its width.
inline SpritePtr Picture(int width) {
    return Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(width, 8));
}

// The texts are built from the id: 102 gives 名102, フルネーム102, body_102 and face_102. Nothing here
// checks for duplicates, so give each fighter of a list its own id.
inline std::shared_ptr<const FighterData> Fighter(std::int32_t id, bool partner = false) {
    return std::make_shared<const FighterData>(id, "名" + std::to_string(id),
                                               "フルネーム" + std::to_string(id), partner,
                                               "body_" + std::to_string(id), "face_" + std::to_string(id));
}

// Keeps the given order, which is the order the details page through.
inline ListAnswer Fighters(std::vector<std::shared_ptr<const FighterData>> fighters) {
    return ListAnswer::Success(Infrastructure::Data::List<FighterData>(fighters.begin(), fighters.end()));
}

// Intimacy is the first parameter here but the last argument of StatusData. Detail(7) therefore
// sets the intimacy to 7 and leaves the rank at 5.
inline std::shared_ptr<const DetailData> Detail(std::int64_t intimacy = 0, std::int32_t rank = 5,
                                                std::int32_t rankMax = 60, std::int64_t nextExp = 50,
                                                std::int64_t minExp = 100, std::int64_t maxExp = 200,
                                                std::int32_t hp = 12345) {
    return std::make_shared<const DetailData>(
        std::make_shared<const StatusData>(rank, rankMax, nextExp, minExp, maxExp, hp, 321, 45, intimacy),
        std::make_shared<const SkillData>("技1", "説明1"), std::make_shared<const SkillData>("技2", "説明2"));
}

// Only the photo name can be chosen. The scene tests pass one that cannot be loaded to see the
// profile dialog refused.
inline std::shared_ptr<const ProfileData> Profile(std::string photo = "chara_photo_0101") {
    ProfileData::Fields fields;
    fields.fullName = "天城 ハヤト";
    fields.voiceActor = "新田 湊";
    fields.hobby = "早朝のランニング";
    fields.imageResourceId = std::move(photo);
    fields.miniCharacterResourceId = "mini_0101";
    // The fields are moved into the data object, so the local must not be read after this.
    return std::make_shared<const ProfileData>(std::move(fields));
}

// The name A gives 台詞A, voice_A, face_l_A and face_p_A, so each part can be traced back to its
// voice.
inline std::shared_ptr<const VoiceData> Voice(const std::string& name) {
    return std::make_shared<const VoiceData>("台詞" + name, "voice_" + name, "face_l_" + name,
                                             "face_p_" + name);
}

// With A as limited and C as common, the result holds one voice in each list. Both lists keep the
// order of their names, and an empty vector gives an empty list.
inline std::shared_ptr<const RelationshipInfoData> Relationship(std::vector<std::string> limited,
                                                                std::vector<std::string> common) {
    Infrastructure::Data::List<VoiceData> limitVoices;
    for (const auto& name : limited)
        limitVoices.push_back(Voice(name));
    Infrastructure::Data::List<VoiceData> commonVoices;
    for (const auto& name : common)
        commonVoices.push_back(Voice(name));
    // The common list goes ahead of the limited one here, the reverse of this function's
    // parameters. Both have the same type, so swapping them would still compile.
    return std::make_shared<const RelationshipInfoData>(std::nullopt, commonVoices, limitVoices,
                                                        Voice("liked"), Voice("normal"), "pose_l", "face_l",
                                                        "pose_p", "face_p");
}

// The word in the vector is also the key the page was added under, so change the two together. The
// flag is passed on as it is.
inline HelpAnswer Help(bool first) {
    Infrastructure::Data::Tutorial::TutorialHowToPlayData::PageMap pages;
    pages.Add("ファイター", "選べます");
    return HelpAnswer::Success(std::make_shared<const Infrastructure::Data::Tutorial::TutorialHowToPlayData>(
        first, std::vector<std::string>{"ファイター"}, std::move(pages)));
}

// Draws answered in order, then 0.
class ScriptedRange final : public Platform::Toolkit::RandomRange {
public:
    explicit ScriptedRange(std::vector<int> draws) : RandomRange(1), m_draws(std::move(draws)) {}
    // The upper bound is ignored and a scripted number is returned unchecked, so the script itself
    // has to stay inside the range the caller asks for. With the draws 2 and 1, three calls of
    // Range(0, 3) give 2, 1 and 0.
    int Range(int min, int) override {
        // Past the end of the script the lower bound is returned, which is 0 for a range that
        // starts at 0.
        if (m_next >= m_draws.size())
            return min;
        return m_draws[m_next++];
    }
    // Float draws take the lower bound and use up no scripted number, so they do not shift the
    // integer draws.
    float Range(float min, float) override { return min; }

private:
    std::vector<int> m_draws;
    std::size_t m_next = 0;
};

// The fighter screen from its layouts over fake facades; the home screen is an empty scene. Every
// picture loads, every voice lasts two seconds.
class FighterWorld {
public:
    static constexpr const char* BOOT_SCENE = "FighterSceneTestBoot";

    FighterWorld()
        : world(BOOT_SCENE, [](VRDA::Testing::Shell::ShellWorld& shell) {
              // Added only if the name is not registered yet, so building another world does not
              // add the scene twice.
              if (!Platform::Engine::SceneManager::IsRegistered("MYP001"))
                  shell.AddScene("MYP001");
          }) {
        world.Host().Step(3);
        // The standing answers begin here. A test that calls AnswerAlways again replaces one for
        // good; a single Answer, as the scene tests use it, covers one call, after which the
        // standing one applies again.
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status());
        // 102 is marked as the partner, and the list has it selected on entry.
        facades.Fighter().OnGetFighterList.AnswerAlways(
            Fighters({Fighter(101), Fighter(102, true), Fighter(103)}));
        facades.Fighter().OnGetFighterDetailData.AnswerAlways(DetailAnswer::Success(Detail()));
        facades.Fighter().OnGetFighterProfileData.AnswerAlways(ProfileAnswer::Success(Profile()));
        facades.Fighter().OnGetFighterRelationshipInfoData.AnswerAlways(
            RelationshipAnswer::Success(Relationship({"A"}, {"C"})));
        facades.Fighter().OnTapFighter.AnswerAlways(Response<std::int64_t>::Success(1));
        facades.Fighter().OnRegisterPartner.AnswerAlways(Success());
        facades.Fighter().OnUnregisterPartner.AnswerAlways(Success());
        // The picture is built once, so sprite requests share it. A test that must tell pictures
        // apart needs answers with other widths.
        facades.Asset().OnGetSprite.AnswerAlways(Response<SpritePtr>::Success(Picture(8)));
        // The byte vector may stay empty because the clip is given its length separately.
        facades.Asset().OnGetAudioClip.AnswerAlways(
            Response<std::shared_ptr<Platform::Assets::AudioClip>>::Success(
                std::make_shared<Platform::Assets::AudioClip>("clip", std::vector<std::uint8_t>{}, 2.0)));
        facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(Help(false));
    }

    static ResponseSimple Success() { return ResponseSimple::Success(); }
    // Fits the operations whose answer carries no data, such as OnRegisterPartner. The typed
    // answers have a Failure of their own.
    static ResponseSimple Failure() {
        return ResponseSimple::Failure(HandlingType::Retry, 10000001, "network");
    }

    // Null while no screen object exists, which is what Enter polls for.
    static SceneManager* Screen() {
        return Platform::Engine::GameObject::FindObjectOfType<SceneManager>(true);
    }
    Project::SceneRoot& Root() { return world.Root(); }
    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    bool Loading() { return Root().OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf(); }
    bool Masked() { return Root().OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf(); }

    // Into the screen and on until its list stands.
    void Enter() {
        // The task is kept in a member, so it lives on after this function returns while the
        // frames below carry the change through.
        entry = Root().ChangeScene("FIG001");
        // Waits for the scene name and the screen object together, so that Screen() can be
        // dereferenced afterwards. A failed list does not hold this up.
        Host().RunUntil([&] { return Root().CurrentSceneName() == "FIG001" && Screen() != nullptr; }, 120);
        // The condition above says nothing about data, so these frames give the first fetch and
        // the panel's setup time to finish.
        Host().Step(60);
    }

    // The order of the members counts. The world is built first, facades binds to what it returns,
    // and destruction runs the other way round, so entry and links go before the world.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    // Built in place together with the world; being optional, the links can also be dropped
    // earlier with reset.
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    Platform::Task<bool> entry;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::Testing
