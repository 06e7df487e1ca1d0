/*
 * Builds the screen on which a fight is played: a stage with six fighter slots, the controls over
 * it, the managers that drive it and two dialogs. The objects are made first and then handed to
 * each other as pointers, so the battle, effect and scene managers all work on the same stage.
 * Presses go to the scene manager, except for the skip button, whose press goes to the effect
 * manager. The order in which objects are made decides what covers what, and the dialogs are moved
 * to the front at the end.
 */
#include "ui/layout/battle/FightPlaybackLayouts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/battle/FightPresentationLayouts.h"
#include "ui/scene/battle/bat002/SceneManager.h"
#include "ui/scene/battle/bat002/battle/BattleManager.h"
#include "ui/scene/battle/bat002/effect/EffectManager.h"
#include "ui/scene/battle/bat002/ui/BattleFieldRoot.h"
#include "ui/scene/battle/bat002/ui/BattleStage.h"
#include "ui/scene/battle/bat002/ui/MiniCharacter.h"
#include "ui/scene/battle/bat002/ui/PauseDialog.h"
#include "ui/scene/battle/bat002/ui/UIManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Layout::Battle {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::UI::Color;
namespace BAT002 = Scene::Battle::BAT002;
using Position = Domain::Fight::Position::IType;
using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;

// Used for the fighters' slots and for the tap areas over them, so the two always match.
constexpr Vector2 SLOT{260, 360};
constexpr Vector2 CONTROL{200, 90};
constexpr Vector2 DIALOG_WINDOW{900, 500};
constexpr Vector2 DIALOG_BUTTON{320, 100};
const Color STAGE_FLOOR{0.18f, 0.2f, 0.26f, 1};
const Color YELL_MARK{1, 0.82f, 0.2f, 1};
const Color SPEED_ON{0.9f, 0.45f, 0.1f, 1};
const Color SPEED_OFF{0.35f, 0.38f, 0.45f, 1};
const Color HP_PANEL{0, 0, 0, 0.55f};

// Home of each slot, by position value: the player's three on the left, the enemy's on the right.
constexpr std::array<Vector2, 6> HOMES{
    {{-420, -140}, {-640, 40}, {-700, -320}, {420, -140}, {640, 40}, {700, -320}}};
// The middle of each team, where screen-wide effects and the team camera aim.
constexpr Vector2 PLAYER_TEAM{-580, -110};
constexpr Vector2 ENEMY_TEAM{580, -110};

// Makes a picture of one colour by repeating its four bytes for each pixel, row after row: a
// control of 200 by 90 takes 72000 bytes. The buffer is moved into the texture, not copied.
SpritePtr Solid(Color color, int width, int height) {
    const Platform::UI::Color32 c = color.ToColor32();
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width * height * 4));
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(width, height, std::move(rgba)));
}

// The panel is 1 by 1 because only its position counts.
GameObject& Anchor(GameObject& parent, std::string name, Vector2 position) {
    return AddPanel(parent, std::move(name), Place::At({1, 1}, position));
}

