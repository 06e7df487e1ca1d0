-- The sample master data: a small world of our own for development and tests. The build turns
-- this file into master.db with the sqlite3 command-line tool.
--
-- Four fighters (101 to 104, in the messenger's range of 100 to 120) with two cards each, weekday
-- fights and trainings, a main story in a prologue (the opening tutorial, episode 1 of chapter 1)
-- and two chapters, a side, a card and two event stories, one running event with intruder fights,
-- items, a normal and a step-up gacha, shop products, missions, special login bonuses, the
-- configuration keys and the texts of the error codes.
--
-- Texts write a line break as backslash and "n"; the client turns it into a real one where a text has
-- a display form (the error texts, which have none, are given real ones at the end). Times are
-- "yyyy-MM-dd HH:mm:ss" without a zone; 9999-12-31 23:59:59 means "no end".

PRAGMA foreign_keys = OFF;
BEGIN;

-- ---------------------------------------------------------------------------------------------
-- Schema
-- ---------------------------------------------------------------------------------------------
CREATE TABLE m_card (
  card_id INTEGER NOT NULL DEFAULT 0,
  fighter_id INTEGER NOT NULL DEFAULT 0,
  rarity INTEGER NOT NULL DEFAULT 1,
  card_name TEXT NOT NULL DEFAULT '',
  attribute INTEGER NOT NULL DEFAULT 1,
  card_category INTEGER NOT NULL DEFAULT 0,
  draw_card_message TEXT NOT NULL DEFAULT '',
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (card_id)
);
CREATE TABLE m_card_rank_limit (
  rarity INTEGER NOT NULL DEFAULT 0,
  limit_break INTEGER NOT NULL DEFAULT 0,
  max_rank INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (rarity, limit_break)
);
CREATE TABLE m_card_rank (
  rarity INTEGER NOT NULL DEFAULT 0,
  rank INTEGER NOT NULL DEFAULT 1,
  next_rank_require_point INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (rarity, rank)
);
CREATE TABLE m_card_skill (
  card_id INTEGER NOT NULL DEFAULT 0,
  num INTEGER NOT NULL DEFAULT 1,
  passive_skill_id INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (card_id, num)
);
CREATE TABLE m_passive_skill (
  passive_skill_id INTEGER NOT NULL DEFAULT 0,
  num INTEGER NOT NULL DEFAULT 1,
  awakening INTEGER NOT NULL DEFAULT 0,
  effect_process_pattern INTEGER NOT NULL DEFAULT 1,
  effect_area INTEGER NOT NULL DEFAULT 1,
  target INTEGER NOT NULL DEFAULT 1,
  effect_value INTEGER NOT NULL DEFAULT 0,
  skill_level INTEGER NOT NULL DEFAULT 0,
  skill_text TEXT NOT NULL DEFAULT '',
  is_active INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (passive_skill_id, num, awakening)
);
CREATE TABLE m_card_special_skill (
  card_id INTEGER NOT NULL DEFAULT 0,
  special_skill_id INTEGER NOT NULL DEFAULT 1,
  effect_area INTEGER NOT NULL DEFAULT 1,
  special_skill_name TEXT NOT NULL DEFAULT '',
  special_skill_text TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (card_id)
);
CREATE TABLE m_card_special_skill_effect (
  card_id INTEGER NOT NULL DEFAULT 0,
  rank INTEGER NOT NULL DEFAULT 1,
  effect_value INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (card_id, rank)
);
CREATE TABLE m_card_awakening (
  rarity INTEGER NOT NULL DEFAULT 0,
  awakening INTEGER NOT NULL DEFAULT 0,
  item_id INTEGER NOT NULL DEFAULT 0,
  quantity INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (rarity, awakening, item_id)
);
CREATE TABLE m_card_limit_break (
  rarity INTEGER NOT NULL DEFAULT 0,
  attribute INTEGER NOT NULL DEFAULT 0,
  limit_break INTEGER NOT NULL DEFAULT 0,
  item_id INTEGER NOT NULL DEFAULT 0,
  quantity INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (rarity, attribute, limit_break, item_id)
);
CREATE TABLE m_card_sale (
  rarity INTEGER NOT NULL DEFAULT 0,
  awakening INTEGER NOT NULL DEFAULT 0,
  item_id INTEGER NOT NULL DEFAULT 0,
  quantity INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (rarity, awakening, item_id)
);
CREATE TABLE m_support_skill (
  rarity INTEGER NOT NULL DEFAULT 0,
  awakening INTEGER NOT NULL DEFAULT 0,
  effect_ratio INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (rarity, awakening)
);
CREATE TABLE m_fighter (
  fighter_id INTEGER NOT NULL DEFAULT 0,
  first_name TEXT NOT NULL DEFAULT '',
  full_name TEXT NOT NULL DEFAULT '',
  roman_name TEXT NOT NULL DEFAULT '',
  voice_actor TEXT NOT NULL DEFAULT '',
  skill_1_name TEXT NOT NULL DEFAULT '',
  skill_1_description TEXT NOT NULL DEFAULT '',
  skill_2_name TEXT NOT NULL DEFAULT '',
  skill_2_description TEXT NOT NULL DEFAULT '',
  sort_num INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (fighter_id)
);
CREATE TABLE m_fighter_profile (
  fighter_id INTEGER NOT NULL DEFAULT 0,
  fight_style TEXT NOT NULL DEFAULT '',
  birthday TEXT NOT NULL DEFAULT '',
  height TEXT NOT NULL DEFAULT '',
  weight TEXT NOT NULL DEFAULT '',
  blood_type TEXT NOT NULL DEFAULT '',
  birthplace TEXT NOT NULL DEFAULT '',
  hobby TEXT NOT NULL DEFAULT '',
  important_things TEXT NOT NULL DEFAULT '',
  favorite_food TEXT NOT NULL DEFAULT '',
  dislikes TEXT NOT NULL DEFAULT '',
  good_sports TEXT NOT NULL DEFAULT '',
  career TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (fighter_id)
);
CREATE TABLE m_fighter_rank (
  rank INTEGER NOT NULL DEFAULT 1,
  min_exp INTEGER NOT NULL DEFAULT 1,
  max_exp INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (rank)
);
CREATE TABLE m_fighter_status (
  fighter_id INTEGER NOT NULL DEFAULT 0,
  rank INTEGER NOT NULL DEFAULT 1,
  hp INTEGER NOT NULL DEFAULT 1,
  atk INTEGER NOT NULL DEFAULT 1,
  agi INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (fighter_id, rank)
);
CREATE TABLE m_fighter_attack (
  fighter_id INTEGER NOT NULL DEFAULT 0,
  attack_id INTEGER NOT NULL DEFAULT 1,
  effect_area INTEGER NOT NULL DEFAULT 1,
  effect_value INTEGER NOT NULL DEFAULT 0,
  ratio INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (fighter_id, attack_id)
);
CREATE TABLE m_fighter_favorite_item (
  fighter_id INTEGER NOT NULL DEFAULT 0,
  item_id INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (fighter_id, item_id)
);
CREATE TABLE m_voice (
  voice_id INTEGER NOT NULL DEFAULT 0,
  voice_category INTEGER NOT NULL DEFAULT 0,
  fighter_id INTEGER NOT NULL DEFAULT 0,
  fighter_voice_id INTEGER NOT NULL DEFAULT 0,
  face_id INTEGER NOT NULL DEFAULT 0,
  voice_text TEXT NOT NULL DEFAULT '',
  required_activate INTEGER NOT NULL DEFAULT 0,
  mypage_play_timing INTEGER NOT NULL DEFAULT 0,
  is_album_display INTEGER NOT NULL DEFAULT 0,
  album_text TEXT NOT NULL DEFAULT '',
  start_at TEXT NOT NULL,
  end_at TEXT NOT NULL,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (voice_id, voice_category)
);
CREATE TABLE m_still (
  still_id INTEGER NOT NULL DEFAULT 0,
  still_category INTEGER NOT NULL DEFAULT 0,
  caption TEXT NOT NULL DEFAULT '',
  require_story_id INTEGER NOT NULL DEFAULT 0,
  fighter_id INTEGER NOT NULL DEFAULT 0,
  sort_num INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (still_id)
);
CREATE TABLE m_music (
  music_id INTEGER NOT NULL DEFAULT 0,
  music_name TEXT NOT NULL DEFAULT '',
  play_time TEXT NOT NULL DEFAULT '',
  music_info TEXT NOT NULL DEFAULT '',
  required_activate INTEGER NOT NULL DEFAULT 0,
  require_story_id INTEGER NOT NULL DEFAULT 0,
  sort_num INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (music_id)
);
CREATE TABLE m_sns_stamp (
  sns_stamp_id INTEGER NOT NULL DEFAULT 0,
  start_at TEXT NOT NULL,
  end_at TEXT NOT NULL,
  sort_num INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (sns_stamp_id)
);
CREATE TABLE m_sns_fighter_response_lot (
  sns_fighter_response_lot_id INTEGER NOT NULL DEFAULT 0,
  fighter_id INTEGER NOT NULL DEFAULT 0,
  sns_stamp_id INTEGER NOT NULL DEFAULT 0,
  ratio INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (sns_fighter_response_lot_id)
);
CREATE TABLE m_sns_fighter_response (
  sns_fighter_response_id INTEGER NOT NULL DEFAULT 0,
  sns_fighter_response_lot_id INTEGER NOT NULL DEFAULT 0,
  sns_response_type INTEGER NOT NULL DEFAULT 0,
  sns_stamp_id INTEGER NOT NULL DEFAULT 0,
  body_text TEXT NOT NULL DEFAULT '',
  sort_num INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (sns_fighter_response_id)
);
CREATE TABLE m_story_part (
  story_part_id INTEGER NOT NULL DEFAULT 0,
  story_type INTEGER NOT NULL DEFAULT 0,
  part INTEGER NOT NULL DEFAULT 0,
  caption TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (story_part_id)
);
CREATE TABLE m_story_chapter (
  story_chapter_id INTEGER NOT NULL DEFAULT 0,
  story_part_id INTEGER NOT NULL DEFAULT 0,
  chapter INTEGER NOT NULL DEFAULT 0,
  fighter_id INTEGER NOT NULL DEFAULT 0,
  card_id INTEGER NOT NULL DEFAULT 0,
  caption TEXT NOT NULL DEFAULT '',
  place_name TEXT NOT NULL DEFAULT '',
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (story_chapter_id)
);
CREATE TABLE m_story (
  story_id INTEGER NOT NULL DEFAULT 0,
  story_chapter_id INTEGER NOT NULL DEFAULT 0,
  num INTEGER NOT NULL DEFAULT 0,
  caption TEXT NOT NULL DEFAULT '',
  has_character_song INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  is_full_voice_download INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (story_id)
);
CREATE TABLE m_story_dependency (
  story_id INTEGER NOT NULL DEFAULT 0,
  require_story_id INTEGER NOT NULL DEFAULT 0,
  require_player_level INTEGER NOT NULL DEFAULT 0,
  require_card_id INTEGER NOT NULL DEFAULT 0,
  require_card_limit_break INTEGER NOT NULL DEFAULT 0,
  require_fighter_rank INTEGER NOT NULL DEFAULT 0,
  require_fighter_id INTEGER NOT NULL DEFAULT 0,
  dependency_text TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (story_id)
);
CREATE TABLE m_story_choice_bonus (
  story_id INTEGER NOT NULL DEFAULT 0,
  group_index INTEGER NOT NULL DEFAULT 0,
  choice_index INTEGER NOT NULL DEFAULT 0,
  favorite_points INTEGER NOT NULL DEFAULT 0,
  fighter_id INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (story_id, group_index, choice_index)
);
CREATE TABLE m_story_reward (
  story_reward_id INTEGER NOT NULL DEFAULT 0,
  story_id INTEGER NOT NULL DEFAULT 0,
  reward_type INTEGER NOT NULL DEFAULT 1,
  reward_id INTEGER NOT NULL DEFAULT 0,
  reward_quantity INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (story_reward_id)
);
CREATE TABLE m_battle (
  battle_id INTEGER NOT NULL DEFAULT 0,
  battle_name TEXT NOT NULL DEFAULT '',
  recommend_rank INTEGER NOT NULL DEFAULT 0,
  difficulty INTEGER NOT NULL DEFAULT 0,
  attribute INTEGER NOT NULL DEFAULT 0,
  weekday INTEGER NOT NULL DEFAULT 0,
  drop_box_lot_id INTEGER NOT NULL DEFAULT 0,
  add_player_exp INTEGER NOT NULL DEFAULT 0,
  add_fighter_exp INTEGER NOT NULL DEFAULT 0,
  add_fighter_favorite INTEGER NOT NULL DEFAULT 0,
  add_fighter_favorite_bonus INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (battle_id)
);
CREATE TABLE m_battle_enemy_status (
  battle_id INTEGER NOT NULL DEFAULT 0,
  num INTEGER NOT NULL DEFAULT 0,
  enemy_id INTEGER NOT NULL DEFAULT 0,
  rank INTEGER NOT NULL DEFAULT 0,
  attribute INTEGER NOT NULL DEFAULT 0,
  hp INTEGER NOT NULL DEFAULT 0,
  atk INTEGER NOT NULL DEFAULT 0,
  agi INTEGER NOT NULL DEFAULT 0,
  special_skill_id INTEGER NOT NULL DEFAULT 1,
  special_skill_effect_area INTEGER NOT NULL DEFAULT 0,
  special_skill_effect_value INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (battle_id, num)
);
CREATE TABLE m_enemy (
  enemy_id INTEGER NOT NULL DEFAULT 0,
  enemy_charactor_type INTEGER NOT NULL DEFAULT 0,
  enemy_name TEXT NOT NULL DEFAULT '',
  roman_name TEXT NOT NULL DEFAULT '',
  enemy_first_name TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (enemy_id)
);
CREATE TABLE m_enemy_attack (
  enemy_id INTEGER NOT NULL DEFAULT 0,
  attack_id INTEGER NOT NULL DEFAULT 0,
  effect_area INTEGER NOT NULL DEFAULT 1,
  effect_value INTEGER NOT NULL DEFAULT 0,
  ratio INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (enemy_id, attack_id)
);
CREATE TABLE m_stage_reward_lot (
  stage_reward_lot_id INTEGER NOT NULL DEFAULT 0,
  stage_type INTEGER NOT NULL DEFAULT 1,
  stage_id INTEGER NOT NULL DEFAULT 0,
  reward_type INTEGER NOT NULL DEFAULT 1,
  reward_id INTEGER NOT NULL DEFAULT 0,
  reward_quantity INTEGER NOT NULL DEFAULT 0,
  ratio INTEGER NOT NULL DEFAULT 0,
  is_pickup INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (stage_reward_lot_id)
);
CREATE TABLE m_drop_box_lot (
  drop_box_lot_id INTEGER NOT NULL DEFAULT 0,
  quantity INTEGER NOT NULL DEFAULT 0,
  ratio INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (drop_box_lot_id, quantity)
);
CREATE TABLE m_training (
  training_id INTEGER NOT NULL DEFAULT 0,
  training_name TEXT NOT NULL DEFAULT '',
  difficulty INTEGER NOT NULL DEFAULT 0,
  use_tp INTEGER NOT NULL DEFAULT 0,
  weekday INTEGER NOT NULL DEFAULT 0,
  drop_box_lot_id INTEGER NOT NULL DEFAULT 0,
  add_player_exp INTEGER NOT NULL DEFAULT 0,
  add_fighter_exp INTEGER NOT NULL DEFAULT 0,
  add_fighter_favorite INTEGER NOT NULL DEFAULT 0,
  is_event INTEGER NOT NULL DEFAULT 0,
  event_id INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (training_id)
);
CREATE TABLE m_campaign (
  campaign_id INTEGER NOT NULL DEFAULT 0,
  campaign_type INTEGER NOT NULL DEFAULT 0,
  start_at TEXT NOT NULL,
  end_at TEXT NOT NULL,
  effect_value INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE m_campaign_target (
  campaign_target_id INTEGER NOT NULL DEFAULT 0,
  campaign_id INTEGER NOT NULL DEFAULT 0,
  stage_type INTEGER NOT NULL DEFAULT 0,
  stage_id INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (campaign_target_id)
);
CREATE TABLE m_event (
  event_id INTEGER NOT NULL DEFAULT 0,
  event_name TEXT NOT NULL DEFAULT '',
  story_chapter_id INTEGER NOT NULL DEFAULT 0,
  event_type INTEGER NOT NULL DEFAULT 0,
  start_at TEXT NOT NULL,
  end_at TEXT NOT NULL,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (event_id)
);
CREATE TABLE m_event_special_effect (
  event_special_effect_id INTEGER NOT NULL DEFAULT 0,
  special_effect_caption TEXT NOT NULL DEFAULT '',
  special_effect_description TEXT NOT NULL DEFAULT '',
  event_id INTEGER NOT NULL DEFAULT 0,
  card_id INTEGER NOT NULL DEFAULT 0,
  awakening INTEGER NOT NULL DEFAULT 0,
  effect_type INTEGER NOT NULL DEFAULT 0,
  effect_value INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (event_special_effect_id)
);
CREATE TABLE m_event_target (
  event_target_id INTEGER NOT NULL DEFAULT 0,
  event_id INTEGER NOT NULL DEFAULT 0,
  stage_type INTEGER NOT NULL DEFAULT 0,
  stage_id INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (event_target_id)
);
CREATE TABLE m_event_point_reward (
  event_point_reward_id INTEGER NOT NULL DEFAULT 0,
  event_id INTEGER NOT NULL DEFAULT 0,
  required_event_point INTEGER NOT NULL DEFAULT 0,
  reward_type INTEGER NOT NULL DEFAULT 0,
  reward_id INTEGER NOT NULL DEFAULT 0,
  reward_quantity INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (event_point_reward_id)
);
CREATE TABLE m_event_ranking_reward_range (
  event_ranking_reward_range_id INTEGER NOT NULL DEFAULT 0,
  event_id INTEGER NOT NULL DEFAULT 0,
  reward_range INTEGER NOT NULL DEFAULT 0,
  sort_num INTEGER NOT NULL DEFAULT 0,
  reward_grade INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (event_ranking_reward_range_id)
);
CREATE TABLE m_event_ranking_reward (
  event_ranking_reward_id INTEGER NOT NULL DEFAULT 0,
  event_ranking_reward_range_id INTEGER NOT NULL DEFAULT 0,
  reward_type INTEGER NOT NULL DEFAULT 1,
  reward_id INTEGER NOT NULL DEFAULT 0,
  reward_quantity INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (event_ranking_reward_id)
);
CREATE TABLE m_outbreak_battle (
  battle_id INTEGER NOT NULL DEFAULT 0,
  drop_box_lot_id INTEGER NOT NULL DEFAULT 0,
  add_fighter_exp INTEGER NOT NULL DEFAULT 0,
  add_fighter_favorite INTEGER NOT NULL DEFAULT 0,
  add_fighter_favorite_bonus INTEGER NOT NULL DEFAULT 0,
  add_player_exp INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (battle_id)
);
CREATE TABLE m_outbreak_battle_enemy (
  battle_id INTEGER NOT NULL DEFAULT 0,
  num INTEGER NOT NULL DEFAULT 1,
  attribute INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (battle_id, num)
);
CREATE TABLE m_outbreak_enemy_status (
  battle_id INTEGER NOT NULL DEFAULT 0,
  num INTEGER NOT NULL DEFAULT 1,
  rank INTEGER NOT NULL DEFAULT 0,
  enemy_id INTEGER NOT NULL DEFAULT 0,
  special_skill_id INTEGER NOT NULL DEFAULT 1,
  special_skill_effect_area INTEGER NOT NULL DEFAULT 0,
  special_skill_effect_value INTEGER NOT NULL DEFAULT 0,
  hp INTEGER NOT NULL DEFAULT 0,
  atk INTEGER NOT NULL DEFAULT 0,
  agi INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (battle_id, num, rank)
);
CREATE TABLE m_outbreak_rank_info (
  battle_id INTEGER NOT NULL DEFAULT 0,
  rank INTEGER NOT NULL DEFAULT 0,
  add_event_point INTEGER NOT NULL DEFAULT 0,
  recommend_rank INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (battle_id, rank)
);
CREATE TABLE m_outbreak_lot (
  event_id INTEGER NOT NULL DEFAULT 0,
  battle_id INTEGER NOT NULL DEFAULT 0,
  attribute INTEGER NOT NULL DEFAULT 0,
  ratio INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (event_id, battle_id, attribute)
);
CREATE TABLE m_item (
  item_id INTEGER NOT NULL DEFAULT 0,
  item_name TEXT NOT NULL DEFAULT '',
  item_effect_description TEXT NOT NULL DEFAULT '',
  start_at TEXT NOT NULL,
  end_at TEXT NOT NULL,
  limit_quantity INTEGER NOT NULL DEFAULT 1,
  platform INTEGER NOT NULL DEFAULT 0,
  is_billing_item INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (item_id)
);
CREATE TABLE m_item_disp_group (
  item_disp_group_id INTEGER NOT NULL DEFAULT 0,
  item_id INTEGER NOT NULL DEFAULT 0,
  can_use INTEGER NOT NULL DEFAULT 0,
  sort_num INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (item_disp_group_id, item_id)
);
CREATE TABLE m_item_use_effect (
  item_id INTEGER NOT NULL DEFAULT 0,
  effect_process_pattern INTEGER NOT NULL DEFAULT 0,
  effect_value INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (item_id)
);
CREATE TABLE m_gacha_category (
  gacha_category_id INTEGER NOT NULL DEFAULT 0,
  gacha_type INTEGER NOT NULL DEFAULT 1,
  step_up_loop_num INTEGER NOT NULL DEFAULT 0,
  start_at TEXT NOT NULL,
  end_at TEXT NOT NULL,
  sort_num INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (gacha_category_id)
);
CREATE TABLE m_gacha_group (
  gacha_group_id INTEGER NOT NULL DEFAULT 0,
  gacha_category_id INTEGER NOT NULL DEFAULT 0,
  gacha_group_name TEXT NOT NULL DEFAULT '',
  gacha_group_text TEXT NOT NULL DEFAULT '',
  step_up_num INTEGER NOT NULL DEFAULT 0,
  gacha_card_lot_id INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (gacha_group_id)
);
CREATE TABLE m_gacha (
  gacha_id INTEGER NOT NULL DEFAULT 0,
  gacha_name TEXT NOT NULL DEFAULT '',
  gacha_group_id INTEGER NOT NULL DEFAULT 0,
  currency_type INTEGER NOT NULL DEFAULT 1,
  item_id INTEGER NOT NULL DEFAULT 0,
  price INTEGER NOT NULL DEFAULT 0,
  gacha_rarity_lot_group_id INTEGER NOT NULL DEFAULT 0,
  disp_draw_quantity INTEGER NOT NULL DEFAULT 0,
  limit_type INTEGER NOT NULL DEFAULT 1,
  count_limit INTEGER NOT NULL DEFAULT 0,
  description_1 TEXT NOT NULL DEFAULT '',
  description_2 TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (gacha_id)
);
CREATE TABLE m_gacha_card_lot (
  gacha_card_lot_id INTEGER NOT NULL DEFAULT 0,
  card_id INTEGER NOT NULL DEFAULT 0,
  ratio INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (gacha_card_lot_id, card_id)
);
CREATE TABLE m_shop_product (
  shop_product_id INTEGER NOT NULL DEFAULT 0,
  string_shop_product_id TEXT NOT NULL DEFAULT '',
  price INTEGER NOT NULL DEFAULT 0,
  paid_quantity INTEGER NOT NULL DEFAULT 0,
  free_quantity INTEGER NOT NULL DEFAULT 0,
  special_mention TEXT NOT NULL DEFAULT '',
  special_type INTEGER NOT NULL DEFAULT 0,
  start_at TEXT NOT NULL,
  end_at TEXT NOT NULL,
  sort_num INTEGER NOT NULL DEFAULT 0,
  purchase_limit INTEGER NOT NULL DEFAULT 0,
  apple_product_id TEXT NOT NULL DEFAULT '',
  google_product_id TEXT NOT NULL DEFAULT '',
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (shop_product_id)
);
CREATE TABLE m_shop_product_item (
  shop_product_id INTEGER NOT NULL DEFAULT 0,
  platform INTEGER NOT NULL DEFAULT 0,
  item_id INTEGER NOT NULL DEFAULT 0,
  quantity INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (shop_product_id, platform, item_id)
);
CREATE TABLE m_gacha_additional_reward (
  gacha_additional_reward_id INTEGER NOT NULL DEFAULT 0,
  gacha_id INTEGER NOT NULL DEFAULT 0,
  start_drawn_count INTEGER NOT NULL DEFAULT 0,
  end_drawn_count INTEGER NOT NULL DEFAULT 0,
  reward_type INTEGER NOT NULL DEFAULT 0,
  reward_quantity INTEGER NOT NULL DEFAULT 0,
  sort_num INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (gacha_additional_reward_id)
);
CREATE TABLE m_gacha_rarity_lot (
  gacha_rarity_lot_id INTEGER NOT NULL DEFAULT 0,
  rarity INTEGER NOT NULL DEFAULT 1,
  ratio INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (gacha_rarity_lot_id, rarity)
);
CREATE TABLE m_gacha_rarity_lot_group (
  gacha_rarity_lot_group_id INTEGER NOT NULL DEFAULT 0,
  gacha_rarity_lot_id INTEGER NOT NULL DEFAULT 0,
  sort_num INTEGER NOT NULL DEFAULT 0,
  draw_quantity INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (gacha_rarity_lot_group_id, gacha_rarity_lot_id)
);
CREATE TABLE m_mission (
  mission_id INTEGER NOT NULL DEFAULT 0,
  mission_category_id INTEGER NOT NULL DEFAULT 0,
  mission_type INTEGER NOT NULL DEFAULT 0,
  group_num INTEGER NOT NULL DEFAULT 0,
  title TEXT NOT NULL DEFAULT '',
  achieve_logic_type INTEGER NOT NULL DEFAULT 0,
  target_value INTEGER NOT NULL DEFAULT 0,
  target_id INTEGER NOT NULL DEFAULT 0,
  start_at TEXT NOT NULL,
  end_at TEXT NOT NULL,
  PRIMARY KEY (mission_id, mission_category_id, mission_type, group_num, title, achieve_logic_type, target_value, target_id, start_at, end_at)
);
CREATE TABLE m_mission_category (
  mission_category_id INTEGER NOT NULL DEFAULT 0,
  name TEXT NOT NULL DEFAULT '',
  start_at TEXT NOT NULL,
  end_at TEXT NOT NULL,
  PRIMARY KEY (mission_category_id, name, start_at, end_at)
);
CREATE TABLE m_mission_reward (
  mission_reward_id INTEGER NOT NULL DEFAULT 0,
  mission_id INTEGER NOT NULL DEFAULT 0,
  reward_type INTEGER NOT NULL DEFAULT 0,
  reward_id INTEGER NOT NULL DEFAULT 0,
  reward_quantity INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (mission_reward_id)
);
CREATE TABLE m_special_login_reward (
  login_bonus_id INTEGER NOT NULL DEFAULT 0,
  login_bonus_type INTEGER NOT NULL DEFAULT 0,
  process_type INTEGER NOT NULL DEFAULT 0,
  date_line INTEGER NOT NULL DEFAULT 0,
  start_at TEXT NOT NULL,
  end_at TEXT NOT NULL,
  reward_type INTEGER NOT NULL DEFAULT 0,
  reward_id INTEGER NOT NULL DEFAULT 0,
  reward_quantity INTEGER NOT NULL DEFAULT 0,
  fighter_id INTEGER NOT NULL DEFAULT 0,
  fighter_voice_id INTEGER NOT NULL DEFAULT 0,
  reason TEXT NOT NULL DEFAULT '',
  expire_type INTEGER NOT NULL DEFAULT 0,
  expire_at TEXT NOT NULL,
  sort_num INTEGER NOT NULL DEFAULT 0,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (login_bonus_id)
);
CREATE TABLE m_mypage_banner (
  mypage_banner_id INTEGER NOT NULL DEFAULT 0,
  mypage_banner_type INTEGER NOT NULL DEFAULT 0,
  transition_id INTEGER NOT NULL DEFAULT 0,
  web_url TEXT NOT NULL DEFAULT '',
  sort_num INTEGER NOT NULL DEFAULT 0,
  start_at TEXT NOT NULL,
  end_at TEXT NOT NULL,
  resource_code TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (mypage_banner_id)
);
CREATE TABLE m_user_rank (
  rank INTEGER NOT NULL DEFAULT 0,
  min_exp INTEGER NOT NULL DEFAULT 0,
  max_exp INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (rank)
);
CREATE TABLE m_config (
  "key" TEXT NOT NULL DEFAULT '',
  value TEXT NOT NULL DEFAULT '',
  PRIMARY KEY ("key")
);
CREATE TABLE m_error_code (
  error_code INTEGER NOT NULL DEFAULT 0,
  error_message TEXT NOT NULL DEFAULT '',
  error_level INTEGER NOT NULL DEFAULT 0,
  environment INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (error_code)
);

-- ---------------------------------------------------------------------------------------------
-- Fighters
-- ---------------------------------------------------------------------------------------------
INSERT INTO m_fighter (fighter_id, first_name, full_name, roman_name, voice_actor, skill_1_name, skill_1_description,
                       skill_2_name, skill_2_description, sort_num, resource_code) VALUES
  (101, 'ハヤト', '天城 ハヤト', 'HAYATO AMAGI', '新田 湊', '疾風拳', '素早い連打で相手の体勢を崩す。\n先手を取りやすい。',
   '旋風脚', '回し蹴りで周りの敵をまとめて払う。', 1, 'fighter_0001'),
  (102, 'レイ', '霧島 レイ', 'REI KIRISHIMA', '水瀬 灯', '静寂の一閃', '気配を消して急所を突く。\n会心が出やすい。',
   '見切り', '相手の攻撃を読み、受け流す。', 2, 'fighter_0002'),
  (103, 'ツバサ', '御影 ツバサ', 'TSUBASA MIKAGE', '日向 颯', '蒼天落とし', '高く跳んで真上から叩きつける。',
   '大空の鼓舞', '声を張り上げて味方を奮い立たせる。\n味方全体の士気が上がる。', 3, 'fighter_0003'),
  (104, 'アオイ', '白峰 アオイ', 'AOI SHIRAMINE', '桜庭 結', '白銀の盾', '構えを固めて攻撃を受け止める。',
   '反撃の型', '受け止めた勢いをそのまま返す。', 4, 'fighter_0004');

INSERT INTO m_fighter_profile (fighter_id, fight_style, birthday, height, weight, blood_type, birthplace, hobby,
                               important_things, favorite_food, dislikes, good_sports, career) VALUES
  (101, 'ボクシング', '4月12日', '176cm', '68kg', 'O型', '港町ミナトベイ', '早朝のランニング', '亡き師匠のグローブ',
   'カツ丼', 'じっとしていること', '短距離走', '港町のジムで育ち、\n師匠の夢だった頂点を目指して戦い続けている。'),
  (102, '居合術', '11月3日', '168cm', '54kg', 'A型', '古都シラカワ', '茶道', '祖父の形見の鍔', '抹茶の和菓子',
   '騒がしい場所', '弓道', '代々続く道場の跡取り。\n表情は乏しいが、仲間思い。'),
  (103, 'プロレス', '7月21日', '185cm', '82kg', 'B型', '高原の村カザミ', '凧あげ', '村のみんなの声援', '焼きとうもろこし',
   '暗い場所', '走り高跳び', 'ド派手な空中殺法で観客を沸かせる人気者。'),
  (104, '合気道', '2月14日', '162cm', '50kg', 'AB型', '雪の町シラミネ', '編み物', '妹からの手紙', 'シチュー',
   '嘘をつくこと', 'スキー', '守るための強さを求めて、\n相手の力を利用する技を磨いている。');

-- Ranks 1 to 20: rank r covers 50*(r-1)*r to 50*r*(r+1)-1 experience; the last rank has no real top.
INSERT INTO m_fighter_rank (rank, min_exp, max_exp)
  WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 20)
  SELECT n, 50 * (n - 1) * n, CASE WHEN n = 20 THEN 999999999 ELSE 50 * n * (n + 1) - 1 END FROM r;

INSERT INTO m_fighter_status (fighter_id, rank, hp, atk, agi)
  WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 20),
       f(id, hp, atk, agi) AS (VALUES (101, 1200, 130, 120), (102, 1000, 150, 110), (103, 1400, 120, 90), (104, 1300, 100, 100))
  SELECT f.id, r.n, f.hp + (r.n - 1) * 60, f.atk + (r.n - 1) * 8, f.agi + (r.n - 1) * 5 FROM f, r ORDER BY f.id, r.n;

