/*
 * Gives widget tests a running shell: a scene root over fake facades, an overlay canvas, a dialog
 * manager and a sound manager, plus a separate canvas for the widgets. A test queues asset answers
 * with NextPicture and NextClip, builds the widget from its template with Make, and hands it cards
 * built by Card and Detail. Asynchronous work moves on as frames run, so a test steps the host or
 * waits with Finish before it looks at the result. Child, PicturesAsked and TouchOn then read back
 * what the widget did.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "infrastructure/data/card/SkillData.h"
#include "infrastructure/data/card/SpEffectData.h"
#include "infrastructure/data/card/SpSkillData.h"
#include "infrastructure/response/Response.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/FakeFacades.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/overlay/OverlayLayouts.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Testing {

// The scene root over fake facades with a canvas to put widgets on. Pictures and clips are
// answered by the asset facade in the order the widgets ask for them.
class CardWidgetsWorld : public ::testing::Test {
protected:
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
    using Clip = std::shared_ptr<Platform::Assets::AudioClip>;
    using CardData = Infrastructure::Data::Card::CardData;
    using DetailData = Infrastructure::Data::Card::DetailData;

    // The shell objects come first and the canvas last, so a widget made on the canvas finds the
    // overlay, the dialogs and the sound already there.
    CardWidgetsWorld() {
        Ensure<Common::OverlayCanvas>(Layout::Overlay::OVERLAY_CANVAS);
        Ensure<Project::DialogManager>(Layout::Dialog::DIALOG_MANAGER);
        // The root may already hold a sound manager; a new one is created on the root's object
        // only when it does not.
        if (!Root().Sound()) {
            Root().SetSound(&Project::SoundManager::Create(&Root().GetGameObject()));
        }
        // Three frames pass before the canvas exists, which gives the shell objects time for work
        // they leave to their first frames. One more follows the canvas for the same reason.
        Host().Step(3);
        canvasObject = Platform::Engine::GameObject::CreateUI("Canvas");
        canvasObject->AddComponent<Platform::UI::Canvas>();
        Host().Step();
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    Project::SceneRoot& Root() { return world.Root(); }

    // Looks for a live T first and instantiates the template under the scene root only when there
    // is none, so a shell that already has the object does not get a second one. The template must
    // carry T on its top object, since children are not searched here.
    template <class T>
    T& Ensure(const char* templateName) {
        if (T* found = Platform::Engine::GameObject::FindObjectOfType<T>(true))
            return *found;
        return *Platform::Engine::Templates::Instantiate(templateName, &Root().GetGameObject(), true)
                    ->GetComponent<T>();
    }

    // An instance of the template on the canvas, and its component of type T.
    template <class T>
    T& Make(const char* templateName) {
        // The widget becomes a child of the test canvas, so the constructor must have run to its
        // end before Make is used.
        Platform::Engine::GameObject* object =
            Platform::Engine::Templates::Instantiate(templateName, canvasObject);
        // The top object wins over its children: with a T on both, the one on the top object is
        // returned.
        T* found = object->GetComponent<T>();
        if (!found)
            found = object->GetComponentInChildren<T>(true);
        // Throwing with the template's name makes the test fail with a readable cause instead of
        // on a null reference further on.
        if (!found)
            throw std::runtime_error(std::string("no such component in ") + templateName);
        return *found;
    }

    // The path is relative to the owner's own object, with names joined by slashes as in
    // "TouchMask/Mask". A path that leads nowhere throws, so the reference returned is never to a
    // null object.
    static Platform::Engine::GameObject& Child(const Platform::Engine::Component& owner,
                                               const std::string& path) {
        Platform::Engine::GameObject* found = owner.GetGameObject().Find(path);
        if (!found)
            throw std::runtime_error("no " + path + " below " + owner.Name());
        return *found;
    }

    // The height stays at 8 while the width can be chosen, so a test can tell two pictures apart
    // by their size.
    static Sprite Picture(int width = 8) {
        return Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(width, 8));
    }
    // The same length goes into the generated tone and into the clip's stated duration, so the
    // samples and the length agree.
    static Clip Sound(const std::string& name, double seconds = 0.5) {
        return std::make_shared<Platform::Assets::AudioClip>(name, Project::Testing::Tone(seconds), seconds);
    }

    // The next picture asked for is this one (null: it fails to load).
    void NextPicture(const Sprite& picture) {
        using R = Infrastructure::Response::Response<Sprite>;
        // A null picture is answered with no response at all, which is not the same as a
        // successful response that holds a null sprite.
        if (picture)
            world.Facades().Asset().OnGetSprite.Answer(R::Success(picture));
        else
            world.Facades().Asset().OnGetSprite.Answer(std::nullopt);
    }
    void NextClip(const Clip& clip) {
        using R = Infrastructure::Response::Response<Clip>;
        // Clips follow the same rule as pictures: null means an answer without a response.
        if (clip)
            world.Facades().Asset().OnGetAudioClip.Answer(R::Success(clip));
        else
            world.Facades().Asset().OnGetAudioClip.Answer(std::nullopt);
    }
    // The ids of the pictures asked for, in order.
    std::vector<std::string> PicturesAsked() {
        std::vector<std::string> ids;
        // Each recorded call is a tuple of its arguments, and the id is the first. Repeated
        // requests stay in the list, so asking twice for one picture gives its id twice.
        for (const auto& call : world.Facades().Asset().OnGetSprite.Calls())
            ids.push_back(std::get<0>(call));
        return ids;
    }

    // Hands back a reference, not a copy, so a task passed as a temporary must be read within the
    // same statement. The wait is bounded by maxFrames.
    template <class T>
    const Platform::Task<T>& Finish(const Platform::Task<T>& task, int maxFrames = 600) {
        return world.Finish(task, maxFrames);
    }

    // Touch is read from the overlay's mask: while the mask object is active it blocks taps, so an
    // inactive mask means touch is on.
    bool TouchOn() { return !Child(*Root().OverlayCanvas(), "TouchMask/Mask").ActiveSelf(); }

    // The fields of an owned card the widgets read, each with its default.
    struct CardLook {
        std::int64_t uid = 0;
        std::int32_t level = 1;
        std::int32_t awakeningCount = 0;
        CardData::Attribute attributeType = CardData::Attribute::None;
        bool isSpecial = false;
        bool isLock = false;
        bool isEntry = false;
        bool isFavorite = false;
    };
    // Copies the look field by field into the card's own field set; whatever CardLook does not
    // name keeps the default of CardData::Fields.
    static std::shared_ptr<const CardData> Card(const CardLook& look) {
        CardData::Fields fields;
        fields.uid = look.uid;
        fields.level = look.level;
        fields.awakeningCount = look.awakeningCount;
        fields.attributeType = look.attributeType;
        fields.isSpecial = look.isSpecial;
        fields.isLock = look.isLock;
        fields.isEntry = look.isEntry;
        fields.isFavorite = look.isFavorite;
        return std::make_shared<const CardData>(std::move(fields));
    }
    // The texts derive from the tag, so a test can predict them: the tag "a" gives the title
    // "【a】", and strings such as "a_skill1" and "a_thumb_before".
    static std::shared_ptr<const DetailData> Detail(
        std::string tag, std::int32_t maxLevel = 60,
        Infrastructure::Data::List<Infrastructure::Data::Card::SpecialEffectData> effects = {}) {
        using Infrastructure::Data::Card::SkillData;
        // The number n goes into the name and the tagged string, while the level is separate:
        // skill(2, 5) is "skill 2" at level 5 with the suffix "_skill2".
        auto skill = [&](int n, int level) {
            return std::make_shared<const SkillData>(level, "skill " + std::to_string(n),
                                                     SkillData::Type::AtkUp, true,
                                                     tag + "_skill" + std::to_string(n));
        };
        // Only effects is moved from. The tag is read by several arguments of this one call, whose
        // order of evaluation is not fixed, so it has to stay intact.
        return std::make_shared<const DetailData>(
            "【" + tag + "】", maxLevel, skill(1, 3), skill(2, 5),
            std::make_shared<const Infrastructure::Data::Card::SpecialSkillData>("必殺", "強い一撃"),
            std::move(effects), tag + "_thumb_before", tag + "_thumb_after", tag + "_full_before",
            tag + "_full_after");
    }

    // Declared before links, so it is built first and destroyed last; the links never outlive the
    // shell they work with.
    VRDA::Testing::Shell::ShellWorld world;
    // Registered after the root's own, so the loader's failures meet this policy.
    Tests::Support::UI::FakeApiLinks links;
    // Not an owner. It is null until the constructor's body has created the canvas.
    Platform::Engine::GameObject* canvasObject = nullptr;
};

}  // namespace VRDA::UI::Testing
