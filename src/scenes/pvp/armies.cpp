/*
 * Builds the units of every side in a match. For each army a Recruiter makes a squad of minimis
 * and a hero for each kind in field_troops: add_soldier places a unit, embody gives it a body,
 * figure and health bar, arm its weapon effects and shots, and a skill function the objects its
 * skill uses. Units start hidden in a basic figure, and their dress callback puts on the model,
 * weapon and livery for a grade. The match's PVP_Area and shots must be set beforehand.
 */
#include "content/allies/skill_effects.h"
#include "content/allies/troops.h"
#include "content/effects/common.h"
#include "content/pvp/arena.h"
#include "content/world/layout.h"
#include "kingdom/population/riders.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/ground_mark.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"
#include "pvp/arena_shots.h"
#include "pvp/arena_skills.h"
#include "pvp/player_script.h"
#include "pvp/player_vs.h"
#include "scenes/allies/skill_looks.h"
#include "scenes/defences/armoury.h"
#include "scenes/pvp/arena.h"

namespace {

struct Troop {
    const char* name;
    float speed;
    float range;
    float attack_speed;  ///< melee blows come quickly, as each deals so little
    int rank;            ///< of the squad, from the front
    Vec2 hero_post;      ///< to the right of the front rank's middle, and ahead of it
};

// Rows are looked up by kind, so their order matters and the empty one holds a place. A kind with
// an empty row must stay out of field_troops, as add_soldier makes a string from the name, which
// would be null.
constexpr ByMinimi<Troop> troops{{
    {"sword", 3, 1.15f, 2, 1, {0, 1.5f}},
    {"shield", 3, 1.1f, 2, 0, {-2.6f, 1.3f}},
    {"magic", 3, 15, 1, 4, {-2, -4.5f}},
    {},
    {"spear", 3.9f, 1.7f, 2, 2, {2.6f, 1.5f}},
    {"gun", 3, 11, 1, 3, {2, -4.5f}},
}};

/// The middle of an army's front rank. The first two face each other, and the third comes at their flank; none hides
/// another from either camera.
struct Camp {
    const char* name;
    Vec3 front;
    float yaw;
};

// The first two yaws, -60 and 120, are half a turn apart, which makes those armies face each
// other.
constexpr Camp camps[army_count]{{"player", layout::on_field(14.8f, 7.6f), -60},
                                 {"first_opponent", layout::on_field(7.9f, 11.8f), 120},
                                 {"second_opponent", layout::on_field(14.2f, 19.2f), 200}};

constexpr float file_gap = 1, rank_gap = 0.85f;
constexpr float hero_extra_range = 0.5f;
constexpr float rider_y = 1.151f, saddle_height = 0.5f;
constexpr Vec3 muzzle_point{0.12f, 0.5f, 0.85f};
constexpr int hero_shots = 3, pooled_skills = 3;
/// A crowd's bursts would bury the match at their full size.
constexpr float burst_scale = 0.5f;

// Animator and view get the same livery model, so the figure that is moved is the one that is
// drawn.
void wear(Object& figure, const Model& model) {
    const Model& livery = models::in_livery(model);
    figure.need<Animator>().set_model(livery);
    figure.need<ModelView>().model = &livery;
}

// The plain model and weapon go on first, and are then swapped for their livery versions. A
// minimi's body ignores the grade; only its weapon changes, by weapon_grade.
void dress(const Player_script& soldier, int grade, int weapon_grade) {
    const int kind = soldier.what_setAttack;
    const Model& model = soldier.Giant ? models::hero(kind, grade) : models::minimi(kind);
    auto& view = soldier.object().need<ModelView>();
    view.model = &model;
    models::equip(view, kind, weapon_grade);
    // Walks a copy of the attachments, because attach is called on the same view inside the loop
    // and could upset the list being walked.
    for (Attachment held : std::vector(view.attachments().begin(), view.attachments().end())) {
        held.model = &models::in_livery(*held.model);
        view.attach(held);
    }
    wear(soldier.object(), model);
    if (soldier.horse) wear(soldier.horse->object(), soldier.Giant ? models::hero_mount(grade) : models::mount());
}

/// Makes the units of one side.
class Recruiter {
public:
    // Members are initialised in the order they are declared, so camp_ has to stay ahead of
    // parent_, which is named after it. Each Recruiter adds a new camp object to the arena.
    Recruiter(Player_vs& match, int army)
        : army_(army),
          camp_(camps[army]),
          colour_(palette::armies[army]),
          parent_(match.PVP_Area->add_child(camp_.name)),
          looks_(*match.shots) {}