INSERT INTO m_fighter_attack (fighter_id, attack_id, effect_area, effect_value, ratio) VALUES
  (101, 1, 1, 100, 60), (101, 2, 2, 80, 40), (102, 1, 1, 120, 70), (102, 2, 1, 90, 30),
  (103, 1, 1, 110, 50), (103, 2, 2, 70, 50), (104, 1, 1, 90, 60), (104, 2, 1, 100, 40);

INSERT INTO m_fighter_favorite_item (fighter_id, item_id) VALUES (101, 7001), (102, 7001), (103, 7002), (104, 7002);

-- ---------------------------------------------------------------------------------------------
-- Cards and skills
-- ---------------------------------------------------------------------------------------------
INSERT INTO m_card (card_id, fighter_id, rarity, card_name, attribute, card_category, draw_card_message, resource_code) VALUES
  (101, 101, 4, '［疾風の構え］天城 ハヤト', 1, 0, 'ここからが本番だ。\nしっかり見てろよ！', 'card_0101'),
  (102, 101, 2, '［放課後の特訓］天城 ハヤト', 4, 0, 'もう一本！ まだいける！', 'card_0102'),
  (201, 102, 3, '［静寂の刃］霧島 レイ', 2, 0, '……斬る。それだけ。', 'card_0201'),
  (202, 102, 1, '［雨宿りの午後］霧島 レイ', 3, 0, '雨、やまないね。', 'card_0202'),
  (301, 103, 4, '［蒼天の翼］御影 ツバサ', 3, 0, '空はオレのリングだ！\nいくぜ、みんな！', 'card_0301'),
  (302, 103, 3, '［開幕記念の一枚］御影 ツバサ', 1, 1, '記念写真？ よし、最高の顔で撮ってくれ！', 'card_0302'),
  (401, 104, 3, '［白銀の盾］白峰 アオイ', 4, 0, 'あなたのことは、わたしが守ります。', 'card_0401'),
  (402, 104, 2, '［初めての勝利］白峰 アオイ', 2, 0, '勝てた……！ 見ていてくれましたか？', 'card_0402');

