/*
 * Runs a fight scene from loading to the final report. OnOpen preloads the assets, has the attack
 * results simulated and sets up the stage; a failed step ends it with false. OnStart starts the
 * music, reveals the screen and runs the battle routine, which replays those results, so the
 * outcome is settled before the first blow is shown. EndBattle then sends the outcome, and OnStart
 * waits for it. The FightCache is shared by all these steps: it supplies the fight data, its
 * trespassing flag picks the API and the way out, and it receives the rewards.
 */
#include "ui/scene/battle/bat002/SceneManager.h"

#include <string>
#include <utility>

#include "infrastructure/api/IEventApi.h"
#include "infrastructure/api/IFightApi.h"
#include "infrastructure/data/event/TrespassingFightReward.h"
#include "infrastructure/data/fight/FightData.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/battle/bat002/battle/BattleManager.h"
#include "ui/scene/battle/bat002/effect/EffectManager.h"
#include "ui/scene/battle/bat002/ui/BattleStage.h"
#include "ui/scene/battle/bat002/ui/MiniCharacter.h"
#include "ui/scene/battle/bat002/ui/PauseDialog.h"
#include "ui/scene/battle/bat002/ui/UIManager.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/defines/FightConstant.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Battle::BAT002 {
namespace {

using Defines::FightConstant;
using Type = Defines::SceneConstant::Type;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using PositionType = Domain::Fight::Position;
namespace Wait = Platform::Engine::Wait;
using Record = Infrastructure::Data::Fight::FighterResourceData;

// Dereferenced without a check, so the scene root has to exist before any method here runs.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

template <class R>
using Load = Platform::Task<std::shared_ptr<R>>;

// Every load started before the first is awaited; true when none came back empty.
template <class R>
Platform::Task<bool> AllLoaded(std::vector<Load<R>> loads) {
    // A failure does not end the loop: the remaining loads are still awaited, so none is left
    // unobserved. An empty list counts as success.
    bool all = true;
    for (Load<R>& load : loads) {
        if (!co_await load)
            all = false;
    }
    co_return all;
}

// Guards optional voices and faces: a blank id is skipped, since requesting it and getting nothing
// would fail the whole preload.
bool Present(const std::string& id) {
    return !id.empty();
}

}  // namespace

// The one way out for a stalled opening, a retirement and a report that is given up, so all three
// lead back to the same kind of list.
Type SceneManager::LeaveSceneType() const {
    return Root().App()->FightCache().IsTrespassingFight() ? Type::TrespassingFight : Type::BattleList;
}

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::Battle, LeaveSceneType());
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    const Cache::FightCache& cache = root.App()->FightCache();
    // Later steps, from Preload to OnStart, dereference the fight data and its resources without
    // checking, so a gap has to stop the opening here.
    if (!cache.ExistsCache() || !cache.FightData() || !cache.FightData()->FightResources())
        co_return false;
    // Copies the pointer, so the data stays alive through the loads whatever happens to the cache.
    FightDataPtr fightData = cache.FightData();
    Platform::Engine::OwnedTask<bool> preloading = Preload(fightData);
    if (!co_await preloading)
        co_return false;
    // Reads the stored speed choice, the one OnClickGameSpeedButton saves.
    auto loading = root.Api()->FightApi().Load();
    const auto loaded = co_await loading;
    if (!loaded.IsSuccess())
        co_return false;
    const bool isSpeedUp = loaded.Data();
    // The fight the cache holds: a trespassing attempt is registered with the event repository.
    auto simulating = cache.IsTrespassingFight()
                          ? root.Api()->EventApi().CreateTrespassingFightAttackResults()
                          : root.Api()->FightApi().CreateAllAttackResults();
    const auto simulated = co_await simulating;
    if (!simulated.IsSuccess())
        co_return false;
    // The manager needs the results before the replay starts, and EndBattle reads them back from
    // it to work out the outcome.
    m_parts.battleManager->Init(simulated.Data());
    if (Common::Dialog::DoubleButtonDialog* confirm = m_parts.retireConfirmDialog) {
        confirm->SetTitleActive(false);
        confirm->SetLeftButtonText(RETIRE_CONFIRM_NO);
        confirm->SetRightButtonText(RETIRE_CONFIRM_YES);
        confirm->SetMessage(RETIRE_CONFIRM_MESSAGE);
        // This dialog and the pause dialog are opened again and again through raw pointers that
        // the callbacks hold, so closing must not destroy them.
        confirm->SetEnableAutoDestroy(false);
    }
    if (m_parts.pauseDialog != nullptr)
        m_parts.pauseDialog->SetEnableAutoDestroy(false);
    // Has to follow Preload, because it takes the background from the asset cache without loading
    // it.
    Init(isSpeedUp);
    co_return true;
}

