/*
 * Plays a practice run as a state machine: Init loads the resources, builds the widgets and picks
 * the first state, and Update then starts one coroutine for the current state. The coroutine
 * writes the next state when its work is done. The usual path goes from the fighters' entrance and
 * start banner to a server turn, the targets' entrance and the attacks, then back to the server
 * until progress is full or an intruder event interrupts. m_progressData carries the server's turn
 * to the later steps, and a shared AttackRecord tells when a hit is settled.
 */
#include "ui/scene/training/tra002/ui/TrainingMainPanel.h"

#include <algorithm>
#include <utility>

#include "infrastructure/api/ITrainingApi.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/AnimationWaits.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonPlayer.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/api/GameApiManager.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/ScaledMotion.h"
#include "ui/scene/training/common/SkeletonPlay.h"
#include "ui/scene/training/tra002/ui/DropItem.h"
#include "ui/scene/training/tra002/ui/TrainingCharacter.h"
#include "ui/scene/training/tra002/ui/TrainingEnemy.h"
#include "ui/scene/training/tra002/ui/TrainingGauge.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Training::TRA002::UI {
namespace {

using Platform::Engine::Time;
using Platform::Engine::Vector3;
using AttackType = Infrastructure::Data::Training::TrainingAttackData::AttackType;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

void Warn(const std::string& message) {
    Platform::Log::Warning("training run: " + message);
}

template <class Map, class Key, class Value>
void StoreFirst(Map& table, const Key& key, Value value) {
    // The first load of a key wins; a failed one leaves an empty entry.
    table.emplace(key, std::move(value));
}

}  // namespace

TrainingEnemy* TrainingMainPanel::Enemy(EnemyPosition position) const {
    // A position beyond the list gives null, which happens when a target could not be built or
    // Init has not filled the list yet. Callers have to test the result.
    const auto index = static_cast<std::size_t>(position);
    return index < m_enemyList.size() ? m_enemyList[index] : nullptr;
}

void TrainingMainPanel::ApplyTimeScale() const {
    Time::SetTimeScale(m_isSpeedUp ? SPEED_UP_TIME_SCALE : NOMAL_TIME_SCALE);
}

TrainingMainPanel::ClipPtr TrainingMainPanel::Se(const std::string& id) const {
    // Looking up with find keeps the table unchanged. An unknown id and a failed load both come
    // out as null, and PlayClip accepts that as silence.
    const auto found = m_trainingSeDic.find(id);
    return found == m_trainingSeDic.end() ? nullptr : found->second;
}

TrainingMainPanel::ClipPtr TrainingMainPanel::Voice(const std::string& id) const {
    const auto found = m_trainingVoiceDic.find(id);
    return found == m_trainingVoiceDic.end() ? nullptr : found->second;
}

void TrainingMainPanel::PlayClip(const ClipPtr& clip) const {
    if (clip && Root().Sound())
        Root().Sound()->PlaySe(clip, false);
}

void TrainingMainPanel::WriteCounters(bool separated) {
    if (m_parts.crashCountText)
        m_parts.crashCountText->SetText(std::to_string(m_progress));
    // Only the drop total follows the flag: Init writes plain digits, while ItemDrop asks for the
    // comma form after each collection.
    if (m_parts.itemCountText)
        m_parts.itemCountText->SetText(
            separated ? Utility::StringUtility::ConvertNumToCommaSeparatedNum(m_dropItemCount)
                      : std::to_string(m_dropItemCount));
}

