#include "ui/layout/download/DownloadLayouts.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/mypage/MypageLayouts.h"
#include "ui/scene/download/dow001/SceneManager.h"
#include "ui/scene/download/dow001/ui/DownloadMainPanel.h"
#include "ui/scene/download/dow001/ui/FighterProfilePage.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsPanelManager.h"

namespace VRDA::UI::Layout::Download {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Scene::Download::DOW001::SceneManager;
using Scene::Download::DOW001::UI::DownloadMainPanel;
using Scene::Download::DOW001::UI::FighterProfilePage;

// The left of the screen, beside the messenger, holds the page between its two arrows; the page ends
// above the progress window, which stands at the screen's foot while the game data comes down.
constexpr Vector2 PAGE{850, 700};
constexpr float PAGE_X = -410;
constexpr float PAGE_Y = 150;
constexpr Vector2 ARROW{90, 160};
constexpr float ARROW_GAP = 15;
constexpr float ARROW_X = PAGE.x / 2 + ARROW_GAP + ARROW.x / 2;
const Color BACKGROUND{0.93f, 0.86f, 0.9f, 1};
const Color PAGE_BACKGROUND{1, 1, 1, 0.85f};
const Color PHOTO{0.75f, 0.7f, 0.8f, 1};

// A line's box holds one line of its face: a truncating label lower than that draws nothing.
Platform::UI::Text& AddLine(GameObject& page, const char* name, float y, int fontSize = 32,
                            float height = 60) {
    return AddText(page, name, Place::At({420, height}, {190, y}), {},
                   {.fontSize = fontSize, .alignment = Platform::UI::TextAnchor::MiddleLeft});
}

void BuildFighterProfile(GameObject& root) {
    MakeRect(root, Place::At(PAGE));
    AddImage(root, "Bg", Place::Fill(), PAGE_BACKGROUND);
    Platform::UI::Image& photo = AddImage(root, "Character", Place::At({340, 600}, {-230, 0}), PHOTO);
    root.AddComponent<FighterProfilePage>(FighterProfilePage::Parts{
        .character = &photo,
        .characterName = &AddLine(root, "CharacterName", 300, 48, 72),
        .cvName = &AddLine(root, "CvName", 230),
        .birthplaceText = &AddLine(root, "Birthplace", 140),
        .heightText = &AddLine(root, "Height", 70),
        .bodyWeightText = &AddLine(root, "BodyWeight", 0),
        .fightingStyleText = &AddLine(root, "FightingStyle", -70),
        .etcText = &AddText(root, "Etc", Place::At({420, 220}, {190, -220}), {},
                            {.fontSize = 28, .alignment = Platform::UI::TextAnchor::UpperLeft}),
    });
}

DownloadMainPanel& BuildMainPanel(GameObject& parent) {
    GameObject& panelObject = AddPanel(parent, "DownloadMainPanel");
    GameObject& left = AddPanel(panelObject, "Left");
    GameObject& center = AddPanel(panelObject, "Center");
    GameObject& right = AddPanel(panelObject, "Right");
    auto& group = panelObject.AddComponent<Platform::UI::CanvasGroup>();

    // The pager: a view one page wide that clips the looping content.
    GameObject& view = AddPanel(left, "Pager", Place::At(PAGE, {PAGE_X, PAGE_Y}));
    view.AddComponent<Platform::UI::Image>().SetColor(Color::Clear());
    view.AddComponent<Platform::UI::Mask>();
    GameObject& content = AddPanel(view, "Content", Place::At(PAGE));
    auto& pager = view.AddComponent<Component::Scroll::InfiniteScroll>();
    pager.SetContent(content.GetRectTransform());
    pager.SetViewport(view.GetRectTransform());
    pager.SetHorizontal(true);
    pager.SetVertical(false);
    pager.SetInertia(false);

    auto& panel = panelObject.AddComponent<DownloadMainPanel>();
    const ButtonParts leftArrow = AddButton(left, "LeftArrow", Place::At(ARROW, {PAGE_X - ARROW_X, PAGE_Y}),
                                            "<", ButtonRole::Secondary);
    const ButtonParts rightArrow = AddButton(left, "RightArrow", Place::At(ARROW, {PAGE_X + ARROW_X, PAGE_Y}),
                                             ">", ButtonRole::Secondary);
    leftArrow.button->OnClick().AddListener([&panel] { panel.OnClickLeftArrow(); });
    rightArrow.button->OnClick().AddListener([&panel] { panel.OnClickRightArrow(); });
    // The right side stays for the messenger, which shows there during the download.
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    panel.SetProfileParts({.fighterProfileObject = DOWNLOAD_FIGHTER_PROFILE, .infiniteScroll = &pager});
    return panel;
}

void BuildDownloadScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), BACKGROUND);
    DownloadMainPanel& panel = BuildMainPanel(root);
    // The messenger keeps the player company while the game data downloads.
    // The whole height of the screen, so that the closed stamp area, which waits below the screen's
    // edge with only its button showing, never hangs out of the messenger's frame.
    GameObject& snsPlace = AddPanel(root, "SnsPanel", Place::At({800, 1080}, {540, 0}));
    auto& messenger = Mypage::BuildDownloadSnsPanel(snsPlace);
    root.AddComponent<SceneManager>().SetSceneParts(
        {.downloadMainPanel = &panel, .snsPanelManager = &messenger});
}

}  // namespace

void RegisterDownloadLayouts() {
    Platform::Engine::Templates::Register(DOWNLOAD_SCENE, BuildDownloadScene);
    Platform::Engine::Templates::Register(DOWNLOAD_FIGHTER_PROFILE, BuildFighterProfile);
    Platform::Engine::SceneManager::RegisterScene(
        DOWNLOAD_SCENE, [] { Platform::Engine::Templates::Instantiate(DOWNLOAD_SCENE); });
}

}  // namespace VRDA::UI::Layout::Download
