#include "scenes/panels/portraits.h"

#include "content/icons/icons.h"

// PENDING(core): portraits from the towers', troops' and bosses' models, as they land
Artwork castle_or_tower_portrait(int castle_tower_index) {
    return castle_tower_index == 0 ? icons::castle : icons::tower;
}

Artwork troop_portrait(int /*minimi_kind*/) {
    return icons::helmet;
}

Artwork boss_portrait(int boss) {
    constexpr const Icon* trophies[]{&icons::crab_shell, &icons::turtle_shell, &icons::lich_bone, &icons::head_bone};
    return trophies[boss];
}

const char* boss_name(int boss, bool korean) {
    constexpr const char* names[][2]{
        {"Krasus", "크라서스"}, {"Turtles", "거북들"}, {"Lich", "리치"}, {"Bone Dragon", "본 드래곤"}};
    return names[boss][korean];
}
