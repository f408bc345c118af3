/*
 * Puts the expansion under one root object, each part in a child of its own, and supplies the
 * helpers that the parts use for props, figures and bursts. `MoutienDevel_Manage` and `New_island`
 * are made here and passed first to the code that builds their objects, then to the code that
 * builds their windows.
 */
#include "scenes/expansion/expansion.h"

#include "content/world/layout.h"
#include "kingdom/expansion/development.h"
#include "kingdom/expansion/new_island.h"
#include "platform/animation/model.h"
#include "platform/scene/scene.h"
#include "platform/visuals/effect_view.h"
#include "scenes/town/town.h"

void build_expansion(Scene& scene) {
    Object& expansion = scene.add("Expansion");

    auto& projects = expansion.add_child("areas").add<MoutienDevel_Manage>();
    build_areas(projects);
    build_project_windows(projects);

    auto& islands = expansion.add_child("islands").add<New_island>();
    build_islands(islands);
    // Must come after `build_islands`: the pages of the menu dereference the `Island` pointers
    // that are set there.
    build_island_windows(islands);

    build_sea(expansion.add_child("sea"));
    build_mine(expansion.add_child("mine", layout::mine.centre));
    build_training_ground(expansion.add_child("training ground", layout::training_ground.centre));
    build_slime_farm(expansion.add_child("slime farm", layout::slime_farm.centre));
}

Object& add_prop(Object& parent, const Model& model, Vec3 place) {
    Object& prop = add_hidden_prop(parent, model, place);
    prop.show();
    return prop;
}

Object& add_figure(Object& parent, const Model& model, Vec3 place) {
    Object& figure = add_hidden_figure(parent, model.name(), model, place);
    figure.show();
    return figure;
}

EffectView& add_burst(Object& parent, const Effect& effect, Vec3 place) {
    return parent.add_child(effect.name(), place).add<EffectView>(effect).on_demand();
}