// The anchors around one position: an attacker strikes from in front of it, coming over a waypoint
// that arcs above the line between the teams.
BAT002::UI::FighterPivotSet BuildPivots(GameObject& parent, std::int32_t value) {
    // The value is an unchecked index into HOMES and must be 0 to 5; 0 to 2 are the player's, 3 to
    // 5 the enemy's.
    const Vector2 home = HOMES[static_cast<std::size_t>(value)];
    const bool player = value < 3;
    const float toward = player ? 1.0f : -1.0f;  // from the target toward the attacker's side
    GameObject& set = AddPanel(parent, "Pivot" + std::to_string(value));
    // For value 0, at home in -420, -140, the attacker stops at -190, -140 and passes a waypoint
    // at 100, 80, with alternatives 60 above and below it. For value 3 the x values are mirrored
    // to 190 and -100.
    const Vector2 attack{home.x + toward * 230, home.y};
    const Vector2 middle{home.x + toward * 520, home.y + 220};
    // Effects and the single camera aim at the position itself. The camera for all takes the
    // position's own team, while the screen effect goes to the opposite team: for value 0 that is
    // PLAYER_TEAM and ENEMY_TEAM.
    return BAT002::UI::FighterPivotSet{
        .m_fighterPosition = value,
        .m_attackMiddlePosition1 = &Anchor(set, "AttackMiddle1", middle),
        .m_attackMiddlePosition2 = &Anchor(set, "AttackMiddle2", {middle.x, middle.y + 60}),
        .m_attackMiddlePosition3 = &Anchor(set, "AttackMiddle3", {middle.x, middle.y - 60}),
        .m_attackPosition = &Anchor(set, "Attack", attack),
        .m_effectPosition = &Anchor(set, "Effect", home),
        .m_specialSkillCamera = &Anchor(set, "SpSkillCamera", home),
        .m_specialSkillAllCamera = &Anchor(set, "SpSkillAllCamera", player ? PLAYER_TEAM : ENEMY_TEAM),
        .m_screenEffectPosition = &Anchor(set, "ScreenEffect", player ? ENEMY_TEAM : PLAYER_TEAM),
    };
}

// Layers the field from back to front as background, fighters and effects, so effects play over
// the fighters. The stage component is added last, once all it refers to exists.
BAT002::UI::BattleStage& BuildStage(GameObject& root) {
    GameObject& field = AddPanel(root, "BattleFieldRoot");
    auto& fieldRoot = field.AddComponent<BAT002::UI::BattleFieldRoot>();
    GameObject& bgRoot = AddPanel(field, "BgRoot");
    Platform::UI::Image& background = AddImage(bgRoot, "Background", Place::Fill(), STAGE_FLOOR);
    fieldRoot.SetBgRoot(&bgRoot);
    GameObject& slots = AddPanel(field, "Slots");
    std::array<BAT002::UI::MiniCharacter*, 6> characters{};
    for (std::size_t i = 0; i < HOMES.size(); ++i) {
        // The slot marks the home place, and the character is a child of it. The yell mark and the
        // skill point hang on the character, so they go along when it moves.
        GameObject& slot = AddPanel(slots, "Slot" + std::to_string(i), Place::At(SLOT, HOMES[i]));
        GameObject& own = AddPanel(slot, "Character");
        // The centre is at 180 + 40 = 220, so the mark's lower edge at 190 floats 10 above the
        // slot's top.
        GameObject& mark =
            AddImage(own, "YellMark", Place::At({60, 60}, {0, SLOT.y / 2 + 40}), YELL_MARK).GetGameObject();
        mark.SetActive(false);
        GameObject& skill = AddPanel(own, "SkillTransform");
        auto& character = own.AddComponent<BAT002::UI::MiniCharacter>();
        character.SetParts({.yellMark = &mark,
                            .skillTransform = &skill,
                            .position = Domain::Fight::Position::CreateBy(static_cast<std::int32_t>(i))});
        // The array index equals the position value given to CreateBy and the index into HOMES;
        // the three must stay in step.
        characters[i] = &character;
    }
    GameObject& effects = AddPanel(field, "Effects");
    GameObject& pivots = AddPanel(field, "Pivots");
    std::vector<BAT002::UI::FighterPivotSet> sets;
    for (std::int32_t value = 0; value < 6; ++value)
        sets.push_back(BuildPivots(pivots, value));
    auto& stage = field.AddComponent<BAT002::UI::BattleStage>();
    stage.SetParts({.miniCharacters = characters,
                    .fighterPivots = std::move(sets),
                    .battleFieldRoot = &fieldRoot,
                    .backgroudImage = &background,
                    .effectTransform = &effects});
    return stage;
}

