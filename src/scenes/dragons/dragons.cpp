/*
 * Builds the kingdom's dragons: a small one, an evolved one for each element, and a view of the
 * current one at home on the ranch. build_dragons shares the same objects between the gate, the
 * ledger and the selection, then calls the builders of the controls and windows. Bodies, bolts,
 * skills and bursts start hidden and wait to be shown in play. The dragon's stage is a single
 * number held by GameManger; the watches here read it through a reference, so size and model
 * follow it.
 */
#include "scenes/dragons/dragons.h"

#include "battle/allies/dragons/dragon_attack.h"
#include "battle/allies/dragons/dragon_bolt.h"
#include "battle/allies/dragons/dragon_look.h"
#include "battle/allies/dragons/dragon_skills.h"
#include "battle/allies/dragons/middle_dragon.h"
#include "battle/allies/dragons/select_dragon.h"
#include "battle/defences/passing_effect.h"
#include "battle/enemies/enemy_gate.h"
#include "content/allies/dragon_effects.h"
#include "content/allies/dragons.h"
#include "content/icons/icons.h"
#include "content/world/layout.h"
#include "core/game_manger.h"
#include "kingdom/population/citizen_manager.h"
#include "platform/animation/animator.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/trail_view.h"
#include "ui/live_view.h"

namespace {

constexpr Vec3 skill_centre = layout::on_field(11.75f, 12);
/// Less than the bolts' search radius, so that enemies right below the dragon are found too.
constexpr float aim_distance = 7;

/// The fire dragon grows with each step.
float size_at(int stage) {
    // Any stage but the first two of fire gives 2, which is also the size of the model in
    // add_small_dragon, so the roost shows the small dragon as large as it is in battle.
    return stage == stage_fire_1 ? 1.4f : stage == stage_fire_2 ? 1.7f : 2;
}

Object& add_burst(Object& parent, std::string name, const Effect& effect, Vec3 place = {}) {
    Object& burst = parent.add_hidden_child(std::move(name), place);
    burst.add<EffectView>(effect);
    burst.add<PassingEffect>();
    return burst;
}

Dragon_bolt& add_bolt(Object& pool, const effects::DragonEffects& looks) {
    auto& bolt = pool.add_hidden_child("bolt").add<Dragon_bolt>();
    bolt.head = bolt.object().add_child("head");
    bolt.head->add<EffectView>(looks.bolt);
    bolt.head->add<TrailView>(looks.colour, 0.4f, 0.18f);
    // The blast is a sibling of the bolt, not a child, so hiding the bolt does not hide the blast.
    bolt.exp = add_burst(pool, "blast", looks.blast);
    return bolt;
}

/// Gives `place` an eruption, at whose end `skill` hides.
void add_eruption(Object& skill, Object& place, const Model& model, const Effect& burst) {
    auto& explosions = place.add<GolemandAwake>();
    explosions.Particle_exp = {&add_burst(place, "burst", burst)};
    place.add<ModelView>(model);
    auto& animator = place.add<Animator>(model);
    // The model's clips must raise both events: Attack sets off the burst, and without Done the
    // skill would not be hidden from here. With fire, `skill` is the parent of `place`; with rock
    // and shadow the two are one object.
    animator.on("Attack", [&explosions] { explosions.Attack(); });
    animator.on("Done", [&skill] { skill.hide(); });
}

// Fire erupts on a child, which fly_ddragon on the skill itself holds as its target. Rock and
// shadow erupt on the skill object and differ in model and burst.
Object& add_skill(Object& parent, int element) {
    Object& skill = parent.add_hidden_child("skill", skill_centre);
    const Effect& effect = effects::of_dragon(element).skill;
    if (element == element_fire) {
        Object& lava = skill.add_child("lava");
        skill.add<fly_ddragon>().fly_dragon = lava;
        add_eruption(skill, lava, models::lava_vents, effect);
    } else if (element == element_rock || element == element_shadow) {
        add_eruption(skill, skill, element == element_rock ? models::rock_spires : models::shadow_thorns, effect);
    } else {
        element == element_ice ? skill.add<Blizzard_dragon>() : skill.add<Tornado>();
        skill.add<EffectView>(effect);
    }
    return skill;
}

/// Its bolts and its skill lie beside it, so that they do not turn with it.
Middle_dragon& add_evolved_dragon(Object& parent, int element, const int& stage) {
    const effects::DragonEffects& looks = effects::of_dragon(element);
    Object& home = parent.add_child(dragon_breed(element).name);
    Object& body = home.add_hidden_child("dragon", dragon_post);
    body.add<ModelView>(models::evolved_dragon(element));

    auto& dragon = body.add<Middle_dragon>();
    dragon.anims = body.add<Animator>(models::evolved_dragon(element));
    // A child of the body, so it turns with the dragon and stays 7 ahead of it along the body's
    // own z axis.
    dragon.Dir_p = body.add_child("aim", axis_z * aim_distance);
    dragon.bolt_pos = body.add_child("mouth");
    dragon.Breath = add_burst(*dragon.bolt_pos, "breath", looks.breath);
    dragon.Lather = add_skill(home, element);
    for (Dragon_bolt*& bolt : dragon.Boltss) bolt = &add_bolt(home, looks);

    auto& look = body.add<DragonLook>();
    look.mouth = dragon.bolt_pos.get();
    // `stage` refers to the number in GameManger, so the lambda outlives this call. Taking the
    // parameter by value would leave it dangling.
    watch(
        look, [&stage] { return size_at(stage); }, [&look](float size) { look.size = size; });
    return dragon;
}

Object& add_small_dragon(Object& parent) {
    constexpr float size = 2, band_spacing = 5.5f;
    Object& body = parent.add_hidden_child("small_dragon", dragon_post);
    body.add<ModelView>(models::small_dragon).scaled(size);
    body.add<Animator>(models::small_dragon);

    auto& dragon = body.add<dragon_attack>();
    dragon.particle[0] = &add_burst(body, "jet", effects::small_dragon_jet, {0, 1, 1.3f});
    dragon.particle[0]->set_local_rotation(euler(30, 0, 0));
    // Slot 0 is the jet, which turns with the body. The strips of fire hang under `parent` and
    // stay put on the field: band 1 lies at 5.5, band 2 at 11, and so on.
    for (std::size_t band = 1; band < dragon.particle.size(); ++band)
        dragon.particle[band] = &add_burst(parent, "field_fire", effects::small_dragon_fire,
                                           layout::on_field(skill_centre.x, band_spacing * float(band)));
    build_breath_button(dragon);
    return body;
}

/// The kingdom's view of the dragon, at home on the ranch.
void add_roost(Object& parent, const int& stage) {
    Object& roost = parent.add_child("roost", layout::dragon_roost.at(0, 0, 0.8f));
    auto& view = roost.add<ModelView>().turned(205);
    watch(
        view, [&stage] { return stage; },
        [&view](int now) {
            // Null while there is no dragon, which leaves the roost without a model.
            view.model = dragon_model(now);
            view.scale = Vec3{size_at(now)};
        });
}

}  // namespace

