/*
 * Builds the menu's dialogs as object trees in code and registers each builder under a template
 * name. The builders follow one course: add the dialog component to the root, lay the window and
 * its bottom buttons through SingleFrame or DoubleFrame, add the contents, and connect presses to
 * the dialog's handlers. Pointers to the objects a dialog works with are then handed over in a
 * parts structure. Dialogs that lead to others receive template names, not objects, so those names
 * have to be registered as well. The built-in pictures are shared between builds through a cache
 * in Picture.
 */
#include "ui/layout/menu/MenuLayouts.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/scene/common/dialog/BirthdaySettingDialog.h"
#include "ui/scene/common/dialog/OptionDialog.h"
#include "ui/scene/common/dialog/PlayerProfileDialog.h"
#include "ui/scene/common/dialog/SettingDialog.h"
#include "ui/scene/common/dialog/SupportDialog.h"
#include "ui/scene/common/dialog/accountcooperation/AccountCooperationDialog.h"
#include "ui/scene/common/dialog/accountcooperation/PlayerIdCooperationDialog.h"
#include "ui/scene/common/dialog/accountcooperation/TakeOverDialog.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Layout::Menu {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
using Scene::Common::Dialog::BirthdaySettingDialog;
using Scene::Common::Dialog::DoubleButtonDialog;
using Scene::Common::Dialog::OptionDialog;
using Scene::Common::Dialog::PlayerProfileDialog;
using Scene::Common::Dialog::SettingDialog;
using Scene::Common::Dialog::SupportDialog;
using Scene::Common::Dialog::AccountCooperation::AccountCooperationDialog;
using Scene::Common::Dialog::AccountCooperation::PlayerIdCooperationDialog;
using Scene::Common::Dialog::AccountCooperation::TakeOverDialog;
using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;

// Size of the buttons in the bottom row. ButtonRowY and DoubleFrame calculate from it, so a change
// here moves the row as well as resizing it.
constexpr Vector2 BUTTON{320, 100};
constexpr Color FIELD_COLOR{0.93f, 0.93f, 0.93f};
constexpr Color BAR_BACK{0.80f, 0.82f, 0.86f};
constexpr Color BAR_FILL{0.16f, 0.42f, 0.80f};
// Labels align right and values left, so that both texts of a row meet at the gap between their
// boxes.
const TextStyle LABEL{.fontSize = 30, .alignment = TextAnchor::MiddleRight};
const TextStyle VALUE{.fontSize = 30, .alignment = TextAnchor::MiddleLeft};
const TextStyle NOTE{.fontSize = 24, .alignment = TextAnchor::MiddleLeft};

// Positions count from the window's centre with y upwards, and the row sits one button height
// above the lower edge. A window 800 high gives -400 + 100 = -300. The button then ends at -350,
// 50 above the edge.
float ButtonRowY(Vector2 window) {
    return -window.y / 2 + BUTTON.y;
}

// Sixteen pixels of four bytes each fill the 4 by 4 texture. The loop count and the texture size
// have to change together.
SpritePtr Solid(Color color) {
    const Platform::UI::Color32 c = color.ToColor32();
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 16; ++i) {
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(4, 4, std::move(rgba)));
}

// A built-in picture, read once; a plain one of the fallback colour stands in where the resources
// do not have it, so that the two looks a template tells apart stay apart.
SpritePtr Picture(const char* path, Color fallback) {
    // The cache lasts as long as the program and is keyed by path alone. Where a picture is
    // missing, the fallback colour of the first call for that path is therefore the one later
    // calls get too.
    static std::map<std::string, SpritePtr> pictures;
    // Indexing inserts an empty pointer for a new path. The reference lets the code below fill
    // that entry in place.
    SpritePtr& picture = pictures[path];
    if (!picture) {
        if (auto texture = Platform::Assets::Resources::Load<Platform::Assets::Texture2D>(path)) {
            picture = Platform::Assets::Sprite::Create(std::move(texture));
        } else {
            picture = Solid(fallback);
        }
    }
    return picture;
}

// A picture at a fraction of its brightness, its transparency kept.
SpritePtr Dimmed(const SpritePtr& picture, float brightness) {
    // The picture and its texture are both dereferenced here, so neither may be null.
    const auto& texture = *picture->Texture();
    // Works on a copy of the pixels. The picture passed in may be the cached one, which other
    // users still need at full brightness.
    std::vector<std::uint8_t> rgba = texture.Pixels();
    // Each step covers one pixel of four bytes, and the test on i + 3 keeps the loop inside the
    // data, even when it is empty. The cast drops the fraction: 101 at 0.45 gives 45. The
    // brightness must lie between 0 and 1, because a product above 255 does not fit the byte.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        for (std::size_t k = 0; k < 3; ++k)
            rgba[i + k] = static_cast<std::uint8_t>(static_cast<float>(rgba[i + k]) * brightness);
    }
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(texture.Width(), texture.Height(), std::move(rgba)));
}