INSERT INTO m_card_rank_limit (rarity, limit_break, max_rank) VALUES
  (1, 0, 30), (1, 1, 40), (1, 2, 50),
  (2, 0, 40), (2, 1, 50), (2, 2, 60),
  (3, 0, 50), (3, 1, 60), (3, 2, 70),
  (4, 0, 60), (4, 1, 70), (4, 2, 80);

-- Every level up to the highest cap of the rarity.
INSERT INTO m_card_rank (rarity, rank, next_rank_require_point)
  WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 80)
  SELECT l.rarity, r.n, CASE WHEN r.n = l.max_rank THEN 0 ELSE l.rarity * 10 + r.n * 5 END
  FROM m_card_rank_limit l, r WHERE l.limit_break = 2 AND r.n <= l.max_rank ORDER BY l.rarity, r.n;

INSERT INTO m_card_skill (card_id, num, passive_skill_id, resource_code) VALUES
  (101, 1, 1, 'passive_atk'), (101, 2, 3, 'passive_agi'),
  (102, 1, 1, 'passive_atk'), (102, 2, 4, 'passive_hp'),
  (201, 1, 3, 'passive_agi'), (201, 2, 5, 'passive_weaken'),
  (202, 1, 4, 'passive_hp'), (202, 2, 2, 'passive_def'),
  (301, 1, 4, 'passive_hp'), (301, 2, 1, 'passive_atk'),
  (302, 1, 2, 'passive_def'), (302, 2, 3, 'passive_agi'),
  (401, 1, 2, 'passive_def'), (401, 2, 4, 'passive_hp'),
  (402, 1, 5, 'passive_weaken'), (402, 2, 2, 'passive_def');