// The id is taken by value because it is needed again as the key after the await, when a caller's
// temporary string would be gone.
Platform::Engine::OwnedTask<void> TrainingMainPanel::LoadSe(std::string id) {
    Platform::Task<ClipPtr> loading = Root().Asset()->LoadSe(id);
    ClipPtr clip = co_await loading;
    StoreFirst(m_trainingSeDic, id, std::move(clip));
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::LoadVoice(std::string id) {
    Platform::Task<ClipPtr> loading = Root().Asset()->LoadVoice(id);
    ClipPtr clip = co_await loading;
    StoreFirst(m_trainingVoiceDic, id, std::move(clip));
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::LoadPrefab(std::string id) {
    Platform::Task<std::shared_ptr<Platform::Assets::TemplateReference>> loading =
        Root().Asset()->LoadBattleEffect(id);
    std::shared_ptr<Platform::Assets::TemplateReference> effect = co_await loading;
    StoreFirst(m_trainingEffectDic, id, std::move(effect));
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::LoadAttackSe(std::int32_t key, std::string id) {
    Platform::Task<ClipPtr> loading = Root().Asset()->LoadSe(id);
    ClipPtr clip = co_await loading;
    StoreFirst(m_attackSeDic, key, std::move(clip));
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::Init(std::shared_ptr<const StartData> data,
                                                          std::int32_t trainingId, bool isResume,
                                                          bool isSpeedUp) {
    m_trainingId = trainingId;
    // Null data leaves this list empty, and null entries are dropped here so that the sort and the
    // later searches can dereference each fighter without a check.
    m_fighterDataList.clear();
    if (data) {
        for (const auto& fighter : data->FighterList()) {
            if (fighter)
                m_fighterDataList.push_back(fighter);
        }
    }
    // After sorting, fighter i is given to widget i, while OnAttack finds the widget at Order - 1.
    // The two agree as long as the orders run 1, 2, 3 and so on without gaps or repeats.
    std::stable_sort(m_fighterDataList.begin(), m_fighterDataList.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    m_isSpeedUp = isSpeedUp;
    ApplyTimeScale();
    m_isPause = false;
    m_waitTimer = 0;
    if (m_parts.speedToggle) {
        m_parts.speedToggle->SetState(m_isSpeedUp);
        // The listener is added once even if Init runs again. With two listeners a single click
        // would flip the speed twice and appear to do nothing.
        if (!m_isSpeedToggleBound && m_parts.speedToggle->Button()) {
            m_isSpeedToggleBound = true;
            m_parts.speedToggle->Button()->OnClick().AddListener([this] { OnClickSpeedToggle(); });
        }
    }
    // Progress is derived from the targets left, so 3 remaining gives the full count minus 3. Null
    // data counts as none remaining, which makes OnConnect go straight to completion.
    m_progress = TRAINING_PROCESS_COUNT - (data ? data->RemainEnemyNum() : 0);
    if (m_parts.trainingGauge) {
        m_parts.trainingGauge->Init();
        m_parts.trainingGauge->SetGauge(m_progress);
    }
    m_dropItemCount = data ? data->DropCardTotal() + data->DropItemTotal() : 0;
    // StoreFirst never replaces an entry, so without these clears a second Init would keep the
    // clips and effects of the earlier run, failed ones included.
    m_trainingSeDic.clear();
    m_trainingVoiceDic.clear();
    m_trainingEffectDic.clear();
    m_attackSeDic.clear();

    std::vector<Platform::Task<void>> loads;
    for (const char* id : {START_SE_ID, COMPLETE_SE_ID, OUTBREAK_SE_ID, TARGET_DOWN_SE_ID,
                           CHARACTER_MOVE_SE_ID, CHARACTER_USE_SKILL_SE_ID, ITEM_DROP_SE_ID})
        loads.push_back(LoadSe(id));
    // Fighters that share a resource id each queue a load for it. The duplicates are harmless to
    // the tables, since the first result stored under an id stays.
    for (const auto& fighter : m_fighterDataList) {
        const auto& resource = fighter->ResourceData();
        if (!resource)
            continue;
        if (resource->Attack1()) {
            loads.push_back(LoadVoice(resource->Attack1()->AttackVoiceResourceID()));
            loads.push_back(LoadPrefab(resource->Attack1()->EffectPrefabResourceID()));
        }
        if (resource->Attack2()) {
            loads.push_back(LoadVoice(resource->Attack2()->AttackVoiceResourceID()));
            loads.push_back(LoadPrefab(resource->Attack2()->EffectPrefabResourceID()));
        }
        if (resource->StrongAttack()) {
            loads.push_back(LoadVoice(resource->StrongAttack()->ActVoiceResourceID()));
            loads.push_back(LoadPrefab(resource->StrongAttack()->EffectPrefabResourceID()));
        }
    }
    loads.push_back(LoadPrefab(USE_SKILL_EFFECT_RESOURCE_ID));
    if (data && data->EffectSeMap()) {
        for (const auto& [key, id] : *data->EffectSeMap())
            loads.push_back(LoadAttackSe(key, id));
    }
    // The loads run together and have to be finished before the widgets are built, because the
    // character widgets are handed clips looked up in these tables.
    Platform::Task<void> loading = Platform::Tasks::WhenAll(std::move(loads));
    co_await loading;

    m_enemyList.clear();
    if (m_parts.enemyRoot) {
        DestroyChildren(*m_parts.enemyRoot);
        for (int i = 0; i < static_cast<int>(EnemyPosition::Max); ++i) {
            Platform::Engine::GameObject* target =
                Platform::Engine::Templates::Instantiate(m_parts.enemy, m_parts.enemyRoot);
            TrainingEnemy* enemy = target ? target->GetComponent<TrainingEnemy>() : nullptr;
            // A template that fails to instantiate or lacks the component adds no entry, so the
            // list can be shorter than Max and holds no null pointers.
            if (!enemy)
                continue;
            enemy->Init();
            m_enemyList.push_back(enemy);
        }
    }
    if (TrainingEnemy* first = Enemy(EnemyPosition::First))
        first->SetWait();
    if (TrainingEnemy* second = Enemy(EnemyPosition::Second))
        second->SetHide();

    std::vector<Platform::Task<void>> builds;
    for (std::size_t i = 0; i < m_parts.characterList.size(); ++i) {
        TrainingCharacter* widget = m_parts.characterList[i];
        if (!widget)
            continue;
        // A run of fewer fighters than widgets leaves the others out of sight.
        builds.push_back(widget->Init(i < m_fighterDataList.size() ? m_fighterDataList[i] : nullptr,
                                      USE_SKILL_EFFECT_RESOURCE_ID, Se(CHARACTER_MOVE_SE_ID),
                                      Se(CHARACTER_USE_SKILL_SE_ID)));
    }
    Platform::Task<void> building = Platform::Tasks::WhenAll(std::move(builds));
    co_await building;
    // A resumed run skips the entrance, so the fighters that would have slid in are put in their
    // fighting places directly. Widgets beyond the fighter list are left as their Init set them.
    if (isResume) {
        for (std::size_t i = 0; i < m_parts.characterList.size() && i < m_fighterDataList.size(); ++i) {
            if (m_parts.characterList[i])
                m_parts.characterList[i]->SetFight();
        }
    }
    WriteCounters(false);
    // This is set for a resumed run too: no turn has been started since this Init, so OnConnect
    // must not report the end of one.
    m_isFirstTurn = true;
    m_trespassingEventId = 0;
    // Written last, once tables and widgets are ready, because Update acts on the state at its
    // next pass. Resuming enters at the server turn and skips both the slide-in and the start
    // banner.
    m_state = isResume ? TrainingState::Connect : TrainingState::CharacterIn;
}

void TrainingMainPanel::Update() {
    // No call to the base: its Update takes the component off the update list.
    if (m_isPause)
        return;
    switch (m_state) {
        case TrainingState::CharacterIn: {
            // Wait is written before the step is started, here and in the other cases. A step that
            // finishes without suspending, such as an entrance with no fighters, has by then set
            // the next state, and a later write of Wait would erase it and stall the run.
            m_state = TrainingState::Wait;
            Platform::Engine::OwnedTask<void> step = OnCharacterIn();
            (void)step;
            break;
        }
        case TrainingState::Start: {
            m_state = TrainingState::Wait;
            Platform::Engine::OwnedTask<void> step = OnStart();
            (void)step;
            break;
        }
        case TrainingState::EnemyIn: {
            m_state = TrainingState::Wait;
            Platform::Engine::OwnedTask<void> step = OnEnemyIn();
            (void)step;
            break;
        }
        case TrainingState::HappenTrespassingFight: {
            m_state = TrainingState::Wait;
            Platform::Engine::OwnedTask<void> step = OnHappenTrespassingFight();
            (void)step;
            break;
        }
        case TrainingState::Complete: {
            m_state = TrainingState::Wait;
            Platform::Engine::OwnedTask<void> step = OnComplete();
            (void)step;
            break;
        }
        case TrainingState::Connect: {
            m_state = TrainingState::Wait;
            Platform::Engine::OwnedTask<void> step = OnConnect();
            (void)step;
            break;
        }
        case TrainingState::Attack:
            // The timer only delays the start of an attack; at 0 or below the attack starts in
            // this same pass.
            if (m_waitTimer <= 0) {
                m_waitTimer = 0;
                m_state = TrainingState::Wait;
                Platform::Engine::OwnedTask<void> step = OnAttack();
                (void)step;
            }
            // This also runs in the pass that starts the attack, so the timer can be left slightly
            // negative, such as -0.02. The next attack resets it to 0 before use.
            m_waitTimer -= Time::DeltaTime();
            break;
        case TrainingState::None:
        case TrainingState::Wait:
            break;
    }
}

Platform::Task<void> TrainingMainPanel::OnClickPauseButton() {
    Pause();
    if (!m_onClickPauseButtonCallback)
        co_return;
    // The copy lives in this coroutine's frame, so the callable and what it captured stay alive
    // while its task is suspended, even if the member is replaced meanwhile.
    Callback callback = m_onClickPauseButtonCallback;
    Platform::Task<void> running = callback();
    co_await running;
}

void TrainingMainPanel::Pause() {
    // The flag stops Update from starting steps, and the zero time scale holds back motion that
    // follows scaled time in steps already under way. Both are needed, because the flag alone does
    // not reach a running coroutine.
    m_isPause = true;
    Time::SetTimeScale(0);
}

void TrainingMainPanel::UnPause() {
    m_isPause = false;
    // The scale is worked out again from the speed choice instead of being restored from a saved
    // value, so the run continues at the speed the toggle shows.
    ApplyTimeScale();
}

void TrainingMainPanel::OnClickSpeedToggle() {
    m_isSpeedUp = !m_isSpeedUp;
    if (m_parts.speedToggle)
        m_parts.speedToggle->SetState(m_isSpeedUp);
    ApplyTimeScale();
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::OnCharacterIn() {
    std::vector<Platform::Task<void>> slides;
    // The slides are all started in this loop and awaited only afterwards, so they overlap. Both
    // bounds are needed because there may be fewer fighters than widgets or the reverse.
    for (std::size_t i = 0; i < m_parts.characterList.size() && i < m_fighterDataList.size(); ++i) {
        if (m_parts.characterList[i])
            slides.push_back(m_parts.characterList[i]->SlideIn());
    }
    for (auto& slide : slides)
        co_await slide;
    m_state = TrainingState::Start;
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::PlayBanner(Platform::Animation::Animator* banner,
                                                                std::string seId) {
    const ClipPtr clip = Se(seId);
    if (!banner)
        co_return;
    banner->GetGameObject().SetActive(true);
    banner->SetTrigger(BANNER_TRIGGER);
    // The trigger takes effect when the animator next updates. Reading the state's length before
    // this frame has passed would give that of the state the banner is leaving.
    Platform::Engine::OwnedTask<void> frame = Common::OneFrame(*this);
    co_await frame;
    const float duration = banner->GetCurrentAnimatorStateInfo(0).length;
    // Content may never bring the state to its end: the bounded wait ends it at the latest.
    Platform::Task<Platform::Animation::AnimationWaitEnd> ending =
        Platform::Animation::WaitForStateEnd(*banner).AsTask();
    bool firstCue = true;
    bool secondCue = true;
    while (true) {
        if (banner->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1 || ending.IsCompleted())
            break;
        // The banner is frozen while the time scale is 0 and released once it is not, so a pause
        // holds it in place and its cues wait with it.
        banner->SetEnabled(Time::TimeScale() != 0);
        const float t = banner->GetCurrentAnimatorStateInfo(0).normalizedTime;
        // The cue is a time in seconds but the state reports a fraction of its length, hence the
        // division: a cue at 0.5 seconds in a 2 second state fires at 0.25. The flag limits it to
        // one play, and the length test avoids dividing by zero.
        if (firstCue && duration > 0 && t >= BANNER_FIRST_CUE / duration) {
            firstCue = false;
            PlayClip(clip);
        }
        if (secondCue && duration > 0 && t >= BANNER_SECOND_CUE / duration) {
            secondCue = false;
            PlayClip(clip);
        }
        Platform::Engine::OwnedTask<void> next = Common::OneFrame(*this);
        co_await next;
    }
    // The loop may end on a pass that had left the animator disabled, so it is enabled again for
    // its next use.
    banner->SetEnabled(true);
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::OnStart() {
    m_isPause = true;
    Platform::Engine::OwnedTask<void> banner = PlayBanner(m_parts.trainingStart, START_SE_ID);
    co_await banner;
    // Update returns early while the flag is set, so it has to be cleared for the Connect state to
    // be picked up.
    m_isPause = false;
    m_state = TrainingState::Connect;
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::OnComplete() {
    m_isPause = true;
    Platform::Engine::OwnedTask<void> banner = PlayBanner(m_parts.trainingComplete, COMPLETE_SE_ID);
    co_await banner;
    if (!m_onCompleteCallback)
        co_return;
    // The time scale is global and outlasts this panel, so a sped-up run puts it back to normal
    // before handing control to the completion callback.
    Time::SetTimeScale(NOMAL_TIME_SCALE);
    Callback callback = m_onCompleteCallback;
    Platform::Task<void> running = callback();
    co_await running;
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::OnHappenTrespassingFight() {
    m_isPause = true;
    PlayClip(Se(OUTBREAK_SE_ID));
    Platform::Animation::Animator* banner = m_parts.trainingTrespassing;
    if (banner) {
        banner->GetGameObject().SetActive(true);
        banner->SetTrigger(BANNER_TRIGGER);
        Platform::Engine::OwnedTask<void> frame = Common::OneFrame(*this);
        co_await frame;
        // Each state on the way is waited for through the bounded wait, so a banner that never
        // reaches its out state still lets the run go on to the intruder.
        for (int states = 0;
             states < 4 && !banner->GetCurrentAnimatorStateInfo(0).IsName(TRESPASSING_OUT_STATE); ++states) {
            Platform::Animation::AnimationWait passing = Platform::Animation::WaitForStateEnd(*banner);
            const Platform::Animation::AnimationWaitEnd end = co_await passing;
            if (end != Platform::Animation::AnimationWaitEnd::Reached)
                break;
            // One frame lets the animator move on to the following state before its name is tested
            // again. Without it the state that has just ended could be waited for twice and use up
            // the limit of four.
            Platform::Engine::OwnedTask<void> next = Common::OneFrame(*this);
            co_await next;
        }
        // The loop can stop on the out state, on an unfinished wait or on the limit, so the state
        // is tested again. Only the out state is waited for to its end; otherwise a warning is
        // logged and the callback still follows.
        if (banner->GetCurrentAnimatorStateInfo(0).IsName(TRESPASSING_OUT_STATE)) {
            Platform::Animation::AnimationWait leaving = Platform::Animation::WaitForStateEnd(*banner);
            co_await leaving;
        } else {
            Warn("the intruder banner never reached its out state");
        }
    }
    if (!m_onTrespassingFightCallback)
        co_return;
    Callback callback = m_onTrespassingFightCallback;
    Platform::Task<void> running = callback();
    co_await running;
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::OnConnect() {
    m_isPause = true;
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    Infrastructure::Api::ITrainingApi& api = root.Api()->TrainingApi();
    // The previous turn is reported before anything else, so the last target's turn reaches the
    // server before the completion test below. The first pass after Init has no turn to report.
    if (!m_isFirstTurn) {
        auto reporting = api.EndTurn(m_trainingId);
        const auto reported = co_await reporting;
        if (!reported.IsSuccess()) {
            // The error policy has spoken; the pause button stays reachable as the way out.
            root.SetActiveLoadingAnime(false);
            co_return;
        }
        // Any value other than 0 is the id of an intruder event. It is stored before the state
        // changes, and it takes precedence over both completion and the next turn.
        if (reported.Data() != 0) {
            m_trespassingEventId = reported.Data();
            m_isPause = false;
            m_state = TrainingState::HappenTrespassingFight;
            root.SetActiveLoadingAnime(false);
            co_return;
        }
    }
    if (m_progress >= TRAINING_PROCESS_COUNT) {
        m_isPause = false;
        m_state = TrainingState::Complete;
        root.SetActiveLoadingAnime(false);
        co_return;
    }
    auto turning = api.StartTurn(m_trainingId);
    const auto turn = co_await turning;
    // A successful reply without data is refused as well. The entrance, attack and drop steps use
    // m_progressData without a null test and rely on this check.
    if (!turn.IsSuccess() || !turn.Data()) {
        root.SetActiveLoadingAnime(false);
        co_return;
    }
    m_progressData = turn.Data();
    // The attack index belongs to the turn just stored and has to restart with it, or the new list
    // would be entered partway through.
    m_attackData = 0;
    root.SetActiveLoadingAnime(false);
    m_isPause = false;
    m_isFirstTurn = false;
    m_state = TrainingState::EnemyIn;
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::OnEnemyIn() {
    TrainingEnemy* first = Enemy(EnemyPosition::First);
    TrainingEnemy* second = Enemy(EnemyPosition::Second);
    std::vector<Platform::Task<void>> entering;
    if (first) {
        // The same two targets serve every turn. The first, which may have fallen in the last
        // turn, is put back at the waiting place so that it can slide in as the new opponent.
        first->SetWait();
        entering.push_back(first->SlideIn());
    }
    if (second) {
        second->SetHide();
        // The remaining number leaves out the target now entering: at 0 this is the last one, and
        // nobody is shown waiting behind it.
        if (m_progressData->RemainingEnemyNum() > 0)
            entering.push_back(second->Show());
    }
    for (auto& enter : entering)
        co_await enter;
    if (m_parts.enemyHpGauge) {
        // Init builds one segment per hit point and leaves the bar transparent, so it is filled
        // before it fades in. A maximum of 5 gives five lit segments.
        m_parts.enemyHpGauge->Init(m_progressData->EnemyHpMax());
        m_parts.enemyHpGauge->SetGauge(m_progressData->EnemyHpMax());
        Platform::Engine::OwnedTask<void> showing = m_parts.enemyHpGauge->Show();
        co_await showing;
    }
    m_state = TrainingState::Attack;
}

void TrainingMainPanel::NextAttack(const AttackData& attack) {
    // A broken target ends the turn even if further attacks are listed. Otherwise the index
    // advances: in a list of three, a third attack that leaves 2 hit points moves it to 3, which
    // logs the warning and also ends the turn.
    if (attack.EnemyHp() < 1) {
        m_state = TrainingState::Connect;
        return;
    }
    ++m_attackData;
    if (m_attackData >= m_progressData->AttackDataList().size()) {
        Warn("the turn's attacks ended with the target standing");
        m_state = TrainingState::Connect;
        return;
    }
    m_state = TrainingState::Attack;
}

void TrainingMainPanel::StartAttackEnd(const std::shared_ptr<AttackRecord>& record, const char* why) {
    // Several sources can call this for one attack: the effect's events, its completion and the
    // checks in OnAttack. The first call wins, so the damage and the drops happen once, and a
    // later call logs nothing.
    if (record->isEndStarted)
        return;
    if (why)
        Warn(why);
    // Set before the coroutine starts, so that a call arriving while it runs finds the end already
    // taken.
    record->isEndStarted = true;
    Platform::Engine::OwnedTask<void> ending = OnAttackEnd(record);
    (void)ending;
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::OnAttack() {
    const auto& list = m_progressData->AttackDataList();
    if (m_attackData >= list.size() || !list[m_attackData]) {
        Warn("a turn without attacks");
        m_state = TrainingState::Connect;
        co_return;
    }
    // A copy is taken because the attack is read again after several awaits, and it then no longer
    // depends on the turn data staying in place.
    const AttackData attack = *list[m_attackData];
    const auto fighter = std::find_if(m_fighterDataList.begin(), m_fighterDataList.end(),
                                      [&](const auto& f) { return f->ID() == attack.AttackerFighterID(); });
    // Orders count from 1. With five widgets, order 5 maps to index 4 while 0 and 6 are turned
    // away. The tests run from left to right, so the iterator is checked before it is read and the
    // range before it is used as an index.
    if (fighter == m_fighterDataList.end() || (*fighter)->Order() < 1 ||
        (*fighter)->Order() > static_cast<std::int32_t>(m_parts.characterList.size()) ||
        !m_parts.characterList[static_cast<std::size_t>((*fighter)->Order() - 1)]) {
        // Its playback is skipped; its hit still lands, so a breaking attack still breaks the target.
        Warn("attack skipped: fighter " + std::to_string(attack.AttackerFighterID()) + " is not in the run");
        auto skipped = std::make_shared<AttackRecord>(AttackRecord{attack});
        StartAttackEnd(skipped, nullptr);
        while (skipped->isWaiting) {
            Platform::Engine::OwnedTask<void> frame = Common::OneFrame(*this);
            co_await frame;
        }
        NextAttack(attack);
        co_return;
    }
    TrainingCharacter& widget = *m_parts.characterList[static_cast<std::size_t>((*fighter)->Order() - 1)];
    const auto& resource = (*fighter)->ResourceData();
    std::string effectId;
    ClipPtr attackVoice;
    ClipPtr shout;
    float scale = 1;
    if (resource) {
        switch (attack.Attack()) {
            case AttackType::Normal1:
                if (resource->Attack1()) {
                    effectId = resource->Attack1()->EffectPrefabResourceID();
                    attackVoice = Voice(resource->Attack1()->AttackVoiceResourceID());
                    scale = resource->Attack1()->EffectScale();
                }
                break;
            case AttackType::Normal2:
                if (resource->Attack2()) {
                    effectId = resource->Attack2()->EffectPrefabResourceID();
                    attackVoice = Voice(resource->Attack2()->AttackVoiceResourceID());
                    scale = resource->Attack2()->EffectScale();
                }
                break;
            case AttackType::Strong:
                if (resource->StrongAttack()) {
                    effectId = resource->StrongAttack()->EffectPrefabResourceID();
                    shout = Voice(resource->StrongAttack()->ActVoiceResourceID());
                    scale = resource->StrongAttack()->EffectScale();
                }
                // A strong attack has no attack voice of its own in this lookup: it borrows the
                // one of the second normal attack, next to its own shout. This sits outside the
                // test above, so it works without strong attack data.
                if (resource->Attack2())
                    attackVoice = Voice(resource->Attack2()->AttackVoiceResourceID());
                break;
        }
    }
    auto record = std::make_shared<AttackRecord>(AttackRecord{attack});
    Platform::Engine::GameObject* effect = nullptr;
    Platform::Animation::SkeletonPlayer* effectSkeleton = nullptr;
    const auto loaded = m_trainingEffectDic.find(effectId);
    // An empty entry marks an effect whose load failed. The attack then goes on without an effect,
    // and its end is started by the checks further down.
    if (loaded != m_trainingEffectDic.end() && loaded->second)
        effect = Root().Asset()->InstantiatePrefab(effectId, m_parts.effectRoot);
    if (effect) {
        effect->GetTransform().SetLocalScale({scale, scale, 1});
        effectSkeleton = FindSkeleton(*effect);
    }
    if (effectSkeleton) {
        const bool strong = attack.Attack() == AttackType::Strong;
        // The observer holds its own share of the record, since an event can arrive while this
        // coroutine is suspended or after the end has been started.
        effectSkeleton->State().AddObserver(
            [this, record, strong](Platform::Animation::TrackEntry&,
                                   const Platform::Animation::EventData* event) {
                // A null event stands for the effect's completion. After a normal "damage_poze"
                // this call does nothing; without one it settles the hit so the wait below can
                // end.
                if (!event) {
                    StartAttackEnd(record, "an effect completed without \"damage_poze\"");
                    return;
                }
                if (event->name == "se") {
                    const auto clip = m_attackSeDic.find(event->intValue);
                    if (clip != m_attackSeDic.end())
                        PlayClip(clip->second);
                } else if (event->name == "hit") {
                    // The counter rises on every hit because the increment comes first, but the
                    // critical mark appears once: with hits 1, 2 and 3 of a strong attack, only
                    // the first shows it.
                    if (++record->hitCount == 1 && strong) {
                        Platform::Engine::OwnedTask<void> critical = PlayFadeOutMoveCritical();
                        (void)critical;
                    }
                } else if (event->name == "damage_poze") {
                    StartAttackEnd(record, nullptr);
                }
            });
    }
    Platform::Engine::OwnedTask<bool> playing =
        widget.Attack(attack, effectSkeleton, attackVoice, shout, m_parts.skillBgObject);
    const bool played = co_await playing;
    // These checks cover the cases where no effect event can be relied on to settle the hit.
    // Without them the wait below would go on forever.
    if (!effectSkeleton) {
        StartAttackEnd(record, "an attack without an effect");
    } else if (!played) {
        StartAttackEnd(record, "an attack its fighter could not play");
    } else {
        // An empty track after a successful attack means the effect is not playing, so neither its
        // event nor its completion would arrive.
        const auto current = effectSkeleton->State().GetCurrent(0);
        if (!current || current->IsEmpty())
            StartAttackEnd(record, "an effect that never started");
    }
    // The fighter's motion and the settling of the hit finish independently. The effect is kept
    // until the damage and drops are over, and only then is the next state chosen.
    while (record->isWaiting) {
        Platform::Engine::OwnedTask<void> frame = Common::OneFrame(*this);
        co_await frame;
    }
    if (effect)
        Platform::Engine::Destroy(effect);
    NextAttack(attack);
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::OnAttackEnd(std::shared_ptr<AttackRecord> record) {
    Platform::Engine::OwnedTask<void> damage = OnDamage(record->data);
    Platform::Task<void> drops = Platform::Tasks::CompletedTask();
    // Drops belong to the blow that breaks the target and start beside its fall, not after it. For
    // other hits the completed task makes the second await pass at once.
    if (record->data.EnemyHp() < 1)
        drops = ItemDrop();
    co_await damage;
    co_await drops;
    // Cleared last: OnAttack moves on when it sees this, and OnConnect then needs the progress
    // that ItemDrop has already updated.
    record->isWaiting = false;
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::OnDamage(AttackData data) {
    // The bar is updated before the target is looked up, so it follows the hit points even if
    // there is no target to animate.
    if (m_parts.enemyHpGauge)
        m_parts.enemyHpGauge->SetGauge(data.EnemyHp());
    TrainingEnemy* first = Enemy(EnemyPosition::First);
    if (!first)
        co_return;
    if (data.EnemyHp() < 1) {
        Platform::Engine::OwnedTask<void> down = first->Down(Se(TARGET_DOWN_SE_ID));
        co_await down;
    } else {
        Platform::Engine::OwnedTask<void> hit = first->Damage();
        co_await hit;
    }
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::ItemDrop() {
    if (m_parts.enemyHpGauge) {
        Platform::Engine::OwnedTask<void> hiding = m_parts.enemyHpGauge->Hide();
        co_await hiding;
    }
    const std::int32_t cards = m_progressData->DropCardNum();
    const std::int32_t items = m_progressData->DropItemNum();
    int created = 0;
    for (std::int32_t i = 0; i < cards + items && m_parts.itemList; ++i) {
        Platform::Engine::GameObject* object =
            Platform::Engine::Templates::Instantiate(m_parts.item, nullptr);
        DropItem* drop = object ? object->GetComponent<DropItem>() : nullptr;
        if (!drop)
            continue;
        // Cards take the first indexes and items the rest: with 2 cards and 3 items, 0 and 1
        // become cards and 2 to 4 items.
        if (i < cards)
            drop->SetCard();
        else
            drop->SetItem();
        m_parts.itemList->Add(drop);
        ++created;
    }
    if (created > 0)
        PlayClip(Se(ITEM_DROP_SE_ID));
    if (m_parts.itemList) {
        Platform::Engine::OwnedTask<void> collecting = m_parts.itemList->Collection();
        co_await collecting;
    }
    // The total grows by the amounts the server gave, not by the objects created, so a missing
    // template doesn't change the count.
    m_dropItemCount += cards + items;
    // Progress is computed afresh from the remaining number instead of being incremented, which
    // keeps it in step with the server. OnConnect compares it with the full count to detect the
    // end of the run.
    m_progress = TRAINING_PROCESS_COUNT - m_progressData->RemainingEnemyNum();
    if (m_parts.trainingGauge)
        m_parts.trainingGauge->SetGauge(m_progress);
    WriteCounters(true);
}

Platform::Engine::OwnedTask<void> TrainingMainPanel::PlayFadeOutMoveCritical() {
    if (m_parts.criticalPrefab.empty() || !m_parts.criticalRoot)
        co_return;
    Platform::Engine::GameObject* critical =
        Platform::Engine::Templates::Instantiate(m_parts.criticalPrefab, m_parts.criticalRoot);
    if (!critical)
        co_return;
    critical->SetActive(true);
    Platform::UI::Image* image = critical->GetComponentInChildren<Platform::UI::Image>(true);
    Platform::Engine::OwnedTask<void> delay = Common::WaitScaled(*this, CRITICAL_FADE_OUT_MOVE_DELAY);
    co_await delay;
    if (image)
        image->SetColor({1, 1, 1, 1});
    Platform::Engine::Transform& place = critical->GetTransform();
    const Vector3 start = place.LocalPosition();
    const Vector3 end{start.x, start.y + CRITICAL_FADE_OUT_MOVE_DISTANCE, 0};
    // Capturing place by reference is sound because the object is destroyed only after this tween
    // has been awaited. Fade and rise share one progress: at 0.5 the mark is half transparent and
    // halfway up.
    Platform::Engine::OwnedTask<void> rise =
        Common::Tween(*this, CRITICAL_FADE_OUT_MOVE_TIME, [&place, image, start, end](float t) {
            const float p = Common::Progress(t, CRITICAL_FADE_OUT_MOVE_TIME);
            if (image)
                image->SetColor({1, 1, 1, 1 - p});
            place.SetLocalPosition(Vector3::Lerp(start, end, p));
        });
    co_await rise;
    // The end values are written outright, so the result doesn't depend on the tween's last step
    // landing exactly on 1.
    place.SetLocalPosition(end);
    if (image)
        image->SetColor({1, 1, 1, 0});
    critical->SetActive(false);
    Platform::Engine::Destroy(critical);
}

}  // namespace VRDA::UI::Scene::Training::TRA002::UI
