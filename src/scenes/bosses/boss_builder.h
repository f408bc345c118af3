#pragma once

#include <string>
#include <vector>

#include "battle/bosses/shell_crab.h"
#include "battle/bosses/warnings.h"
#include "core/kinds.h"
#include "platform/animation/model.h"
#include "platform/scene/scene.h"
#include "platform/visuals/effect.h"

class bat_attack;
class BoneDragon;
class CrabBoss;
class LichBoss;
class TurtleBoss;

/// A band of the field from the boss to the wall.
struct Lane {
    float middle_x, width;
};

/// Makes one boss, hidden and facing the castle, with its bar and the marks of its fall; then adds what is asked for.
/// Places on the boss are in its own space, where +z is ahead.
class BossBuilder {
public:
    struct Identity {
        std::string name;
        const char* title;
        const Model& model;
        Vec3 place;
    };

    /// `driver` is on a new object from `add_object`.
    BossBuilder(Shell_crab& driver, const Identity& identity);
    static Object& add_object(Scene& scene, const Identity& identity);

    /// Melee units walk right up to a part, so parts belong at the body's edge.
    Slime& add_part(Vec3 place, float radius = 1.3f);
    /// A hidden effect that goes with the boss.
    Object& add_effect(std::string name, const Effect& effect, Vec3 place = {}, float scale = 1);
    /// A hidden object that moves or stays by itself, at a place in the world.
    Object& add_loose(std::string name, Vec3 place = {});
    bat_attack& add_bat(Vec3 place = {});

    void add_announcement();
    enum class Side { low_x, middle, high_x };
    void add_move_button(Side side, std::function<void()> order);
    template <class Warning>
    Warning& add_warning(std::string name, Lane lane, const char* caption) {
        Warning& warning = add_lane_mark(name, lane).template add<Warning>();
        warning.caption = &add_caption(name, caption);
        return warning;
    }

private:
    void add_bar();
    void add_remains();
    Object& add_lane_mark(const std::string& name, Lane lane);
    Object& add_caption(const std::string& name, const char* caption);

    Shell_crab& boss_;
    Identity identity_;
    Scene& scene_;
    Object& loose_;
};

CrabBoss& build_crab(Scene& scene);
/// The pair, then the big one.
std::array<TurtleBoss*, 3> build_turtles(Scene& scene);
LichBoss& build_lich(Scene& scene);
BoneDragon& build_bone_dragon(Scene& scene);

/// Every T in a branch of the tree, shown or not.
template <class T>
std::vector<T*> all_below(const Object& branch) {
    std::vector<T*> found;
    if (T* own = branch.get<T>()) found.push_back(own);
    for (const Object* child : branch.children())
        for (T* each : all_below<T>(*child)) found.push_back(each);
    return found;
}
