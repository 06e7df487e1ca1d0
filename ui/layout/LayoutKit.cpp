/*
 * Builds UI objects in layers: MakeRect places a rectangle, AddPanel creates an object with one,
 * and AddImage and AddText put a graphic on such a panel. Graphics start out ignoring presses, and
 * buttons, tap areas and dialog covers opt in through TakePresses. AddDialogFrame assembles these
 * pieces with an animator, whose data RegisterDialogAnimator supplies under a shared name, and
 * BindDialogFrame passes the result to the dialog component. Object names matter here, as the
 * animation finds the window by its name.
 */
#include "ui/layout/LayoutKit.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/common/DialogBase.h"

namespace VRDA::UI::Layout {

using Platform::Engine::GameObject;

std::shared_ptr<Platform::Assets::Sprite> SolidSprite(Platform::UI::Color color, int width, int height) {
    const Platform::UI::Color32 c = color.ToColor32();
    std::vector<std::uint8_t> rgba;
    // Four bytes a pixel, in the order red, green, blue, alpha: a 4 by 4 sprite takes 64 bytes.
    rgba.reserve(static_cast<std::size_t>(width * height * 4));
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(width, height, std::move(rgba)));
}

void MakeRect(GameObject& object, const Place& place) {
    Platform::Engine::RectTransform& rect = object.UseRectTransform();
    // With the anchors on the parent's opposite corners, a zero size delta means exactly the
    // parent's size, also after the parent is resized. The place's size, position and anchor are
    // ignored.
    if (place.fill) {
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
    } else {
        // Both anchors meet in one point, so the size delta is the rectangle's own size and does
        // not follow the parent's.
        rect.SetAnchors(place.anchor, place.anchor);
        rect.SetSizeDelta(place.size);
        rect.SetAnchoredPosition(place.position);
    }
}

GameObject& AddPanel(GameObject& parent, std::string name, const Place& place) {
    GameObject* object = GameObject::CreateUI(std::move(name), &parent);
    MakeRect(*object, place);
    return *object;
}

