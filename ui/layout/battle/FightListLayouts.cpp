/*
 * Builds the fight list screen in code: each builder fills an empty root object with images, texts
 * and buttons, gathers pointers to them in a parts struct and hands that struct to the component
 * that runs the object. The builders are registered under template names, and the larger ones
 * instantiate the smaller by name, so the scene pulls in its three panels and these pull in start
 * buttons, team groups and dialogs. The list panel gets only the names of its entry and drop item
 * templates. Objects made later under the same parent lie over earlier ones, so the order of the
 * calls is part of the layout.
 */
#include "ui/layout/battle/FightListLayouts.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/layout/team/TeamLayouts.h"
#include "ui/scene/battle/bat001/SceneManager.h"
#include "ui/scene/battle/bat001/ui/FightListUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightPanel.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/battle/bat001/ui/SupportCardDialog.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardSpEffectDialog.h"
#include "ui/scene/common/dialog/RivalDetailDialog.h"
#include "ui/scene/common/team/FightCardSelectDialog.h"
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Layout::Battle {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
namespace FightListUI = Scene::Battle::BAT001::UI;

using Sprite = std::shared_ptr<Platform::Assets::Sprite>;

// A built-in picture, or one of the colour where the resources lack it.
Sprite PlatePicture(const std::string& path, const float (&rgb)[3]) {
    // The alpha is fixed at 1 because the colour tables hold three channels. Taking a reference to
    // exactly three floats makes the compiler reject a row of another length.
    return BuiltInPicture(path, {rgb[0], rgb[1], rgb[2], 1});
}

// The plates and marks every entry and the organisation panel share, read once per process.
struct Plates {
    // The three vectors keep the order of the picture tables in the header, so index 0 is Monday,
    // easy and no attribute. Reordering a table there reorders what the panels receive.
    std::vector<Sprite> days;
    std::vector<Sprite> difficulties;
    std::vector<Sprite> attributes;
};

// The lambda runs on the first call only, so the pictures are read when the first panel that needs
// them is built and not at program start. Later calls return the same object.
const Plates& SharedPlates() {
    static const Plates plates = [] {
        Plates made;
        for (std::size_t day = 0; day < std::size(DAY_PLATE_PICTURES); ++day) {
            // Lighter towards the weekend where the pictures are missing.
            const float shade = 0.55f + 0.06f * static_cast<float>(day);
            // Red and green rise from 0.55 on day 0 to 0.91 on day 6 while blue stays at 0.9, so
            // the fallback plates run from blue to almost white.
            const float plate[3] = {shade, shade, 0.9f};
            made.days.push_back(PlatePicture(DAY_PLATE_PICTURES[day], plate));
        }
        // The bound comes from the pictures alone, so the colour table needs at least as many
        // rows; a picture added without a colour would read past its end. The attributes below are
        // paired in the same way.
        for (std::size_t k = 0; k < std::size(DIFFICULTY_PLATE_PICTURES); ++k) {
            made.difficulties.push_back(PlatePicture(DIFFICULTY_PLATE_PICTURES[k], DIFFICULTY_COLOURS[k]));
        }
        for (std::size_t k = 0; k < std::size(ATTRIBUTE_MARK_PICTURES); ++k) {
            made.attributes.push_back(PlatePicture(ATTRIBUTE_MARK_PICTURES[k], ATTRIBUTE_COLOURS[k]));
        }
        return made;
    }();
    return plates;
}

// The text starts empty, so a label shows nothing until the caller, or the component that is given
// its address, writes to it.
Platform::UI::Text& Label(GameObject& parent, std::string name, const Place& place, int size, Color color,
                          TextAnchor alignment = TextAnchor::MiddleLeft) {
    return AddText(parent, std::move(name), place, {},
                   TextStyle{.fontSize = size, .color = color, .alignment = alignment});
}

// A mark of a word on a coloured plate, hidden until its state shows it.
GameObject& AddMark(GameObject& parent, std::string name, const Place& place, Color color, const char* word) {
    GameObject& mark = AddImage(parent, std::move(name), place, color).GetGameObject();
    // The word is a child of the plate, so switching the plate's object on or off takes the word
    // with it.
    Label(mark, "Text", Place::Fill(), 24, Color::White(), TextAnchor::MiddleCenter).SetText(word);
    mark.SetActive(false);
    return mark;
}

// The entry's size before scaling. The list panel derives its column from it and draws the column
// at 0.62, which makes an entry about 657 by 124 on the screen.
constexpr Vector2 FIGHT_ENTRY{1060, 200};
// The size the plates and the attribute marks are drawn at, as their pictures come.
constexpr Vector2 PLATE{180, 56};
constexpr Vector2 ATTRIBUTE_MARK{80, 80};

// Builds one entry of the list. The children are made from back to front: the face, then the
// plate, title and rivals, then the marks and the lock's filter.
void BuildFightPanel(GameObject& root) {
    MakeRect(root, Place::At(FIGHT_ENTRY));
    FightListUI::FightPanel::Parts parts;
    // The entry's face takes the tap; the details button lies over it.
    Platform::UI::Image& bg = TakePresses(AddImage(root, "Bg", Place::Fill(), {0.93f, 0.94f, 0.96f, 1}));
    auto& fight = bg.GetGameObject().AddComponent<Platform::UI::Button>();
    // One image serves as the button's graphic and as the panel's lockFilterImage, so whoever
    // replaces the background must set both.
    fight.SetTargetGraphic(&bg);
    parts.fightButton = &fight;
    parts.lockFilterImage = &bg;
    parts.difficulty = &AddImage(root, "Difficulty", Place::At(PLATE, {-420, 60}), Color::White());
    parts.title = &Label(root, "Title", Place::At({360, 50}, {-120, 60}), 30, Color::Black());
    parts.elementIcon = &AddImage(root, "Element", Place::At(ATTRIBUTE_MARK, {-470, -40}), Color::White());
    // The centres fall at -300, -165 and -30. With faces 120 wide that leaves 15 between them, and
    // the last one ends at 30, well clear of the details button that starts at 310.
    for (int k = 0; k < FIGHT_PANEL_RIVALS; ++k) {
        parts.cpuIconList.push_back(&AddImage(
            root, "Rival" + std::to_string(k + 1),
            Place::At({120, 120}, {-300.0f + 135.0f * static_cast<float>(k), -30}), Color::White()));
    }
    // New, Clear and Lock share one size and one place. If two are shown together the one made
    // later covers the other, so Lock lies over Clear and Clear over New.
    parts.newIcon = &AddMark(root, "New", Place::At({110, 40}, {180, 60}), {0.95f, 0.25f, 0.2f, 1}, "NEW");
    parts.clearIcon =
        &AddMark(root, "Clear", Place::At({110, 40}, {180, 60}), {0.2f, 0.6f, 0.95f, 1}, "CLEAR");
    const ButtonParts details =
        AddButton(root, "DetailsButton", Place::At({180, 80}, {400, -30}), "詳細", ButtonRole::Secondary);
    parts.detailsButton = details.button;
    // The face and the details button go into one list, so the panel can treat both alike when a
    // fight is locked.
    parts.lockButtonList = {&fight, details.button};
    // A locked fight greys the entry, and its plate shows through the filter's own copy of it.
    parts.lockFilter =
        &AddImage(root, "LockFilter", Place::At(PLATE, {-420, 60}), {0.5f, 0.5f, 0.5f, 1}).GetGameObject();
    // The filter has the size and place of the Difficulty plate and is made after it, so it covers
    // the plate exactly while shown. Moving one means moving the other.
    parts.lockFilter->SetActive(false);
    parts.lockIcon = &AddMark(root, "Lock", Place::At({110, 40}, {180, 60}), {0.3f, 0.3f, 0.3f, 1}, "LOCK");
    // This copies the vectors but not the pictures: each entry holds shared pointers to the same
    // sprites.
    parts.difficultySprites = SharedPlates().difficulties;
    parts.attributeSprites = SharedPlates().attributes;
    // The component comes last because its constructor takes the finished parts. They are moved
    // into it, so nothing may read them after this line.
    root.AddComponent<FightListUI::FightPanel>(std::move(parts));
}

// Builds the start button as a template of its own, because the organisation panel needs two of
// them. A press runs from the face's platform button through the listener to the component on the
// root.
void BuildFightStartButton(GameObject& root) {
    MakeRect(root, Place::At({420, 130}));
    const ButtonParts face = AddButton(root, "Button", Place::Fill(), {}, ButtonRole::Primary);
    // The face's own label stays blank, since three labels of different sizes and alignments take
    // its place.
    face.label->SetText("");
    FightListUI::FightStartButton::Parts parts;
    parts.button = face.button;
    // The texts lie on the face, so that a press on them is the button's.
    GameObject& onFace = face.button->GetGameObject();
    parts.title =
        &Label(onFace, "Title", Place::At({400, 64}, {0, 24}), 40, Color::White(), TextAnchor::MiddleCenter);
    parts.cost =
        &Label(onFace, "Cost", Place::At({160, 44}, {-50, -36}), 24, Color::White(), TextAnchor::MiddleRight);
    parts.point = &Label(onFace, "Point", Place::At({120, 44}, {100, -36}), 28, Color::White());
    // Filter and Waring hang on the root and are made after the face, so the filter darkens the
    // button together with its texts, and the mark, made second, stays bright above the filter.
    parts.filter = &AddImage(root, "Filter", Place::Fill(), {0, 0, 0, 0.45f}).GetGameObject();
    parts.waring = &AddMark(root, "Waring", Place::At({56, 56}, {180, 40}), {0.95f, 0.75f, 0.1f, 1}, "!");
    parts.filter->SetActive(false);
    auto& button = root.AddComponent<FightListUI::FightStartButton>(parts);
    // The listener keeps a reference to the component, so it can only be added once the component
    // exists. Both belong to the same object tree.
    face.button->OnClick().AddListener([&button] { button.OnClickButton(); });
}

// Builds the view of both teams before a fight. It serves fights of the list and intrusions alike,
// with one group of buttons for each, and everything visible hangs under one of the three side
// roots so that it follows that root.
void BuildOrganizationPanel(GameObject& root) {
    MakeRect(root);
    GameObject& left = AddPanel(root, "Left");
    GameObject& center = AddPanel(root, "Center");
    GameObject& right = AddPanel(root, "Right");
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    auto& panel = root.AddComponent<FightListUI::FightOrganizationUIPanel>();
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    FightListUI::FightOrganizationUIPanel::OrganizationParts parts;
    // The player's team on the left, the rivals on the right, three faces each.
    Label(left, "TeamCaption", Place::At({600, 50}, {-560, 280}), 32, Color::White())
        .SetText("あなたのチーム");
    for (int k = 0; k < 3; ++k) {
        // The centres are -760, -560 and -360, so slots 180 wide stand 20 apart and the middle one
        // lies under the caption at -560.
        const float x = -760.0f + 200.0f * static_cast<float>(k);
        GameObject& slot = AddImage(left, "Slot" + std::to_string(k + 1), Place::At({180, 240}, {x, 120}),
                                    {0.93f, 0.94f, 0.96f, 1})
                               .GetGameObject();
        // Every pass adds one item to each of the four character lists, so index k means the same
        // slot in all of them. An early exit from the loop would break that.
        parts.characterImageList.push_back(&AddImage(slot, "Image", Place::Fill(), Color::White()));
        // The plate for an empty slot is made after the picture and fills the slot, so showing it
        // covers the face without the picture being cleared.
        GameObject& none =
            AddImage(slot, "NoSelect", Place::Fill(), {0.55f, 0.57f, 0.62f, 1}).GetGameObject();
        Label(none, "Text", Place::Fill(), 26, Color::White(), TextAnchor::MiddleCenter).SetText("未設定");
        none.SetActive(false);
        parts.characterNoSelectList.push_back(&none);
        // The badge comes after the empty plate and therefore stays visible over it unless it is
        // hidden too. The panel gets the badge and its text separately, to hide the one and write
        // the other.
        GameObject& badge =
            AddImage(slot, "Rank", Place::At({120, 40}, {0, -100}), {0, 0, 0, 0.6f}).GetGameObject();
        parts.characterRankTextList.push_back(
            &Label(badge, "Text", Place::Fill(), 24, Color::White(), TextAnchor::MiddleCenter));
        parts.characterRankList.push_back(&badge);
    }
    Label(right, "RivalCaption", Place::At({600, 50}, {560, 280}), 32, Color::White())
        .SetText("ライバルチーム");
    for (int k = 0; k < 3; ++k) {
        // Mirrors the player's side with centres at 360, 560 and 760. Here too the picture and
        // filter lists share the index k.
        const float x = 360.0f + 200.0f * static_cast<float>(k);
        GameObject& slot = AddImage(right, "Rival" + std::to_string(k + 1), Place::At({180, 240}, {x, 120}),
                                    {0.3f, 0.2f, 0.25f, 1})
                               .GetGameObject();
        parts.characterCpuImageList.push_back(&AddImage(slot, "Image", Place::Fill(), Color::White()));
        // The filter is made over the face and fills the slot, so it dims the whole rival at once.
        GameObject& filter = AddImage(slot, "Filter", Place::Fill(), {0, 0, 0, 0.6f}).GetGameObject();
        filter.SetActive(false);
        parts.characterCpuFilterList.push_back(&filter);
    }
    // Tall enough for the intruder's title, whose level is drawn at size 67: a line taller than its
    // box is not drawn at all.
    parts.fightTitleText = &Label(center, "Title", Place::At({600, 110}, {0, 230}), 40, Color::White(),
                                  TextAnchor::MiddleCenter);
    parts.recommendationRankText =
        &Label(right, "RecommendationRank", Place::At({400, 44}, {460, -30}), 30, Color::White());
    parts.cpuTeamHpText = &Label(right, "CpuTeamHp", Place::At({400, 44}, {460, -70}), 30, Color::White());
    parts.cpuTeamElement =
        &AddImage(right, "CpuTeamElement", Place::At(ATTRIBUTE_MARK, {780, -40}), Color::White());
    // The bar grows from its left end.
    GameObject& meterBack =
        AddImage(right, "CpuTeamHpBack", Place::At({715, 17}, {560, -108}), {0.2f, 0.2f, 0.25f, 1})
            .GetGameObject();
    Platform::UI::Image& meter =
        AddImage(meterBack, "CpuTeamHpMeter", Place::At({715, 17}), {0.9f, 0.25f, 0.2f, 1});
    // With anchor and pivot both at the left middle of the back, position 0, 0 lays the bar
    // exactly on it. A change of width then moves only the right end: at 357.5 of 715 the bar
    // covers the left half. With a centred pivot it would shrink from both ends.
    meter.GetGameObject().GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    meter.GetGameObject().GetRectTransform()->SetPivot({0, 0.5f});
    meter.GetGameObject().GetRectTransform()->SetAnchoredPosition({0, 0});
    parts.cpuTeamHpMeter = meter.GetGameObject().GetRectTransform();
    parts.dayOfTheWeekImage =
        &AddImage(center, "DayOfTheWeek", Place::At(PLATE, {-100, -40}), Color::White());
    parts.difficultyImage = &AddImage(center, "Difficulty", Place::At(PLATE, {100, -40}), Color::White());
    parts.dayOfTheWeekList = SharedPlates().days;
    parts.difficultyList = SharedPlates().difficulties;
    parts.elementSprites = SharedPlates().attributes;
    // The plate shares its height with the day and difficulty plates, which together span 380 by
    // 56 there. It is half transparent, so they show through it unless they are hidden while it is
    // up.
    parts.limitTImeBg =
        &AddImage(center, "LimitTimeBg", Place::At({500, 60}, {0, -40}), {0, 0, 0, 0.5f}).GetGameObject();
    parts.limitTImeText =
        &Label(*parts.limitTImeBg, "Text", Place::Fill(), 30, Color::White(), TextAnchor::MiddleCenter);
    parts.limitTImeBg->SetActive(false);

    // The buttons of a fight of the list, and those of an intrusion.
    GameObject& buttons = AddPanel(center, "Buttons", Place::At({1920, 140}, {0, -200}));
    const ButtonParts cancel =
        AddButton(buttons, "CancelButton", Place::At({220, 90}, {-820, 0}), "戻る", ButtonRole::Secondary);
    const ButtonParts details =
        AddButton(buttons, "DetailsButton", Place::At({220, 90}, {560, 0}), "詳細", ButtonRole::Secondary);
    const ButtonParts confirm = AddButton(buttons, "OrganizationConFirmationButton",
                                          Place::At({260, 90}, {-530, 0}), "編成確認", ButtonRole::Secondary);
    // The template must be registered before this runs. Its root carries the FightStartButton
    // component, which is why a plain GetComponent finds it.
    GameObject* start = Platform::Engine::Templates::Instantiate(FIGHT_START_BUTTON, &buttons);
    start->GetRectTransform()->SetAnchoredPosition({0, 0});
    parts.fightStartButton = start->GetComponent<FightListUI::FightStartButton>();
    parts.buttonGroup = &buttons;
    GameObject& incursion = AddPanel(center, "IncursionButtons", Place::At({1920, 140}, {0, -200}));
    const ButtonParts giveUp = AddButton(incursion, "CancelButton", Place::At({220, 90}, {-820, 0}),
                                         "あきらめる", ButtonRole::Secondary);
    const ButtonParts hold =
        AddButton(incursion, "HoldButton", Place::At({220, 90}, {-570, 0}), "保留", ButtonRole::Secondary);
    // A second instance, because each start button is a child of its group and has to appear and
    // vanish with it.
    GameObject* incursionStart = Platform::Engine::Templates::Instantiate(FIGHT_START_BUTTON, &incursion);
    incursionStart->GetRectTransform()->SetAnchoredPosition({0, 0});
    parts.incursionFightStartButton = incursionStart->GetComponent<FightListUI::FightStartButton>();
    parts.buttonGroupIncursion = &incursion;
    // The panel starts in the state of a fight of the list; an intrusion has to swap the two
    // groups.
    incursion.SetActive(false);
    // Back and give up call the same method, so the panel has to tell from its own state which of
    // the two was meant.
    cancel.button->OnClick().AddListener([&panel] { panel.OnClickCancelButtonCallBack(); });
    giveUp.button->OnClick().AddListener([&panel] { panel.OnClickCancelButtonCallBack(); });
    hold.button->OnClick().AddListener([&panel] { panel.OnClickHoldButtonCallBack(); });
    details.button->OnClick().AddListener([&panel] { panel.OnClickDetailsButton(); });
    confirm.button->OnClick().AddListener([&panel] { panel.OnClickOrganizationConFirmationButton(); });
    // The listeners above refer to the panel and not to the parts, so moving the parts away here
    // leaves them valid.
    panel.SetOrganizationParts(std::move(parts));
}

void BuildDropItem(GameObject& root) {
    // The row that holds the tiles leaves their size alone and spaces them by this rect: five
    // tiles of 100 with gaps of 10 take 540 of its 560.
    MakeRect(root, Place::At({100, 100}));
    Shop::AddItemIcon(root, Place::At({200, 200}));
}

// Builds the list with its drop items, event banner and campaign badge. Entries and drop tiles are
// not made here, since their number depends on the day's data; the panel gets a template name and
// a parent for each kind.
void BuildFightListPanel(GameObject& root) {
    MakeRect(root);
    GameObject& left = AddPanel(root, "Left");
    GameObject& center = AddPanel(root, "Center");
    GameObject& right = AddPanel(root, "Right");
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    auto& panel = root.AddComponent<FightListUI::FightListUIPanel>();
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    FightListUI::FightListUIPanel::ListParts parts;
    // The height is 4 * 200 + 60 = 860, room for four entries and the three gaps of 20 between
    // them. If the spacing changes, the 60 has to follow.
    GameObject& fights =
        AddPanel(left, "Fights", Place::At({FIGHT_ENTRY.x, 4 * FIGHT_ENTRY.y + 60}, {-400, 20}));
    fights.GetTransform().SetLocalScale({0.62f, 0.62f, 1});
    auto& column = fights.AddComponent<Platform::UI::VerticalLayoutGroup>();
    column.SetSpacing(20);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    // Without this a day with fewer than four fights would have its entries spread over the full
    // height; now they stay together at the top.
    column.SetChildForceExpandHeight(false);
    column.SetChildForceExpandWidth(false);
    // The entries keep their own size: they have no preferred size of their own.
    column.SetChildControlHeight(false);
    column.SetChildControlWidth(false);
    parts.fightPanelTemplate = FIGHT_PANEL;
    parts.fightPanelTransform = &fights;
    Label(right, "DropCaption", Place::At({560, 44}, {560, 250}), 28, Color::White())
        .SetText("ドロップアイテム");
    GameObject& drops = AddPanel(right, "DropItems", Place::At({560, 120}, {560, 170}));
    auto& row = drops.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetChildAlignment(TextAnchor::MiddleLeft);
    // As in the column, the tiles keep their size and do not spread, so a single drop item stands
    // at the left end under the caption.
    row.SetChildForceExpandHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildControlWidth(false);
    parts.dropItemTemplate = DROP_ITEM;
    parts.dropItemTransform = &drops;
    const ButtonParts banner =
        AddButton(right, "EventBanner", Place::At({560, 180}, {560, -60}), {}, ButtonRole::Secondary);
    // The object, the button and the image belong to one banner: the panel needs the first to show
    // it, the second for its press and the third for its picture.
    parts.eventBannerObject = &banner.button->GetGameObject();
    parts.eventBannerButton = banner.button;
    parts.eventBannerImage = banner.image;
    parts.eventBannerObject->SetActive(false);
    // One image serves all campaigns and starts hidden. The five pictures below are given to the
    // panel to choose from, each with a fallback colour of its own so that they can still be told
    // apart when the resources lack them.
    parts.campaign = &AddImage(right, "Campaign", Place::At({160, 60}, {760, 250}), Color::White());
    parts.campaign->GetGameObject().SetActive(false);
    parts.campaignComposite = BuiltInPicture(CAMPAIGN_COMPOSITE_PICTURE, {0.95f, 0.4f, 0.6f, 1});
    parts.campaignExp = BuiltInPicture(CAMPAIGN_EXP_PICTURE, {0.3f, 0.8f, 0.95f, 1});
    parts.campaignIntimacy = BuiltInPicture(CAMPAIGN_INTIMACY_PICTURE, {0.95f, 0.5f, 0.7f, 1});
    parts.campaignFightStar = BuiltInPicture(CAMPAIGN_FIGHT_STAR_PICTURE, {0.95f, 0.85f, 0.2f, 1});
    parts.campaignDumbbell = BuiltInPicture(CAMPAIGN_DUMBBELL_PICTURE, {0.6f, 0.4f, 0.9f, 1});
    panel.SetListParts(std::move(parts));
}

constexpr Vector2 SUPPORT_WINDOW{1200, 760};
constexpr Vector2 DIALOG_BUTTON{320, 100};

// The template's instance under parent, and its component of type T.
template <class T>
T* Instance(const char* name, GameObject& parent) {
    GameObject* object = Platform::Engine::Templates::Instantiate(name, &parent);
    T* found = object->GetComponent<T>();
    // The component is looked for on the instance itself and only then among its children, where
    // true, as in Unity, takes in inactive ones. The result is null if the template carries no T.
    return found != nullptr ? found : object->GetComponentInChildren<T>(true);
}

// Adds the dialog component before its frame, because the frame has to be bound to it; the button
// and the card slots then go into the frame's window.
void BuildSupportCardDialog(GameObject& root) {
    auto& dialog = root.AddComponent<FightListUI::SupportCardDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = SUPPORT_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    GameObject& window = *frame.window;
    // The centre lies at -380 + 100 = -280, so the button's lower edge at -330 stays 50 above the
    // window's edge. The caption is left empty for the dialog to set.
    const ButtonParts close =
        AddButton(window, "Button", Place::At(DIALOG_BUTTON, {0, -SUPPORT_WINDOW.y / 2 + DIALOG_BUTTON.y}));
    dialog.SetButtonParts({.button = close.button, .buttonText = close.label});
    FightListUI::SupportCardDialog::SupportParts parts;
    // The icons shrink about their centre to three quarters of a tile.
    GameObject& icons = AddPanel(window, "Cards", Place::At({1000, 340}, {0, 110}));
    constexpr float STEP = 190;
    for (int k = 0; k < SUPPORT_CARD_SLOTS; ++k) {
        GameObject* icon = Platform::Engine::Templates::Instantiate(Card::FULL_CARD_ICON, &icons);
        icon->SetName("Card" + std::to_string(k + 1));
        // Slots fill row by row: k = 7 gives column 2 of row 1, which lands at x 0 and y -85,
        // while k = 0 lands at -380 and 85.
        const int column = k % SUPPORT_CARDS_IN_ROW;
        const int row = k / SUPPORT_CARDS_IN_ROW;
        // Subtracting half of the last column's index centres the row. Dividing by 2.0f keeps the
        // half that integer division would drop for an even number of columns.
        icon->GetRectTransform()->SetAnchoredPosition(
            {(static_cast<float>(column) - (SUPPORT_CARDS_IN_ROW - 1) / 2.0f) * STEP, 85 - 170.0f * row});
        // All ten slots exist from the start and are hidden, so the dialog shows as many as it has
        // cards and never has to create one.
        icon->SetActive(false);
        parts.cardIconList.push_back(icon->GetComponent<Scene::Common::Card::FullCardIcon>());
    }
    // Makes a caption with its value below and returns the value's text only. The return type must
    // be spelled out: a deduced one would be a copy, whose address could not be taken.
    const auto ratio = [&window](const char* caption, float x) -> Platform::UI::Text& {
        AddText(window, std::string(caption) + "Caption", Place::At({300, 44}, {x, -110}), caption,
                TextStyle{.fontSize = 28, .color = {0.35f, 0.37f, 0.42f, 1}});
        return AddText(window, caption, Place::At({300, 64}, {x, -165}), {},
                       TextStyle{.fontSize = 30, .color = {0.85f, 0.35f, 0.05f, 1}});
    };
    // Columns 300 wide at -340, 0 and 340 leave 40 between them.
    parts.hpText = &ratio("HP", -340);
    parts.atkText = &ratio("攻撃", 0);
    parts.agiText = &ratio("素早さ", 340);
    dialog.SetSupportParts(std::move(parts));
}

// Builds the team confirmation panel: a shrunken team group in the middle, the close button on the
// left and five dialogs on the root itself.
void BuildConfirmationPanel(GameObject& root) {
    MakeRect(root);
    GameObject& left = AddPanel(root, "Left");
    GameObject& center = AddPanel(root, "Center");
    // Nothing is placed under Right here; it is made so that SetPanelParts receives all three
    // roots, as from the other panels.
    GameObject& right = AddPanel(root, "Right");
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    auto& panel = root.AddComponent<FightListUI::FightOrganizationConFirmationUIPanel>();
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    FightListUI::FightOrganizationConFirmationUIPanel::ConfirmationParts parts;
    GameObject* teams = Platform::Engine::Templates::Instantiate(Team::TEAM_EDIT_FIGHT_GROUP, &center);
    // Between the navigation bar and the footer's buttons.
    teams->GetRectTransform()->SetAnchoredPosition({90, 35});
    // The group is scaled as a whole, so its inner layout stays the same as at full size.
    teams->GetTransform().SetLocalScale({0.68f, 0.68f, 1});
    parts.teamEditFightGroupnDialog = teams->GetComponent<Scene::Common::Team::TeamEditFightGroup>();
    const ButtonParts close =
        AddButton(left, "CloseButton", Place::At({220, 90}, {-820, -200}), {}, ButtonRole::Secondary);
    parts.closeButton = close.button;
    parts.closeButtonText = close.label;
    // The dialogs cover the whole screen over the panel's parts.
    parts.fightFighterSelectDialog =
        Instance<Scene::Common::Team::FightFighterSelectDialog>(Team::FIGHT_FIGHTER_SELECT_DIALOG, root);
    parts.fightCardSelectDialog =
        Instance<Scene::Common::Team::FightCardSelectDialog>(Team::FIGHT_CARD_SELECT_DIALOG, root);
    parts.supportCardDialog = Instance<FightListUI::SupportCardDialog>(SUPPORT_CARD_DIALOG, root);
    // The detail and special effect dialogs are made last, so they can open over the selection and
    // support card dialogs.
    parts.cardDetailDialog =
        Instance<Scene::Common::Dialog::CardDetailDialog>(Card::CARD_DETAIL_DIALOG, root);
    parts.cardSpEffectDialog =
        Instance<Scene::Common::Dialog::CardSpecialEffectDialog>(Card::CARD_SPECIAL_EFFECT_DIALOG, root);
    panel.SetConfirmationParts(parts);
}

// Assembles the whole screen from back to front: background, frame, the three panels, then the two
// dialogs that belong to the scene.
void BuildFightListScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), {0.12f, 0.14f, 0.22f, 1});
    // The frame first: the panels' own dialogs open over it.
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    Scene::Battle::BAT001::SceneManager::Parts parts;
    parts.fightListUIPanel = Instance<FightListUI::FightListUIPanel>(FIGHT_LIST_PANEL, root);
    parts.fightOrganizationUIPanel =
        Instance<FightListUI::FightOrganizationUIPanel>(FIGHT_ORGANIZATION_PANEL, root);
    parts.fightOrganizationConFirmationUIPanel = Instance<FightListUI::FightOrganizationConFirmationUIPanel>(
        FIGHT_ORGANIZATION_CONFIRMATION_PANEL, root);
    parts.rivalDetailDialog =
        Instance<Scene::Common::Dialog::RivalDetailDialog>(Card::RIVAL_DETAIL_DIALOG, root);
    // The large dialog keeps the entrusting question on one line, as on the team edit.
    parts.entrustDialog =
        Instance<Scene::Common::Dialog::DoubleButtonDialog>(Dialog::DOUBLE_BUTTON_DIALOG_LARGE, root);
    // The scene manager is made after the objects it refers to, on a child of its own, and gets
    // the panels first and the frame second.
    auto& scene =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Battle::BAT001::SceneManager>();
    scene.SetSceneParts(parts);
    scene.SetHeaderFooterController(&frame);
}

}  // namespace

