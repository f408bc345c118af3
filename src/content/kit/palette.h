/*
 * Names the fixed colours that models are built from, as compile-time constants. Being `inline`,
 * each is a single object shared by the whole program. The shapes of the kit use them directly or
 * as default arguments and derive further tones from them, so a new value here shifts those tones
 * as well. `Shape::recoloured` looks for exact equality, so it finds a constant that was used as
 * it stands, but not a tone that shading or grading has changed.
 */
#pragma once

#include "platform/scene/colour.h"

/// Every colour of the world. Friends wear blue, white and gold; foes wear red, purple and bone. For a tone in between
/// use `shaded` or `mixed` on one of these, so that the picture stays of one piece.
namespace palette {

// Neutrals
inline constexpr Colour white = rgb(0xf8f5ec);
inline constexpr Colour cream = rgb(0xf3e3bd);
inline constexpr Colour grey = rgb(0x9a9ca6);
inline constexpr Colour charcoal = rgb(0x41404d);
// The hex digits run red, green, blue, two for each: 36, 32 and 46 out of 255. Even the darkest
// neutral thus keeps a bluish cast.
inline constexpr Colour black = rgb(0x24202e);

// Plain hues, for cloth, paint, fruit and flowers
inline constexpr Colour red = rgb(0xdc4438);
inline constexpr Colour orange = rgb(0xf58d35);
inline constexpr Colour yellow = rgb(0xfbd84a);
inline constexpr Colour lime = rgb(0xa9d947);
inline constexpr Colour green = rgb(0x4cae52);
inline constexpr Colour teal = rgb(0x2fb2a5);
inline constexpr Colour cyan = rgb(0x62d4ee);
inline constexpr Colour blue = rgb(0x3f82e0);
inline constexpr Colour violet = rgb(0x9263d8);
inline constexpr Colour pink = rgb(0xf598b4);
inline constexpr Colour brown = rgb(0x8d5c39);

// The two sides
inline constexpr Colour friend_blue = rgb(0x3577dd);
inline constexpr Colour friend_light = rgb(0x7db6f5);
inline constexpr Colour friend_dark = rgb(0x27468f);
inline constexpr Colour foe_red = rgb(0xc2323a);
inline constexpr Colour foe_dark = rgb(0x6f2233);
inline constexpr Colour foe_purple = rgb(0x7240a0);
inline constexpr Colour foe_night = rgb(0x3b2a55);
inline constexpr Colour bone = rgb(0xeae0c4);
inline constexpr Colour bone_dark = rgb(0xb7a888);

// The elements: the colour itself, its bright core and its deep shade
inline constexpr Colour fire = rgb(0xff6a24);
// The default core of `flame`, which blends from this at the foot to `fire` at the tip. The two
// must stay well apart for the gradient to show.
inline constexpr Colour fire_light = rgb(0xffd257);
inline constexpr Colour fire_dark = rgb(0xb92c20);
inline constexpr Colour ice = rgb(0x78d6f7);
inline constexpr Colour ice_light = rgb(0xdcf7ff);
inline constexpr Colour ice_dark = rgb(0x3a8fd0);
inline constexpr Colour poison = rgb(0x86d62f);
inline constexpr Colour poison_light = rgb(0xdcf77c);
inline constexpr Colour poison_dark = rgb(0x3d8636);
inline constexpr Colour lightning = rgb(0xffe23d);
inline constexpr Colour lightning_light = rgb(0xfffbc8);
inline constexpr Colour lightning_dark = rgb(0xd99a1c);
inline constexpr Colour earth = rgb(0xb98a55);
inline constexpr Colour earth_light = rgb(0xe6c48c);
inline constexpr Colour earth_dark = rgb(0x71523a);
inline constexpr Colour dark = rgb(0x8a42dc);
inline constexpr Colour dark_light = rgb(0xd6a2ff);
// The base colour is itself called `dark`, so its deep shade ends in `_deep`, where fire, ice,
// poison, lightning and earth use `_dark`.
inline constexpr Colour dark_deep = rgb(0x37215c);
inline constexpr Colour heal = rgb(0x62efa4);
// The sets are incomplete from here on: heal has no deep shade, and holy, arcane, laser and wind
// have the base colour alone. Code that picks a core or a shade by element has to allow for that.
inline constexpr Colour heal_light = rgb(0xdcffe8);
inline constexpr Colour holy = rgb(0xffeeaa);
inline constexpr Colour arcane = rgb(0x58b4ff);
inline constexpr Colour laser = rgb(0xff4fa0);
inline constexpr Colour wind = rgb(0xcdf2e8);

// Metals and treasure
inline constexpr Colour gold = rgb(0xf9c23c);
inline constexpr Colour gold_dark = rgb(0xcb8a24);
inline constexpr Colour silver = rgb(0xe2e9f2);
inline constexpr Colour steel = rgb(0xb2bfd0);
inline constexpr Colour iron = rgb(0x6d7586);
// Shared by the barrel's hoops, the wheel's default tyre, the torch's cup and the lantern's base
// and roof, so a change shows on all of them.
inline constexpr Colour iron_dark = rgb(0x454a5a);
inline constexpr Colour bronze = rgb(0xc48a45);
inline constexpr Colour copper = rgb(0xcf7448);
inline constexpr Colour rust = rgb(0x96533a);
inline constexpr Colour ruby = rgb(0xf2385a);
inline constexpr Colour sapphire = rgb(0x3f9bff);
inline constexpr Colour emerald = rgb(0x30d68a);
inline constexpr Colour amethyst = rgb(0xb868f2);

// Building stuff
inline constexpr Colour stone = rgb(0xbab5ac);
inline constexpr Colour stone_light = rgb(0xddd6c6);
inline constexpr Colour stone_dark = rgb(0x85838a);
inline constexpr Colour slate = rgb(0x5d6479);
inline constexpr Colour sandstone = rgb(0xe2c590);
inline constexpr Colour marble = rgb(0xf1eee8);
inline constexpr Colour brick = rgb(0xbb6248);
inline constexpr Colour plaster = rgb(0xf5e7c8);
inline constexpr Colour wood = rgb(0xac7443);
// Besides being the default for crates, fences and ladders, this marks freshly cut wood: the ends
// of `cut_log` and the points of `palisade`. It has to stand out against `bark` there.
inline constexpr Colour wood_light = rgb(0xd8a868);
// Fixed for the banner's rod, the poles of flag and torch and the palisade's rails, whose
// functions have no parameter for it.
inline constexpr Colour wood_dark = rgb(0x6e472e);
inline constexpr Colour thatch = rgb(0xe2b85a);
inline constexpr Colour roof_blue = rgb(0x4078cc);
inline constexpr Colour roof_red = rgb(0xd25a40);
inline constexpr Colour roof_green = rgb(0x48997c);
// The value holds three channels and no transparency. A see-through pane gets its alpha from
// `Shape::translucent`, applied to the finished shape.
inline constexpr Colour glass = rgb(0x9fdcf2);
inline constexpr Colour lamplight = rgb(0xffd680);
// The default cloth of `sack`, whose tied neck is `leather_dark`; the tie is visible through the
// contrast between the two.
inline constexpr Colour rope = rgb(0xd2b480);
inline constexpr Colour canvas = rgb(0xefe2c4);
inline constexpr Colour leather = rgb(0x96603a);
inline constexpr Colour leather_dark = rgb(0x5c3c2c);

// Land, water and sky
inline constexpr Colour grass = rgb(0x7fbf4d);
inline constexpr Colour grass_light = rgb(0xa3d25c);
inline constexpr Colour grass_dark = rgb(0x589e46);
inline constexpr Colour leaf = rgb(0x5cb044);
inline constexpr Colour leaf_light = rgb(0x93cf4e);
inline constexpr Colour leaf_dark = rgb(0x37874a);
inline constexpr Colour leaf_autumn = rgb(0xeb9a36);
inline constexpr Colour pine = rgb(0x2d7a58);
inline constexpr Colour moss = rgb(0x77a046);
inline constexpr Colour bark = rgb(0x7c5538);
inline constexpr Colour dirt = rgb(0xbf9560);
inline constexpr Colour soil = rgb(0x7d5a3c);
inline constexpr Colour sand = rgb(0xf0dba4);
inline constexpr Colour rock = rgb(0x9b9892);
inline constexpr Colour rock_dark = rgb(0x6b6a72);
inline constexpr Colour basalt = rgb(0x463c44);
inline constexpr Colour lava = rgb(0xff8a1e);
inline constexpr Colour snow = rgb(0xf4f9ff);
inline constexpr Colour wheat = rgb(0xefcb62);
inline constexpr Colour water = rgb(0x3fb0d8);
inline constexpr Colour water_deep = rgb(0x2474b8);
inline constexpr Colour foam = rgb(0xe8faf8);
inline constexpr Colour sky = rgb(0x8ecbf5);
// The full value in all three channels, whereas `white` stops at 248, 245 and 236. Use this one
// where a warm tint would be wrong.
inline constexpr Colour cloud = rgb(0xffffff);
inline constexpr Colour smoke = rgb(0x77737c);

// Skin, hair and hide
inline constexpr Colour skin = rgb(0xf9c9a0);
inline constexpr Colour skin_tan = rgb(0xe0a372);
inline constexpr Colour skin_dark = rgb(0xa56c48);
inline constexpr Colour blush = rgb(0xf59a88);
inline constexpr Colour orc_skin = rgb(0x76a846);
inline constexpr Colour goblin_skin = rgb(0xa7bd48);
inline constexpr Colour undead_skin = rgb(0x9db8b0);
inline constexpr Colour ghost = rgb(0xc4ecf0);
inline constexpr Colour hair_brown = rgb(0x72452a);
inline constexpr Colour hair_black = rgb(0x352d3a);
inline constexpr Colour hair_blond = rgb(0xf3cd62);
inline constexpr Colour hair_red = rgb(0xd2622c);
inline constexpr Colour hair_grey = rgb(0xdcdde4);
inline constexpr Colour chestnut = rgb(0xa8643a);
inline constexpr Colour pig_pink = rgb(0xf6aeaa);
inline constexpr Colour horn = rgb(0xf0dfb4);
inline constexpr Colour hoof = rgb(0x4a3c3a);

}  // namespace palette