// Gives the same result as Place::At, so the position is not that of the left edge. The texts
// placed with it align left through their style.
Place Left(Vector2 size, Vector2 position) {
    return Place::At(size, position);
}

// Plain pointers to objects in the tree, which they do not own. They are good only while those
// objects exist.
struct Field {
    Platform::UI::InputField* field = nullptr;
    Platform::UI::Text* text = nullptr;
    Platform::UI::Text* placeholder = nullptr;
};

// The box takes the presses and carries the input field, while the typed text and the hint are
// children that fill it. The hint has the size and alignment of VALUE, so both texts start at the
// same place, and grey tells them apart.
Field AddField(GameObject& parent, const std::string& name, const Place& place,
               const std::string& placeholder = {}) {
    Platform::UI::Image& box = TakePresses(AddImage(parent, name, place, FIELD_COLOR));
    auto& field = box.GetGameObject().AddComponent<Platform::UI::InputField>();
    Platform::UI::Text& text = AddText(box.GetGameObject(), "Text", Place::Fill(), {}, VALUE);
    Platform::UI::Text& hint =
        AddText(box.GetGameObject(), "Placeholder", Place::Fill(), placeholder,
                TextStyle{.fontSize = 30, .color = Color::Gray(), .alignment = TextAnchor::MiddleLeft});
    field.SetTextComponent(&text);
    field.SetPlaceholder(&hint);
    return {.field = &field, .text = &text, .placeholder = &hint};
}

// The range starts at 0 and the caller picks its end. The experience gauge uses 0 to 1 with
// fractions, and the sound sliders use 0 to 10 in whole steps.
Platform::UI::Slider& AddSlider(GameObject& parent, const std::string& name, const Place& place, float max,
                                bool wholeNumbers) {
    GameObject& bar = TakePresses(AddImage(parent, name, place, BAR_BACK)).GetGameObject();
    Platform::UI::Image& fill = AddImage(bar, "Fill", Place::Fill(), BAR_FILL);
    auto& slider = bar.AddComponent<Platform::UI::Slider>();
    // The fill is a child stretched over the bar, and the slider is given its rectangle to work
    // with.
    slider.SetFillRect(fill.GetGameObject().GetRectTransform());
    slider.SetMinValue(0);
    slider.SetMaxValue(max);
    slider.SetWholeNumbers(wholeNumbers);
    return slider;
}

// The dropdown comes back without options. The month list is filled by its builder, while the day
// list is passed on empty.
Platform::UI::Dropdown& AddDropdown(GameObject& parent, const std::string& name, const Place& place) {
    auto& image = TakePresses(AddImage(parent, name, place, Color::White()));
    // The rim has the width and colour of a secondary button, so the white box matches the buttons
    // around it.
    image.SetRim(BUTTON_RIM_WIDTH, SECONDARY_FACE.rim);
    auto& dropdown = image.GetGameObject().AddComponent<Platform::UI::Dropdown>();
    dropdown.SetTargetGraphic(&image);
    dropdown.SetCaptionText(&AddText(image.GetGameObject(), "Label", Place::Fill()));
    return dropdown;
}

