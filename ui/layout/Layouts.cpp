/*
 * Fills the client's template and scene registry by calling one registration function per group of
 * screens, in a fixed sequence. Nothing is collected or returned here. A builder may name
 * templates of another group, as the album scenes do with the card dialogs, because such names are
 * looked up when a scene is built. The closing call works on what the calls above it have left
 * uncovered, so a new group belongs before it; one placed after would come too late to be counted.
 */
#include "ui/layout/Layouts.h"

#include "ui/layout/album/AlbumLayouts.h"
#include "ui/layout/battle/FightListLayouts.h"
#include "ui/layout/battle/FightPlaybackLayouts.h"
#include "ui/layout/battle/FightResultLayouts.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/download/DownloadLayouts.h"
#include "ui/layout/event/EventLayouts.h"
#include "ui/layout/exchange/ExchangeLayouts.h"
#include "ui/layout/fighter/FighterLayouts.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/layout/gacha/GachaLayouts.h"
#include "ui/layout/item/ItemLayouts.h"
#include "ui/layout/loginbonus/LoginBonusLayouts.h"
#include "ui/layout/menu/MenuLayouts.h"
#include "ui/layout/music/MusicLayouts.h"
#include "ui/layout/mypage/MypageLayouts.h"
#include "ui/layout/overlay/OverlayLayouts.h"
#include "ui/layout/services/ServiceLayouts.h"
#include "ui/layout/shell/ShellLayouts.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/layout/splash/SplashLayouts.h"
#include "ui/layout/standin/StandInLayouts.h"
#include "ui/layout/story/StoryLayouts.h"
#include "ui/layout/team/TeamLayouts.h"
#include "ui/layout/title/TitleLayouts.h"
#include "ui/layout/training/TrainingLayouts.h"

namespace VRDA::UI::Layout {

void RegisterAll() {
    // One line per group, in the order the groups are built.
    Shell::RegisterShell();
    Overlay::RegisterOverlayLayouts();
    Dialog::RegisterDialogLayouts();
    Shop::RegisterShopLayouts();
    Services::RegisterServiceLayouts();
    Download::RegisterDownloadLayouts();
    Title::RegisterTitleLayouts();
    Splash::RegisterSplashScenes();
    Menu::RegisterMenuLayouts();
    Card::RegisterCardLayouts();
    Frame::RegisterFrameLayouts();
    LoginBonus::RegisterLoginBonusLayouts();
    Music::RegisterMusicLayouts();
    Item::RegisterItemLayouts();
    Mypage::RegisterMypageLayouts();
    Story::RegisterStoryLayouts();
    Training::RegisterTrainingLayouts();
    // Battle registers in three separate calls: playback here, the fight list after Team, and the
    // results after Album. A change to the Battle screens may therefore concern more than one of
    // them.
    Battle::RegisterFightPlaybackLayouts();
    Team::RegisterTeamLayouts();
    Battle::RegisterFightListLayouts();
    Gacha::RegisterGachaLayouts();
    Fighter::RegisterFighterLayouts();
    Event::RegisterEventLayouts();
    Exchange::RegisterExchangeLayouts();
    Album::RegisterAlbumLayouts();
    Battle::RegisterFightResultLayouts();
    // Last: every code no group has registered a screen for gets the stand-in.
    StandIn::RegisterStandInScenes();
}

}  // namespace VRDA::UI::Layout