-- Five passive skills, each in both slots and at every awakening stage. The second slot opens
-- with the first awakening.
INSERT INTO m_passive_skill (passive_skill_id, num, awakening, effect_process_pattern, effect_area, target, effect_value,
                             skill_level, skill_text, is_active)
  WITH s(id, pattern, area, target, base, text) AS (VALUES
         (1, 2, 1, 1, 50, '味方1体の攻撃力を%d.%d%%上昇させる'),
         (2, 4, 2, 1, -30, '味方全体の受けるダメージを%d.%d%%軽減する'),
         (3, 3, 1, 1, 40, '味方1体の素早さを%d.%d%%上昇させる'),
         (4, 1, 2, 1, 30, '味方全体のHPを%d.%d%%上昇させる'),
         (5, 2, 1, 2, -40, '敵1体の攻撃力を%d.%d%%低下させる')),
       a(stage) AS (VALUES (0), (1), (2), (3)),
       n(slot) AS (VALUES (1), (2))
  SELECT s.id, n.slot, a.stage, s.pattern, s.area, s.target, s.base * (a.stage + 1),
         a.stage, printf(s.text, abs(s.base * (a.stage + 1)) / 10, abs(s.base * (a.stage + 1)) % 10),
         CASE WHEN n.slot = 1 OR a.stage >= 1 THEN 1 ELSE 0 END
  FROM s, n, a ORDER BY s.id, n.slot, a.stage;

INSERT INTO m_card_special_skill (card_id, special_skill_id, effect_area, special_skill_name, special_skill_text) VALUES
  (101, 1, 1, '疾風連撃', '敵1体に攻撃力の___effectValue___%のダメージを与える。'),
  (102, 1, 1, '根性のストレート', '敵1体に攻撃力の___effectValue___%のダメージを与える。'),
  (201, 2, 1, '無音斬り', '敵1体に攻撃力の___effectValue___%のダメージを与える。\n素早さが高いほど威力が上がる。'),
  (202, 1, 1, '雨だれの突き', '敵1体に攻撃力の___effectValue___%のダメージを与える。'),
  (301, 3, 2, '蒼天ダイブ', '敵全体に攻撃力の___effectValue___%のダメージを与える。'),
  (302, 3, 2, '記念のフライング', '敵全体にダメージを与える。'),
  (401, 2, 1, '白銀返し', '敵1体に攻撃力の___effectValue___%のダメージを与える。'),
  (402, 1, 1, 'はじめの一歩', '敵1体に攻撃力の___effectValue___%のダメージを与える。');

-- Power per level in tenths of a per cent, up to the card's highest cap.
INSERT INTO m_card_special_skill_effect (card_id, rank, effect_value)
  WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 80)
  SELECT c.card_id, r.n, 1000 + c.rarity * 100 + (r.n - 1) * 5
  FROM m_card c JOIN m_card_rank_limit l ON l.rarity = c.rarity AND l.limit_break = 2, r
  WHERE r.n <= l.max_rank ORDER BY c.card_id, r.n;

-- Awakening costs crystals of awakening; the last stage has nothing further to pay.
INSERT INTO m_card_awakening (rarity, awakening, item_id, quantity)
  WITH r(rarity) AS (VALUES (1), (2), (3), (4)), a(stage) AS (VALUES (0), (1), (2), (3))
  SELECT r.rarity, a.stage, 2001, CASE WHEN a.stage = 3 THEN 0 ELSE r.rarity * (a.stage + 1) END FROM r, a;

INSERT INTO m_card_limit_break (rarity, attribute, limit_break, item_id, quantity)
  WITH r(rarity) AS (VALUES (1), (2), (3), (4)), t(attribute) AS (VALUES (1), (2), (3), (4)), s(stage) AS (VALUES (0), (1))
  SELECT r.rarity, t.attribute, s.stage, 3000 + t.attribute, r.rarity * 2 + s.stage * 3 FROM r, t, s;

INSERT INTO m_card_sale (rarity, awakening, item_id, quantity)
  WITH r(rarity) AS (VALUES (1), (2), (3), (4)), a(stage) AS (VALUES (0), (1), (2), (3))
  SELECT r.rarity, a.stage, 4001, r.rarity * 100 * (a.stage + 1) FROM r, a;

INSERT INTO m_support_skill (rarity, awakening, effect_ratio)
  WITH r(rarity) AS (VALUES (1), (2), (3), (4)), a(stage) AS (VALUES (0), (1), (2), (3))
  SELECT r.rarity, a.stage, r.rarity * 5 + a.stage * 5 FROM r, a;

