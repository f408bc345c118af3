/*
 * Copies what the offence mode needs onto one component that outlives scene loads, created on
 * first use and refilled later, then loads that mode.
 */
#include "core/data_secen.h"

#include "core/scene_names.h"
#include "platform/scene/scene.h"

Data_Secen* Data_Secen::datasc(const Scene& scene) {
    return scene.find_sole<Data_Secen>();
}

void Data_Secen::Data_setting(Scene& scene, const PlayerState& state) {
    Data_Secen* record = datasc(scene);
    if (!record) {
        record = &scene.add("Offence_Manager").add<Data_Secen>();
        record->object().survive_loads();
    }
    record->round = state.round;
    record->Offence_round = state.Offence_round;
    record->unit_damage_up = state.unit_damage_up;
    record->bgm = state.bgm;
    // A win from an earlier trip must not count for this one.
    record->victory = false;
    scene.load(scene_names::offence_loading);
}
