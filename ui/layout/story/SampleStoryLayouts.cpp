/*
 * Registers two sample story scenes, so that loading either one by its code instantiates the
 * template registered under the same code. One builder template serves both: it lays out a sliding
 * panel with a box of text, a header and footer frame and a small dialog, then creates the scene
 * manager type it was given and hands it pointers to those parts.
 */
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/story/StorySelectKit.h"
#include "ui/layout/story/StorySelectLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/story/sto005/SceneManager.h"
#include "ui/scene/story/sto007/SceneManager.h"
#include "ui/shell/common/UIPanelBase.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Layout::Story {
namespace {

using Platform::Engine::GameObject;

// The sample panel says what it is; the dialog is placed closed, for the scene to close.
template <class Manager>
void BuildSampleScene(GameObject& root, const std::string& code) {
    Kit::BeginScene(root);
    const Kit::Panel panel = Kit::AddSlidingPanel(root, "SampleUIPanel");
    GameObject& box =
        AddImage(*panel.parts.centerRootObject, "Box", Place::At({1000, 400}, {0, -40}), Kit::ROW_FILL)
            .GetGameObject();
    AddText(box, "Text", Place::Fill(), "サンプル " + code, {.fontSize = 48});
    auto& sample = panel.object->AddComponent<VRDA::UI::Common::UIPanelBase>();
    sample.SetPanelParts(panel.parts);
    Scene::Common::HeaderFooterController& frame = Kit::AddFrame(root);
    GameObject* dialogObject =
        Platform::Engine::Templates::Instantiate(Dialog::SINGLE_BUTTON_DIALOG_SMALL, &root);
    // A null result from Instantiate is passed on as a null dialog pointer, so the rest of the
    // scene is still built.
    auto* dialog =
        dialogObject ? dialogObject->GetComponent<Scene::Common::Dialog::SingleButtonDialog>() : nullptr;
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<Manager>();
    scene.SetSceneParts({.sampleUIPanel = &sample, .singleButtonDialog = dialog});
    scene.SetHeaderFooterController(&frame);
}

void RegisterSample(const char* code, void (*build)(GameObject&)) {
    Platform::Engine::Templates::Register(code, build);
    // The lambda keeps the pointer, not a copy of the characters, so the code must outlive the
    // registration.
    Platform::Engine::SceneManager::RegisterScene(code,
                                                  [code] { Platform::Engine::Templates::Instantiate(code); });
}

}  // namespace

void RegisterSampleStoryLayouts() {
    // These lambdas capture nothing, which is what lets them convert to the plain function pointer
    // that RegisterSample takes.
    RegisterSample(SAMPLE_STORY_SCENE, [](GameObject& root) {
        BuildSampleScene<Scene::Story::STO005::SceneManager>(root, SAMPLE_STORY_SCENE);
    });
    RegisterSample(SECOND_SAMPLE_STORY_SCENE, [](GameObject& root) {
        BuildSampleScene<Scene::Story::STO007::SceneManager>(root, SECOND_SAMPLE_STORY_SCENE);
    });
}

}  // namespace VRDA::UI::Layout::Story