// The four groups run one after another, while the loads inside a group run together. The first
// group that fails ends the preload, and later groups are not started.
Platform::Engine::OwnedTask<bool> SceneManager::Preload(FightDataPtr fightData) {
    Platform::Engine::OwnedTask<bool> templates = LoadTemplate(fightData);
    if (!co_await templates)
        co_return false;
    Platform::Engine::OwnedTask<bool> se = LoadSe(fightData);
    if (!co_await se)
        co_return false;
    Platform::Engine::OwnedTask<bool> voices = LoadVoice(fightData);
    if (!co_await voices)
        co_return false;
    Platform::Engine::OwnedTask<bool> sprites = LoadSprite(fightData);
    co_return co_await sprites;
}

Platform::Engine::OwnedTask<bool> SceneManager::LoadTemplate(FightDataPtr fightData) {
    Project::AssetLoader& asset = *Root().Asset();
    std::vector<Load<Project::TemplateReference>> loads;
    // A fighter with two attacks, one special attack and an SSP attack adds six loads: the prefab,
    // three attack effects and the two SSP effects.
    for (const auto& [position, record] : fightData->FightResources()->m_fighterResourceData()) {
        loads.push_back(asset.LoadBattleFighter(record->CharacterPrefabResourceID()));
        for (const auto& attack : record->AttackList())
            loads.push_back(asset.LoadBattleEffect(attack->EffectPrefabResourceID()));
        for (const auto& attack : record->SpAttackList())
            loads.push_back(asset.LoadBattleEffect(attack->EffectPrefabResourceID()));
        // The SSP attack may be absent; when present it brings a background effect besides its
        // own.
        if (record->SspAttack()) {
            loads.push_back(asset.LoadBattleEffect(record->SspAttack()->EffectPrefabResourceID()));
            loads.push_back(asset.LoadBattleEffect(record->SspAttack()->BgEffectPrefabResourceID()));
        }
    }
    // These effects and the UI effects below belong to no single fighter, so they are loaded once
    // per fight.
    for (const char* id : {FightConstant::EFFECT_BUFF_ID, FightConstant::EFFECT_SKILL_INVOKE_ID,
                           FightConstant::EFFECT_SSP_MAX_ID})
        loads.push_back(asset.LoadBattleEffect(id));
    for (const char* id :
         {FightConstant::UI_EFFECT_KO_ID, FightConstant::UI_EFFECT_KO_FRONT_ID,
          FightConstant::UI_EFFECT_PERFORM_BG, FightConstant::UI_EFFECT_READY_FIGHT,
          FightConstant::UI_EFFECT_SP_LINE, FightConstant::UI_EFFECT_VS, FightConstant::UI_EFFECT_YELL_TAP})
        loads.push_back(asset.LoadBattleUI(id));
    Platform::Task<bool> all = AllLoaded(std::move(loads));
    co_return co_await all;
}

