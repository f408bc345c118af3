/*
 * Checks that ally models carry the clips, events and bones that combat relies on. The first test
 * gathers pairs of model and expected event, then looks each one up through event_on; the others
 * cover changing weapons and clips that must signal their end.
 */
#include <gtest/gtest.h>

#include "content/allies/dragons.h"
#include "content/allies/summons.h"
#include "content/allies/troops.h"
#include "core/kinds.h"
#include "platform/visuals/model_view.h"

namespace {

/// The one event of the clip that a parameter calls for.
std::string event_on(const Model& model, std::string_view parameter) {
    const auto& clips = model.data().clips;
    const auto clip = std::ranges::find(clips, parameter, &Clip::when);
    // A clip that is missing, or that has no event or more than one, yields no event name, so the
    // comparison in the caller fails. The test against end() has to come first, since that
    // iterator must not be dereferenced.
    return clip != clips.end() && clip->events.size() == 1 ? clip->events[0].name : "";
}

TEST(AllyModels, EachAttackFiresTheEventThatDealsItsDamage) {
    // Holds pointers that are read after the loops below, so the model functions must return
    // references to models that outlive the call.
    std::vector<std::pair<const Model*, std::string>> cases{
        {&models::healer, "set_Magic"}, {&models::undead_pet, "set_Attack"}, {&models::great_undead_pet, "set_Attack"}};
    for (int grade = 1; grade <= 3; ++grade) {
        for (const Minimi_kind troop : field_troops) {
            const char* event = troop == minimi_magic ? "set_Magic" : troop == minimi_gun ? "Fire_gun" : "set_Attack";
            for (const Model* model : {&models::minimi(troop), &models::hero(troop, grade),
                                       &models::armed_minimi(troop, grade), &models::armed_hero(troop, grade)}) {
                cases.emplace_back(model, event);
                EXPECT_GE(model->data().bone_index("muzzle"), 0) << model->name();
            }
        }
        // Grades start at 1 and body values at 0, so grade 3 is tested with body 2. Each grade
        // meets one body, not every combination.
        cases.emplace_back(&models::golem(models::GolemBody(grade - 1), grade), "Golem_Attack");
    }
    for (const auto& [model, event] : cases) {
        EXPECT_EQ(event_on(*model, "Attack"), event) << model->name();
        // The place in the list matters, not just the presence: the Death clip has to be the last
        // one.
        EXPECT_EQ(model->data().clips.back().when, "Death") << model->name() << " would fight on while dying";
    }
}

TEST(AllyModels, ANewWeaponReplacesTheOldAndFitsItsBearer) {
    ModelView view(models::minimi(minimi_shield));
    models::equip(view, minimi_shield, 1);
    // The bearer changes between the two equip calls, so the second must take bones and scale from
    // the hero. Weapons left over from the first call would push the count above two.
    view.model = &models::hero(minimi_shield, 1);
    models::equip(view, minimi_shield, 3);

    ASSERT_EQ(view.attachments().size(), 2u);
    EXPECT_EQ(view.attachments()[0].model->name(), "allies/weapons/axe_3");
    for (const Attachment& held : view.attachments()) {
        EXPECT_GE(view.model->data().bone_index(held.bone), 0);
        EXPECT_FLOAT_EQ(held.scale, 1.5f);
    }
}

TEST(AllyModels, ClipsThatMustEndSaySo) {
    EXPECT_EQ(event_on(models::golem(models::GolemBody::ice, 1), "Death"), "Golem_Death");
    for (int element = 0; element < 6; ++element) {
        EXPECT_EQ(event_on(models::evolved_dragon(element), "Attack"), "Bolt_end");
    }
}

}  // namespace