-- ---------------------------------------------------------------------------------------------
-- Voices, stills, music and the messenger
-- ---------------------------------------------------------------------------------------------
-- Categories: 1 home screen, 2 relationship screen, 4 profile, 5 birthday greeting, 7 daily
-- login greeting. Home-screen timings: 1 morning, 2 daytime, 3 night, 4 midnight, 5 any time.
-- A voice id may recur in another category: the profile line reuses the first home line.
INSERT INTO m_voice (voice_id, voice_category, fighter_id, fighter_voice_id, face_id, voice_text, required_activate,
                     mypage_play_timing, is_album_display, album_text, start_at, end_at, resource_code) VALUES
  (1001, 1, 101, 1, 1, 'おはよう！ 朝のロードワーク、一緒に行くか？', 0, 1, 1, 'おはよう', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0001_001'),
  (1002, 1, 101, 2, 1, '昼飯はカツ丼に限る。\nお前も食うか？', 0, 2, 1, '昼休み', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0001_002'),
  (1003, 1, 101, 3, 2, '今日もよく戦ったな。ゆっくり休めよ。', 0, 3, 1, 'おつかれさま', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0001_003'),
  (1004, 1, 101, 4, 3, 'まだ起きてたのか？ 明日に響くぞ。', 0, 4, 1, '夜ふかし', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0001_004'),
  (1005, 1, 101, 5, 1, '次の試合、絶対に勝とうぜ！', 0, 5, 1, '意気込み', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0001_005'),
  (1006, 1, 101, 6, 1, '夏だ！ 海だ！ トーナメントだ！', 0, 5, 0, '', '2024-07-01 00:00:00', '2024-08-31 23:59:59', 'voice_0001_006'),
  (1001, 4, 101, 1, 1, 'おはよう！ 朝のロードワーク、一緒に行くか？', 0, 0, 0, '', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0001_001'),
  (1101, 2, 101, 11, 1, 'お前と組むと、不思議と力が湧いてくるんだ。', 0, 0, 1, '相棒', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0001_011'),
  (1102, 2, 101, 12, 2, '師匠の話、聞いてくれるか？\n……ありがとな。', 1, 0, 1, '師匠の思い出', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0001_012'),
  (1201, 5, 101, 20, 1, '誕生日おめでとう！ 今日はお前が主役だ！', 0, 0, 1, 'お祝い', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0001_020'),
  (1202, 5, 101, 21, 1, '覚えててくれたのか？ へへ、ありがとな！', 0, 0, 1, '自分の誕生日', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0001_021'),
  (1301, 7, 101, 30, 1, '今日も来てくれたな！ ほら、これ持ってけ。', 0, 0, 0, '', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0001_030'),
  (2001, 1, 102, 1, 1, 'おはようございます。……早いですね。', 0, 1, 1, '朝の挨拶', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0002_001'),
  (2002, 1, 102, 2, 1, 'お茶、淹れました。一服どうぞ。', 0, 2, 1, '一服', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0002_002'),
  (2003, 1, 102, 3, 1, '月がきれいです。……それだけです。', 0, 3, 1, '月夜', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0002_003'),
  (2004, 1, 102, 4, 1, '眠れないなら、少しだけ話しましょうか。', 0, 4, 1, '真夜中', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0002_004'),
  (2005, 1, 102, 5, 1, '……何か、ご用ですか？', 0, 5, 1, '呼びかけ', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0002_005'),
  (2001, 4, 102, 1, 1, 'おはようございます。……早いですね。', 0, 0, 0, '', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0002_001'),
  (2101, 2, 102, 11, 1, 'あなたの前だと、少しだけ素直になれます。', 1, 0, 1, '素直な気持ち', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0002_011'),
  (2201, 5, 102, 20, 1, 'お誕生日、おめでとうございます。\n心ばかりですが。', 0, 0, 1, 'お祝い', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0002_020'),
  (2301, 7, 102, 30, 1, '本日もお越しいただき、ありがとうございます。', 0, 0, 0, '', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0002_030'),
  (3001, 1, 103, 1, 1, 'おっはよー！ 今日もいい天気だな！', 0, 5, 1, '元気な朝', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0003_001'),
  (3001, 4, 103, 1, 1, 'おっはよー！ 今日もいい天気だな！', 0, 0, 0, '', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0003_001'),
  (3101, 2, 103, 11, 1, 'お前の声援、ちゃんと届いてるぜ！', 1, 0, 1, '声援', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0003_011'),
  (3201, 5, 103, 20, 1, 'ハッピーバースデー！ 空まで届くくらい祝ってやる！', 0, 0, 1, 'お祝い', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0003_020'),
  (4001, 1, 104, 1, 1, 'おはようございます。今日も一日、がんばりましょう。', 0, 5, 1, '朝の挨拶', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0004_001'),
  (4001, 4, 104, 1, 1, 'おはようございます。今日も一日、がんばりましょう。', 0, 0, 0, '', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0004_001'),
  (4101, 2, 104, 11, 1, '妹にも、あなたのことを話しました。', 1, 0, 1, '妹への手紙', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0004_011'),
  (4201, 5, 104, 20, 1, 'お誕生日おめでとうございます。手編みのマフラー、使ってくださいね。', 0, 0, 1, 'お祝い', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'voice_0004_020');

-- Categories: 1 main story, 2 fighter story, 3 card story, 4 event story.
INSERT INTO m_still (still_id, still_category, caption, require_story_id, fighter_id, sort_num, resource_code) VALUES
  (1, 1, '出会いのリング', 10102, 101, 1, 'still_0001'),
  (2, 1, '雨の決勝戦', 10202, 102, 2, 'still_0002'),
  (3, 2, 'ふたりの\n秘密の特訓', 20102, 101, 3, 'still_0003'),
  (4, 3, '疾風の構え', 30101, 101, 4, 'still_0004'),
  (5, 4, '開幕記念トーナメント', 40102, 103, 5, 'still_0005');

INSERT INTO m_music (music_id, music_name, play_time, music_info, required_activate, require_story_id, sort_num, resource_code) VALUES
  (1, 'ファイティング・ハート', '3:05', 'タイトル画面の曲。\n熱いギターが鳴り響く。', 0, 0, 1, 'bgm_title'),
  (2, 'ミナトベイの朝', '2:48', 'ホーム画面の曲。', 0, 0, 2, 'bgm_home'),
  (3, 'この拳に誓って', '4:12', 'ハヤトのキャラクターソング。', 1, 20103, 3, 'bgm_song_0001'),
  (4, '勝利のファンファーレ', '0:59', 'バトルに勝ったときの曲。', 0, 0, 4, 'bgm_win');

INSERT INTO m_sns_stamp (sns_stamp_id, start_at, end_at, sort_num, resource_code) VALUES
  (1, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 1, 'stamp_0001'),
  (2, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 2, 'stamp_0002'),
  (3, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 3, 'stamp_0003'),
  (4, '2024-07-01 00:00:00', '2024-08-31 23:59:59', 4, 'stamp_0004');

-- Answer groups of each fighter to each of the first three stamps, drawn by weight.
INSERT INTO m_sns_fighter_response_lot (sns_fighter_response_lot_id, fighter_id, sns_stamp_id, ratio)
  WITH f(id) AS (VALUES (101), (102), (103), (104)), s(id) AS (VALUES (1), (2), (3)), g(num, ratio) AS (VALUES (1, 70), (2, 30))
  SELECT (f.id - 100) * 100 + s.id * 10 + g.num, f.id, s.id, g.ratio FROM f, s, g ORDER BY f.id, s.id, g.num;

-- Type 1 answers with a stamp, 2 with text, 3 is a message the history does not show.
INSERT INTO m_sns_fighter_response (sns_fighter_response_id, sns_fighter_response_lot_id, sns_response_type, sns_stamp_id,
                                    body_text, sort_num)
  SELECT l.sns_fighter_response_lot_id * 10 + 1, l.sns_fighter_response_lot_id, 2, 0,
         CASE l.fighter_id WHEN 101 THEN 'おう！ 元気そうだな！' WHEN 102 THEN '……はい。届きました。'
                           WHEN 103 THEN 'いいね！ そのスタンプ最高！' ELSE 'ふふ、かわいいスタンプですね。' END, 1
  FROM m_sns_fighter_response_lot l
  UNION ALL
  SELECT l.sns_fighter_response_lot_id * 10 + 2, l.sns_fighter_response_lot_id, 1, l.sns_stamp_id, '', 2
  FROM m_sns_fighter_response_lot l WHERE l.ratio = 70
  UNION ALL
  SELECT l.sns_fighter_response_lot_id * 10 + 3, l.sns_fighter_response_lot_id, 3, 0, '', 3
  FROM m_sns_fighter_response_lot l WHERE l.ratio = 30
  ORDER BY 1;

-- ---------------------------------------------------------------------------------------------
-- Stories
-- ---------------------------------------------------------------------------------------------
INSERT INTO m_story_part (story_part_id, story_type, part, caption) VALUES
  (1, 1, 1, '第1部 はじまりの拳'), (2, 2, 1, 'サイドストーリー'), (3, 3, 1, 'カードストーリー'), (4, 4, 1, 'イベントストーリー');

INSERT INTO m_story_chapter (story_chapter_id, story_part_id, chapter, fighter_id, card_id, caption, place_name, resource_code) VALUES
  (1, 1, 0, 0, 0, '序章 リングへの招待', '港町ミナトベイ', 'chapter_0001'),
  (101, 1, 1, 0, 0, '第1章 出会いのリング', '港町ミナトベイ', 'chapter_0101'),
  (102, 1, 2, 0, 0, '第2章 雨の決勝戦', '旧市街アリーナ', 'chapter_0102'),
  (201, 2, 1, 101, 0, 'ハヤトの素顔', '', 'chapter_0201'),
  (301, 3, 1, 101, 101, '疾風の構え', '', 'chapter_0301'),
  (401, 4, 1, 103, 0, '開幕記念トーナメント', '', 'chapter_0401'),
  (402, 4, 2, 102, 0, '真夏の宝さがし', '', 'chapter_0402');

INSERT INTO m_story (story_id, story_chapter_id, num, caption, has_character_song, resource_code, is_full_voice_download) VALUES
  (1, 1, 1, 'はじめての試合', 0, 'story_000001', 0),
  (10101, 101, 1, 'プロローグ', 0, 'story_010101', 1),
  (10102, 101, 2, '最初の一撃', 0, 'story_010102', 1),
  (10103, 101, 3, '仲間たち', 0, 'story_010103', 0),
  (10201, 102, 1, '雨の予感', 0, 'story_010201', 0),
  (10202, 102, 2, '決勝戦', 0, 'story_010202', 0),
  (20101, 201, 1, '早朝のロードワーク', 0, 'story_020101', 0),
  (20102, 201, 2, '秘密の特訓', 0, 'story_020102', 0),
  (20103, 201, 3, 'エピローグ', 1, 'story_020103', 0),
  (30101, 301, 1, '疾風の構え', 0, 'story_030101', 0),
  (30102, 301, 2, 'その先へ', 0, 'story_030102', 0),
  (40101, 401, 1, '開幕', 0, 'story_040101', 0),
  (40102, 401, 2, '決着', 0, 'story_040102', 0),
  (40201, 402, 1, '浜辺の地図', 0, 'story_040201', 0);

INSERT INTO m_story_dependency (story_id, require_story_id, require_player_level, require_card_id, require_card_limit_break,
                                require_fighter_rank, require_fighter_id, dependency_text) VALUES
  (1, 0, 1, 0, 0, 0, 0, ''),
  (10101, 1, 1, 0, 0, 0, 0, ''),
  (10102, 10101, 1, 0, 0, 0, 0, ''),
  (10103, 10102, 3, 0, 0, 0, 0, ''),
  (10201, 10103, 5, 0, 0, 0, 0, ''),
  (10202, 10201, 8, 0, 0, 0, 0, ''),
  (20101, 0, 3, 0, 0, 2, 101, ''),
  (20102, 20101, 5, 0, 0, 5, 101, ''),
  (20103, 20102, 5, 0, 0, 10, 101, ''),
  (30101, 0, 0, 101, 0, 0, 0, ''),
  (30102, 30101, 0, 101, 1, 0, 0, ''),
  (40101, 0, 0, 0, 0, 0, 0, '条件なしで開放されます'),
  (40102, 40101, 0, 0, 0, 0, 0, '第1話「開幕」を読むと\n開放されます'),
  (40201, 0, 0, 0, 0, 0, 0, '条件なしで開放されます');

INSERT INTO m_story_choice_bonus (story_id, group_index, choice_index, favorite_points, fighter_id) VALUES
  (10102, 1, 1, 10, 101), (10102, 1, 2, 5, 101), (20102, 1, 1, 20, 101), (20102, 1, 2, 0, 101);

INSERT INTO m_story_reward (story_reward_id, story_id, reward_type, reward_id, reward_quantity) VALUES
  (1, 10101, 1, 1, 50), (2, 10103, 1, 1, 100), (3, 20103, 1, 1, 100), (4, 40102, 1, 1, 100);

-- ---------------------------------------------------------------------------------------------
-- Fights, stages, training and campaigns
-- ---------------------------------------------------------------------------------------------
-- Weekdays 1 Monday to 7 Sunday; difficulty 0 Easy to 3 Expart.
INSERT INTO m_battle (battle_id, battle_name, recommend_rank, difficulty, attribute, weekday, drop_box_lot_id, add_player_exp,
                      add_fighter_exp, add_fighter_favorite, add_fighter_favorite_bonus, resource_code) VALUES
  (1001, '月曜の腕試し', 1, 0, 1, 1, 1, 20, 30, 5, 2, 'battle_1001'),
  (1002, '水曜の挑戦状', 5, 1, 2, 3, 1, 40, 60, 8, 3, 'battle_1002'),
  (1003, '金曜の強敵', 10, 2, 3, 5, 2, 80, 120, 12, 4, 'battle_1003'),
  (1004, '日曜の頂上決戦', 15, 3, 4, 7, 2, 150, 200, 20, 5, 'battle_1004'),
  (1005, '火曜の組手', 2, 0, 2, 2, 1, 25, 35, 5, 2, 'battle_1001'),
  (1006, '木曜の腕比べ', 3, 0, 3, 4, 1, 30, 40, 6, 2, 'battle_1002'),
  (1007, '土曜の力試し', 4, 1, 4, 6, 1, 35, 50, 7, 3, 'battle_1003'),
  (1008, '水曜の稽古', 2, 0, 1, 3, 1, 25, 35, 5, 2, 'battle_1002'),
  (1009, '金曜の前哨戦', 2, 0, 4, 5, 1, 25, 35, 5, 2, 'battle_1003'),
  (1010, '日曜の小手調べ', 2, 0, 3, 7, 1, 25, 35, 5, 2, 'battle_1004');

-- Listed out of position order on purpose: readers sort the team by num.
INSERT INTO m_battle_enemy_status (battle_id, num, enemy_id, rank, attribute, hp, atk, agi, special_skill_id,
                                   special_skill_effect_area, special_skill_effect_value) VALUES
  (1001, 2, 4, 1, 2, 800, 90, 80, 1, 1, 1100),
  (1001, 1, 3, 2, 1, 1000, 100, 90, 1, 1, 1200),
  (1001, 3, 5, 1, 3, 800, 85, 85, 1, 1, 1100),
  (1002, 1, 2, 5, 2, 1600, 150, 120, 2, 1, 1400),
  (1002, 2, 3, 4, 1, 1300, 130, 100, 1, 1, 1200),
  (1002, 3, 6, 4, 4, 1300, 125, 105, 1, 1, 1200),
  (1003, 1, 1, 10, 3, 2600, 220, 160, 3, 2, 1500),
  (1003, 2, 2, 9, 2, 2200, 200, 150, 2, 1, 1400),
  (1003, 3, 4, 8, 1, 2000, 180, 140, 1, 1, 1300),
  (1004, 1, 1, 15, 4, 3800, 300, 200, 3, 2, 1800),
  (1004, 2, 2, 14, 3, 3200, 280, 190, 2, 1, 1600),
  (1004, 3, 6, 13, 2, 3000, 260, 180, 1, 1, 1500),
  (1005, 1, 4, 1, 1, 850, 90, 85, 1, 1, 1100),
  (1005, 2, 5, 1, 2, 800, 85, 80, 1, 1, 1100),
  (1005, 3, 3, 2, 3, 950, 95, 85, 1, 1, 1200),
  (1006, 1, 3, 2, 4, 1000, 95, 90, 1, 1, 1200),
  (1006, 2, 6, 2, 1, 950, 90, 85, 1, 1, 1200),
  (1006, 3, 5, 1, 2, 850, 90, 85, 1, 1, 1100),
  (1007, 1, 3, 3, 2, 1100, 110, 95, 1, 1, 1300),
  (1007, 2, 6, 3, 3, 1050, 105, 95, 1, 1, 1200),
  (1007, 3, 4, 2, 4, 950, 100, 90, 1, 1, 1200),
  (1008, 1, 4, 1, 3, 850, 90, 85, 1, 1, 1100),
  (1008, 2, 3, 2, 2, 950, 95, 85, 1, 1, 1200),
  (1008, 3, 5, 1, 4, 800, 85, 80, 1, 1, 1100),
  (1009, 1, 3, 2, 2, 950, 95, 85, 1, 1, 1200),
  (1009, 2, 4, 1, 3, 850, 90, 85, 1, 1, 1100),
  (1009, 3, 6, 1, 1, 800, 85, 80, 1, 1, 1100),
  (1010, 1, 3, 2, 1, 950, 95, 90, 1, 1, 1200),
  (1010, 2, 5, 1, 4, 850, 90, 80, 1, 1, 1100),
  (1010, 3, 6, 1, 2, 800, 85, 85, 1, 1, 1100);

-- Character types: 1 main, 2 sub, 3 mob.
INSERT INTO m_enemy (enemy_id, enemy_charactor_type, enemy_name, roman_name, enemy_first_name) VALUES
  (1, 1, '黒鉄 ジン', 'JIN KUROGANE', 'ジン'),
  (2, 2, '赤城 リュウ', 'RYU AKAGI', 'リュウ'),
  (3, 3, '港の用心棒', 'BOUNCER', '用心棒'),
  (4, 3, 'ストリートファイター', 'STREET FIGHTER', 'ファイター'),
  (5, 3, '見習い格闘家', 'APPRENTICE', '見習い'),
  (6, 3, '覆面レスラー', 'MASKED WRESTLER', '覆面');

INSERT INTO m_enemy_attack (enemy_id, attack_id, effect_area, effect_value, ratio) VALUES
  (1, 1, 1, 120, 60), (1, 2, 2, 90, 40), (2, 1, 1, 110, 70), (2, 2, 1, 100, 30),
  (3, 1, 1, 100, 100), (4, 1, 1, 100, 100), (5, 1, 1, 100, 100), (6, 1, 1, 100, 100);

-- Stage type 1 fight, 2 intruder fight, 3 training; reward type 1 item, 2 card.
INSERT INTO m_stage_reward_lot (stage_reward_lot_id, stage_type, stage_id, reward_type, reward_id, reward_quantity, ratio, is_pickup) VALUES
  (1, 1, 1001, 1, 5001, 3, 60, 1),
  (2, 1, 1001, 1, 4001, 100, 40, 0),
  (3, 1, 1002, 1, 3002, 1, 50, 1),
  (4, 1, 1002, 1, 5001, 5, 50, 0),
  (5, 1, 1003, 1, 3003, 2, 50, 1),
  (6, 1, 1003, 2, 202, 1, 10, 0),
  (7, 1, 1004, 1, 2001, 1, 30, 1),
  (8, 1, 1004, 1, 5002, 2, 60, 1),
  (9, 1, 1004, 2, 402, 1, 10, 0),
  (10, 2, 9001, 1, 6001, 10, 80, 1),
  (11, 2, 9001, 1, 2001, 1, 20, 0),
  (12, 2, 9002, 1, 6001, 30, 70, 1),
  (13, 2, 9002, 2, 302, 1, 30, 0),
  (14, 1, 1005, 1, 5001, 3, 60, 1),
  (15, 1, 1005, 1, 4001, 100, 40, 0),
  (16, 1, 1006, 1, 3001, 1, 50, 1),
  (17, 1, 1006, 1, 5001, 4, 50, 0),
  (18, 1, 1007, 1, 3004, 1, 50, 1),
  (19, 1, 1007, 1, 5001, 5, 50, 0),
  (20, 3, 501, 1, 5001, 2, 70, 1),
  (21, 3, 501, 1, 4001, 50, 30, 0),
  (22, 3, 502, 1, 5001, 3, 60, 1),
  (23, 3, 502, 1, 3002, 1, 40, 0),
  (24, 3, 503, 1, 5002, 1, 60, 1),
  (25, 3, 503, 1, 3003, 1, 40, 0),
  (26, 3, 504, 1, 5002, 2, 50, 1),
  (27, 3, 504, 1, 2001, 1, 30, 1),
  (28, 3, 504, 1, 3004, 1, 20, 0),
  (29, 3, 505, 1, 5001, 2, 70, 1),
  (30, 3, 505, 1, 4001, 50, 30, 0),
  (31, 3, 506, 1, 5001, 3, 60, 1),
  (32, 3, 506, 1, 3001, 1, 40, 0),
  (33, 3, 507, 1, 5001, 4, 60, 1),
  (34, 3, 507, 1, 3003, 1, 40, 0),
  (35, 1, 1008, 1, 5001, 3, 60, 1),
  (36, 1, 1008, 1, 3002, 1, 40, 0),
  (37, 1, 1009, 1, 5001, 3, 60, 1),
  (38, 1, 1009, 1, 3003, 1, 40, 0),
  (39, 1, 1010, 1, 5001, 3, 60, 1),
  (40, 1, 1010, 1, 3004, 1, 40, 0);

INSERT INTO m_drop_box_lot (drop_box_lot_id, quantity, ratio) VALUES (1, 1, 70), (1, 2, 30), (2, 2, 60), (2, 3, 40);

INSERT INTO m_training (training_id, training_name, difficulty, use_tp, weekday, drop_box_lot_id, add_player_exp,
                        add_fighter_exp, add_fighter_favorite, is_event, event_id, resource_code) VALUES
  (501, '基礎体力トレーニング', 0, 10, 2, 1, 10, 50, 3, 0, 0, 'training_0501'),
  (502, 'スパーリング', 1, 20, 4, 1, 20, 100, 5, 0, 0, 'training_0502'),
  (503, '山ごもり', 2, 30, 6, 2, 40, 200, 8, 0, 0, 'training_0503'),
  (504, '地獄の強化合宿', 3, 40, 7, 2, 60, 320, 12, 0, 0, 'training_0504'),
  (505, '月曜の朝練', 0, 10, 1, 1, 10, 50, 3, 0, 0, 'training_0501'),
  (506, '水曜のミット打ち', 0, 15, 3, 1, 15, 70, 4, 0, 0, 'training_0502'),
  (507, '金曜の走り込み', 1, 20, 5, 1, 20, 90, 5, 0, 0, 'training_0503');

-- Types: 1 experience up, 2 friendship up, 3 fight stars up, 4 limit-break items up.
INSERT INTO m_campaign (campaign_id, campaign_type, start_at, end_at, effect_value) VALUES
  (1, 1, '2024-01-01 00:00:00', '2034-12-31 23:59:59', 150),
  (2, 2, '2024-01-01 00:00:00', '2034-12-31 23:59:59', 200),
  (3, 4, '2019-10-01 00:00:00', '2019-10-31 23:59:59', 200);

INSERT INTO m_campaign_target (campaign_target_id, campaign_id, stage_type, stage_id) VALUES
  (1, 1, 1, 1001), (2, 1, 1, 1002), (3, 2, 3, 501), (4, 2, 3, 502), (5, 3, 1, 1003);

-- ---------------------------------------------------------------------------------------------
-- Events and intruder fights
-- ---------------------------------------------------------------------------------------------
-- Types: 1 challenger event, 2 drop event.
INSERT INTO m_event (event_id, event_name, story_chapter_id, event_type, start_at, end_at, resource_code) VALUES
  (1, '開幕記念トーナメント', 401, 1, '2024-01-01 00:00:00', '2034-12-31 23:59:59', 'event_0001'),
  (2, '真夏の宝さがし', 402, 2, '2019-08-01 15:00:00', '2019-08-31 14:59:59', 'event_0002');

INSERT INTO m_event_special_effect (event_special_effect_id, special_effect_caption, special_effect_description, event_id,
                                    card_id, awakening, effect_type, effect_value) VALUES
  (1, 'トーナメントの主役', 'イベントポイント獲得量が\n20%アップ', 1, 301, 0, 1, 200),
  (2, 'トーナメントの主役', 'イベントポイント獲得量が\n30%アップ', 1, 301, 1, 1, 300),
  (3, 'トーナメントの主役', 'イベントポイント獲得量が\n40%アップ', 1, 301, 2, 1, 400),
  (4, 'トーナメントの主役', 'イベントポイント獲得量が\n50%アップ', 1, 301, 3, 1, 500),
  (5, '記念の一枚', 'イベントポイント獲得量が10%アップ', 1, 302, 0, 1, 100),
  (6, '宝さがし名人', 'ドロップ数が1個増える', 2, 201, 0, 2, 1);

INSERT INTO m_event_target (event_target_id, event_id, stage_type, stage_id) VALUES (1, 1, 2, 9001), (2, 1, 2, 9002), (3, 2, 1, 1002);

INSERT INTO m_event_point_reward (event_point_reward_id, event_id, required_event_point, reward_type, reward_id, reward_quantity) VALUES
  (1, 1, 100, 1, 5001, 5),
  (2, 1, 500, 1, 1001, 2),
  (3, 1, 1000, 1, 2001, 1),
  (4, 1, 3000, 2, 302, 1),
  (5, 2, 200, 1, 4001, 500);

-- Brackets as top percentages in tenths: 5 is the top 0.5 per cent. Grades 1 gold to 4 white.
INSERT INTO m_event_ranking_reward_range (event_ranking_reward_range_id, event_id, reward_range, sort_num, reward_grade) VALUES
  (1, 1, 5, 1, 1), (2, 1, 100, 2, 2), (3, 1, 300, 3, 3), (4, 1, 1000, 4, 4);

INSERT INTO m_event_ranking_reward (event_ranking_reward_id, event_ranking_reward_range_id, reward_type, reward_id, reward_quantity) VALUES
  (1, 1, 2, 301, 1), (2, 1, 1, 2001, 3), (3, 2, 1, 2001, 2), (4, 3, 1, 2001, 1), (5, 4, 1, 5002, 1);

INSERT INTO m_outbreak_battle (battle_id, drop_box_lot_id, add_fighter_exp, add_fighter_favorite, add_fighter_favorite_bonus,
                               add_player_exp, resource_code) VALUES
  (9001, 1, 80, 10, 3, 30, 'outbreak_9001'),
  (9002, 2, 150, 15, 5, 60, 'outbreak_9002');

INSERT INTO m_outbreak_battle_enemy (battle_id, num, attribute) VALUES
  (9001, 1, 1), (9001, 2, 2), (9001, 3, 3), (9002, 1, 4), (9002, 2, 1), (9002, 3, 2);

-- The enemy of each position at each of the three ranks the server may report.
INSERT INTO m_outbreak_enemy_status (battle_id, num, rank, enemy_id, special_skill_id, special_skill_effect_area,
                                     special_skill_effect_value, hp, atk, agi)
  WITH r(rank) AS (VALUES (1), (2), (3))
  SELECT e.battle_id, e.num, r.rank,
         CASE WHEN e.num = 1 THEN (CASE WHEN e.battle_id = 9002 THEN 1 ELSE 2 END) ELSE 2 + e.num END,
         CASE WHEN e.num = 1 THEN 3 ELSE 1 END, CASE WHEN e.num = 1 THEN 2 ELSE 1 END, 1200 + r.rank * 200,
         700 + r.rank * 300, 60 + r.rank * 40, 80 + r.rank * 10
  FROM m_outbreak_battle_enemy e, r ORDER BY e.battle_id, e.num, r.rank;

INSERT INTO m_outbreak_rank_info (battle_id, rank, add_event_point, recommend_rank) VALUES
  (9001, 1, 100, 1), (9001, 2, 200, 4), (9001, 3, 400, 8), (9002, 1, 200, 2), (9002, 2, 400, 6), (9002, 3, 800, 10);

INSERT INTO m_outbreak_lot (event_id, battle_id, attribute, ratio) VALUES
  (1, 9001, 1, 40), (1, 9001, 2, 30), (1, 9002, 4, 30);

-- ---------------------------------------------------------------------------------------------
-- Items, gacha and shop
-- ---------------------------------------------------------------------------------------------
-- An end of 9999-12-31 23:59:59 means the item never expires.
INSERT INTO m_item (item_id, item_name, item_effect_description, start_at, end_at, limit_quantity, platform, is_billing_item, resource_code) VALUES
  (1001, 'TP回復ドリンク', 'TPを50回復する。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 999, 0, 0, 'item_1001'),
  (1002, 'FP回復ドリンク', 'FPを5回復する。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 999, 0, 0, 'item_1002'),
  (1101, 'ガチャチケット', 'スタンダードガチャを1回引ける。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 999, 0, 0, 'item_1101'),
  (1102, 'SR以上確定セレクトチケット', 'SR以上のカードから\n好きな1枚と交換できる。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 99, 0, 0, 'item_1102'),
  (2001, '覚醒の結晶', 'カードの覚醒に使う。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_2001'),
  (3001, '限界突破の証・ストライク', 'ストライク属性のカードの限界突破に使う。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_3001'),
  (3002, '限界突破の証・テクニカル', 'テクニカル属性のカードの限界突破に使う。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_3002'),
  (3003, '限界突破の証・バイタル', 'バイタル属性のカードの限界突破に使う。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_3003'),
  (3004, '限界突破の証・ブレイブ', 'ブレイブ属性のカードの限界突破に使う。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_3004'),
  (4001, 'ファイトスター', 'カードを売却すると手に入る。\n交換所で使える。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 999999, 0, 0, 'item_4001'),
  (5001, 'ダンベル（小）', 'カードに使うと経験値が少し上がる。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_5001'),
  (5002, 'ダンベル（大）', 'カードに使うと経験値が大きく上がる。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 9999, 0, 0, 'item_5002'),
  (6001, 'トーナメントメダル', 'イベント「開幕記念トーナメント」の交換所で使える。\nイベント終了後に消える。', '2024-01-01 00:00:00', '2034-12-31 23:59:59', 99999, 0, 0, 'item_6001'),
  (7001, '花束', 'ファイターに贈ると喜ばれる。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 999, 0, 0, 'item_7001'),
  (7002, '手作りクッキー', 'ファイターに贈ると喜ばれる。', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 999, 0, 0, 'item_7002');

-- Tabs: 1 all, 2 consumables, 3 enhancement, 4 presents, 5 TP recovery, 6 FP recovery,
-- 7 tickets, 8 dumbbells, 9 card growth. Every item is in tab 1 as well.
INSERT INTO m_item_disp_group (item_disp_group_id, item_id, can_use, sort_num)
  WITH g(item_id, tab, can_use) AS (VALUES
         (1001, 5, 1), (1002, 6, 1), (1101, 7, 1), (1102, 7, 1), (2001, 3, 0), (3001, 3, 0), (3002, 3, 0), (3003, 3, 0),
         (3004, 3, 0), (4001, 2, 0), (5001, 8, 0), (5002, 8, 0), (5001, 9, 0), (5002, 9, 0), (6001, 2, 0), (7001, 4, 0),
         (7002, 4, 0),
         -- The recovery items and the tickets are also listed under the item screen's Consume tab.
         (1001, 2, 1), (1002, 2, 1), (1101, 2, 1), (1102, 2, 1))
  SELECT 1, item_id, max(can_use), row_number() OVER (ORDER BY item_id) FROM g GROUP BY item_id
  UNION ALL
  SELECT tab, item_id, can_use, row_number() OVER (PARTITION BY tab ORDER BY item_id) FROM g;

-- Patterns: 1 TP recovery, 2 FP recovery, 3 gacha ticket, 4 select ticket (value: the card draw
-- list it offers), 5 none.
INSERT INTO m_item_use_effect (item_id, effect_process_pattern, effect_value) VALUES
  (1001, 1, 50), (1002, 2, 5), (1101, 3, 1), (1102, 4, 2), (7001, 5, 0);

-- Types: 1 normal, 2 step-up.
INSERT INTO m_gacha_category (gacha_category_id, gacha_type, step_up_loop_num, start_at, end_at, sort_num, resource_code) VALUES
  (1, 1, 0, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 2, 'gacha_category_0001'),
  (2, 2, 1, '2024-01-01 00:00:00', '2034-12-31 23:59:59', 1, 'gacha_category_0002'),
  (3, 1, 0, '2019-08-01 15:00:00', '2019-08-31 14:59:59', 3, 'gacha_category_0003');

INSERT INTO m_gacha_group (gacha_group_id, gacha_category_id, gacha_group_name, gacha_group_text, step_up_num, gacha_card_lot_id, resource_code) VALUES
  (11, 1, 'スタンダードガチャ', 'すべてのカードが登場！\nSSRの出現率は3%。', 0, 1, 'gacha_group_0011'),
  (21, 2, 'ステップアップガチャ STEP1', '1回目はおトクに引ける！', 1, 1, 'gacha_group_0021'),
  (22, 2, 'ステップアップガチャ STEP2', '2回目はSR以上1枚確定！', 2, 1, 'gacha_group_0022'),
  (23, 2, 'ステップアップガチャ STEP3', '3回目はSSR1枚確定！', 3, 2, 'gacha_group_0023'),
  (31, 3, '真夏の宝さがしガチャ', 'イベント限定のガチャ。', 0, 1, 'gacha_group_0031');

-- Currency: 1 crystals, 2 paid crystals only, 3 a ticket item. Limit: 1 none, 2 daily, 3 total.
INSERT INTO m_gacha (gacha_id, gacha_name, gacha_group_id, currency_type, item_id, price, gacha_rarity_lot_group_id,
                     disp_draw_quantity, limit_type, count_limit, description_1, description_2) VALUES
  (111, '1回引く', 11, 1, 0, 30, 1, 1, 1, 0, '', ''),
  (112, '10回引く', 11, 1, 0, 300, 2, 10, 1, 0, '10回目はSR以上1枚確定！', ''),
  (113, 'チケットで引く', 11, 3, 1101, 1, 1, 1, 1, 0, 'ガチャチケットを1枚使う。', ''),
  (114, '1日1回限定', 11, 2, 0, 10, 1, 1, 2, 1, '有償クリスタル限定。\n1日1回だけ引ける。', '毎日4時にリセット'),
  (211, 'STEP1 10回引く', 21, 1, 0, 150, 2, 10, 3, 1, '半額で10回引ける！', ''),
  (221, 'STEP2 10回引く', 22, 1, 0, 250, 2, 10, 3, 1, 'SR以上1枚確定！', ''),
  (231, 'STEP3 10回引く', 23, 1, 0, 300, 3, 10, 3, 1, 'SSR1枚確定！', ''),
  (311, '10回引く', 31, 1, 0, 300, 2, 10, 1, 0, '', '');

INSERT INTO m_gacha_card_lot (gacha_card_lot_id, card_id, ratio)
  SELECT 1, card_id, CASE rarity WHEN 4 THEN 15 WHEN 3 THEN 120 WHEN 2 THEN 315 ELSE 550 END FROM m_card
  UNION ALL
  SELECT 2, card_id, CASE rarity WHEN 4 THEN 30 ELSE 70 END FROM m_card WHERE rarity >= 3;

INSERT INTO m_gacha_additional_reward (gacha_additional_reward_id, gacha_id, start_drawn_count, end_drawn_count, reward_type,
                                       reward_quantity, sort_num) VALUES
  (1, 112, 1, 1, 1, 1, 1), (2, 231, 1, 1, 1, 1, 1);

INSERT INTO m_gacha_rarity_lot (gacha_rarity_lot_id, rarity, ratio) VALUES
  (1, 1, 550), (1, 2, 315), (1, 3, 120), (1, 4, 15),
  (2, 3, 970), (2, 4, 30),
  (3, 4, 1000);

INSERT INTO m_gacha_rarity_lot_group (gacha_rarity_lot_group_id, gacha_rarity_lot_id, sort_num, draw_quantity) VALUES
  (1, 1, 1, 1), (2, 1, 1, 9), (2, 2, 2, 1), (3, 1, 1, 9), (3, 3, 2, 1);

-- special_type 1 is an ordinary product; anything else is special.
INSERT INTO m_shop_product (shop_product_id, string_shop_product_id, price, paid_quantity, free_quantity, special_mention,
                            special_type, start_at, end_at, sort_num, purchase_limit, apple_product_id, google_product_id, resource_code) VALUES
  (1, 'crystal_60', 120, 60, 0, '', 1, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 1, 0, 'example.vrda.ios.crystal60', 'example.vrda.android.crystal60', 'shop_0001'),
  (2, 'crystal_300', 490, 250, 50, 'おまけ50個つき', 1, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 2, 0, 'example.vrda.ios.crystal300', 'example.vrda.android.crystal300', 'shop_0002'),
  (3, 'crystal_980', 1480, 780, 200, 'おまけ200個つき', 1, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 3, 0, 'example.vrda.ios.crystal980', 'example.vrda.android.crystal980', 'shop_0003'),
  (4, 'starter_pack', 240, 120, 120, 'おひとり様1回限り！\nはじめての方におすすめ', 2, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 0, 1, 'example.vrda.ios.starter', 'example.vrda.android.starter', 'shop_0004');

-- Platforms: 1 Android, 2 iOS.
INSERT INTO m_shop_product_item (shop_product_id, platform, item_id, quantity)
  SELECT p.shop_product_id, t.platform, 0, p.paid_quantity FROM m_shop_product p, (SELECT 1 AS platform UNION ALL SELECT 2) t
  UNION ALL
  SELECT 4, t.platform, 1101, 3 FROM (SELECT 1 AS platform UNION ALL SELECT 2) t;

-- ---------------------------------------------------------------------------------------------
-- Missions, login rewards, banners, ranks, configuration and error codes
-- ---------------------------------------------------------------------------------------------
-- Categories are also the mission kinds, named as the client names its kinds: 1 beginner, 2 daily,
-- 3 main, 4 event.
INSERT INTO m_mission_category (mission_category_id, name, start_at, end_at) VALUES
  (1, '初心者', '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (2, 'デイリー', '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (3, 'メイン', '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (4, 'イベント', '2024-01-01 00:00:00', '2034-12-31 23:59:59');

INSERT INTO m_mission (mission_id, mission_category_id, mission_type, group_num, title, achieve_logic_type, target_value, target_id, start_at, end_at) VALUES
  (1, 3, 1, 1, 'プレイヤーランクを5にする', 1, 5, 0, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (2, 3, 2, 2, 'ハヤトの親密度を100にする', 2, 100, 101, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (3, 3, 2, 3, 'レイの親密度を100にする', 2, 100, 102, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (4, 2, 3, 1, 'トレーニングを1回行う', 3, 1, 0, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (5, 2, 4, 2, 'バトルに3回勝利する', 4, 3, 0, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (6, 1, 5, 1, 'カードを1回強化する', 5, 1, 0, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (7, 1, 6, 2, 'ガチャを1回引く', 6, 1, 0, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (8, 4, 7, 1, 'イベントポイントを1000集める', 7, 1000, 1, '2024-01-01 00:00:00', '2034-12-31 23:59:59'),
  (9, 3, 2, 4, 'ツバサの親密度を100にする', 2, 100, 103, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (10, 3, 2, 5, 'アオイの親密度を100にする', 2, 100, 104, '2019-01-01 00:00:00', '9999-12-31 23:59:59');

-- Reward types as in the domain: 1 item, 2 card, 7 voice (the voice's id). Each album voice that
-- needs unlocking is some mission's reward.
INSERT INTO m_mission_reward (mission_reward_id, mission_id, reward_type, reward_id, reward_quantity) VALUES
  (1, 1, 1, 1101, 3),
  (2, 2, 7, 1102, 1),
  (3, 3, 7, 2101, 1),
  (4, 4, 1, 1001, 1),
  (5, 5, 1, 4001, 300),
  (6, 6, 2, 102, 1),
  (7, 7, 1, 5001, 10),
  (8, 8, 1, 2001, 2),
  (9, 9, 7, 3101, 1),
  (10, 10, 7, 4101, 1);

-- Types: 1 the player's birthday, 2 a fighter's birthday (its month and day are start_at's),
-- 3 campaign login bonus, 4 event login bonus.
INSERT INTO m_special_login_reward (login_bonus_id, login_bonus_type, process_type, date_line, start_at, end_at, reward_type,
                                    reward_id, reward_quantity, fighter_id, fighter_voice_id, reason, expire_type, expire_at,
                                    sort_num, resource_code) VALUES
  (1, 1, 1, 4, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 1, 1101, 5, 0, 20, 'お誕生日おめでとうございます！\nささやかなプレゼントです。', 0, '9999-12-31 23:59:59', 1, 'login_bonus_birthday'),
  (2, 2, 1, 4, '2019-04-12 00:00:00', '2019-04-12 23:59:59', 1, 7001, 1, 101, 21, '今日は天城 ハヤトの誕生日！', 0, '9999-12-31 23:59:59', 2, 'login_bonus_0001'),
  (3, 2, 1, 4, '2019-11-03 00:00:00', '2019-11-03 23:59:59', 1, 7001, 1, 102, 20, '今日は霧島 レイの誕生日！', 0, '9999-12-31 23:59:59', 3, 'login_bonus_0002'),
  (4, 3, 2, 4, '2024-01-01 00:00:00', '2034-12-31 23:59:59', 1, 1001, 2, 0, 0, '開幕記念ログインボーナス', 1, '2034-12-31 23:59:59', 4, 'login_bonus_campaign'),
  (5, 4, 2, 4, '2024-01-01 00:00:00', '2034-12-31 23:59:59', 1, 6001, 10, 0, 0, 'トーナメント参加記念', 1, '2034-12-31 23:59:59', 5, 'login_bonus_event');

-- Types: 0 none, 1 gacha, 2 drop event, 3 intrusion event, 4 campaign.
INSERT INTO m_mypage_banner (mypage_banner_id, mypage_banner_type, transition_id, web_url, sort_num, start_at, end_at, resource_code) VALUES
  (1, 1, 2, '', 1, '2024-01-01 00:00:00', '2034-12-31 23:59:59', 'banner_gacha_0002'),
  (2, 3, 1, '', 2, '2024-01-01 00:00:00', '2034-12-31 23:59:59', 'banner_event_0001'),
  (3, 4, 1, '', 3, '2024-01-01 00:00:00', '2034-12-31 23:59:59', 'banner_campaign_0001'),
  (4, 4, 0, '/content/news/welcome', 4, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'banner_news');

-- Ranks 1 to 100: rank r covers 20*(r-1)*r to 20*r*(r+1)-1 experience; both ends belong to the rank.
INSERT INTO m_user_rank (rank, min_exp, max_exp)
  WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 100)
  SELECT n, 20 * (n - 1) * n, CASE WHEN n = 100 THEN 9999999999 ELSE 20 * n * (n + 1) - 1 END FROM r;

INSERT INTO m_config ("key", value) VALUES
  ('AP_RECOVERY_SEC', '180'),
  ('BP_RECOVERY_SEC', '1800'),
  ('AP_RECOVERY_PRICE', '50'),
  ('BP_RECOVERY_PRICE', '50'),
  ('CARD_CAPACITY_EXTEND_PRICE', '50'),
  ('CARD_CAPACITY_EXTEND_UNIT', '10'),
  ('CARD_CAPACITY_EXTEND_LIMIT', '20'),
  ('INIT_CARD_CAPACITY', '100'),
  ('FIGHTER_RANK_LIMIT', '20'),
  ('TERM_OF_USE_VERSION', '1');

-- Levels 1 to 6 are the handling types plus one: 1 fatal, 2 retry, 3 cancel purchase,
-- 4 deprecated application version, 5 force re-login, 6 maintenance. Environment 0 external,
-- 1 internal. Every code the client raises itself is here, and a few of the server's own. A failed
-- game-data download may be tried again.
INSERT INTO m_error_code (error_code, error_message, error_level, environment) VALUES
  (99999999, '予期しないエラーが発生しました。\nタイトルに戻ります。', 1, 1),
  (10000000, 'ただいまメンテナンス中です。\nしばらくお待ちください。', 6, 0),
  (11000000, '通信に失敗しました。\n電波の良い場所で再度お試しください。', 2, 0),
  (11000003, '購入処理に失敗しました。', 3, 0),
  (11000004, '購入をキャンセルしました。', 3, 0),
  (11000006, '新しいバージョンのアプリが公開されています。\nストアから更新してください。', 4, 0),
  (11000007, '新しいゲームデータがあります。\nタイトルに戻ってダウンロードしてください。', 5, 0),
  (11000008, 'アカウント連携に失敗しました。\n時間をおいて再度お試しください。', 2, 0),
  (11000009, 'ゲームデータのダウンロードに失敗しました。\n通信環境の良い場所で再度お試しください。', 2, 0),
  (11000011, 'ログインの有効期限が切れました。\nタイトルに戻ります。', 5, 0),
  (21000000, '有効期限が切れたアイテムは使用できません。', 2, 1),
  (21003001, 'このバトルは本日は挑戦できません。', 2, 1),
  (21010001, 'このトレーニングは本日は挑戦できません。', 2, 1),
  (30001012, 'このカードはこれ以上限界突破できません。', 2, 1),
  (31000002, 'アイテムが足りません。', 2, 1),
  (31001004, 'そのレベルには強化できません。', 2, 1),
  (31001008, 'このカードはこれ以上覚醒できません。', 2, 1),
  (30000000, '不正なリクエストです。\nタイトルに戻ります。', 1, 0),
  (30000001, 'プレイヤー名が入力されていません。\nプレイヤー名を入力してください。', 2, 0),
  (30000002, 'パスワードが入力されていません。\nパスワードを入力してください。', 2, 0),
  (31003000, 'FPが足りません。', 2, 0),
  (31010000, 'TPが足りません。', 2, 0);
-- The error texts have no display form: the client shows them as stored, so they hold real line
-- breaks.
UPDATE m_error_code SET error_message = replace(error_message, '\n', char(10));

COMMIT;