Platform::UI::Image& AddImage(GameObject& parent, std::string name, const Place& place,
                              Platform::UI::Color color) {
    auto& image = AddPanel(parent, std::move(name), place).AddComponent<Platform::UI::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Platform::UI::Image& TakePresses(Platform::UI::Image& picture) {
    picture.SetRaycastTarget(true);
    return picture;
}

Platform::UI::Text& AddText(GameObject& parent, std::string name, const Place& place, std::string text,
                            const TextStyle& style) {
    auto& label = AddPanel(parent, std::move(name), place).AddComponent<Platform::UI::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(style.fontSize);
    label.SetColor(style.color);
    label.SetAlignment(style.alignment);
    // Words laid over a button or a row's face took its taps and the tap did nothing.
    label.SetRaycastTarget(false);
    return label;
}

namespace {

// Keeps the words' opacity at their own times the picture's. It sits on the words' object, a child
// of the picture's, and holds plain references to both graphics without owning them.
class FadeWithPicture final : public Platform::Engine::Component {
public:
    // The words' colour is captured here as the base for later fades, so it must be set before
    // this component is added. Following at once gives the words the right opacity from the start.
    FadeWithPicture(Platform::UI::Text& words, const Platform::UI::Image& picture)
        : m_words(words), m_picture(picture), m_own(words.GetColor()) {
        Follow();
    }

protected:
    void LateUpdate() override { Follow(); }

private:
    void Follow() {
        // Starts from the captured colour, not the current one, or the fade would compound with
        // each update. Own opacity 0.8 on a picture at 0.5 gives 0.4 however often this runs.
        Platform::UI::Color color = m_own;
        color.a *= m_picture.GetColor().a;
        // Only a changed opacity writes the colour. A colour set on the words from outside
        // therefore lasts only until the opacity next differs, when the captured one replaces it.
        if (color.a != m_words.GetColor().a)
            m_words.SetColor(color);
    }

    Platform::UI::Text& m_words;
    const Platform::UI::Image& m_picture;
    Platform::UI::Color m_own;
};

}  // namespace

Platform::UI::Text& AddWordsOn(Platform::UI::Image& picture, std::string text, const TextStyle& style) {
    // AddText applies the style's colour before FadeWithPicture is added and captures it.
    Platform::UI::Text& words =
        AddText(picture.GetGameObject(), "Text", Place::Fill(), std::move(text), style);
    words.GetGameObject().AddComponent<FadeWithPicture>(words, picture);
    return words;
}

std::shared_ptr<Platform::Assets::Sprite> BuiltInPicture(const std::string& path,
                                                         Platform::UI::Color fallback) {
    try {
        // A null texture and an exception both end at the plain sprite, so the caller gets a
        // picture either way. Only a loaded sprite is named: "Images/Campaign/campaign_icon_exp"
        // becomes "campaign_icon_exp".
        if (auto texture = Platform::Assets::Resources::Load<Platform::Assets::Texture2D>(path)) {
            auto sprite = Platform::Assets::Sprite::Create(std::move(texture));
            sprite->SetName(std::filesystem::path(path).filename().string());
            return sprite;
        }
    } catch (const std::exception&) {
        // No built-in package: the plain picture below.
    }
    return SolidSprite(fallback, 4, 4);
}

// The reference is to a constant of the whole program, so callers may keep it.
const ButtonFace& FaceOf(ButtonRole role) {
    return role == ButtonRole::Primary ? PRIMARY_FACE : SECONDARY_FACE;
}

ButtonParts AddButton(GameObject& parent, std::string name, const Place& place, std::string label,
                      ButtonRole role) {
    const ButtonFace& face = FaceOf(role);
    ButtonParts parts;
    // The image carries the face's fill and takes the presses; the label laid over it lets them
    // through.
    parts.image = &TakePresses(AddImage(parent, std::move(name), place, face.fill));
    parts.image->SetRim(BUTTON_RIM_WIDTH, face.rim);
    GameObject& object = parts.image->GetGameObject();
    parts.button = &object.AddComponent<Platform::UI::Button>();
    parts.button->SetTargetGraphic(parts.image);
    Platform::UI::Selectable::ColorBlock tints;
    // White as the normal tint leaves the face in its own colours; the other states are tinted
    // relative to it.
    tints.normalColor = Platform::UI::Color::White();
    tints.highlightedColor = BUTTON_HIGHLIGHTED_TINT;
    tints.pressedColor = BUTTON_PRESSED_TINT;
    tints.disabledColor = BUTTON_DISABLED_TINT;
    parts.button->SetColors(tints);
    parts.label = &AddText(object, "Text", Place::Fill(), std::move(label), TextStyle{.color = face.label});
    // The target graphic is the image alone, so the label must be added for it to darken and fade
    // with the face.
    parts.button->AddTintedGraphic(parts.label);
    return parts;
}

ButtonParts AddTapArea(GameObject& parent, std::string name, const Place& place) {
    ButtonParts parts;
    // The image is fully transparent but still a press target, which is what lets an invisible
    // area be tapped.
    parts.image = &TakePresses(AddImage(parent, std::move(name), place, Platform::UI::Color::Clear()));
    GameObject& object = parts.image->GetGameObject();
    parts.button = &object.AddComponent<Platform::UI::Button>();
    parts.button->SetTargetGraphic(parts.image);
    // An empty label, so that every pointer in the returned parts is set, as with AddButton.
    parts.label = &AddText(object, "Text", Place::Fill());
    return parts;
}

DialogFrameParts AddDialogFrame(GameObject& root, const DialogFrameStyle& style) {
    // Done first, because the animator below refers to its data only by name.
    RegisterDialogAnimator();
    MakeRect(root);
    DialogFrameParts parts;
    // The background takes every press, so nothing behind an open dialog can be touched.
    Platform::UI::Image& bg = TakePresses(AddImage(root, "Bg", Place::Fill()));
    // The group is on the background alone. The window is its sibling, not its child, so fading
    // the group leaves the window as it is.
    parts.bgCanvasGroup = &bg.GetGameObject().AddComponent<Platform::UI::CanvasGroup>();
    // The window keeps the presses on it from what lies under it, as the background keeps those
    // beside it.
    parts.window = &TakePresses(AddImage(root, "Window", Place::At(style.windowSize))).GetGameObject();
    // Zero without a title, which gives the title's height to the message.
    const float titleHeight = style.withTitle ? DIALOG_TITLE_HEIGHT : 0;
    if (style.withTitle) {
        // The title lies flush with the window's top: in a window 600 high its centre is at (600 -
        // 100) / 2 = 250, so it spans 200 to 300.
        parts.titleObject = &AddImage(*parts.window, "Title",
                                      Place::At({style.windowSize.x, titleHeight},
                                                {0, (style.windowSize.y - titleHeight) / 2}),
                                      Platform::UI::Color::Gray())
                                 .GetGameObject();
        parts.title = &AddText(*parts.titleObject, "Text", Place::Fill(), {}, TextStyle{.fontSize = 40});
    }
    if (style.withMessage) {
        const float margin = 20;
        // Heights are measured from the window's centre. With the default style top is 300 - 100 -
        // 20 = 180 and bottom is -300 + 170 = -130, so the message is 310 high, centred at 25. If
        // the reserve leaves no room, the height is held at 0 instead of going negative.
        const float top = style.windowSize.y / 2 - titleHeight - margin;
        const float bottom = -style.windowSize.y / 2 + style.bottomReserve;
        parts.message =
            &AddText(*parts.window, "Message",
                     style.messagePlace.value_or(Place::At(
                         {style.windowSize.x - 80, std::max(top - bottom, 0.0f)}, {0, (top + bottom) / 2})));
        parts.message->SetResizeTextForBestFit(true);
        parts.message->SetResizeTextMinSize(DIALOG_MESSAGE_MIN_SIZE);
    }
    parts.animator = &root.AddComponent<Platform::Animation::Animator>();
    parts.animator->SetController(DIALOG_ANIMATOR);
    return parts;
}

void BindDialogFrame(Common::DialogBase& dialog, const DialogFrameParts& frame) {
    // A frame built without a title or message passes null for those parts. The transform handed
    // over is the window's, not the template root's.
    dialog.SetDialogParts({.animator = frame.animator,
                           .bgCanvasGroup = frame.bgCanvasGroup,
                           .dialogRootTransform = frame.window ? &frame.window->GetTransform() : nullptr,
                           .title = frame.title,
                           .titleObject = frame.titleObject,
                           .message = frame.message,
                           .isAutoDestroy = false});
}

void RegisterDialogAnimator() {
    using namespace Platform::Animation;
    if (AnimatorControllers::Find(DIALOG_ANIMATOR)) {
        return;
    }
    // The scale of a closed window, tiny but not zero; Open starts from it and Close ends on it.
    constexpr float hidden = 0.0001f;
    // A state that scales the window from one size to another and then tells the dialog.
    const auto state = [](const char* name, float length, float from, float to, const char* finishEvent) {
        AnimatorStateData data;
        data.name = name;
        data.length = length;
        AnimationTrack track;
        // The path must match the name AddDialogFrame gives the window, a child of the object with
        // the animator; renaming one alone would leave the track without its target.
        track.path = "Window";
        track.property = TrackProperty::Scale;
        track.keys = {Keyframe{0, {from, from, from, 0}}, Keyframe{length, {to, to, to, 0}}};
        data.tracks.push_back(std::move(track));
        StateEvent finish;
        // Normalized time 1 is the end of the state, so the dialog hears of the finish only when
        // the window has reached its last size.
        finish.normalizedTime = 1;
        finish.function = finishEvent;
        data.events.push_back(std::move(finish));
        return data;
    };
    AnimatorControllerData data;
    // Idle has no tracks and no event: it neither scales the window nor reports to the dialog.
    AnimatorStateData idle;
    idle.name = "Idle";
    data.states.push_back(std::move(idle));
    data.states.push_back(
        state(Common::DialogBase::OPEN_ANIME_NAME, 0.2f, hidden, 1, Common::DialogBase::FINISH_OPEN_EVENT));
    // Close mirrors Open with the sizes swapped, in 0.15 instead of 0.2.
    data.states.push_back(state(Common::DialogBase::CLOSE_ANIME_NAME, 0.15f, 1, hidden,
                                Common::DialogBase::FINISH_CLOSE_EVENT));
    AnimatorControllers::Register(DIALOG_ANIMATOR, std::move(data));
}

}  // namespace VRDA::UI::Layout
