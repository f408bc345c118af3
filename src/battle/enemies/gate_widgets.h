#pragma once

#include <array>
#include <vector>

#include "core/kinds.h"
#include "platform/scene/object.h"

class Image;
class Text;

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
    Required<Object> Wave_result;    ///< the statistics panel
    std::vector<Text*> Attakc_text;  ///< its rows
    Required<Object> Gold_anon;      ///< the gold wave's result
    Required<Text> gold_result;

    // After a won raid.
    Required<Object> Boss_anonounce;
    Required<Text> Boss_Material;
    Required<Text> Time_boss;
    std::array<Object*, material_kind_count> Material_img{};  ///< by `Material_slot`
};
