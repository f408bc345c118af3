#pragma once

class Scene;

/// The town, the ranch's animals and the fleet, with the ledger that sells them, under an object named "Town".
void build_town(Scene& scene);