Platform::Engine::OwnedTask<bool> SceneManager::LoadSe(FightDataPtr fightData) {
    using Sound = Project::SoundManager;
    Project::AssetLoader& asset = *Root().Asset();
    std::vector<Load<Project::AudioClip>> loads;
    for (const char* id :
         {Sound::FIGHT_VS_SE_NAME, Sound::FIGHT_SKILL_CUTIN_SE_NAME, Sound::FIGHT_START_SE_NAME,
          Sound::FIGHT_CHARACTER_MOVE_SE_NAME, Sound::FIGHT_SKILL_START_SE_NAME, Sound::FIGHT_CUT_IN_SE_NAME,
          Sound::FIGHT_CUT_IN_MAX_SP_SE_NAME, Sound::FIGHT_GAUGE_YELL_SE_NAME, Sound::FIGHT_END_KO_SE_NAME,
          Sound::FIGHT_END_BG_SE_NAME, Sound::FIGHT_BUFF_SE_NAME, Sound::FIGHT_TAP_YELL_SE_NAME})
        loads.push_back(asset.LoadSe(id));
    // The map may be absent, in which case only the fixed sounds above are loaded. Its keys play
    // no part here.
    if (const auto& map = fightData->FightResources()->EffectSeMap()) {
        for (const auto& [key, id] : *map)
            loads.push_back(asset.LoadSe(id));
    }
    Platform::Task<bool> all = AllLoaded(std::move(loads));
    co_return co_await all;
}

Platform::Engine::OwnedTask<bool> SceneManager::LoadVoice(FightDataPtr fightData) {
    Project::AssetLoader& asset = *Root().Asset();
    std::vector<Load<Project::AudioClip>> loads;
    // Voice ids below all pass through this helper, so a fighter without a certain voice does not
    // block the fight.
    const auto add = [&](const std::string& id) {
        if (Present(id))
            loads.push_back(asset.LoadVoice(id));
    };
    const auto perform = fightData->FightResources()->PerformSerif();
    add(perform.PlayerVoice());
    add(perform.EnemyVoice());
    for (const auto& [position, record] : fightData->FightResources()->m_fighterResourceData()) {
        if (record->DamageVoice()) {
            add(record->DamageVoice()->DamageResourceId());
            add(record->DamageVoice()->DownResourceId());
        }
        for (const auto& attack : record->AttackList())
            add(attack->AttackVoiceResourceID());
        for (const auto& attack : record->SpAttackList()) {
            add(attack->ActVoiceResourceID());
            add(attack->VoiceResourceID());
        }
        if (record->SspAttack()) {
            add(record->SspAttack()->ActVoiceResourceID());
            add(record->SspAttack()->VoiceResourceID());
        }
        // Yell voices are loaded for the player's side only, and only for a fighter that has a
        // yell list.
        if (PositionType::IsPlayer(position) && record->YellList()) {
            for (const auto& yell : *record->YellList())
                add(yell->VoiceResourceID());
        }
    }
    Platform::Task<bool> all = AllLoaded(std::move(loads));
    co_return co_await all;
}

Platform::Engine::OwnedTask<bool> SceneManager::LoadSprite(FightDataPtr fightData) {
    Project::AssetLoader& asset = *Root().Asset();
    std::vector<Load<Project::Sprite>> loads;
    const auto& resources = *fightData->FightResources();
    // Init later fetches this sprite by the same id from the cache, so it must be loaded here.
    loads.push_back(asset.LoadBattleBackground(resources.Background()));
    for (const auto& [position, record] : resources.m_fighterResourceData())
        loads.push_back(asset.LoadBattleSpCutinCharacter(record->PerformResourceID()));
    for (const auto& [position, record] : resources.m_fighterResourceData()) {
        if (const auto& face = record->Face()) {
            // The list holds addresses to avoid copying the ids. A blank one is passed over, so a
            // fighter may lack some of the four faces.
            for (const std::string* id : {&face->FaceNormalResourceID(), &face->FaceHpRowResourceID(),
                                          &face->FaceSkillResourceID(), &face->FaceYellMaxResourceID()}) {
                if (Present(*id))
                    loads.push_back(asset.LoadBattleFace(*id));
            }
        }
    }
    for (const auto& [position, record] : resources.m_fighterResourceData()) {
        // No blank check here: each special attack needs both its cut-in picture and its name
        // picture, and a missing one fails the opening.
        for (const auto& attack : record->SpAttackList()) {
            loads.push_back(asset.LoadBattleSpCutinCharacter(attack->CharacterResourceID()));
            loads.push_back(asset.LoadBattleSpName(attack->NameResourceID()));
        }
    }
    for (const auto& [position, record] : resources.m_fighterResourceData()) {
        if (record->SspAttack())
            loads.push_back(asset.LoadBattleSspCutinCharacter(record->SspAttack()->CharacterResourceID()));
    }
    for (const auto& [position, record] : resources.m_fighterResourceData()) {
        // Skill cut-ins, and the skill icons in the next loop, are loaded for the player's side
        // only.
        if (PositionType::IsPlayer(position) && record->SkillCutIn())
            loads.push_back(asset.LoadCardImage(record->SkillCutIn()->CharacterResourceID()));
    }
    for (const auto& [position, record] : resources.m_fighterResourceData()) {
        if (!PositionType::IsPlayer(position) || !record->SkillCutIn())
            continue;
        for (const auto& skill : record->SkillCutIn()->SkillList())
            loads.push_back(asset.LoadSkillIcon(skill->SkillIconResourceID()));
    }
    // Buff icons come from the fighters themselves, not from the resource data, and are loaded for
    // both sides. An icon shared by several buffs is requested once for each.
    for (const auto& [position, fighter] : fightData->PlayerFighters()) {
        if (fighter.Buff()) {
            for (const std::string& id : fighter.Buff()->IconResourceIdList())
                loads.push_back(asset.LoadSkillIcon(id));
        }
    }
    for (const auto& [position, fighter] : fightData->EnemyFighters()) {
        if (fighter.Buff()) {
            for (const std::string& id : fighter.Buff()->IconResourceIdList())
                loads.push_back(asset.LoadSkillIcon(id));
        }
    }
    Platform::Task<bool> all = AllLoaded(std::move(loads));
    co_return co_await all;
}

