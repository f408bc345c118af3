/*
 * Assembles the town under one object and provides the helpers that the other builders use for
 * hidden props, figures and project groups. The ledger component is created before the people,
 * animals, fleet and panels, because each of those builders takes it as its way into the town.
 */
#include "scenes/town/town.h"

#include "content/effects/common.h"
#include "content/town/sites.h"
#include "kingdom/population/citizen_manager.h"
#include "kingdom/population/developed_part.h"
#include "platform/animation/animator.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"

namespace {

constexpr float forge_chimney_height = 3.9f;

void build_sites(Object& buildings) {
    for (const auto sites : {house_sites, trade_sites, farm_sites}) {
        for (const Site& site : sites()) {
            // A site without a project stands directly under the buildings and is visible from the
            // start.
            Object& parent = site.project ? add_developed_group(buildings, "developed", *site.project) : buildings;
            parent.add_child(site.model.name(), site.place).set_yaw(site.yaw).add<ModelView>(site.model);
        }
    }
    buildings.add_child("forge smoke", spots::forge + axis_y * forge_chimney_height).add<EffectView>(effects::smoke);
}

}  // namespace

// The component sits on an outer keeper, and the inner group is returned for filling. Hiding the
// group thus leaves the object that carries the component alone.
Object& add_developed_group(Object& parent, std::string name, int project) {
    Object& keeper = parent.add_child(std::move(name));
    keeper.add<DevelopedPart>(Development_project(project));
    return keeper.add_hidden_child("group");
}

Object& add_hidden_prop(Object& parent, const Model& model, Vec3 place) {
    Object& prop = parent.add_hidden_child(model.name(), place);
    prop.add<ModelView>(model);
    return prop;
}

Object& add_hidden_figure(Object& parent, std::string name, const Model& model, Vec3 place) {
    Object& figure = add_hidden_prop(parent, model, place);
    // Replaces the model's name, which the prop was given.
    figure.set_name(std::move(name));
    figure.add<Animator>(model);
    return figure;
}

void build_town(Scene& scene) {
    Object& town = scene.add("Town");
    auto& ledger = town.add<Citizen_Manager>();
    build_sites(town.add_child("buildings"));
    build_people(ledger);
    build_animals(ledger);
    build_fleet(ledger);
    build_town_panels(ledger);
}
