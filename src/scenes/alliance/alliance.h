#pragma once

class Scene;

/// The alliance window with its pop-ups, and the chat strip. Comes after the account.
void build_alliance(Scene& scene);

/// The ranking window. Comes after the account and the menus.
void build_ranking(Scene& scene);