    Player_vs::Army raise() const {
        Player_vs::Army army;
        for (const int kind : field_troops) {
            Object& squad = parent_.add_child("squad");
            for (int file = 0; file < minimi_to_a_squad; ++file) {
                // Files are centred on the camp's middle by whole-number division: five to a squad
                // would stand at -2 to 2, four at -2 to 1. Ranks go backwards, so the magic squad,
                // of rank 4, stands 3.4 behind the front.
                const Vec2 post{file_gap * float(file - minimi_to_a_squad / 2), -rank_gap * float(troops[kind].rank)};
                give_minimi_skill(*army.Minimi.emplace_back(&add_soldier(squad, kind, false, post)));
            }
            // Must follow the loop, since the sword hero's skill collects the squad's members as
            // they are at this moment.
            give_hero_skill(*army.Heros.emplace_back(&add_soldier(parent_, kind, true, troops[kind].hero_post)), squad);
        }
        return army;
    }

private:
    Player_script& add_soldier(Object& parent, int kind, bool hero, Vec2 post) const {
        const Troop& troop = troops[kind];
        // Turns the post from the camp's own axes to the world's. With a yaw of 180, a post of {1,
        // 2} would lie at -1 in x and -2 in z from the front.
        const Vec3 place = camp_.front + euler(0, camp_.yaw, 0) * Vec3{post.x, 0, post.y};
        Object& object = parent.add_hidden_child(std::string(troop.name) + (hero ? "_hero" : "_minimi"),
                                                 with_y(place, kind == minimi_spear ? rider_y : layout::unit_y));
        object.set_yaw(camp_.yaw).set_layer(layer_of_army(army_));

        auto& soldier = object.add<Player_script>();
        soldier.Giant = hero;
        soldier.what_setAttack = kind;
        // A hero reaches half a unit further than a minimi of its kind: 1.65 against 1.15 for the
        // sword.
        soldier.unit = {.move_Speed = troop.speed,
                        .Damage_Range = troop.range + (hero ? hero_extra_range : 0),
                        .scale_type = hero ? Unit::middle : Unit::small};
        // The callback refers to the soldier that holds it, so a copy given to another unit would
        // still dress this one.
        soldier.dress = [&soldier](int grade, int weapon_grade) { dress(soldier, grade, weapon_grade); };
        const float size = hero ? layout::hero_height : layout::soldier_height;
        embody(soldier, size);
        arm(soldier, size);
        return soldier;
    }

    Animator& add_figure(Object& object, const Model& model) const {
        // The object's position is above the field, most of all for a rider, so the figure is
        // drawn lower by that height.
        object.add<ModelView>(model, colour_).lowered(object.position().y - layout::field_y);
        return object.add<Animator>(model);
    }

    void embody(Player_script& soldier, float size) const {
        Object& object = soldier.object();
        const int kind = soldier.what_setAttack;
        // A rider is half as tall again, to make room for the horse. At size 1 its radius is 0.38
        // and its height 1.5, so the capsule's points are at 0.19 and 1.12, and the health bar at
        // 2.025.
        const float radius = 0.38f * size, height = size * (kind == minimi_spear ? 1 + saddle_height : 1);
        object.add<Collider>(CapsuleCollider{radius, axis_y * (radius / 2), axis_y * (height - radius)});
        object.add<GroundMark>(MarkShape::ring, colour_.with_alpha(0.8f), 2.4f * radius);
        soldier.animator = add_figure(object, models::minimi(kind));
        soldier.animator->set("Attack_speed", troops[kind].attack_speed);
        soldier.center = object.add_child("center", axis_y * (0.55f * height));
        soldier.HP_bar = object.add_child("health", axis_y * (1.25f * height + 0.15f))
                             .add<HealthBar>(colour_.mixed(palette::white, 0.15f), 2 * radius);
        // Only a hero's bar is drawn while full, which keeps a crowd of unhurt minimis clear of
        // bars.
        soldier.HP_bar->drawn_when_full = soldier.Giant;
        soldier.particle_Death = looks_.effect(effects::ally_falls, std::sqrt(height));
        if (kind != minimi_spear) return;

        // Only spear units get this far. The horse stays unset for the others, which is why dress
        // tests it before use.
        Object& horse = object.add_child("horse");
        soldier.horse = &horse.add<Riders>();
        soldier.horse->animator = add_figure(horse, models::mount());
        soldier.Spear_buff_item = &SkillLooks::effect_on(object, effects::tailwind);
    }

    void arm(Player_script& soldier, float size) const {
        const int kind = soldier.what_setAttack, shots = soldier.Giant ? hero_shots : 1;
        soldier.Weapon_Awake = looks_.weapon_bursts<Weapone_Awake_player>(weapon_of_troop(kind), 1);
        soldier.Weapon_Awake->child(0).need<EffectView>().scale = burst_scale;
        // A hero has three bolts and a minimi one. The lambda has to name a reference as its
        // result, or it would return the Object by value instead of the one just made.
        if (kind == minimi_magic)
            soldier.Hero_Shooter = several(
                shots, [&]() -> auto& { return add_bolt(size); });
        if (kind != minimi_gun) return;
        soldier.Hero_Shooter = several(
            shots, [&]() -> auto& { return add_bullet(size); });
        // The muzzle point is given for size 1 and grows with the unit: at size 2 it is {0.24, 1,
        // 1.7}.
        soldier.SPlash =
            &SkillLooks::effect_on(soldier.object(), effects::muzzle_flash, muzzle_point * size, 0.7f * size);
    }

