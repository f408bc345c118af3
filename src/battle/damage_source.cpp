#include "battle/damage_source.h"

namespace {

struct Label {
    int slot;
    std::string_view korean, english;
};

constexpr Label labels[] = {
    {Damage_source::sword_hero, "검 영웅 : ", "Warrior : "},
    {Damage_source::shield_hero, "방패 영웅 : ", "Knight : "},
    {Damage_source::magic_hero, "마법 영웅 : ", "Wizard : "},
    {Damage_source::horse_hero, "기마 영웅 : ", "Cavalry : "},
    {Damage_source::gun_hero, "총 영웅 : ", "Gunman : "},
    {Damage_source::sword_mini, "검 미니미 : ", "Mini Sword : "},
    {Damage_source::shield_mini, "방패 미니미 : ", "Mini Shield : "},
    {Damage_source::magic_mini, "마법 미니미 : ", "Mini Wizard : "},
    {Damage_source::horse_mini, "기마 미니미 : ", "Mini Cavalry : "},
    {Damage_source::gun_mini, "총 미니미 : ", "Mini Gunman : "},
    {Damage_source::archer_mini, "궁수 미니미 : ", "Mini Archer : "},
    {Damage_source::cannon, "캐논 : ", "Cannon : "},
    {Damage_source::rock_tower, "돌 타워 : ", "Stone Tower : "},
    {Damage_source::fire_tower, "불 타워 : ", "Fire Tower : "},
    {Damage_source::ice_tower, "얼음 타워 : ", "Ice Tower : "},
    {Damage_source::laser_tower, "레이저 타워 : ", "Laser Tower : "},
    {Damage_source::poison_tower, "독 타워 : ", "Poison Tower : "},
    {Damage_source::electric_tower, "전기 타워 : ", "Electric Tower : "},
    {Damage_source::balista, "발리스타 : ", "Ballista : "},
    {Damage_source::catapult, "투석기 : ", "Catapult : "},
    {Damage_source::undead_tower, "언데드 타워 : ", "Undead Tower : "},
    {Damage_source::stone_golem, "스톤 골렘 : ", "Stone Golem : "},
    {Damage_source::ice_golem, "아이스 골렘 : ", "Ice Golem : "},
    {Damage_source::fire_golem, "파이어 골렘 : ", "Fire Golem : "},
    {Damage_source::dragon, "드래곤 : ", "Dragon : "},
    {Damage_source::undead_unit, "언데드 유닛 : ", "Undead Unit : "},
    {Damage_source::bunker, "벙커 : ", "Bunker : "},
    {Damage_source::fire_elemental, "불의 정령 : ", "Fire Elemental : "},
    {Damage_source::ice_elemental, "얼음 정령 : ", "Ice Elemental : "},
    {Damage_source::rock_elemental, "돌의 정령 : ", "Stone Elemental : "},
};

Label label_of(int slot) {
    for (const Label& label : labels)
        if (label.slot == slot) return label;
    return {};
}

}  // namespace

std::string_view Damage_string(int slot) {
    return label_of(slot).korean;
}

std::string_view Damage_string_EN(int slot) {
    return label_of(slot).english;
}