// The frame of a one-button dialog with its button at the bottom.
DialogFrameParts SingleFrame(GameObject& root, Scene::Common::Dialog::SingleButtonDialog& dialog,
                             Vector2 window, bool withMessage = false) {
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .withMessage = withMessage});
    BindDialogFrame(dialog, frame);
    // No caption is passed. The label goes to the dialog together with the button, so the dialog
    // can set the text.
    const ButtonParts button = AddButton(*frame.window, "Button", Place::At(BUTTON, {0, ButtonRowY(window)}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
    return frame;
}

// Same as SingleFrame, but with two buttons side by side. The message text is requested only by
// the cancel dialog; the other callers fill the window with their own contents.
DialogFrameParts DoubleFrame(GameObject& root, DoubleButtonDialog& dialog, Vector2 window,
                             bool withMessage = false) {
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .withMessage = withMessage});
    BindDialogFrame(dialog, frame);
    // Half a button plus 40 gives x = 200, so the buttons are 80 apart and reach out to 360 on
    // either side. In the narrowest window using this, 800 wide, 40 units remain at each edge.
    const float x = BUTTON.x / 2 + 40;
    const ButtonParts left = AddButton(
        *frame.window, "LeftButton", Place::At(BUTTON, {-x, ButtonRowY(window)}), {}, ButtonRole::Secondary);
    const ButtonParts right =
        AddButton(*frame.window, "RightButton", Place::At(BUTTON, {x, ButtonRowY(window)}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
    return frame;
}

// Gives null when the frame has no background group. The builders pass the result on as it comes,
// so bgImage can be null in a dialog's parts.
Platform::UI::Image* BgImageOf(const DialogFrameParts& frame) {
    return frame.bgCanvasGroup ? frame.bgCanvasGroup->GetGameObject().GetComponent<Platform::UI::Image>()
                               : nullptr;
}

void BuildOptionDialog(GameObject& root) {
    auto& dialog = root.AddComponent<OptionDialog>();
    constexpr Vector2 window{1400, 800};
    const DialogFrameParts frame = SingleFrame(root, dialog, window);
    dialog.SetTitle("その他");
    // One row makes one button: object name, caption and the member function to call. A new entry
    // needs only a row here, and the loop gives it the next cell of the grid.
    const struct {
        const char* name;
        const char* label;
        void (OptionDialog::*handler)();
    } entries[] = {
        {"PlayerButton", "プロフィール", &OptionDialog::OnClickPlayer},
        {"SettingButton", "設定", &OptionDialog::OnClickSetting},
        {"AccountCooperationButton", "データ連携", &OptionDialog::OnClickAccountCooperation},
        {"VoiceDownloadButton", "ボイスダウンロード", &OptionDialog::OnClickVoiceDownload},
        {"SupportButton", "サポート", &OptionDialog::OnClickSupport},
        {"AlbumButton", "アルバム", &OptionDialog::OnClickAlbum},
        {"MusicButton", "ミュージック", &OptionDialog::OnClickMusic},
        {"ItemButton", "アイテム", &OptionDialog::OnClickItem},
        {"ExchangeButton", "交換所", &OptionDialog::OnClickExchange},
        {"ShopButton", "ショップ", &OptionDialog::OnClickShop},
    };
    constexpr Vector2 entry{300, 100};
    int index = 0;
    for (const auto& e : entries) {
        // Four columns, filled row by row. Entry 5 has column 1 and row 1, so it lands at x =
        // -160, y = 50. Three rows, or twelve entries, fit: a fourth row at y = -210 would reach
        // down to -260, into the bottom button that begins at -250.
        const float x = -480 + 320 * static_cast<float>(index % 4);
        const float y = 180 - 130 * static_cast<float>(index / 4);
        const ButtonParts button =
            AddButton(*frame.window, e.name, Place::At(entry, {x, y}), e.label, ButtonRole::Secondary);
        // The longest entry, ボイスダウンロード, on one line of the button like the others.
        button.label->SetFontSize(30);
        // The handler is copied into the listener because the table is local and gone by the time
        // of a press. The dialog is kept by reference; it sits on the root of the same tree as the
        // button.
        button.button->OnClick().AddPersistentListener(
            [&dialog, handler = e.handler] { (dialog.*handler)(); });
        ++index;
    }
    // These are names to instantiate later, not objects. RegisterMenuLayouts registers a builder
    // for each of the four.
    dialog.SetTemplates({.supportDialogTemplate = SUPPORT_DIALOG,
                         .settingDialogTemplate = SETTING_DIALOG,
                         .playerProfileDialogTemplate = PLAYER_PROFILE_DIALOG,
                         .accountCooperationDialogTemplate = ACCOUNT_COOPERATION_DIALOG});
}

void BuildPlayerProfileDialog(GameObject& root) {
    auto& dialog = root.AddComponent<PlayerProfileDialog>();
    constexpr Vector2 window{1500, 960};
    const DialogFrameParts frame = SingleFrame(root, dialog, window);
    GameObject& w = *frame.window;
    // Untinted: the colour multiplies the leader card's picture, and grey drew it dimmed.
    Platform::UI::Image& card = AddImage(w, "UserCard", Place::At({320, 440}, {-500, 40}), Color::White());
    // A label is 260 wide and ends at -230 + 130 = -100. A value is 500 wide and starts at 170 -
    // 250 = -80, which leaves a gap of 20. The wider id box is moved right by 160 so that it
    // starts at -80 too.
    constexpr float labelX = -230;
    constexpr float valueX = 170;
    // Row 0 is at 320 and each further row 72 lower, which puts row 8 at -256. Its button ends at
    // -288, and the bottom button of this window begins at -330, so a tenth row would not fit.
    const auto row = [](int i) { return 320 - 72 * static_cast<float>(i); };
    const auto label = [&](const char* name, const char* text, int i) {
        AddText(w, std::string(name) + "Label", Place::At({260, 60}, {labelX, row(i)}), text, LABEL);
    };
    const auto value = [&](const char* name, int i) -> Platform::UI::Text& {
        return AddText(w, name, Place::At({500, 60}, {valueX, row(i)}), {}, VALUE);
    };
    label("UserId", "ユーザーID", 0);
    // The row has no change button: the id takes its place too, and shrinks rather than being cut.
    Platform::UI::Text& userId =
        AddText(w, "UserId", Place::At({820, 60}, {valueX + 160, row(0)}), {}, VALUE);
    userId.SetResizeTextForBestFit(true);
    // The text may shrink from the style's 30 down to 16, but no further.
    userId.SetResizeTextMinSize(16);
    // The names, labels, handlers and fields are parallel arrays, so index i must mean the same
    // entry in each. Entry i goes to row i + 1 because row 0 holds the id.
    const char* names[] = {"UserName", "FamilyName", "Name"};
    const char* labels[] = {"プレイヤー名", "主人公の姓", "主人公の名"};
    void (PlayerProfileDialog::*renames[])() = {&PlayerProfileDialog::OnClickUserNameChangeButton,
                                                &PlayerProfileDialog::OnClickFamilyNameChangeButton,
                                                &PlayerProfileDialog::OnClickNameChangeButton};
    Platform::UI::InputField* fields[3] = {};
    for (int i = 0; i < 3; ++i) {
        label(names[i], labels[i], i + 1);
        fields[i] =
            AddField(w, std::string(names[i]) + "Input", Place::At({500, 60}, {valueX, row(i + 1)})).field;
        const ButtonParts change =
            AddButton(w, std::string(names[i]) + "ChangeButton", Place::At({160, 64}, {560, row(i + 1)}),
                      "変更", ButtonRole::Secondary);
        // Copies the member pointer out of the local array, which no longer exists when the button
        // is pressed.
        change.button->OnClick().AddPersistentListener(
            [&dialog, rename = renames[i]] { (dialog.*rename)(); });
    }
    label("Rank", "ランク", 4);
    Platform::UI::Text& rank = value("Rank", 4);
    // The gauge and the text beside it share row 5, which has no label of its own.
    Platform::UI::Slider& gauge =
        AddSlider(w, "NextExpSlider", Place::At({360, 24}, {100, row(5)}), 1, false);
    // AddSlider makes a bar that takes presses. This one only shows progress, so the player must
    // not be able to move it.
    gauge.SetInteractable(false);
    Platform::UI::Text& next = AddText(w, "NextExp", Place::At({300, 60}, {460, row(5)}), {}, VALUE);
    label("Registration", "登録日", 6);
    Platform::UI::Text& registration = value("Registration", 6);
    label("Total", "ログイン", 7);
    Platform::UI::Text& total = value("Total", 7);
    label("Birthday", "誕生日", 8);
    Platform::UI::Text& birthday = value("Birthday", 8);
    // Built without a caption. Its label is handed over as birthdayDisplayText, apart from the
    // birthday value in the same row.
    const ButtonParts birthdayButton =
        AddButton(w, "BirthdayButton", Place::At({160, 64}, {560, row(8)}), {}, ButtonRole::Secondary);
    birthdayButton.button->OnClick().AddPersistentListener([&dialog] { dialog.OnClickBirthdayButton(); });
    // The three inputs are taken by index, in the order of the names array: user name, family
    // name, name. Reordering that array would swap them here without a compile error.
    dialog.SetParts({.userCard = &card,
                     .userIdText = &userId,
                     .userNameInputText = fields[0],
                     .familyNameInputText = fields[1],
                     .nameInputText = fields[2],
                     .rankText = &rank,
                     .birthdayText = &birthday,
                     .birthdayDisplayText = birthdayButton.label,
                     .registrationText = &registration,
                     .totalText = &total,
                     .nextExpText = &next,
                     .nextExpSlider = &gauge,
                     .bgImage = BgImageOf(frame),
                     .birthdaySettingDialogTemplate = BIRTHDAY_SETTING_DIALOG,
                     .singleButtonDialogTemplate = Dialog::SINGLE_BUTTON_DIALOG_SMALL});
}

void BuildBirthdaySettingDialog(GameObject& root) {
    auto& dialog = root.AddComponent<BirthdaySettingDialog>();
    constexpr Vector2 window{1000, 600};
    const DialogFrameParts frame = SingleFrame(root, dialog, window);
    auto& month = AddDropdown(*frame.window, "MonthDropdown", Place::At({260, 80}, {-180, 40}));
    // The options run from January to December, so the index of an option is the month minus one:
    // index 0 is "1月".
    std::vector<std::string> months;
    for (int m = 1; m <= 12; ++m) {
        months.push_back(std::to_string(m) + "月");
    }
    month.AddOptions(months);
    // No days are added here, since their number depends on the month chosen. The dialog receives
    // this dropdown along with the month's.
    auto& day = AddDropdown(*frame.window, "DayDropdown", Place::At({260, 80}, {180, 40}));
    dialog.SetParts({.monthDropdown = &month, .dayDropdown = &day});
}

void BuildSettingDialog(GameObject& root) {
    auto& dialog = root.AddComponent<SettingDialog>();
    constexpr Vector2 window{1400, 800};
    const DialogFrameParts frame = SingleFrame(root, dialog, window);
    GameObject& w = *frame.window;
    SettingDialog::Parts parts;
    parts.plusOnSprite = Picture(PLUS_ON_PICTURE, BAR_FILL);
    parts.plusOffSprite = Picture(PLUS_OFF_PICTURE, BAR_BACK);
    parts.minusOnSprite = Picture(MINUS_ON_PICTURE, BAR_FILL);
    parts.minusOffSprite = Picture(MINUS_OFF_PICTURE, BAR_BACK);
    // Both arrays hold three entries and are read up to SLIDER_COUNT. A larger count needs a new
    // entry in each, or the loop reads past their end.
    const char* names[] = {"Bgm", "Se", "Voice"};
    const char* labels[] = {"BGM", "SE", "ボイス"};
    for (std::size_t i = 0; i < SettingDialog::SLIDER_COUNT; ++i) {
        // The rows lie at 200, 80 and -40. The push setting below uses the next step, -160, so a
        // fourth slider would land on top of it.
        const float y = 200 - 120 * static_cast<float>(i);
        const std::string name = names[i];
        AddText(w, name + "Label", Place::At({240, 80}, {-520, y}), labels[i], LABEL);
        const ButtonParts minus =
            AddButton(w, name + "MinusButton", Place::At({100, 100}, {-320, y}), "－", ButtonRole::Secondary);
        const ButtonParts plus =
            AddButton(w, name + "PlusButton", Place::At({100, 100}, {400, y}), "＋", ButtonRole::Secondary);
        // The slider spans -240 to 320. The minus button ends at -270 and the plus button begins
        // at 350, so there are 30 units on both sides.
        parts.sliderList[i] = &AddSlider(w, name + "Slider", Place::At({560, 40}, {40, y}), 10, true);
        parts.minusButtonList[i] = minus.button;
        parts.plusButtonList[i] = plus.button;
        // White leaves a picture's own colours unchanged. Otherwise the face colour of the
        // secondary role would tint the plus and minus pictures.
        minus.image->SetColor(Color::White());
        plus.image->SetColor(Color::White());
        // The dialog gets the images as well as the buttons. Together with the on and off sprites
        // above, they let it change the look of each sign.
        parts.minusImageList[i] = minus.image;
        parts.plusImageList[i] = plus.image;
        parts.numberTextList[i] =
            &AddText(w, name + "Number", Place::At({120, 80}, {540, y}), {}, TextStyle{});
    }
    AddText(w, "PushLabel", Place::At({240, 80}, {-520, -160}), "プッシュ通知", LABEL);
    // The switches are placed relative to this panel, so moving it moves both. The panel also
    // carries the group component added below.
    GameObject& toggles = AddPanel(w, "PushToggleGroup", Place::At({520, 100}, {-40, -160}));
    std::vector<VRDA::UI::Component::Button::ToggleButton*> buttons;
    // Off comes first and on second, and the group receives the buttons in this order. Code that
    // goes by a button's index depends on it.
    const char* toggleNames[] = {"OffToggle", "OnToggle"};
    const char* toggleLabels[] = {"OFF", "ON"};
    // The unchosen face is the off picture dimmed: the two pictures may differ by little more than a
    // hue (the built-in stand-ins do), and the chosen switch must stand out from the other.
    const SpritePtr chosen = Picture(TOGGLE_ON_PICTURE, BAR_FILL);
    // Dimmed makes a new sprite for each dialog built, and the cached off picture itself stays
    // bright.
    const SpritePtr unchosen = Dimmed(Picture(TOGGLE_OFF_PICTURE, BAR_BACK), 0.45f);
    for (int i = 0; i < 2; ++i) {
        // The centres are at -120 and 120. With a width of 220 that leaves 20 units between the
        // two switches.
        const ButtonParts face =
            AddButton(toggles, toggleNames[i], Place::At({220, 90}, {-120 + 240 * static_cast<float>(i), 0}),
                      toggleLabels[i], ButtonRole::Secondary);
        face.image->SetColor(Color::White());
        // The toggle component goes onto the object that already has the button and its image. The
        // list holds only its address, and the object keeps the component.
        buttons.push_back(
            &face.image->GetGameObject().AddComponent<VRDA::UI::Component::Button::ToggleButton>(
                VRDA::UI::Component::Button::ToggleButton::Looks{.button = face.button,
                                                                 .targetImage = face.image,
                                                                 .text = face.label,
                                                                 .onImage = chosen,
                                                                 .offImage = unchosen}));
    }
    // The group takes the finished list in its constructor, so it can be added only after both
    // buttons exist. The list is moved and must not be used afterwards.
    parts.toggleButtonGroup =
        &toggles.AddComponent<VRDA::UI::Component::Button::ToggleButtonGroup>(std::move(buttons));
    dialog.SetParts(std::move(parts));
}

void BuildAccountCooperationDialog(GameObject& root) {
    auto& dialog = root.AddComponent<AccountCooperationDialog>();
    constexpr Vector2 window{1500, 900};
    const DialogFrameParts frame = SingleFrame(root, dialog, window);
    GameObject& w = *frame.window;
    Platform::UI::Text& description =
        AddText(w, "Description", Place::At({1300, 60}, {0, 300}),
                "データのバックアップや引き継ぎの方法を選んでください。", TextStyle{.fontSize = 28});
    // One sprite in two roles: the look the picture buttons start with, and the buttonOff picture
    // the dialog gets for later.
    const SpritePtr off = Picture(COOPERATION_BUTTON_OFF_PICTURE, Color(0.85f, 0.86f, 0.90f));
    // Builds one row and returns its pointers for the caller to store. The image is filled in for
    // picture rows only, because the id button keeps its plain primary face and has no picture to
    // change.
    const auto addRow = [&](const char* name, float y, void (AccountCooperationDialog::*handler)(),
                            bool picture) {
        AccountCooperationDialog::RowParts row;
        // The title lies above the row's centre line and the description below it, with the
        // button's centre on the line. Rows are 140 apart, and one takes up from 60 above its
        // centre to 55 below.
        row.titleText = &AddText(w, std::string(name) + "Title", Left({860, 56}, {-200, y + 32}), {},
                                 TextStyle{.fontSize = 32, .alignment = TextAnchor::MiddleLeft});
        row.descriptionText =
            &AddText(w, std::string(name) + "Description", Left({860, 50}, {-200, y - 30}), {}, NOTE);
        const ButtonParts button = AddButton(w, std::string(name) + "Button", Place::At({380, 100}, {470, y}),
                                             {}, picture ? ButtonRole::Secondary : ButtonRole::Primary);
        if (picture) {
            // The picture shows as it is, not tinted by the face.
            button.image->SetColor(Color::White());
            button.image->SetSprite(off);
            row.image = button.image;
        }
        row.buttonText = button.label;
        // The handler is a parameter of addRow, so it is captured by value: the call has long
        // returned when the button is pressed.
        button.button->OnClick().AddPersistentListener([&dialog, handler] { (dialog.*handler)(); });
        return row;
    };
    AccountCooperationDialog::Parts parts;
    parts.twitter = addRow("Twitter", 170, &AccountCooperationDialog::OnClickTwitterButton, true);
    parts.line = addRow("Line", 30, &AccountCooperationDialog::OnClickLINEButton, true);
    // The parts structure has separate fields for this row instead of a RowParts, so the texts are
    // copied over one by one.
    const AccountCooperationDialog::RowParts id =
        addRow("PlayerId", -110, &AccountCooperationDialog::OnClickUserIdButton, false);
    parts.playerIdTitleText = id.titleText;
    parts.playerIdButtonText = id.buttonText;
    parts.playerIdDescriptionText = id.descriptionText;
    parts.descriptionText = &description;
    // The band from -185 to -275 lies between the id row, which ends at -165, and the bottom
    // button, which begins at -300. A longer text has little room to grow.
    parts.waringMessage =
        &AddText(w, "WaringMessage", Place::At({1300, 90}, {0, -230}), {}, TextStyle{.fontSize = 26});
    parts.bgImage = BgImageOf(frame);
    // The first four names are registered by RegisterMenuLayouts. The small single-button dialog
    // comes from the general dialog layouts.
    parts.dataCooperationCancelTemplate = DATA_COOPERATION_CANCEL_DIALOG;
    parts.playerIdEntryDialogTemplate = PLAYER_ID_ENTRY_DIALOG;
    parts.playerIdTakeOverDialogTemplate = PLAYER_ID_TAKE_OVER_DIALOG;
    parts.takeOverDialogTemplate = TAKE_OVER_DIALOG;
    parts.singleButtonDialogTemplate = Dialog::SINGLE_BUTTON_DIALOG_SMALL;
    parts.buttonOff = off;
    parts.buttonOn = Picture(COOPERATION_BUTTON_ON_PICTURE, BAR_FILL);
    dialog.SetParts(std::move(parts));
}

void BuildTakeOverDialog(GameObject& root) {
    auto& dialog = root.AddComponent<TakeOverDialog>();
    constexpr Vector2 window{1000, 700};
    const DialogFrameParts frame = DoubleFrame(root, dialog, window);
    dialog.SetTitle("確認");
    // Two groups share the same window: one asks whether to take the data over, the other whether
    // to overwrite a link. Their contents overlap, so they are alternatives, and the dialog gets
    // both roots to choose between them.
    GameObject& takeOver = AddPanel(*frame.window, "TakeOver");
    GameObject& overWrite = AddPanel(*frame.window, "OverWrite");
    // Adds a caption and an empty value to the given group and returns the value. Both groups have
    // objects called "PlayerName" and "Rank", so a search by name has to start from the right
    // group.
    const auto pair = [](GameObject& group, const char* name, const char* text,
                         float y) -> Platform::UI::Text& {
        AddText(group, std::string(name) + "Label", Place::At({300, 56}, {-170, y}), text, LABEL);
        return AddText(group, name, Place::At({400, 56}, {230, y}), {}, VALUE);
    };
    AddText(takeOver, "Question", Place::At({900, 60}, {0, 210}), "このデータを引き継ぎますか？",
            TextStyle{.fontSize = 32});
    Platform::UI::Text& name = pair(takeOver, "PlayerName", "プレイヤー名", 120);
    Platform::UI::Text& rank = pair(takeOver, "Rank", "ランク", 55);
    Platform::UI::Text& paid = pair(takeOver, "PaidCrystal", "有償クリスタル", -10);
    Platform::UI::Text& free = pair(takeOver, "FreeCrystal", "無償クリスタル", -75);
    // NOTE aligns left. Only this text is centred afterwards, which leaves the shared style as it
    // is for its other users.
    AddText(takeOver, "Caution", Place::At({900, 50}, {0, -135}),
            "引き継ぐと、この端末のデータは上書きされます。", NOTE)
        .SetAlignment(TextAnchor::MiddleCenter);
    // The question has two lines, hence a box 100 high where the one-line question above has 60.
    AddText(overWrite, "Question", Place::At({900, 100}, {0, 190}),
            "このアカウントは別のデータと連携されています。\n連携を上書きしますか？",
            TextStyle{.fontSize = 30});
    // This group shows name and rank only, so the dialog gets a second pair of texts for it but no
    // crystal values.
    Platform::UI::Text& overName = pair(overWrite, "PlayerName", "プレイヤー名", 60);
    Platform::UI::Text& overRank = pair(overWrite, "Rank", "ランク", -10);
    dialog.SetParts({.takeOverObject = &takeOver,
                     .overWriteObject = &overWrite,
                     .playerNameText = &name,
                     .rankText = &rank,
                     .paidCrystalText = &paid,
                     .freeCrystalText = &free,
                     .playerNameOverWriteText = &overName,
                     .rankOverWriteText = &overRank});
}

// One builder serves two templates. For a take-over the player types the id; otherwise the id is
// shown as text with a copy button beside it. The title and the note follow the same flag, and the
// password row is the same in both.
void BuildPlayerIdDialog(GameObject& root, bool isTakeOver) {
    auto& dialog = root.AddComponent<PlayerIdCooperationDialog>();
    constexpr Vector2 window{1200, 700};
    const DialogFrameParts frame = DoubleFrame(root, dialog, window);
    GameObject& w = *frame.window;
    dialog.SetTitle(isTakeOver ? "プレイヤーIDで引き継ぎ" : "パスワード設定");
    PlayerIdCooperationDialog::Parts parts;
    AddText(w, "PlayerIdLabel", Place::At({280, 70}, {-380, 140}), "プレイヤーID", LABEL);
    // Each branch fills in only its own parts: the id input here, the copy button in the other.
    // The id text is set in both, and here it is the text inside the input field.
    if (isTakeOver) {
        const Field id = AddField(w, "PlayerIdInput", Place::At({620, 70}, {90, 140}), "プレイヤーIDを入力");
        parts.playerIdInputText = id.field;
        parts.playerIdText = id.text;
    } else {
        // The text starts at 60 - 280 = -220, the same left edge as the input in the other branch
        // and the password field below. It ends at 340, 20 before the copy button.
        parts.playerIdText = &AddText(w, "PlayerId", Place::At({560, 70}, {60, 140}), {}, VALUE);
        parts.copyButton =
            AddButton(w, "CopyButton", Place::At({160, 70}, {440, 140}), "コピー", ButtonRole::Secondary)
                .button;
    }
    AddText(w, "PasswordLabel", Place::At({280, 70}, {-380, 30}), "パスワード", LABEL);
    const Field password = AddField(w, "PasswordInput", Place::At({620, 70}, {90, 30}), "パスワードを入力");
    // Only the password is masked; a typed id stays readable.
    password.field->SetMaskCharacter(Platform::UI::InputField::DEFAULT_MASK_CHARACTER);
    parts.inputPasswordText = password.field;
    // The dialog also gets the hint of this field, so it can change it. The id field's hint keeps
    // the text given here.
    parts.passwordPlaceholderText = password.placeholder;
    AddText(w, "Note", Place::At({1000, 90}, {0, -80}),
            isTakeOver ? "引き継ぎ前の端末で確認したプレイヤーIDと、設定したパスワードを入力してください。"
                       : "機種変更の際は、プレイヤーIDとこのパスワードでデータを引き継げます。",
            TextStyle{.fontSize = 24});
    dialog.SetParts(parts);
}

void BuildDataCooperationCancelDialog(GameObject& root) {
    auto& dialog = root.AddComponent<DoubleButtonDialog>();
    // The last argument asks for a message text. The next line dereferences frame.message, so it
    // must stay true.
    const DialogFrameParts frame = DoubleFrame(root, dialog, {800, 450}, true);
    frame.message->SetText("連携を解除しますか？");
}

void Register(const char* name, Platform::Engine::TemplateBuilder builder) {
    Platform::Engine::Templates::Register(name, std::move(builder));
}

}  // namespace

