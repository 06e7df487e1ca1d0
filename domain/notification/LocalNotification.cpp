/*
 * Supplies the device notifications as immutable objects, all built through Make. The three fixed
 * ones are created on first use and then shared, while a fighter's own reminder is looked up in a
 * table and built anew for each call. Both forms of the reminder carry the same id, so scheduling
 * one replaces a pending other.
 */
#include "domain/notification/LocalNotification.h"

#include <array>
#include <string>
#include <utility>

namespace VRDA::Domain::Notification {

class LocalNotification::LocalNotificationImpl final : public ILocalNotification {
public:
    LocalNotificationImpl(std::int32_t value, Notification::Title title, Notification::Body body)
        : m_value(value), m_title(std::move(title)), m_body(std::move(body)) {}

    const Notification::Title& Title() const override { return m_title; }
    const Notification::Body& Body() const override { return m_body; }
    std::int32_t Value() const override { return m_value; }

private:
    std::int32_t m_value;
    Notification::Title m_title;
    Notification::Body m_body;
};

namespace {

// Plain pointers to string literals let the table be constexpr. Keep the array size equal to the
// number of rows: a larger size would add rows with id 0 and null texts.
struct FighterReminder {
    std::int32_t fighterId;
    const char* title;
    const char* body;
};

// The fighters who send the reminder themselves.
constexpr std::array<FighterReminder, 15> FIGHTER_REMINDERS{{
    {101, "ハヤト", "おい、そろそろトレーニングの時間だろ？\n一緒に汗かこうぜ！"},
    {102, "レイ", "……稽古の時間。\n待ってる。"},
    {103, "ツバサ", "今日も派手にいこうぜ！\nトレーニング、付き合ってくれよな！"},
    {104, "アオイ", "そろそろ練習の時間ですよ。\n無理はしないで、でも来てくださいね。"},
    {105, "カイ", "準備はできてる。\nあとはお前が来るだけだ。"},
    {106, "ミナミ", "ねえねえ、今日のメニュー考えたよ！\n早く見に来て！"},
    {107, "ソウマ", "鍛錬を怠るな。\n今日の分はまだ終わっていないぞ。"},
    {108, "ヒナタ", "おひさまが出てるうちに、\n一緒にトレーニングしよっ！"},
    {109, "リク", "サボってんじゃねーだろうな？\nさっさと来いよ。"},
    {110, "シズク", "少しだけでいいので、\n顔を見せてくれると嬉しいです。"},
    {111, "ジン", "拳が鈍っちまう前に、\nひと汗流しに来い。"},
    {112, "ユイ", "トレーニングの準備、ばっちりだよ！\nあとはあなた待ち！"},
    {113, "タケル", "気合い入れていくぞ！\n今日も一本勝負だ！"},
    {114, "セナ", "次の試合に向けて、\n作戦会議しましょう。"},
    {115, "コウ", "そろそろ時間だな。\nお前のサポート、頼りにしてるぜ。"},
}};

}  // namespace

// Copies both texts into strings owned by the object, so neither pointer may be null.
std::shared_ptr<const ILocalNotification> LocalNotification::Make(std::int32_t id, const char* title,
                                                                  const char* body) {
    return std::make_shared<const LocalNotificationImpl>(id, Title(title), Body(body));
}

const std::shared_ptr<const ILocalNotification>& LocalNotification::TPRecovery() {
    // A function-local static is initialised once, even when threads race on the first call, and
    // the returned reference stays valid until the program shuts down.
    static const auto instance = Make(TP_RECOVERY_ID, NOTIFICATION_TITLE, NOTIFICATION_BODY_TP);
    return instance;
}

const std::shared_ptr<const ILocalNotification>& LocalNotification::FPRecovery() {
    static const auto instance = Make(FP_RECOVERY_ID, NOTIFICATION_TITLE, NOTIFICATION_BODY_FP);
    return instance;
}

const std::shared_ptr<const ILocalNotification>& LocalNotification::LoginRemind() {
    static const auto instance = Make(LOGIN_REMIND_ID, NOTIFICATION_TITLE, NOTIFICATION_BODY_LOGIN);
    return instance;
}

// Returns by value because the result may be a new object; the fallback merely adds an owner to
// the shared one.
std::shared_ptr<const ILocalNotification> LocalNotification::CreateLoginRemind(Fighter::FighterId fighterId) {
    // The raw ids are compared in turn: 102 fails on the first row and matches the second, giving
    // the title "レイ", whereas 200 passes all 15 rows and gets the general reminder.
    for (const FighterReminder& reminder : FIGHTER_REMINDERS) {
        if (reminder.fighterId == fighterId.Value()) {
            // Uses the general reminder's id on purpose: with an id per fighter, reminders from
            // several fighters could be pending together.
            return Make(LOGIN_REMIND_ID, reminder.title, reminder.body);
        }
    }
    return LoginRemind();
}

}  // namespace VRDA::Domain::Notification
