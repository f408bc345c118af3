/*
 * Turns the game's index numbers into the pictures and names the panels show. No index is checked,
 * so callers must stay in range.
 */
#include "scenes/panels/portraits.h"

#include "content/allies/troops.h"
#include "content/bosses/boss_models.h"
#include "content/defences/castle.h"
#include "content/defences/towers.h"
#include "content/icons/icons.h"
#include "core/kinds.h"

// Any index but `castle_index` is a tower's, one above its kind: 3 draws tower kind 2.
Artwork castle_or_tower_portrait(int castle_tower_index) {
    return castle_tower_index == castle_index ? models::castle(3) : models::tower(castle_tower_index - 1, 2);
}

Artwork troop_portrait(int minimi_kind) {
    return models::armed_minimi(minimi_kind, 1);
}

Artwork boss_portrait(int boss) {
    constexpr const Model* bosses[]{&models::crab, &models::moss_turtle, &models::lich, &models::bone_dragon};
    return bosses[boss];
}

// `korean` serves as the column number: false is 0, the English name, and true is 1, the Korean
// one.
const char* boss_name(int boss, bool korean) {
    constexpr const char* names[][2]{
        {"Krasus", "크라서스"}, {"Turtles", "거북들"}, {"Lich", "리치"}, {"Bone Dragon", "본 드래곤"}};
    return names[boss][korean];
}
