/*
 * Gives allies their physical form, with collider, centre, death effect and health bar all scaled
 * from the height and radius in `AllyBody`.
 */
#include "scenes/allies/ally_body.h"

#include "battle/allies/char_ally.h"
#include "content/allies/skill_effects.h"
#include "content/world/layout.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"
#include "scenes/allies/skill_looks.h"

void embody(AllyUnit& unit, const AllyBody& body, const SkillLooks& looks) {
    Object& object = unit.object();
    object.set_position(axis_y * layout::unit_y).set_layer(Battle_layer::ally);
    // For height 2 and radius 0.5 the capsule's axis runs from 0.25 to 1.5, so its top cap ends
    // exactly at 2.
    object.add<Collider>(
        CapsuleCollider{body.radius, axis_y * (body.radius / 2), axis_y * (body.height - body.radius)});
    object.add<Animator>(body.model);
    object.add<ModelView>(body.model).lowered(layout::unit_y - layout::field_y);
    unit.center = &object.add_child("center", axis_y * (0.55f * body.height));
    unit.particle_Death = &looks.effect(effects::ally_falls, std::sqrt(body.height));
}

CharAlly& add_fighter(Object& parent, std::string name, const AllyBody& body, const SkillLooks& looks) {
    auto& fighter = parent.add_hidden_child(std::move(name)).add<CharAlly>();
    embody(fighter, body, looks);
    // Read after `embody`, which moves the unit to its standing height; earlier, the post would
    // miss that.
    fighter.post = fighter.position();
    return fighter;
}

HealthBar& add_health_bar(Object& unit, const AllyBody& body) {
    // Height 2 puts the bar at 2.8, clear of the head, and its width is the collider's diameter.
    return unit.add_child("health", axis_y * (1.25f * body.height + 0.3f))
        .add<HealthBar>(HealthBar::ally, 2 * body.radius);
}