// Declared outside the unnamed namespace, unlike the other builders, so code elsewhere can call it
// directly. It needs no parts, as the entries only call handlers on the dialog.
void BuildSupportDialog(GameObject& root) {
    auto& dialog = root.AddComponent<SupportDialog>();
    // Tall enough for the five entries with a clear gap above the close button.
    constexpr Vector2 window{1000, 880};
    const DialogFrameParts frame = SingleFrame(root, dialog, window);
    const struct {
        const char* name;
        const char* label;
        void (SupportDialog::*handler)();
    } pages[] = {
        {"HelpButton", "ヘルプ", &SupportDialog::OnClickHelp},
        {"TermsOfServiceButton", "利用規約", &SupportDialog::OnClickTermsOfService},
        {"PrivacyPolicyButton", "プライバシーポリシー", &SupportDialog::OnClickPrivacyPolicy},
        {"RightsExpressionButton", "権利表記", &SupportDialog::OnClickRightsExpression},
        {"InquiryButton", "お問い合わせ", &SupportDialog::OnClickInquiry},
    };
    // The entries step down by 110 from 250 to -190, and the last one ends at -235. The bottom
    // button begins at -290, which leaves 55 units. A sixth entry would need a taller window.
    float y = 250;
    for (const auto& page : pages) {
        const ButtonParts button = AddButton(*frame.window, page.name, Place::At({600, 90}, {0, y}),
                                             page.label, ButtonRole::Secondary);
        // As in the option dialog, the handler is copied because the table does not outlive this
        // function.
        button.button->OnClick().AddPersistentListener(
            [&dialog, handler = page.handler] { (dialog.*handler)(); });
        y -= 110;
    }
}

