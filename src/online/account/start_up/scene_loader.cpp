/*
 * Runs a scene load as a frame-by-frame routine behind a progress bar. The new scene is held back
 * until the load has reached its threshold and the bar has been drawn full. The loading scene's
 * controller resets the game speed first, sets the notice text, then starts the routine for the
 * offence scene.
 */
#include "online/account/start_up/scene_loader.h"

#include "core/scene_names.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

/// A held load stops just above this.
constexpr float as_good_as_loaded = 0.89f;

}  // namespace

Routine SceneLoader::LoadScene(const char* nextScene) {
    co_await next_frame();
    SceneLoad& op = scene().load_async(nextScene);
    op.allow_activation = false;
    float timer = 0;
    while (!op.allow_activation) {
        co_await next_frame();
        timer += frame_time();
        const bool loaded = op.progress >= as_good_as_loaded;
        const float goal = loaded ? 1 : op.progress;
        // Closes part of the gap to the goal, growing with the timer: a fill of 0.5, a goal of 1
        // and a timer of 0.2 give 0.6. From one second on the factor is 1, so the whole gap closes
        // and the full-bar test below can be met.
        const float fill = progressBar->fill() + (goal - progressBar->fill()) * std::min(timer, 1.f);
        progressBar->set_fill(fill);
        if (!loaded) percent = static_cast<int>(op.progress * 100);
        text_progress->set(loaded ? "100%" : std::to_string(percent) + "%");
        // Catching up with an unfinished load restarts the easing, so the next advance glides
        // instead of jumping.
        if (!loaded && fill >= goal) timer = 0;
        op.allow_activation = loaded && fill == 1;
    }
}

void LoadingSceneManager2::on_first_frame() {
    // The bar runs on game time, and the main scene may have left any speed behind.
    scene().time.scale = 1;
    Context->set(tr(
        "오펜스는 현재 개발중이며, 좋은 의견이 있으시다면 리뷰, 메일 혹은 커뮤니티에서 알려주시면 정말 "
        "감사하겠습니다.\n"
        " 클라우드 저장 잊지 마세요.",
        "Offense is currently under development, and if you have a good opinion, we would appreciate it if you could "
        "let us know by review or email.\n Do not forget to save the cloud."));
    start(LoadScene(scene_names::offence));
}
