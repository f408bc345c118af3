/*
 * Launches and lands the meteors of the magic hero's shower and of the lich. Mateo_set stores the
 * values of the cast and starts the shower, which hands each meteor its start through launch; the
 * lich's meteors come in through Enemy_init. Both ways record a quarry, and land chooses the
 * victims by it.
 */
#include "battle/allies/mateo.h"

#include "battle/allies/ally_unit.h"
#include "battle/allies/area_strikes.h"
#include "battle/defences/test_wall.h"
#include "ui/frame.h"

namespace {

constexpr float hero_radius = 4, hero_share = 0.7f, hero_scatter = 3;
constexpr int hero_extra_hits = 4;

constexpr float lich_flight_time = 4, lich_radius = 3.5f, wall_factor = 1.5f;
constexpr int lich_most_hits = 6;

}  // namespace

void Mateo_shot::shot_init(Vec3 Me, float damage, Vec3 fallback, int shero_up) {
    set_out(Me, damage, Quarry::enemies);
    // A grade 3 hero's meteor hits at most 3 + 4 = 7 enemies.
    hero_up = shero_up + hero_extra_hits;
    const auto scatter = [&] { return random().range(-hero_scatter, hero_scatter); };
    const EnemyUnit* target = any_enemy_near(scene(), Me, search_radius, masks::ground_enemies);
    fall_to(into_ground(target ? goal_lead(*target, usual_flight_time) : fallback + Vec3{scatter(), 0, scatter()}));
}

void Mateo_shot::Enemy_init(Vec3 Me, float damage, Vec3 fallback, TestWall& TT) {
    const AllyUnit* target = any_ally_near(scene(), Me, search_radius);
    // The quarry is settled at launch: a meteor that found no ally then will strike the wall for
    // 1.5 times its damage, wherever it comes down.
    set_out(Me, damage, target ? Quarry::allies : Quarry::wall);
    Mateo_wall = &TT;
    const Vec3 predic = target ? ally_lead(*target, lich_flight_time)
                               : fallback + Vec3{random().range(-8.f, 8.f), 0, random().range(0.f, 1.5f)};
    fall_to(into_ground(predic), lich_flight_time);
    if (Mateo_warring) Mateo_warring->set_position(with_y(predic, Mateo_warring->position().y)).restart();
}

void Mateo_shot::set_out(Vec3 from, float damage, Quarry quarry) {
    object().set_position(Origin_tran = from);
    Damage = damage;
    quarry_ = quarry;
}

Vec3 Mateo_shot::into_ground(Vec3 point) const {
    return with_y(point, random().range(0.4f, 0.6f));
}

void Mateo_shot::land() {
    if (Mateo_warring) Mateo_warring->hide();
    if (quarry_ == Quarry::wall) Mateo_wall->Small_DMG(Damage * wall_factor);
    const int count = quarry_ == Quarry::enemies ? throw_enemies() : quarry_ == Quarry::allies ? crush_allies() : 0;
    // The two methods above call exp themselves for each victim, so this covers the wall and a
    // landing that hits nobody. Without it the meteor would never be put away.
    if (count == 0) exp();
}

int Mateo_shot::throw_enemies() {
    const Reach reach{hero_radius, masks::ground_enemies, hero_up, Reach::oldest_first};
    return for_each_enemy(scene(), position(), reach, [&](EnemyUnit& enemy) {
        exp();
        throw_enemy(enemy, position(), Damage * hero_share, Damage * hero_share, Damage_source::magic_hero);
    });
}

int Mateo_shot::crush_allies() {
    const auto allies = allies_near(scene(), position(), lich_radius);
    for (AllyUnit* ally : allies | std::views::take(lich_most_hits)) {
        exp();
        ally->Damage_unit(Damage);
    }
    // Counts all who stood in reach, though at most six are hurt; land only compares the count
    // with zero.
    return int(allies.size());
}

void Mateo_shot::wait_mateo() {
    object().set_position(Origin_tran).hide();
}

void Mateo_shot::on_disable() {
    // Covers a meteor that is hidden before it lands, since the marker does not vanish with it.
    if (Mateo_warring) Mateo_warring->hide();
}

void Mateo_shot::play(Sound_clip clip) {
    clip == Sound_clip::meteor_fall ? Sound->SkillSound(clip) : Sound->Sound(clip);
}

void Mateo::Mateo_set(int evolution, float Damage, Vec3 centre) {
    Evol = evolution;
    damage = Damage;
    ME = centre;
    // Grade 2 gives 6 meteors, or fewer if the list is shorter. The fields above are set first
    // because launch reads them.
    rain(std::min(Evol * meteors_per_grade, int(Mateos.size())));
}

void Mateo::launch(int index, Vec3 from) {
    Mateos[index]->shot_init(from, damage, ME, Evol);
}
