-- The sample resource data: the asset names of the sample world of master.sql. The build turns
-- this file into resource.db with the sqlite3 command-line tool.
--
-- Every resource code and every fighter and enemy id that master.sql names has its rows here;
-- the asset names are our own and follow one pattern per table. Texts write a line break as
-- backslash and "n".

PRAGMA foreign_keys = OFF;
BEGIN;

-- ---------------------------------------------------------------------------------------------
-- Schema
-- ---------------------------------------------------------------------------------------------
CREATE TABLE m_card_thumbnail_image (
  resource_code TEXT NOT NULL DEFAULT '',
  awakening INTEGER NOT NULL DEFAULT 0,
  thumbnail TEXT NOT NULL DEFAULT '',
  icon TEXT NOT NULL DEFAULT '',
  transparent_image TEXT NOT NULL DEFAULT '',
  ssr_mypage_image TEXT NOT NULL DEFAULT '',
  ssr_still_image TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code, awakening)
);
CREATE TABLE m_card_skill_image (
  resource_code TEXT NOT NULL DEFAULT '',
  icon_large TEXT NOT NULL DEFAULT '',
  icon_small TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_card_voice (
  character_id INTEGER NOT NULL DEFAULT 0,
  level_up_voice TEXT NOT NULL DEFAULT '',
  limit_break_voice TEXT NOT NULL DEFAULT '',
  awakening_voice TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (character_id)
);
CREATE TABLE m_character_gacha_image (
  character_id INTEGER NOT NULL DEFAULT 0,
  rarity INTEGER NOT NULL DEFAULT 0,
  chara_name TEXT NOT NULL DEFAULT '',
  chara_name_ruby TEXT NOT NULL DEFAULT '',
  chara_name_sign TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (character_id, rarity)
);
CREATE TABLE m_gacha_voice (
  character_id INTEGER NOT NULL DEFAULT 0,
  rarity INTEGER NOT NULL DEFAULT 0,
  voice TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (character_id, rarity)
);
CREATE TABLE m_character_image (
  character_id INTEGER NOT NULL DEFAULT 0,
  chara_up_body_01 TEXT NOT NULL DEFAULT '',
  chara_up_face TEXT NOT NULL DEFAULT '',
  chara_up_body_01_shadow TEXT NOT NULL DEFAULT '',
  chara_up_body_02_shadow TEXT NOT NULL DEFAULT '',
  chara_traning TEXT NOT NULL DEFAULT '',
  chara_traning_shadow TEXT NOT NULL DEFAULT '',
  chara_fight_win TEXT NOT NULL DEFAULT '',
  chara_fight_win_shadow TEXT NOT NULL DEFAULT '',
  chara_sns_icon TEXT NOT NULL DEFAULT '',
  chara_photo TEXT NOT NULL DEFAULT '',
  chara_mini TEXT NOT NULL DEFAULT '',
  fighter_icon TEXT NOT NULL DEFAULT ''
);
CREATE TABLE m_character_spine (
  character_id INTEGER NOT NULL DEFAULT 0,
  character_spine_1 TEXT NOT NULL DEFAULT '',
  character_spine_2 TEXT NOT NULL DEFAULT '',
  animation_nomal_1 TEXT NOT NULL DEFAULT '',
  animation_nomal_2 TEXT NOT NULL DEFAULT '',
  effect_spine_sp_1 TEXT NOT NULL DEFAULT '',
  effect_spine_sp_2 TEXT NOT NULL DEFAULT '',
  effect_spine_ssp_1 TEXT NOT NULL DEFAULT '',
  effect_spine_ssp_2 TEXT NOT NULL DEFAULT '',
  effect_spine_ssp_3 TEXT NOT NULL DEFAULT '',
  ssp_skill_name_1 TEXT NOT NULL DEFAULT '',
  ssp_skill_name_2 TEXT NOT NULL DEFAULT '',
  ssp_skill_name_3 TEXT NOT NULL DEFAULT '',
  training_effect_spine_strong_1 TEXT NOT NULL DEFAULT ''
);
CREATE TABLE m_character_attack_effect (
  character_id INTEGER NOT NULL DEFAULT 0,
  skill_number INTEGER NOT NULL DEFAULT 0,
  attack_scope INTEGER NOT NULL DEFAULT 0,
  positioning INTEGER NOT NULL DEFAULT 0,
  scale INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (character_id, skill_number, attack_scope, positioning, scale)
);
CREATE TABLE m_character_skill_text_image (
  character_id INTEGER NOT NULL DEFAULT 0,
  target INTEGER NOT NULL DEFAULT 0,
  skill_1 TEXT NOT NULL DEFAULT '',
  skill_2 TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (character_id, target)
);
CREATE TABLE m_fight_fighter_image (
  character_id INTEGER NOT NULL DEFAULT 0,
  target INTEGER NOT NULL DEFAULT 0,
  face_id INTEGER NOT NULL DEFAULT 0,
  fight_vs TEXT NOT NULL DEFAULT '',
  fight_header TEXT NOT NULL DEFAULT '',
  fight_sp TEXT NOT NULL DEFAULT '',
  fight_ssp TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (character_id, target, face_id)
);
CREATE TABLE m_fight_voice (
  character_id INTEGER NOT NULL DEFAULT 0,
  attack_voice_01 TEXT NOT NULL DEFAULT '',
  attack_voice_02 TEXT NOT NULL DEFAULT '',
  damage_voice TEXT NOT NULL DEFAULT '',
  down_voice TEXT NOT NULL DEFAULT '',
  yell_voice_01 TEXT NOT NULL DEFAULT '',
  yell_voice_01_message TEXT NOT NULL DEFAULT '',
  yell_voice_02 TEXT NOT NULL DEFAULT '',
  yell_voice_02_message TEXT NOT NULL DEFAULT '',
  yell_voice_03 TEXT NOT NULL DEFAULT '',
  yell_voice_03_message TEXT NOT NULL DEFAULT '',
  sp_start_voice TEXT NOT NULL DEFAULT '',
  sp_start_voice_message TEXT NOT NULL DEFAULT '',
  sp_voice_01 TEXT NOT NULL DEFAULT '',
  sp_voice_02 TEXT NOT NULL DEFAULT '',
  maxsp_start_voice TEXT NOT NULL DEFAULT '',
  maxsp_voice_01 TEXT NOT NULL DEFAULT '',
  maxsp_voice_02 TEXT NOT NULL DEFAULT '',
  maxsp_voice_03 TEXT NOT NULL DEFAULT '',
  fight_result_win TEXT NOT NULL DEFAULT '',
  fight_result_win_message TEXT NOT NULL DEFAULT '',
  fight_result_lose TEXT NOT NULL DEFAULT '',
  fight_result_lose_message TEXT NOT NULL DEFAULT '',
  rank_up_voice TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (character_id)
);
CREATE TABLE m_fight_talk_voice (
  character_id INTEGER NOT NULL DEFAULT 0,
  opponent_character_id INTEGER NOT NULL DEFAULT 0,
  voice TEXT NOT NULL DEFAULT '',
  voice_message TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (character_id, opponent_character_id)
);
CREATE TABLE m_training_voice (
  character_id INTEGER NOT NULL DEFAULT 0,
  training_result_voice TEXT NOT NULL DEFAULT '',
  training_result_voice_message TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (character_id)
);
CREATE TABLE m_character_login_bonus_image (
  character_id INTEGER NOT NULL DEFAULT 0,
  log_standing_normal TEXT NOT NULL DEFAULT '',
  log_birthday_standing TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (character_id)
);
CREATE TABLE m_title_voice (
  character_id INTEGER NOT NULL DEFAULT 0,
  voice TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (character_id)
);
CREATE TABLE m_character_standing_image (
  character_id INTEGER NOT NULL DEFAULT 0,
  costume_id INTEGER NOT NULL DEFAULT 0,
  face_id INTEGER NOT NULL DEFAULT 0,
  standing_body_01 TEXT NOT NULL DEFAULT '',
  standing_face_01 TEXT NOT NULL DEFAULT '',
  standing_body_02 TEXT NOT NULL DEFAULT '',
  standing_face_02 TEXT NOT NULL DEFAULT '',
  standing_mob TEXT NOT NULL DEFAULT ''
);
CREATE TABLE m_battle_image (
  resource_code TEXT NOT NULL DEFAULT '',
  battle_back_ground TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_battle_bgm (
  resource_code TEXT NOT NULL DEFAULT '',
  music TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_battle_card_bgm (
  resource_code TEXT NOT NULL DEFAULT '',
  music TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_fight_attribute_icon_image (
  attribute_icon_id INTEGER NOT NULL DEFAULT 0,
  image TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (attribute_icon_id)
);
CREATE TABLE m_fight_list_back_ground (
  fight_list_bg_id INTEGER NOT NULL DEFAULT 0,
  image TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (fight_list_bg_id)
);
CREATE TABLE m_training_image (
  resource_code TEXT NOT NULL DEFAULT '',
  training_team_image TEXT NOT NULL DEFAULT '',
  training_back_ground TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_event_image (
  resource_code TEXT NOT NULL DEFAULT '',
  event_banner_min TEXT NOT NULL DEFAULT '',
  event_top TEXT NOT NULL DEFAULT '',
  event_top_back_ground TEXT NOT NULL DEFAULT '',
  event_logo TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_gacha_category_image (
  resource_code TEXT NOT NULL DEFAULT '',
  gacha_banner_big TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_gacha_group_image (
  resource_code TEXT NOT NULL DEFAULT '',
  gacha_bg TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_item_image (
  resource_code TEXT NOT NULL DEFAULT '',
  image TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_shop_product_image (
  resource_code TEXT NOT NULL DEFAULT '',
  image TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_mypage_banner_image (
  resource_code TEXT NOT NULL DEFAULT '',
  image TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_special_login_reward_image (
  resource_code TEXT NOT NULL DEFAULT '',
  log_back_ground TEXT NOT NULL DEFAULT '',
  log_logo TEXT NOT NULL DEFAULT '',
  log_chara_standing TEXT NOT NULL DEFAULT '',
  log_card_image TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_fighter_voice (
  resource_code TEXT NOT NULL DEFAULT '',
  voice TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_still_image (
  resource_code TEXT NOT NULL DEFAULT '',
  image TEXT NOT NULL DEFAULT '',
  thumbnail TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_story_chapter_image (
  resource_code TEXT NOT NULL DEFAULT '',
  chapter_button TEXT NOT NULL DEFAULT '',
  chapter_back_ground TEXT NOT NULL DEFAULT '',
  chapter_title TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_story_script (
  resource_code TEXT NOT NULL DEFAULT '',
  script_name TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_story_voice (
  resource_code TEXT NOT NULL DEFAULT '',
  voice TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_music_image (
  resource_code TEXT NOT NULL DEFAULT '',
  thumbnail TEXT NOT NULL DEFAULT '',
  icon TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_album_music (
  resource_code TEXT NOT NULL DEFAULT '',
  music TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_sns_stamp_image (
  resource_code TEXT NOT NULL DEFAULT '',
  image TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (resource_code)
);
CREATE TABLE m_tutorial_image (
  tutorial_type INTEGER NOT NULL DEFAULT 0,
  sort_num INTEGER NOT NULL DEFAULT 0,
  tutorial_title TEXT NOT NULL DEFAULT '',
  image TEXT NOT NULL DEFAULT '',
  caption TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tutorial_type, sort_num)
);

-- ---------------------------------------------------------------------------------------------
-- Cards
-- ---------------------------------------------------------------------------------------------
-- Every card of master.sql before (0) and after (1) awakening.
INSERT INTO m_card_thumbnail_image (resource_code, awakening, thumbnail, icon, transparent_image, ssr_mypage_image,
                                    ssr_still_image)
  WITH c(code) AS (VALUES ('card_0101'), ('card_0102'), ('card_0201'), ('card_0202'), ('card_0301'), ('card_0302'),
                          ('card_0401'), ('card_0402')),
       a(stage) AS (VALUES (0), (1))
  SELECT c.code, a.stage, c.code || '_thumbnail_' || a.stage, c.code || '_icon_' || a.stage,
         c.code || '_transparent_' || a.stage, c.code || '_mypage_' || a.stage, c.code || '_still_' || a.stage
  FROM c, a ORDER BY c.code, a.stage;

-- The passive skills of m_card_skill, by their resource codes.
INSERT INTO m_card_skill_image (resource_code, icon_large, icon_small) VALUES
  ('passive_atk', 'skill_icon_atk_l', 'skill_icon_atk_s'),
  ('passive_def', 'skill_icon_def_l', 'skill_icon_def_s'),
  ('passive_agi', 'skill_icon_agi_l', 'skill_icon_agi_s'),
  ('passive_hp', 'skill_icon_hp_l', 'skill_icon_hp_s'),
  ('passive_weaken', 'skill_icon_weaken_l', 'skill_icon_weaken_s');

INSERT INTO m_card_voice (character_id, level_up_voice, limit_break_voice, awakening_voice)
  WITH f(id) AS (VALUES (101), (102), (103), (104))
  SELECT id, printf('voice_%04d_card_level_up', id), printf('voice_%04d_card_limit_break', id),
         printf('voice_%04d_card_awakening', id) FROM f;

-- One row per fighter and rarity that a card of master.sql has.
INSERT INTO m_character_gacha_image (character_id, rarity, chara_name, chara_name_ruby, chara_name_sign)
  WITH c(id, rarity) AS (VALUES (101, 4), (101, 2), (102, 3), (102, 1), (103, 4), (103, 3), (104, 3), (104, 2))
  SELECT id, rarity, printf('gacha_name_%04d_%d', id, rarity), printf('gacha_name_ruby_%04d_%d', id, rarity),
         CASE WHEN rarity >= 3 THEN printf('gacha_sign_%04d', id) ELSE '' END
  FROM c ORDER BY id, rarity;

INSERT INTO m_gacha_voice (character_id, rarity, voice)
  WITH c(id, rarity) AS (VALUES (101, 4), (101, 2), (102, 3), (102, 1), (103, 4), (103, 3), (104, 3), (104, 2))
  SELECT id, rarity, printf('voice_%04d_gacha_%d', id, rarity) FROM c ORDER BY id, rarity;

-- ---------------------------------------------------------------------------------------------
-- Fighters
-- ---------------------------------------------------------------------------------------------
-- Character ids are fighter ids (101 to 104, the playable fighters) and enemy ids (1 to 6): 1 to 4
-- lead or back up enemy teams, 5 and 6 appear only as mob enemies. Mobs have no voices, no
-- skill-name pictures and only the first face, as the fight allows.
INSERT INTO m_character_image (character_id, chara_up_body_01, chara_up_face, chara_up_body_01_shadow,
                               chara_up_body_02_shadow, chara_traning, chara_traning_shadow, chara_fight_win,
                               chara_fight_win_shadow, chara_sns_icon, chara_photo, chara_mini, fighter_icon)
  WITH c(id) AS (VALUES (1), (2), (3), (4), (5), (6), (101), (102), (103), (104))
  SELECT id, printf('chara_up_body_%04d_01', id), printf('chara_up_face_%04d', id),
         printf('chara_up_body_%04d_01_shadow', id), printf('chara_up_body_%04d_02_shadow', id),
         printf('chara_training_%04d', id), printf('chara_training_%04d_shadow', id), printf('chara_fight_win_%04d', id),
         printf('chara_fight_win_%04d_shadow', id), printf('chara_sns_icon_%04d', id), printf('chara_photo_%04d', id),
         printf('chara_mini_%04d', id), printf('fighter_icon_%04d', id)
  FROM c;

INSERT INTO m_character_spine (character_id, character_spine_1, character_spine_2, animation_nomal_1, animation_nomal_2,
                               effect_spine_sp_1, effect_spine_sp_2, effect_spine_ssp_1, effect_spine_ssp_2,
                               effect_spine_ssp_3, ssp_skill_name_1, ssp_skill_name_2, ssp_skill_name_3,
                               training_effect_spine_strong_1)
  WITH c(id, ssp1, ssp2, ssp3) AS (VALUES
         (1, '鉄拳制裁', '黒鉄の嵐', '鋼の終焉'),
         (2, '紅蓮脚', '昇り龍', '赤き閃光'),
         (3, '用心棒の一撃', '港の鉄槌', '夜明けの喧嘩'),
         (4, '路地裏ラッシュ', '壁際の反撃', '最後の一発'),
         (5, '見習いの一撃', '気合いの突き', '無心の拳'),
         (6, '覆面ボム', 'リング外の奇襲', '覆面の意地'),
         (101, '疾風連撃', '旋風脚', '疾風拳・極'),
         (102, '無音斬り', '見切り', '静寂の一閃・極'),
         (103, '蒼天ダイブ', '大空の鼓舞', '蒼天落とし・極'),
         (104, '白銀返し', '反撃の型', '白銀の盾・極'))
  SELECT id, printf('chara_spine_%04d_1', id), printf('chara_spine_%04d_2', id), 'attack_1', 'attack_2',
         printf('battle_effect_%04d_sp_1', id), printf('battle_effect_%04d_sp_2', id),
         printf('battle_effect_%04d_ssp_1', id), printf('battle_effect_%04d_ssp_2', id),
         printf('battle_effect_%04d_ssp_3', id), ssp1, ssp2, ssp3, printf('training_effect_%04d_strong_1', id)
  FROM c;

-- Skill numbers 1 and 2 normal attacks, 3 and 4 special attacks, 5 to 7 maximum special attacks;
-- scope 1 one target, 2 all. Effects on all targets are drawn in the middle (positioning 2);
-- maximum special attacks are drawn larger.
INSERT INTO m_character_attack_effect (character_id, skill_number, attack_scope, positioning, scale)
  WITH RECURSIVE c(id) AS (VALUES (1), (2), (3), (4), (5), (6), (101), (102), (103), (104)),
                 s(num) AS (SELECT 1 UNION ALL SELECT num + 1 FROM s WHERE num < 7),
                 a(scope) AS (VALUES (1), (2))
  SELECT c.id, s.num, a.scope, a.scope, CASE WHEN s.num >= 5 THEN 1500 ELSE 1000 END
  FROM c, s, a ORDER BY c.id, s.num, a.scope;

INSERT INTO m_character_skill_text_image (character_id, target, skill_1, skill_2)
  WITH c(id) AS (VALUES (1), (2), (3), (4), (101), (102), (103), (104)), t(side) AS (VALUES (1), (2))
  SELECT c.id, t.side, printf('skill_text_%04d_%d_1', c.id, t.side), printf('skill_text_%04d_%d_2', c.id, t.side)
  FROM c, t ORDER BY c.id, t.side;

-- Player side (1): fighters 101 to 104 with all four faces. Enemy side (2): every enemy with
-- face 1, and 1 to 4 with the other faces as well.
INSERT INTO m_fight_fighter_image (character_id, target, face_id, fight_vs, fight_header, fight_sp, fight_ssp)
  WITH c(id) AS (VALUES (1), (2), (3), (4), (5), (6), (101), (102), (103), (104)),
                 t(side) AS (VALUES (1), (2)),
                 f(face) AS (VALUES (1), (2), (3), (4))
  SELECT c.id, t.side, f.face, printf('chara_bat_vs_%04d_%d', c.id, t.side),
         printf('chara_bat_header_%04d_%d_%d', c.id, t.side, f.face), printf('chara_bat_sp_%04d_%d', c.id, t.side),
         printf('chara_bat_ssp_%04d_%d', c.id, t.side)
  FROM c, t, f
  WHERE (c.id > 100 AND t.side = 1) OR (c.id <= 6 AND t.side = 2 AND (c.id <= 4 OR f.face = 1))
  ORDER BY c.id, t.side, f.face;

INSERT INTO m_fight_voice (character_id, attack_voice_01, attack_voice_02, damage_voice, down_voice, yell_voice_01,
                           yell_voice_01_message, yell_voice_02, yell_voice_02_message, yell_voice_03,
                           yell_voice_03_message, sp_start_voice, sp_start_voice_message, sp_voice_01, sp_voice_02,
                           maxsp_start_voice, maxsp_voice_01, maxsp_voice_02, maxsp_voice_03, fight_result_win,
                           fight_result_win_message, fight_result_lose, fight_result_lose_message, rank_up_voice)
  WITH v(id, yell1, yell2, yell3, sp, win, lose) AS (VALUES
         (101, 'いくぜ！', 'まだまだ！', 'ここで決める！\n全力だ！', '見切れるか！', 'よっしゃ！\n次もいくぜ！', 'くそっ……\n次は負けねえ！'),
         (102, '……参ります。', '隙だらけです。', '終わりにしましょう。', '一閃。', '……当然の結果です。', '……未熟でした。'),
         (103, 'いっくぞー！', 'みんな、いけるぞ！', '空から行くぜ！', 'とうっ！', '最高の試合だったな！', 'くーっ、\n悔しい！'),
         (104, '守ってみせます。', 'まだ倒れません！', 'ここからが本番です。', '受けてみなさい！', 'みんな、無事でよかった。', 'ごめんなさい……\n次こそは。'),
         (1, 'かかってこい！', 'まだ終わらねえ！', '黒鉄の拳を見せてやる！', '砕けろ！', '出直してこい。', 'ちっ……\n覚えてろよ。'),
         (2, '燃えてきたぜ！', '甘いな！', '昇り龍の一撃だ！', '燃え尽きろ！', 'いい勝負だった。', 'くっ……\nまだまだだ。'),
         (3, 'おらぁ！', 'ここは通さねえ！', '用心棒の意地だ！', 'くらえ！', '帰りな。', 'ぐはっ……'),
         (4, 'いくぞ！', 'まだまだ！', '路地裏の流儀だ！', 'おりゃあ！', 'へっ、楽勝だ。', 'くそっ……'))
  SELECT id, printf('voice_%04d_attack_01', id), printf('voice_%04d_attack_02', id), printf('voice_%04d_damage', id),
         printf('voice_%04d_down', id), printf('voice_%04d_yell_01', id), yell1, printf('voice_%04d_yell_02', id), yell2,
         printf('voice_%04d_yell_03', id), yell3, printf('voice_%04d_sp_start', id), sp, printf('voice_%04d_sp_01', id),
         printf('voice_%04d_sp_02', id), printf('voice_%04d_maxsp_start', id), printf('voice_%04d_maxsp_01', id),
         printf('voice_%04d_maxsp_02', id), printf('voice_%04d_maxsp_03', id), printf('voice_%04d_win', id), win,
         printf('voice_%04d_lose', id), lose, printf('voice_%04d_rank_up', id)
  FROM v;

-- Every fighter against each of the four enemies that can lead an enemy team, in both directions.
INSERT INTO m_fight_talk_voice (character_id, opponent_character_id, voice, voice_message)
  WITH f(id) AS (VALUES (101), (102), (103), (104)), e(id) AS (VALUES (1), (2), (3), (4)),
       line(id, text) AS (VALUES (101, '相手が誰だろうと、\n全力でぶつかるだけだ！'), (102, '……手加減はしません。'),
                                 (103, '派手にいこうぜ！'), (104, 'あなたの攻撃、すべて受け止めます。'),
                                 (1, 'この港で好き勝手はさせねえ。'), (2, '燃え尽きる覚悟はできてるか？'),
                                 (3, 'ここは通さねえぞ。'), (4, '路地裏の流儀、教えてやるよ。')),
       pair(id, opponent) AS (SELECT f.id, e.id FROM f, e UNION ALL SELECT e.id, f.id FROM e, f)
  SELECT pair.id, pair.opponent, printf('voice_%04d_talk_%04d', pair.id, pair.opponent), line.text
  FROM pair JOIN line ON line.id = pair.id ORDER BY pair.id, pair.opponent;

INSERT INTO m_training_voice (character_id, training_result_voice, training_result_voice_message) VALUES
  (101, 'voice_0101_training_result', 'いい汗かいたな！\nまた一緒にやろうぜ。'),
  (102, 'voice_0102_training_result', '……少しは、強くなれたでしょうか。'),
  (103, 'voice_0103_training_result', 'トレーニング完了！\n腹減ったー！'),
  (104, 'voice_0104_training_result', 'おつかれさまでした。\nお茶にしましょう。');

INSERT INTO m_character_login_bonus_image (character_id, log_standing_normal, log_birthday_standing)
  WITH f(id) AS (VALUES (101), (102), (103), (104))
  SELECT id, printf('login_standing_%04d', id), printf('login_birthday_standing_%04d', id) FROM f;

INSERT INTO m_title_voice (character_id, voice)
  WITH f(id) AS (VALUES (101), (102), (103), (104))
  SELECT id, printf('voice_%04d_title', id) FROM f;

-- Costume 1 with the faces the voices of master.sql name (1 to 3) and two more; costume 2 with
-- the normal face only.
INSERT INTO m_character_standing_image (character_id, costume_id, face_id, standing_body_01, standing_face_01,
                                        standing_body_02, standing_face_02, standing_mob)
  WITH f(id) AS (VALUES (101), (102), (103), (104)),
       l(costume, face) AS (VALUES (1, 1), (1, 2), (1, 3), (1, 4), (1, 5), (2, 1))
  SELECT f.id, l.costume, l.face, printf('standing_body_%04d_%d_01', f.id, l.costume),
         printf('standing_face_%04d_%d_%02d_01', f.id, l.costume, l.face), printf('standing_body_%04d_%d_02', f.id, l.costume),
         printf('standing_face_%04d_%d_%02d_02', f.id, l.costume, l.face), ''
  FROM f, l ORDER BY f.id, l.costume, l.face;

-- ---------------------------------------------------------------------------------------------
-- Fights and trainings
-- ---------------------------------------------------------------------------------------------
INSERT INTO m_battle_image (resource_code, battle_back_ground) VALUES
  ('battle_1001', 'battle_bg_harbor'), ('battle_1002', 'battle_bg_old_town'), ('battle_1003', 'battle_bg_mountain'),
  ('battle_1004', 'battle_bg_arena'), ('outbreak_9001', 'battle_bg_tournament'), ('outbreak_9002', 'battle_bg_tournament_final');

INSERT INTO m_battle_bgm (resource_code, music) VALUES
  ('battle_1001', 'bgm_battle_01'), ('battle_1002', 'bgm_battle_01'), ('battle_1003', 'bgm_battle_02'),
  ('battle_1004', 'bgm_battle_03'), ('outbreak_9001', 'bgm_battle_event'), ('outbreak_9002', 'bgm_battle_event');

-- The two SSR cards bring their own fight music when they lead the team.
INSERT INTO m_battle_card_bgm (resource_code, music) VALUES
  ('card_0101', 'bgm_battle_card_0101'), ('card_0301', 'bgm_battle_card_0301');

INSERT INTO m_fight_attribute_icon_image (attribute_icon_id, image) VALUES
  (1, 'fight_attribute_strike'), (2, 'fight_attribute_technical'), (3, 'fight_attribute_vital'),
  (4, 'fight_attribute_brave');

INSERT INTO m_fight_list_back_ground (fight_list_bg_id, image) VALUES
  (1, 'fight_list_bg_day'), (2, 'fight_list_bg_night');

INSERT INTO m_training_image (resource_code, training_team_image, training_back_ground) VALUES
  ('training_0501', 'training_team_0501', 'training_bg_gym'),
  ('training_0502', 'training_team_0502', 'training_bg_ring'),
  ('training_0503', 'training_team_0503', 'training_bg_mountain'),
  ('training_0504', 'training_team_0504', 'training_bg_camp');

-- ---------------------------------------------------------------------------------------------
-- Events, gacha, items, shop, home and login bonus
-- ---------------------------------------------------------------------------------------------
INSERT INTO m_event_image (resource_code, event_banner_min, event_top, event_top_back_ground, event_logo) VALUES
  ('event_0001', 'event_banner_min_0001', 'event_top_0001', 'event_top_bg_0001', 'event_logo_0001'),
  ('event_0002', 'event_banner_min_0002', 'event_top_0002', 'event_top_bg_0002', 'event_logo_0002');

INSERT INTO m_gacha_category_image (resource_code, gacha_banner_big) VALUES
  ('gacha_category_0001', 'banner_1_gac_000001'), ('gacha_category_0002', 'banner_1_gac_000002'),
  ('gacha_category_0003', 'banner_1_gac_000003');

INSERT INTO m_gacha_group_image (resource_code, gacha_bg) VALUES
  ('gacha_group_0011', 'gacha_bg_standard'), ('gacha_group_0021', 'gacha_bg_step_1'), ('gacha_group_0022', 'gacha_bg_step_2'),
  ('gacha_group_0023', 'gacha_bg_step_3'), ('gacha_group_0031', 'gacha_bg_summer');

INSERT INTO m_item_image (resource_code, image)
  WITH i(id) AS (VALUES (1001), (1002), (1101), (1102), (2001), (3001), (3002), (3003), (3004), (4001), (5001), (5002),
                        (6001), (7001), (7002))
  SELECT 'item_' || id, printf('item_icon_%06d', id) FROM i;

INSERT INTO m_shop_product_image (resource_code, image) VALUES
  ('shop_0001', 'shop_crystal_60'), ('shop_0002', 'shop_crystal_300'), ('shop_0003', 'shop_crystal_980'),
  ('shop_0004', 'shop_starter_pack');

INSERT INTO m_mypage_banner_image (resource_code, image) VALUES
  ('banner_gacha_0002', 'mypage_banner_gacha_0002'), ('banner_event_0001', 'mypage_banner_event_0001'),
  ('banner_campaign_0001', 'mypage_banner_campaign_0001'), ('banner_news', 'mypage_banner_news');

-- A campaign bonus shows background, logo and standing picture; an event bonus background and
-- logo; a fighter's birthday bonus the standing picture.
INSERT INTO m_special_login_reward_image (resource_code, log_back_ground, log_logo, log_chara_standing, log_card_image) VALUES
  ('login_bonus_birthday', 'login_bg_birthday', 'login_logo_birthday', '', ''),
  ('login_bonus_0001', '', '', 'login_standing_birthday_0001', ''),
  ('login_bonus_0002', '', '', 'login_standing_birthday_0002', ''),
  ('login_bonus_campaign', 'login_bg_campaign', 'login_logo_campaign', 'login_standing_campaign', ''),
  ('login_bonus_event', 'login_bg_event_0001', 'login_logo_event_0001', '', 'login_card_event_0001');

-- ---------------------------------------------------------------------------------------------
-- Voices, stills, stories, music and messenger
-- ---------------------------------------------------------------------------------------------
-- Every voice resource code of m_voice.
INSERT INTO m_fighter_voice (resource_code, voice)
  WITH v(code) AS (VALUES
         ('voice_0001_001'), ('voice_0001_002'), ('voice_0001_003'), ('voice_0001_004'), ('voice_0001_005'),
         ('voice_0001_006'), ('voice_0001_011'), ('voice_0001_012'), ('voice_0001_020'), ('voice_0001_021'),
         ('voice_0001_030'), ('voice_0002_001'), ('voice_0002_002'), ('voice_0002_003'), ('voice_0002_004'),
         ('voice_0002_005'), ('voice_0002_011'), ('voice_0002_020'), ('voice_0002_030'), ('voice_0003_001'),
         ('voice_0003_011'), ('voice_0003_020'), ('voice_0004_001'), ('voice_0004_011'), ('voice_0004_020'))
  SELECT code, 'vo_' || code FROM v;

INSERT INTO m_still_image (resource_code, image, thumbnail)
  WITH s(id) AS (VALUES (1), (2), (3), (4), (5))
  SELECT printf('still_%04d', id), printf('still_image_%04d', id), printf('still_thumbnail_%04d', id) FROM s;

INSERT INTO m_story_chapter_image (resource_code, chapter_button, chapter_back_ground, chapter_title)
  WITH c(code) AS (VALUES ('chapter_0001'), ('chapter_0101'), ('chapter_0102'), ('chapter_0201'), ('chapter_0301'), ('chapter_0401'), ('chapter_0402'))
  SELECT code, code || '_button', code || '_bg', code || '_title' FROM c;

INSERT INTO m_story_script (resource_code, script_name)
  WITH s(code) AS (VALUES ('story_000001'), ('story_010101'), ('story_010102'), ('story_010103'), ('story_010201'), ('story_010202'),
                          ('story_020101'), ('story_020102'), ('story_020103'), ('story_030101'), ('story_030102'),
                          ('story_040101'), ('story_040102'), ('story_040201'))
  SELECT code, 'script_' || code FROM s;

INSERT INTO m_story_voice (resource_code, voice)
  WITH s(code) AS (VALUES ('story_000001'), ('story_010101'), ('story_010102'), ('story_010103'), ('story_010201'), ('story_010202'),
                          ('story_020101'), ('story_020102'), ('story_020103'), ('story_030101'), ('story_030102'),
                          ('story_040101'), ('story_040102'), ('story_040201'))
  SELECT code, 'voice_' || code FROM s;

INSERT INTO m_music_image (resource_code, thumbnail, icon) VALUES
  ('bgm_title', 'music_thumbnail_title', 'music_icon_title'), ('bgm_home', 'music_thumbnail_home', 'music_icon_home'),
  ('bgm_song_0001', 'music_thumbnail_song_0001', 'music_icon_song_0001'), ('bgm_win', 'music_thumbnail_win', 'music_icon_win');

-- A track's music is the music-list package named by its resource code, which the download check
-- selects and the play loads; the title's track plays the built-in vocal theme and downloads nothing.
INSERT INTO m_album_music (resource_code, music) VALUES
  ('bgm_title', 'music_vocal_theme'), ('bgm_home', 'bgm_home'), ('bgm_song_0001', 'bgm_song_0001'),
  ('bgm_win', 'bgm_win');

INSERT INTO m_sns_stamp_image (resource_code, image)
  WITH s(id) AS (VALUES (1), (2), (3), (4))
  SELECT printf('stamp_%04d', id), printf('sns_stamp_image_%04d', id) FROM s;

-- Two pages for each of the 18 help topics, three for the events' explanation (17).
INSERT INTO m_tutorial_image (tutorial_type, sort_num, tutorial_title, image, caption)
  WITH t(type, name) AS (VALUES
         (1, 'トレーニング'), (2, 'バトル'), (3, 'ガチャ'), (4, 'ファイター一覧'), (5, 'ファイターとのふれあい'),
         (6, 'カード一覧'), (7, 'カード強化'), (8, '限界突破'), (9, '覚醒'), (10, 'トレーニングチーム'),
         (11, 'バトルチーム'), (12, 'お気に入りチーム'), (13, 'メインストーリー'), (14, 'サイドストーリー'),
         (15, 'カードストーリー'), (16, 'ミュージック'), (17, 'イベント'), (18, 'ミッション')),
       p(page) AS (VALUES (1), (2), (3))
  SELECT t.type, p.page, t.name || 'について（' || p.page || '）', printf('tutorial_%02d_%02d', t.type, p.page),
         t.name || 'の遊び方です。\nページ' || p.page || 'をご覧ください。'
  FROM t, p WHERE p.page <= 2 OR t.type = 17 ORDER BY t.type, p.page;

COMMIT;