// The stage is set up before the UI manager, which is handed the stage. Choosing the first yell
// target comes last, after all the other parts are ready.
void SceneManager::Init(bool isSpeedUp) {
    const FightDataPtr& fightData = Root().App()->FightCache().FightData();
    m_parts.battleStage->SetBackgroundImage(
        Root().Asset()->GetSpriteFromCache(fightData->FightResources()->Background()));
    m_parts.battleStage->Init(*fightData);
    m_parts.effectManager->Init();
    m_parts.uiManager->Init(*fightData->FightResources(), *m_parts.battleStage, isSpeedUp);
    m_parts.battleManager->AutoSelectYellTargetFighter();
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    Load<Project::AudioClip> music =
        root.Asset()->LoadBgm(root.App()->FightCache().FightData()->FightResources()->Bgm());
    // Music is optional: if the clip comes back empty, the fight goes on in silence and does not
    // fail.
    if (std::shared_ptr<Project::AudioClip> clip = co_await music)
        root.Sound()->PlayBgm(std::move(clip), true);
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    // Done before the battle routine starts, so the pause and retire buttons have their actions
    // from its first step.
    RegisterDialogCallbacks();
    const Platform::Engine::RoutineHandle battle = StartCoroutine(ProcBattle());
    Platform::Task<void> fight = battle.Completion();
    co_await fight;
    // The report runs on from the routine's end. The start step waits for it too, so that a report
    // that faults reaches the player as the unexpected failure instead of leaving the fight standing.
    if (m_endBattle.IsValid()) {
        Platform::Task<void> report = m_endBattle;
        co_await report;
    }
}

void SceneManager::RegisterDialogCallbacks() {
    UI::PauseDialog* pause = m_parts.pauseDialog;
    Common::Dialog::DoubleButtonDialog* confirm = m_parts.retireConfirmDialog;
    Battle::BattleManager* battle = m_parts.battleManager;
    if (pause != nullptr) {
        // Captures raw pointers, so the dialog and the battle manager have to live as long as this
        // callback can be called.
        pause->RegisterResumeButtonCallback([pause, battle] {
            pause->Close();
            battle->Resume();
            return Platform::Tasks::CompletedTask();
        });
        // The pause dialog stays open behind the confirmation and the fight stays paused.
        // Answering no closes only the confirmation and leads back to the pause dialog.
        pause->RegisterRetireButtonCallback([confirm] {
            if (confirm != nullptr) {
                confirm->GetGameObject().SetActive(true);
                confirm->Open();
            }
            return Platform::Tasks::CompletedTask();
        });
    }
    if (confirm != nullptr) {
        confirm->RegisterClickLeftButtonCallback([confirm] {
            confirm->Close();
            return Platform::Tasks::CompletedTask();
        });
        confirm->RegisterClickRightButtonCallback([this] { return Retire(); });
    }
}

