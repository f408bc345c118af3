/*
 * Makes towers, missiles, bursts, shadows and lightning for the defences, all hidden until needed.
 * A tower is handed this same armoury when it is armed, so that its weapons can make their own
 * ammunition. Loose things go through loose_object to the one shared parent, while arcs are added
 * to whatever object the caller names.
 */
#include "scenes/defences/armoury.h"

#include "battle/defences/arc_flight.h"
#include "battle/defences/electric.h"
#include "battle/defences/set_upgread.h"
#include "content/defences/effects.h"
#include "content/defences/towers.h"
#include "content/kit/palette.h"
#include "platform/visuals/ground_mark.h"
#include "platform/visuals/line_view.h"
#include "platform/visuals/model_view.h"
#include "scenes/defences/tower_weapons.h"

namespace {

constexpr int beads_per_chain = 16, strikes_per_chain = 4;

template <class Arc>
Arc& add_arc(Object& at, float width) {
    Arc& arc = at.add<Arc>();
    arc.lRend = at.add<LineView>(palette::lightning, width, LineStyle::lightning);
    return arc;
}

}  // namespace

setUpgread& Armoury::tower(Object& parent, int kind, int grade, float scale) const {
    const Model& model = models::tower(kind, grade);
    // Keeps the part of the model's name after the slash. With no slash, find gives npos, adding 1
    // wraps it to 0, and the whole name is used.
    Object& tower = parent.add_hidden_child(model.name().substr(model.name().find('/') + 1));
    tower.add<ModelView>(model).scaled(scale);
    auto& slot = tower.add<setUpgread>(index_of_tower(kind));
    arm_tower(*this, slot, kind, grade, scale);
    return slot;
}

ElectricBolt& Armoury::electric_bolt(Object& at, bool awakens) const {
    auto& bolt = add_arc<ElectricBolt>(at, 0.17f);
    bolt.Black_ele = !awakens;
    // A bolt that cannot awaken gets no strikes or beads, and its links below copy the same lists.
    if (awakens) {
        bolt.Ele_down = several(
            strikes_per_chain, [&]() -> auto& { return burst(effects::lightning_strike); });
        bolt.Ele_Exp = several(
            beads_per_chain, [&]() -> auto& {
                Object& bead = loose_object("bead");
                bead.add<EffectView>(effects::electric_bead);
                return bead.add<Ele_exp>();
            });
    }
    // Going backwards means that the following link already exists when each one is made. The last
    // gets a null child, the one before it points to the last, and so on to the first. The links
    // copy lists of pointers, so the whole chain draws on one set of strikes and beads.
    Electric_chain* next = nullptr;
    for (Electric_chain*& link : bolt.A_chaing | std::views::reverse) {
        link = &add_arc<Electric_chain>(loose_object("link"), 0.11f);
        link->Child_chain = std::exchange(next, link);
        link->Black_ele = bolt.Black_ele;
        link->Ele_down = bolt.Ele_down;
        link->Ele_Exp = bolt.Ele_Exp;
    }
    return bolt;
}

Object& Armoury::missile(std::string name, const Model& model, float scale) const {
    Object& shot = loose_object(std::move(name));
    shot.add<ModelView>(model).scaled(scale).casts_shadow = false;
    return shot;
}

PassingEffect& Armoury::burst(const Effect& effect, float scale, Vec3 position) const {
    Object& burst = loose_object("burst", position);
    burst.add<EffectView>(effect).scaled(scale);
    return burst.add<PassingEffect>();
}

void Armoury::give_shadow(Arc_flight& arc, float size) const {
    // The shadow is an object of its own at ground height, so it does not rise with the shot.
    arc.Shadow = &loose_object("shadow", {0, DefenceWeapon::ground_y, 0});
    arc.Shadow->add<GroundMark>(MarkShape::shadow, palette::black.with_alpha(0.35f), size);
}
