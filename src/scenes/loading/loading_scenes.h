#pragma once

class CVersionCheckMgr;
class LoadingSceneManager;
class Scene;

/// "Loading": the way into the main scene.
void build_loading_scene(Scene& scene);
/// "Loading_offence": the way into the offence mode.
void build_offence_loading_scene(Scene& scene);

// Their parts.
void build_castle_backdrop(Scene& scene);
void build_war_backdrop(Scene& scene);
void build_recovery_panel(Scene& scene, CVersionCheckMgr& start_up, LoadingSceneManager& manager);