    Object& add_bolt(float size) const {
        Object& bolt = looks_.spell(size);
        // The burst is made at the bolt's own size, so the two match for minimis and heroes alike.
        bolt.add<vs_magicbolt>().Explosion = looks_.spell_burst(size);
        return bolt;
    }

    Object& add_bullet(float size) const {
        Object& bullet = looks_.bullet(size);
        bullet.add<vs_bollet>().Lightning_off = looks_.bullet_lightning().add<Lightining_player>();
        return bullet;
    }

    // What Mini_skill points to depends on the kind: an effect on the unit for sword, shield and
    // spear, a pool of meteors for magic, and a spare bullet for the gun.
    void give_minimi_skill(Player_script& minimi) const {
        Object& object = minimi.object();
        switch (minimi.what_setAttack) {
            case minimi_sword:
                minimi.Mini_skill = &SkillLooks::effect_on(object, effects::battle_fury);
                // For a minimi, Hero_Magic holds just the pool of small swords; for a hero it
                // lists the skill's objects themselves.
                minimi.Hero_Magic = {&looks_.pool("swords")};
                for (int i = 0; i < pooled_skills; ++i)
                    looks_.small_sword<Mini_sword_player_skill>(*minimi.Hero_Magic.front());
                break;
            case minimi_shield:
                minimi.Mini_skill = &SkillLooks::effect_on(object, effects::axe_quake, {}, burst_scale);
                break;
            case minimi_magic:
                minimi.Mini_skill = &looks_.pool("meteors");
                for (int i = 0; i < pooled_skills; ++i)
                    looks_.meteor<Mini_mateo_player>(SkillLooks::small_meteor, minimi.Mini_skill);
                break;
            case minimi_spear:
                minimi.Mini_skill = &SkillLooks::effect_on(object, effects::spear_sweep, {}, burst_scale);
                break;
            // This bullet is separate from the one in Hero_Shooter, and its size is fixed at 1.3
            // whatever the unit's.
            case minimi_gun: minimi.Mini_skill = &add_bullet(1.3f); break;
        }
    }

    void give_hero_skill(Player_script& hero, Object& squad) const {
        Object& object = hero.object();
        // A reference, so each assignment to magic below fills the hero's own list. The order in
        // that list differs by kind.
        std::vector<Object*>& magic = hero.Hero_Magic;
        switch (hero.what_setAttack) {
            case minimi_sword: {
                magic = {&SkillLooks::effect_on(object, effects::war_cry)};
                auto& roar = magic.front()->add<Road_sword_player>();
                // The cry keeps a pointer to each squad member, so the squad has to be complete by
                // now and must live as long as the cry.
                for (const Object* member : squad.children()) roar.My_Ally.push_back(member->get<Player_script>());
                // The swords come after the cry, so they start at index 1.
                for (const auto* sword : looks_.giant_swords<player_skill_sword>()) magic.push_back(&sword->object());
                break;
            }
            case minimi_shield:
                magic = {&looks_.effect(effects::shield_blast), &SkillLooks::shield_ward(object, 2),
                         &SkillLooks::shield_ward(object, 3)};
                break;
            case minimi_magic:
                magic = {&SkillLooks::effect_on(object, effects::meteor_call),
                         &SkillLooks::effect_on(object, effects::burning_field, {}, 0.25f),
                         &SkillLooks::effect_on(object, effects::great_burning_field, {}, 0.25f)};
                // Makes enough meteors for the top grade at once: three grades of four meteors
                // would need twelve.
                magic.front()->add<Mateo_player>().Mateos = several(
                    Rules::top_grade * MeteorShower::meteors_per_grade, [&]() -> auto& {
                        return looks_.meteor<Mini_mateo_player>(SkillLooks::hero_meteor);
                    });
                break;
            case minimi_spear: {
                // Kept in a local so that both reverse iterators below come from the same list.
                const auto tornadoes = looks_.tornadoes<Tornado_player>().children();
                magic.assign(tornadoes.rbegin(), tornadoes.rend());  // the middle one first
                hero.Spears = &squad;
                break;
            }
            case minimi_gun:
                magic = {&SkillLooks::effect_on(object, effects::storm_call)};
                // The gun and spear heroes keep the squad's parent object, not a list of its
                // members as the sword hero does.
                hero.Gunmans = &squad;
                break;
        }
    }

    int army_;
    const Camp& camp_;
    Colour colour_;
    Object& parent_;
    SkillLooks looks_;
};

}  // namespace

void build_armies(Player_vs& match) {
    // Each run adds new camps to the arena, so a second one would leave the earlier units in the
    // scene while match.armies points to the new ones.
    for (int army = 0; army < army_count; ++army) match.armies[army] = Recruiter(match, army).raise();
}