// Only changes the scene: the fight's result is not sent from here.
Platform::Task<void> SceneManager::Retire() {
    return ChangeScene(LeaveSceneType());
}

// The fight is paused even when no pause dialog is set.
void SceneManager::OnClickPauseButton() {
    if (m_parts.pauseDialog != nullptr) {
        m_parts.pauseDialog->GetGameObject().SetActive(true);
        m_parts.pauseDialog->Open();
    }
    m_parts.battleManager->Pause();
}

// The new speed applies at once and is saved afterwards. The result of the save is not looked at,
// so the running fight keeps the new speed either way.
Platform::Task<void> SceneManager::OnClickGameSpeedButton() {
    const bool isDouble = m_parts.uiManager->ChangeSpeedButton();
    m_parts.battleManager->UpdateGameSpeed(isDouble);
    auto saving = Root().Api()->FightApi().Save(isDouble);
    co_await saving;
}

// Chooses the fighter that OnClickYellButton then sends its yell to. Init has already made a first
// choice, so the player need not pick one.
void SceneManager::OnClickPlayerFighter(std::int32_t buttonIdx) {
    m_parts.battleManager->SelectYellTargetFighter(buttonIdx);
}

void SceneManager::OnClickYellButton() {
    m_parts.battleManager->SendYellSelectFighter();
}

Platform::Engine::Routine SceneManager::ProcBattle() {
    co_yield ProcBattleStart();
    co_yield ProcBattleMain();
    co_yield ProcBattleFinish();
    // Started but not yielded, so the routine can end here; OnStart picks the task up from the
    // member and waits for it.
    m_endBattle = EndBattle();
}

Platform::Engine::Routine SceneManager::ProcBattleStart() {
    // A copy of the pointer, held for the whole routine, because the effects get only a raw
    // pointer and run over many frames.
    const FightDataPtr fightData = Root().App()->FightCache().FightData();
    Effect::EffectManager& effects = *m_parts.effectManager;
    co_yield effects.PlayPerform(m_parts.uiManager, fightData.get());
    co_yield effects.PlaySkillCutIn(m_parts.uiManager, fightData.get());
    co_yield effects.PlaySkillActivate(m_parts.uiManager, fightData.get());
    co_yield effects.PlayReadyFight(m_parts.uiManager);
}

Platform::Engine::Routine SceneManager::ProcBattleMain() {
    m_parts.uiManager->SetActiveBattleUI(true);
    // The speed button already carries the saved choice that Init passed in, so the replay starts
    // at that speed.
    m_parts.battleManager->UpdateGameSpeed(m_parts.uiManager->IsSpeedButtonOn());
    // The replay runs as a coroutine of the battle manager, not of this scene; yielding its handle
    // makes this routine wait until it ends.
    const Platform::Engine::RoutineHandle replay =
        m_parts.battleManager->StartCoroutine(m_parts.battleManager->StartBattle());
    co_yield replay;
}

Platform::Engine::Routine SceneManager::ProcBattleFinish() {
    // The music plays on through the delay and stops after it, just before the report is sent.
    co_yield Wait::Seconds(BATTLE_END_DELAY);
    Root().Sound()->StopBgm();
}

Platform::Engine::OwnedTask<void> SceneManager::EndBattle() {
    // The ids and the outcome are worked out once, before the loop, and kept in members, so each
    // retry sends the same report.
    m_yellMaxFighterIds.clear();
    for (const UI::MiniCharacter* character : m_parts.battleStage->GetAllCharacter()) {
        if (character != nullptr && PositionType::IsPlayer(character->FighterPosition()) &&
            character->IsMaxYell())
            m_yellMaxFighterIds.push_back(PositionType::Value(character->FighterPosition()));
    }
    m_outcome = FightOutcome::From(m_parts.battleManager->AttackResultDataList(),
                                   *Root().App()->FightCache().FightData());
    for (;;) {
        Platform::Engine::OwnedTask<std::optional<bool>> sending = SendReport();
        const std::optional<bool> sent = co_await sending;
        // A value, true or false, ends the loop; only an empty result leads to the question
        // whether to try again.
        if (sent.has_value())
            co_return;
        Platform::Engine::OwnedTask<bool> asking = AskReportRetry();
        // Declining gives the report up: the scene changes to the list and no reward is stored.
        if (!co_await asking) {
            Platform::Task<void> leaving = ChangeScene(LeaveSceneType());
            co_await leaving;
            co_return;
        }
    }
}