const DragonBreed& dragon_breed(int element) {
    // Rows are looked up by element number, so their order must follow the element constants. The
    // table is built on the first call and lives until the program ends, so callers may keep the
    // reference.
    static const ByElement<DragonBreed> breeds{{{"electric", "전기", "Electric", icons::lightning},
                                                {"fire", "화염", "Fire", icons::fire},
                                                {"ice", "얼음", "Ice", icons::ice},
                                                {"poison", "독", "Poison", icons::poison},
                                                {"rock", "바위", "Stone", icons::earth},
                                                {"shadow", "어둠", "Dark", icons::dark}}};
    return breeds[element];
}

const Model* dragon_model(int stage) {
    if (stage == stage_no_dragon) return nullptr;
    return stage == stage_small ? &models::small_dragon : &models::evolved_dragon(element_of_stage(stage));
}

void build_dragons(Scene& scene) {
    auto& ledger = scene.sole<Citizen_Manager>();
    // Must stay a reference down to the watches; a copy would freeze the dragons at the stage they
    // were built with.
    const int& stage = scene.sole<GameManger>().Mock_num[ranch_dragon];
    Object& dragons = scene.add("Dragons");
    auto& selection = dragons.add<Select_Dragon>();

    ledger.Dragon = scene.sole<Enemy_Gate>().Dragon = &add_small_dragon(dragons);
    for (int element = 0; element < element_count; ++element) {
        selection.Dragons_[element] = &add_evolved_dragon(dragons, element, stage);
        // Added in element order, the same order as in `Dragons_`.
        ledger.Middle_Dragon.push_back(&selection.Dragons_[element]->object());
    }
    add_roost(dragons, stage);
    build_flight_controls(selection);
    build_evolution_window(scene);
    build_weapon_awakening_window(scene);
}