// Returns the label and not its panel, because the callers only need the text to write to. It
// starts empty.
Platform::UI::Text& TeamHp(GameObject& parent, std::string name, Vector2 position) {
    GameObject& panel = AddImage(parent, name, Place::At({460, 80}, position), HP_PANEL).GetGameObject();
    return AddText(panel, "Label", Place::Fill(), {}, {.fontSize = 40, .color = Color::White()});
}

// Works for a dialog type that accepts the common frame and takes a left and a right button with
// their texts. The captions are left empty for the dialog to fill.
template <class Dialog>
Dialog& BuildDialog(GameObject& parent, std::string name) {
    GameObject& root = AddPanel(parent, std::move(name));
    auto& dialog = root.AddComponent<Dialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = DIALOG_WINDOW});
    // Opened and closed while the fight is paused, when game time stands still.
    frame.animator->SetUpdateMode(Platform::Animation::Animator::UpdateMode::UnscaledTime);
    BindDialogFrame(dialog, frame);
    // The centres lie 160 + 40 = 200 to each side, which leaves 80 between the buttons. At y =
    // -250 + 100 = -150 their lower edge stays 50 above the window's.
    const float x = DIALOG_BUTTON.x / 2 + 40;
    const float y = -DIALOG_WINDOW.y / 2 + DIALOG_BUTTON.y;
    const ButtonParts left =
        AddButton(*frame.window, "LeftButton", Place::At(DIALOG_BUTTON, {-x, y}), {}, ButtonRole::Secondary);
    const ButtonParts right = AddButton(*frame.window, "RightButton", Place::At(DIALOG_BUTTON, {x, y}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
    return dialog;
}

void BuildFightPlaybackScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    BAT002::UI::BattleStage& stage = BuildStage(root);

    GameObject& controls = AddPanel(root, "BattleUI");
    auto& ui = controls.AddComponent<BAT002::UI::UIManager>();
    // Made before the controls because their listeners refer to it. It receives its own parts only
    // near the end, when the managers and dialogs exist.
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<BAT002::SceneManager>();
    // Only the player's three fighters can be tapped. Their areas are made before the buttons, so
    // a button that overlaps one takes the press.
    for (std::int32_t i = 0; i < 3; ++i) {
        const ButtonParts tap = AddTapArea(controls, "FighterTap" + std::to_string(i),
                                           Place::At(SLOT, HOMES[static_cast<std::size_t>(i)]));
        // The index is captured by value: a reference to the loop variable would dangle by the
        // time of the press.
        tap.button->OnClick().AddListener([&scene, i] { scene.OnClickPlayerFighter(i); });
    }
    Platform::UI::Text& playerHp = TeamHp(controls, "PlayerTeamHp", {-660, 470});
    Platform::UI::Text& enemyHp = TeamHp(controls, "EnemyTeamHp", {660, 470});
    const ButtonParts pause = AddButton(controls, "PauseButton", Place::At(CONTROL, {840, -460}), "ポーズ");
    pause.button->OnClick().AddListener([&scene] { scene.OnClickPauseButton(); });
    const ButtonParts speed = AddButton(controls, "GameSpeedButton", Place::At(CONTROL, {620, -460}), "倍速",
                                        ButtonRole::Secondary);
    // The two faces are plain pictures of the control's own size, so switching between them
    // changes the colour and not the shape.
    auto& toggle = speed.button->GetGameObject().AddComponent<Component::Button::ToggleButton>(
        Component::Button::ToggleButton::Looks{
            .button = speed.button,
            .targetImage = speed.image,
            .text = speed.label,
            .onImage = Solid(SPEED_ON, static_cast<int>(CONTROL.x), static_cast<int>(CONTROL.y)),
            .offImage = Solid(SPEED_OFF, static_cast<int>(CONTROL.x), static_cast<int>(CONTROL.y))});
    speed.button->OnClick().AddListener([&scene] { scene.OnClickGameSpeedButton(); });
    // The button fills a group of its own, and the UI manager gets the group, so what is added
    // beside the button later is shown and hidden with it.
    GameObject& yellGroup = AddPanel(controls, "YellButtonGroup", Place::At({360, 140}, {0, -430}));
    const ButtonParts yell = AddButton(yellGroup, "YellButton", Place::Fill(), "エール");
    yell.button->OnClick().AddListener([&scene] { scene.OnClickYellButton(); });
    // Made after the tap areas, pause, speed and yell, so it darkens them while shown. The skip
    // button is made after the mask and therefore stays clear above it.
    GameObject& mask = AddImage(controls, "BlackMask", Place::Fill(), Color{0, 0, 0, 0.6f}).GetGameObject();
    mask.SetActive(false);
    auto& effects = GameObject::Create("EffectManager", &root)->AddComponent<BAT002::Effect::EffectManager>();
    const ButtonParts skip = AddButton(controls, "SkipButton", Place::At(CONTROL, {840, 360}), "スキップ");
    skip.button->OnClick().AddListener([&effects] { effects.OnClickSkipButton(); });
    skip.button->GetGameObject().SetActive(false);
    ui.SetParts({.pauseButton = &pause.button->GetGameObject(),
                 .skipButton = &skip.button->GetGameObject(),
                 .gameSpeedButton = &toggle,
                 .blackMask = &mask,
                 .yellButtonGroup = &yellGroup,
                 .playerHpLabel = &playerHp,
                 .enemyHpLabel = &enemyHp});
    // The parts have to be set before this call can act on them. The screen starts with the battle
    // controls switched off.
    ui.SetActiveBattleUI(false);

    auto& pauseDialog = BuildDialog<BAT002::UI::PauseDialog>(root, "PauseDialog");
    auto& retireDialog = BuildDialog<Scene::Common::Dialog::DoubleButtonDialog>(root, "RetireConfirmDialog");
    auto& battle = GameObject::Create("BattleManager", &root)->AddComponent<BAT002::Battle::BattleManager>();
    // From here on the finished objects are tied together. The effect manager also needs the field
    // root, which the stage can give because BuildStage has already set its parts.
    battle.SetParts({.battleStage = &stage, .uiManager = &ui, .effectManager = &effects});
    effects.SetParts({.battleStage = &stage, .battleFieldRoot = stage.FieldRoot()});
    scene.SetSceneParts({.battleManager = &battle,
                         .uiManager = &ui,
                         .effectManager = &effects,
                         .pauseDialog = &pauseDialog,
                         .battleStage = &stage,
                         .retireConfirmDialog = &retireDialog});
    // Comes after the wiring, so the presentation is handed a stage, controls and managers that
    // already have their parts.
    AddFightPresentation({.root = &root,
                          .controls = &controls,
                          .stage = &stage,
                          .ui = &ui,
                          .effects = &effects,
                          .scene = &scene,
                          .playerHpLabel = &playerHp,
                          .enemyHpLabel = &enemyHp});
    // The presentation may have added objects to the root since the dialogs were made, so they are
    // moved to the front again. The retire question goes last and thus lies over the pause dialog.
    pauseDialog.GetGameObject().SetAsLastSibling();
    retireDialog.GetGameObject().SetAsLastSibling();
}

}  // namespace

// Registers the presentation's templates before the scene, whose builder calls on the
// presentation. The scene code is also the template's name, so opening the scene instantiates it.
void RegisterFightPlaybackLayouts() {
    RegisterFightPresentationLayouts();
    Platform::Engine::Templates::Register(FIGHT_PLAYBACK_SCENE, BuildFightPlaybackScene);
    Platform::Engine::SceneManager::RegisterScene(
        FIGHT_PLAYBACK_SCENE, [] { Platform::Engine::Templates::Instantiate(FIGHT_PLAYBACK_SCENE); });
}

}  // namespace VRDA::UI::Layout::Battle
