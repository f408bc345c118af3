/*
 * Turns a statistics slot into its label by searching one table that holds both languages, so the
 * two public functions differ only in the column they read.
 */
#include "battle/damage_source.h"

namespace {

struct Label {
    int slot;
    std::string_view korean, english;
};

// Searched by slot, not indexed, because slots 11 to 21 have no row: cannon is slot 22 but sits at
// index 11. The rows may stand in any order, and a new slot needs one to get a label.
constexpr Label labels[] = {
    {Damage_source::sword_hero, "검 영웅 : ", "Sword_H : "},
    {Damage_source::shield_hero, "방패 영웅 : ", "Shield_H : "},
    {Damage_source::magic_hero, "마법 영웅 : ", "Magic_H : "},
    {Damage_source::horse_hero, "기마 영웅 : ", "Horse_H : "},
    {Damage_source::gun_hero, "총 영웅 : ", "Gun_H : "},
    {Damage_source::sword_mini, "검 미니미 : ", "Sword_Mini : "},
    {Damage_source::shield_mini, "방패 미니미 : ", "Shield_Mini : "},
    {Damage_source::magic_mini, "마법 미니미 : ", "Magic_Mini : "},
    {Damage_source::horse_mini, "기마 미니미 : ", "Horse_Mini : "},
    {Damage_source::gun_mini, "총 미니미 : ", "Gun_Mini : "},
    {Damage_source::archer_mini, "궁수 미니미 : ", "Archer_Mini : "},
    {Damage_source::cannon, "캐논 : ", "Cannon : "},
    {Damage_source::rock_tower, "돌 타워 : ", "RockTower : "},
    {Damage_source::fire_tower, "불 타워 : ", "FireTower : "},
    {Damage_source::ice_tower, "얼음 타워 : ", "IceTower : "},
    {Damage_source::laser_tower, "레이저 타워 : ", "LaserTower : "},
    {Damage_source::poison_tower, "독 타워 : ", "PoisonTower : "},
    {Damage_source::electric_tower, "전기 타워 : ", "EleTower : "},
    {Damage_source::balista, "발리스타 : ", "Balista : "},
    {Damage_source::catapult, "투석기 : ", "catapult : "},
    {Damage_source::undead_tower, "언데드 타워 : ", "UndeadTower : "},
    {Damage_source::stone_golem, "스톤 골렘 : ", "StoneGolem : "},
    {Damage_source::ice_golem, "아이스 골렘 : ", "IceGolem : "},
    {Damage_source::fire_golem, "파이어 골렘 : ", "FireGolem : "},
    {Damage_source::dragon, "드래곤 : ", "Dragon : "},
    {Damage_source::undead_unit, "언데드 유닛 : ", "UndeadUnit : "},
    {Damage_source::bunker, "벙커 : ", "Bunker : "},
    {Damage_source::fire_elemental, "불의정령: ", "FireElemental : "},
    {Damage_source::ice_elemental, "얼음정령 : ", "IceElemental : "},
    {Damage_source::rock_elemental, "돌의정령 : ", "RockElemental : "},
};

Label label_of(int slot) {
    for (const Label& label : labels)
        if (label.slot == slot) return label;
    // Slot 15, for example, matches no row and gives two empty views. The slot in this result is
    // 0, the same as sword_hero, so only the text tells a miss.
    return {};
}

}  // namespace

// The view points at a string literal, so it outlives the Label copy it is read from.
std::string_view Damage_string(int slot) {
    return label_of(slot).korean;
}

std::string_view Damage_string_EN(int slot) {
    return label_of(slot).english;
}