// Gives true once the report is accepted and the scene has changed, an empty value when the
// failure may be retried, and false for any other failure. EndBattle relies on this difference.
Platform::Engine::OwnedTask<std::optional<bool>> SceneManager::SendReport() {
    Project::SceneRoot& root = Root();
    Cache::FightCache& cache = root.App()->FightCache();
    // Reads the outcome without a check, so EndBattle has to set it before calling this.
    const Infrastructure::Data::Fight::FightResult result(m_outcome->isWin, m_yellMaxFighterIds);
    Type next = Type::BattleResult;
    if (!cache.IsTrespassingFight()) {
        auto finishing = root.Api()->FightApi().Finish(result);
        const auto finished = co_await finishing;
        if (!finished.IsSuccess())
            co_return finished.ErrorHandlingType() == HandlingType::Retry ? std::nullopt
                                                                          : std::optional<bool>(false);
        // An accepted report may come without reward data; the cache is then left as it is.
        if (finished.Data())
            cache.SaveFightRewardData(*finished.Data());
    } else {
        // This report also carries the HP left to each rival, which an ordinary fight does not
        // send.
        auto finishing = root.Api()->EventApi().FinishTrespassingFight(result, m_outcome->enemyHpMap);
        const auto finished = co_await finishing;
        if (!finished.IsSuccess())
            co_return finished.ErrorHandlingType() == HandlingType::Retry ? std::nullopt
                                                                          : std::optional<bool>(false);
        if (finished.Data())
            cache.SaveTrespassingFightReward(
                std::make_shared<const Infrastructure::Data::Event::TrespassingFightReward>(
                    *finished.Data()));
        // Only a lost trespassing fight goes back to its own screen. A won one, and an ordinary
        // fight whether won or lost, go on to the result screen.
        if (!m_outcome->isWin)
            next = Type::TrespassingFight;
    }
    root.SetTransitionColor(Platform::UI::Color::White());
    Platform::Task<void> change = ChangeScene(next);
    co_await change;
    co_return true;
}

Platform::Engine::OwnedTask<bool> SceneManager::AskReportRetry() {
    auto* dialog =
        Root().Dialog()->CreateDoubleButtonDialogToOverlay(Project::DialogManager::SizeType::Small);
    dialog->SetTitleActive(false);
    dialog->SetMessage(REPORT_RETRY_MESSAGE);
    dialog->SetLeftButtonText(REPORT_LEAVE_BUTTON_TEXT);
    dialog->SetRightButtonText(REPORT_RETRY_BUTTON_TEXT);
    // Shared by both button callbacks and the wait below, so it lives until the last of them is
    // gone. It stays empty until the player answers.
    auto choice = std::make_shared<std::optional<bool>>();
    const auto answer = [choice, dialog](bool retry) {
        return [choice, dialog, retry] {
            // The first tap counts: if leave is tapped and then retry before the dialog is gone,
            // the answer stays false and Close is not called twice.
            if (!choice->has_value()) {
                *choice = retry;
                dialog->Close();
            }
            return Platform::Tasks::CompletedTask();
        };
    };
    dialog->RegisterClickLeftButtonCallback(answer(false));
    dialog->RegisterClickRightButtonCallback(answer(true));
    dialog->Open();
    // The condition is checked until one of the buttons has stored an answer, which holds
    // EndBattle back in the meantime.
    Platform::Engine::FrameWait wait = Platform::Engine::WaitUntil([choice] { return choice->has_value(); });
    co_await wait;
    // Without an answer the result is false, which EndBattle treats as leaving.
    co_return choice->value_or(false);
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
}

}  // namespace VRDA::UI::Scene::Battle::BAT002