// Each template follows the ones in this list that it uses: the start button precedes the
// organisation panel, and the scene comes last. The card, team and dialog templates are not
// registered here and must be in place before the scene is built.
void RegisterFightListLayouts() {
    RegisterDialogAnimator();
    Platform::Engine::Templates::Register(SUPPORT_CARD_DIALOG, BuildSupportCardDialog);
    Platform::Engine::Templates::Register(FIGHT_ORGANIZATION_CONFIRMATION_PANEL, BuildConfirmationPanel);
    Platform::Engine::Templates::Register(FIGHT_PANEL, BuildFightPanel);
    Platform::Engine::Templates::Register(DROP_ITEM, BuildDropItem);
    Platform::Engine::Templates::Register(FIGHT_LIST_PANEL, BuildFightListPanel);
    Platform::Engine::Templates::Register(FIGHT_START_BUTTON, BuildFightStartButton);
    Platform::Engine::Templates::Register(FIGHT_ORGANIZATION_PANEL, BuildOrganizationPanel);
    Platform::Engine::Templates::Register(FIGHT_LIST_SCENE, BuildFightListScene);
    // The scene code doubles as the template's name. Opening the scene instantiates that template
    // without a parent, so it becomes the root of the screen.
    Platform::Engine::SceneManager::RegisterScene(
        FIGHT_LIST_SCENE, [] { Platform::Engine::Templates::Instantiate(FIGHT_LIST_SCENE); });
}

}  // namespace VRDA::UI::Layout::Battle
