/*
 * Turns uniforms into animated soldiers, heroes, horses and weapons. The table of drills gives
 * each troop its weapon, stance, timing and muzzle, and `soldier` joins a drill with a dressed
 * figure to make the clips and the bone that shots start from. The unarmed sets get their weapons
 * later through `equip`, whereas the armed sets have weapon and horse built in. Both ways take
 * weapons from `weapon_of` and `shield_of`, so they look alike. The public functions at the end
 * look up one model in a set by index and grade.
 */
#include "content/allies/troops.h"

#include "content/allies/uniforms.h"
#include "content/kit/gear.h"
#include "content/kit/model_set.h"
#include "platform/visuals/model_view.h"

namespace models {
using namespace kit;
using uniforms::Troop;

namespace {

struct Drill {
    Stance stance;
    const char* event;
    float period;  ///< a hero's is `hero_slowness` times as long, before his grade speeds it up
    Shape (*weapon)(int grade, Colour accent);
    Colour accent;
    // Multiplied by the figure's height in `soldier`, so a taller hero's shots still start at his
    // weapon.
    Vec3 muzzle;  ///< from the grip
};

constexpr float hero_slowness = 1.25f;
constexpr float weapon_oversize = 1.2f;
constexpr float shield_oversize = 1.1f;

// In the order of `Troop`, which is the index into it: the shield troop strikes with the axe and
// the magic troop with the hammer. A new troop needs its row at the same place.
constexpr std::array<Drill, 6> drills{{
    {Stance::slash, "set_Attack", 0.45f, sword, palette::sapphire, {0, 0.55f, 0}},
    {Stance::slash, "set_Attack", 0.56f, axe, palette::ice, {0, 0.45f, 0.15f}},
    {Stance::cast, "set_Magic", 0.72f, hammer, palette::fire, {0, 0.68f, 0}},
    {Stance::bow, "set_Magic", 0.63f, bow, palette::emerald, {0, 0, 0.1f}},
    {Stance::thrust, "set_Attack", 0.5f, spear, palette::friend_blue, {0, 1, 0}},
    {Stance::gun, "Fire_gun", 0.63f, gun, palette::lightning, {0, 0.1f, 0.62f}},
}};

// `at` throws for a number outside the table instead of reading past it.
const Drill& drill_of(Troop troop) {
    return drills.at(std::size_t(troop));
}

// The bow is held in the left hand, so the archer's muzzle and weapon both go there.
const char* weapon_hand(Troop troop) {
    return troop == Troop::archer ? "hand_l" : "hand_r";
}

Shape weapon_of(Troop troop, int grade) {
    return drill_of(troop).weapon(grade, drill_of(troop).accent).scaled(weapon_oversize);
}

Shape shield_of(int grade) {
    return shield(grade).scaled(shield_oversize);
}

/// Leaps with the weapon held high.
Clip skill_clip(Stance stance) {
    const Blow leap{.wind_up_move = {0, -0.04f, 0}, .hit_move = {0, 0.22f, 0}};
    // A share of the clip's length: 0.4 of 0.9 seconds, so the blow lands after 0.36. Each strike
    // below takes the same peak, which keeps body, arm and leap together.
    constexpr float peak = 0.4f;
    return {.name = "Skill",
            .length = 0.9f,
            .end = ClipEnd::leave,
            .tracks = Tracks{hold("arm_r", {-25, 0, 0}), hold("hand_r", {stance == Stance::gun ? 10 : 45, 0, -20}),
                             strike("root", leap, peak), strike("body", {{18, 0, 0}, {-12, 0, 0}}, peak),
                             strike("arm_r", {{20, 0, 0}, {-110, 0, 0}, {}, {0.08f, 0.08f, 0}}, peak),
                             strike("hand_r", {.hit = {85, 0, 0}}, peak), strike("cape", {.hit = {55, 0, 0}}, peak)}};
}

ModelBuilder soldier(const Figure& dress, Troop troop, bool is_hero) {
    const Drill& drill = drill_of(troop);
    // A minimi with a sword has a period of 0.45, a hero 0.45 x 1.25 = 0.5625.
    const Fighting fighting{drill.stance, drill.event, drill.period * (is_hero ? hero_slowness : 1)};
    // A saddle height other than zero is what marks a rider, and it swaps the run for the ride.
    std::vector<Clip> clips{idle_clip(drill.stance),
                            dress.saddle_height ? ride_clip(drill.stance) : run_clip(drill.stance),
                            attack_clip(fighting), cheer_clip(), death_clip()};
    // Goes in before the last clip, so death stays at the end of the list.
    if (is_hero) clips.insert(clips.end() - 1, skill_clip(drill.stance));
    ModelBuilder model = figure(dress, std::move(clips));
    return model.part("muzzle", weapon_hand(troop), model.pivot(weapon_hand(troop)) + drill.muzzle * dress.height);
}

Figure armed(Figure dress, Troop troop, int grade) {
    (troop == Troop::archer ? dress.left_hand : dress.right_hand) = weapon_of(troop, grade);
    if (troop == Troop::shield) dress.left_hand = shield_of(grade);
    return dress;
}

// The paladin's saddle height uses the same `charger_size`. Scale one without the other and he
// floats above the horse or sinks into it.
ModelBuilder charger(int grade) {
    return four_legged(uniforms::charger(grade)).scale(uniforms::charger_size);
}

/// Each has the gallop's rise and fall in its own clip, so neither hangs from the other.
ModelBuilder on_horseback(const ModelBuilder& rider, const ModelBuilder& horse) {
    // Both figures hang side by side from a new root. The prefixes keep their bones of the same
    // name apart, but they also rename the muzzle, so a plain "muzzle" is added again on the
    // rider's.
    ModelBuilder model;
    model.attach(horse, "root", {}, "horse_").attach(rider, "root", {}, "rider_");
    return model.part("muzzle", "rider_muzzle", rider.pivot("muzzle"));
}

/// The archer's attack from the release on, with the next arrow drawn at its end.
Clip loosing_clip() {
    Clip clip{.name = "Shoot", .length = 1.3f, .end = ClipEnd::leave, .tracks = attack_clip({Stance::bow}).tracks};
    for (Track& track : clip.tracks) {
        // Stretches what follows the blow over the whole clip and presses what comes before it to
        // 0. If the blow came at 0.4, a key at 0.7 would move to 0.3 / 0.6 = 0.5 and one at 0.2 to
        // 0.
        for (Key& key : track.keys) key.at = std::max(0.f, (key.at - blow_moment) / (1 - blow_moment));
    }
    return clip;
}

const std::vector<std::string> troop_names{"sword", "shield", "magic", "archer", "spear", "gun"};
// The archer's place is kept, though there is no such hero, so that the indices still match
// `Troop`.
const std::vector<std::string> hero_names{"sword", "shield", "magic", "", "spear", "gun"};

const ModelSet minimis{"allies/unarmed/minimi_", troop_names, 1,
                       [](int troop, int) { return soldier(uniforms::minimi(Troop(troop)), Troop(troop), false); }};

const ModelSet heroes{"allies/unarmed/hero_", hero_names, top_grade, [](int troop, int grade) {
                          return soldier(uniforms::hero(Troop(troop), grade), Troop(troop), true);
                      }};

const ModelSet armed_minimis{
    "allies/minimi/", troop_names, top_grade, [](int kind, int grade) {
        const Troop troop{kind};
        const ModelBuilder model = soldier(armed(uniforms::minimi(troop), troop, grade), troop, false);
        // The horse comes from the same `uniforms::horse` that the rider's saddle height is
        // measured on.
        return troop == Troop::spear ? on_horseback(model, four_legged(uniforms::horse())) : model;
    }};

const ModelSet armed_heroes{"allies/heroes/", hero_names, top_grade, [](int kind, int grade) {
                                const Troop troop{kind};
                                const ModelBuilder model =
                                    soldier(armed(uniforms::hero(troop, grade), troop, grade), troop, true);
                                return troop == Troop::spear ? on_horseback(model, charger(grade)) : model;
                            }};

// Shares its path with the armed minimis, so its name must differ from theirs. It goes straight to
// `figure`, without `soldier`, and so has two clips and no muzzle.
const ModelSet wall_archers{"allies/minimi/", {"wall_archer"}, top_grade, [](int, int grade) {
                                return figure(armed(uniforms::minimi(Troop::archer), Troop::archer, grade),
                                              {idle_clip(Stance::bow), loosing_clip()});
                            }};

const Model war_horse{"allies/mounts/horse", [] { return four_legged(uniforms::horse()); }};
const ModelSet chargers{"allies/mounts/", {"charger"}, top_grade, [](int, int grade) { return charger(grade); }};

// Places in the names of `weapons` below. The six before them are in the order of `Troop`, which
// the cast to `Troop` relies on.
constexpr int pickaxe_index = 6;
constexpr int shield_index = 7;

const ModelSet weapons{"allies/weapons/",
                       {"sword", "axe", "hammer", "bow", "spear", "gun", "pickaxe", "shield"},
                       top_grade,
                       [](int index, int grade) {
                           const Shape shape = index == shield_index    ? shield_of(grade)
                                               : index == pickaxe_index ? pickaxe(grade)
                                                                        : weapon_of(Troop(index), grade);
                           return ModelBuilder(shape).finish({.foot_shade = 0});
                       }};

/// Heroes are larger than their men, and so are their weapons.
float height_of(const Model* model, Troop troop) {
    // Knows a hero by the address of his model, so it works only for models out of `heroes`. Any
    // other figure gets 1.
    for (int grade = 1; grade <= top_grade && troop != Troop::archer; ++grade) {
        if (model == &heroes.at(int(troop), grade)) return uniforms::hero_height(grade);
    }
    return 1;
}

}  // namespace

const Model& minimi(int troop) {
    return minimis.at(troop);
}

const Model& hero(int troop, int grade) {
    return heroes.at(troop, grade);
}

// The view must already show the figure, because the weapon's size is found from `figure.model`.
void equip(ModelView& figure, int troop, int weapon_grade) {
    const float size = height_of(figure.model, Troop(troop));
    figure.attach({.bone = weapon_hand(Troop(troop)), .model = &weapons.at(troop, weapon_grade), .scale = size});
    if (Troop(troop) != Troop::shield) return;
    figure.attach({.bone = "hand_l", .model = &weapons.at(shield_index, weapon_grade), .scale = size});
}

const Model& mount() {
    return war_horse;
}

const Model& hero_mount(int grade) {
    return chargers.at(0, grade);
}

const Model& armed_minimi(int troop, int weapon_grade) {
    return armed_minimis.at(troop, weapon_grade);
}

const Model& armed_hero(int troop, int grade) {
    return armed_heroes.at(troop, grade);
}

const Model& wall_archer(int weapon_grade) {
    return wall_archers.at(0, weapon_grade);
}

const Model& weapon(int index, int grade) {
    return weapons.at(index, grade);
}

}  // namespace models
