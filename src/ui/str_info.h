#pragma once

#include <string>

/// A message of the menus, in either language. Where it shows more, `{}` stands for what follows.
enum class Message {
    gold_wave_result,  ///< takings, the two lines below, the gold paid and the gold waves left today
    gold_doubled,
    gold_not_doubled,
    alliance_gold,
    no_alliance_gold,
    passes_paid,    ///< followed by a `pass_payment` for each pass
    pass_payment,   ///< gems and coupons
    arena_victory,  ///< follows the plays left today
    arena_defeat,
    arena_plays_used_up,
    alliance_not_founded,
    alliance_speed,
    alliance_auto_defeats,
    alliance_auto_skill,
    alliance_gold_bonus,
    slot_signed_out,
    slot_open_failed,
    slot_read_failed,
    slot_read,
    slot_empty,
    slot_save_failed,
    slot_saved,
};

/// The text table of the menus. `language` is `GameManger::Language`: 23 gives Korean, any other value English.
/// An index that has no text gives "error" unless said otherwise.
class StrInfo {
public:
    /// A name: 0..13 castle and towers, 100.. squads, 200.. heroes, 300.. weapons.
    static std::string getHInfo(int index, int language);
    /// 1000 + 10 × `Castle_tower_index` + n: what a level gives (n 0), or what follows grade n.
    static std::string getInfo(int index, int language);
    /// 1000 + 10 × `Minimi_kind` + n: what a level gives (n 0), or what follows grade n - 1.
    static std::string getUInfo(int index, int language);
    /// What follows a hero's grade n (1..3); for any other n, what a level gives.
    static std::string getheros_info(int minimi_kind, int n, int language);
    /// The effect of a weapon's grade, 1..4.
    static std::string getWInfo(int grade);
    /// A weapon row's description: 0 a troop's weapon, 1 the pickaxe; else empty.
    static std::string getWInfo(int index, int language);
    /// A refusal, 0..2; else empty. Unlike the others it takes 0 for Korean and 1 for English.
    static std::string confir_text(int index, int Lange);
    static std::string getItemInfo(int item_index, int language, int upgrade);
    /// What `Development_project` 0..8 needs, or 200 for the heading of that refusal; else empty.
    static std::string Mountien(int index, int language);
    /// The name of a `Material_slot`.
    static std::string material_name(int material, int language);
    static std::string message(Message message, int language);
};
