#include "tests/support/ui/FakeFacades.h"

namespace VRDA::Tests::Support::UI {

FakeFacades::FakeFacades() {
    m_standIns.systemApi = &m_system;
    m_standIns.userApi = &m_user;
    m_standIns.assetApi = &m_asset;
    m_standIns.cardApi = &m_card;
    m_standIns.fightApi = &m_fight;
    m_standIns.fighterApi = &m_fighter;
    m_standIns.gachaApi = &m_gacha;
    m_standIns.itemApi = &m_item;
    m_standIns.musicApi = &m_music;
    m_standIns.settingApi = &m_setting;
    m_standIns.shopApi = &m_shop;
    m_standIns.storyApi = &m_story;
    m_standIns.teamApi = &m_team;
    m_standIns.trainingApi = &m_training;
    m_standIns.albumApi = &m_album;
    m_standIns.exchangeApi = &m_exchange;
    m_standIns.mypageApi = &m_mypage;
    m_standIns.missionApi = &m_mission;
    m_standIns.presentBoxApi = &m_presentBox;
    m_standIns.eventApi = &m_event;
    m_standIns.snsApi = &m_sns;
    m_standIns.loadingSnsApi = &m_loadingSns;
    m_standIns.tutorialApi = &m_tutorial;
    m_standIns.webApi = &m_web;
    m_standIns.transferApi = &m_transfer;
    m_standIns.downloadApi = &m_download;
    m_standIns.titleApi = &m_title;
    m_previous = Infrastructure::Api::ApiManager::InstallStandIns(&m_standIns);
}

FakeFacades::~FakeFacades() {
    Infrastructure::Api::ApiManager::InstallStandIns(m_previous);
}

}  // namespace VRDA::Tests::Support::UI
