#include <gtest/gtest.h>

#include <cctype>

#include "online/alliance/alliance_skills.h"

namespace {

/// A figure never runs into the word before it.
TEST(AllianceSkillTexts, SetTheirFiguresApartFromTheWords) {
    for (int slot = 0; slot < alliance_skills::on_offer; ++slot) {
        for (const bool korean : {false, true}) {
            const std::string effect = alliance_skills::effect(slot, 3, korean);
            SCOPED_TRACE(effect);
            for (size_t at = 1; at < effect.size(); ++at) {
                const bool figure_begins = std::isdigit(static_cast<unsigned char>(effect[at])) &&
                                           !std::isdigit(static_cast<unsigned char>(effect[at - 1]));
                if (figure_begins) {
                    EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(effect[at - 1]))) << at;
                }
            }
        }
    }
    EXPECT_EQ(alliance_skills::effect(alliance_wall_repair, 3, false), "Healing walls 30 % ");
    EXPECT_EQ(alliance_skills::effect(alliance_gold, 3, false), "Additional gold 30%");
}

}  // namespace
