#pragma once

#include <array>

#include "battle/damage_source.h"
#include "core/kinds.h"
#include "platform/scene/object.h"

class Image;
class Text;

/// One source of damage in the statistics panel, shown if it dealt any.
struct StatisticsRow {
    Object* row = nullptr;
    Text* Attakc_text = nullptr;
    Image* share = nullptr;
};

/// The parts of the screen that the wave gate drives.
struct GateWidgets {
    // During a round.
    Required<Object> Wave_time;  ///< the gauge's panel
    Required<Image> Wave_gage;
    Required<Text> wave_text;
    Required<Object> Infinity_image;  ///< the score's panel, in infinity mode and the gold wave
    Required<Text> Infinity_scroes;
    Required<Object> wave_giveup;
    Required<Object> wave_giveup_yes;  ///< the question that follows

    // After it.
    Required<Object> Victory;
    Required<Object> Defeat;
    Required<Object> Wave_result_button;
    Required<Object> Wave_result;  ///< the statistics panel
    std::array<StatisticsRow, Damage_source::count> statistics_rows;
    Required<Object> Gold_anon;  ///< the gold wave's result
    Required<Text> gold_result;

    // After a won raid.
    Required<Object> Boss_anonounce;
    Required<Text> Boss_Material;
    Required<Text> Time_boss;
    std::array<Object*, material_kind_count> Material_img{};  ///< by `Material_slot`
};
