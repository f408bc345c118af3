/*
 * Makes the layers of a scene and the containers that arrange their children. The four layer
 * functions share one lookup that builds the canvas when there is none. Plain groups, scrolling
 * lists and panels each have a common builder that the named variants call with their own flow,
 * skin or padding.
 */
#include "content/theme/layout.h"

#include "platform/scene/scene.h"
#include "platform/widgets/canvas.h"

namespace theme {
namespace {

constexpr float list_gap = 12;

Widget& layer(Scene& scene, int index) {
    Canvas* canvas = scene.find_sole<Canvas>();
    if (!canvas) {
        canvas = &scene.add("canvas").add<Canvas>();
        // The order here fixes the child indices, 0 to 3, that `hud`, `windows`, `popups` and
        // `topmost` pass in, so nothing may be put on the canvas ahead of these.
        for (const char* name : {"hud", "windows", "popups", "topmost"}) canvas->add(name);
    }
    return canvas->object().child(index).need<Widget>();
}

Widget& add_flow(Widget& parent, std::string name, Flow flow, Spot spot) {
    Widget& group = parent.add(std::move(name), spot);
    group.flow = flow;
    return group;
}

ScrollView& add_scrolling(Widget& parent, std::string name, Flow flow, Spot spot) {
    auto& list = parent.add<ScrollView>(std::move(name), spot);
    list.flow = flow;
    list.skin = skins::well;
    // The wider side of 20 leaves room for the scroll bar: at the bottom of a sideways list, at
    // the right of a column or grid.
    list.padding = flow.kind == Flow::row ? Edges(14, 14, 14, 20) : Edges(14, 14, 20, 14);
    list.bar_colour = colours::ink.with_alpha(0.55f);
    return list;
}

}  // namespace

Widget& hud(Scene& scene) {
    return layer(scene, 0);
}

Widget& windows(Scene& scene) {
    return layer(scene, 1);
}

Widget& popups(Scene& scene) {
    return layer(scene, 2);
}

Widget& topmost(Scene& scene) {
    return layer(scene, 3);
}

Widget& add_group(Widget& parent, std::string name, Spot spot) {
    return parent.add(std::move(name), spot);
}

Widget& add_row(Widget& parent, std::string name, Spot spot) {
    return add_flow(parent, std::move(name), {Flow::row, 16}, spot);
}

Widget& add_column(Widget& parent, std::string name, Spot spot) {
    return add_flow(parent, std::move(name), {Flow::column, 10}, spot);
}

Widget& add_grid(Widget& parent, std::string name, int columns, Spot spot) {
    return add_flow(parent, std::move(name), {Flow::grid, 14, Anchor::centre, columns}, spot);
}

Image& add_panel(Widget& parent, std::string name, const Skin& skin, Spot spot) {
    auto& panel = parent.add<Image>(std::move(name), spot);
    panel.skin = skin;
    panel.flow = {Flow::column, 10};
    // Padding is worked out from the skin passed in and does not follow a later change of skin.
    // For `skins::card`, with border 3 and lip 5, it is 19 at the sides, 15 on top and 20 below.
    const float edge = skin.border + 12;
    panel.padding = {edge + 4, edge, edge + 4, edge + skin.lip};
    return panel;
}

Image& add_card(Widget& parent, std::string name, Spot spot) {
    return add_panel(parent, std::move(name), skins::card, spot);
}

Image& add_list_row(Widget& parent, std::string name, float height) {
    Image& row = add_card(parent, std::move(name), tall(height));
    row.flow = {Flow::row, 20};
    // Replaces the panel's padding: a row 160 high keeps 136 inside, enough for a portrait of 132.
    row.padding = {16, 10, 16, 14};
    return row;
}

ScrollView& add_list(Widget& parent, std::string name, Spot spot) {
    return add_scrolling(parent, std::move(name), {Flow::column, list_gap, Anchor::top}, spot);
}

ScrollView& add_sideways_list(Widget& parent, std::string name, Spot spot) {
    return add_scrolling(parent, std::move(name), {Flow::row, list_gap, Anchor::left}, spot);
}

ScrollView& add_grid_list(Widget& parent, std::string name, int columns, Spot spot) {
    return add_scrolling(parent, std::move(name), {Flow::grid, list_gap, Anchor::top, columns}, spot);
}

}  // namespace theme