// Apart from the small single-button dialog, every template name that the builders above hand to a
// dialog is registered here. A new sub-dialog needs its own line, or its name leads to no builder.
void RegisterMenuLayouts() {
    RegisterDialogAnimator();
    Register(OPTION_DIALOG, &BuildOptionDialog);
    Register(PLAYER_PROFILE_DIALOG, &BuildPlayerProfileDialog);
    Register(BIRTHDAY_SETTING_DIALOG, &BuildBirthdaySettingDialog);
    Register(SETTING_DIALOG, &BuildSettingDialog);
    Register(SUPPORT_DIALOG, &BuildSupportDialog);
    Register(ACCOUNT_COOPERATION_DIALOG, &BuildAccountCooperationDialog);
    Register(TAKE_OVER_DIALOG, &BuildTakeOverDialog);
    // A builder receives only the root, so these two lambdas supply the flag: false shows the id
    // and sets a password, true asks for both.
    Register(PLAYER_ID_ENTRY_DIALOG, [](GameObject& root) { BuildPlayerIdDialog(root, false); });
    Register(PLAYER_ID_TAKE_OVER_DIALOG, [](GameObject& root) { BuildPlayerIdDialog(root, true); });
    Register(DATA_COOPERATION_CANCEL_DIALOG, &BuildDataCooperationCancelDialog);
}

}  // namespace VRDA::UI::Layout::Menu
