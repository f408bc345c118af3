/*
 * Builds a hidden layer above the rest of the scene with a ring, a speech panel and a hand, and
 * hands each to the TutorialGuide added to the layer's own object. The panel's two buttons drive
 * the scene's tutorialManger directly, without going through the guide.
 */
#include "content/allies/troops.h"
#include "content/theme/theme.h"
#include "core/kinds.h"
#include "scenes/panels/panels.h"
#include "ui/tutorial_guide.h"
#include "ui/tutorial_manger.h"

using namespace theme;

namespace {

constexpr Skin ring_skin{.radius = 34, .border = 9, .border_colour = rgb(0xff5a2e)};

}  // namespace

void build_tutorial(Scene& scene) {
    auto& tutorial = scene.sole<tutorialManger>();
    Widget& layer = add_group(topmost(scene), "tutorial");
    layer.hide();
    auto& guide = layer.object().add<TutorialGuide>();

    Image& ring = add_icon(layer, "ring", {});
    ring.skin = ring_skin;
    guide.ring = ring;

    Image& speech = add_panel(layer, "speech", skins::parchment, sized(1240, 176));
    speech.skin.shadow = 22;
    speech.skin.border = 6;
    speech.flow = {Flow::row, 20};
    // Only the panel gives up touches; the two buttons added to it below are widgets of their own.
    speech.takes_touches = false;
    guide.speech = speech;
    add_portrait(speech, "steward", models::armed_hero(minimi_shield, 3), sized(140, 140), Tone::gold);
    guide.words = add_label(speech, "words", "", styles::body.sized(42).aligned(Anchor::left), {});
    // The index is read at the press, not while building, so at step 4 it starts step 5.
    guide.next = add_button(
        speech, "next", scene.tr("다음", "Next"), Tone::green,
        [&tutorial] { tutorial.TutoStart(tutorial.Tutoindex() + 1); }, sized(200, 104));
    add_button(
        speech, "skip", scene.tr("건너뛰기", "Skip"), Tone::grey, [&tutorial] { tutorial.TutoSkip(); },
        sized(150, touch_size))
        .caption->style.size = 30;

    guide.hand = add_icon(layer, "hand", icons::hand, sized(140, 140));
}
