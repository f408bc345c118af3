#pragma once

class Armoury;
class setUpgread;

/// Gives a tower, whose model is drawn at `scale`, the weapons of its kind and grade.
void arm_tower(const Armoury& armoury, setUpgread& tower, int kind, int grade, float scale);
