#pragma once

/// A slime's shade, which also gives it its one resistance.
enum class Slime_colour { none, red, blue, green, pink, purple, black, cyan, yellow };
