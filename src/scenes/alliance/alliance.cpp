/*
 * Builds the alliance window: a row of tabs with a page for each, filled by the builders of the
 * single pages. The `Aliance` component comes first, because the tabs report to it and most pages
 * store their widgets in it. The boss, area and about pages get only the page itself. Two helpers
 * shared with other builders, for headings and alliance rows, stand at the top.
 */
#include "scenes/alliance/alliance.h"

#include "online/alliance/rows.h"
#include "scenes/alliance/pages.h"
#include "scenes/hud/hud.h"

using namespace theme;

Text& add_section_heading(Widget& parent, std::string_view text, Artwork icon) {
    // The parent's flow is read at the moment of the call, so it must be set before. In a row the
    // heading takes the default spot; elsewhere it gets a fixed height of 52.
    const bool in_row = parent.flow.kind == Flow::row;
    return add_price(parent, "heading", icon, text, styles::heading.sized(40).aligned(Anchor::left),
                     in_row ? Spot{} : tall(52));
}

Widget& lay_out_alliance_row(Image& row, Aliance_info& info) {
    // The banner is a square 28 smaller than the row is high: a row of 128 gets one of 100. The
    // row therefore needs its height set before this call.
    const float side = row.spot.size.y - 28;
    add_portrait(row, "banner", icons::alliance, sized(side, side));
    Widget& words = add_column(row, "words", {});
    words.flow.gap = 2;
    info.Name = add_label(words, "name", "", styles::heading.sized(38).aligned(Anchor::left), {});
    info.Level = add_label(row, "level", "", styles::body.sized(30), wide(100));
    info.Number = add_price(row, "members", icons::citizen, "", styles::body.sized(32), wide(150));
    info.Score = add_price(row, "score", icons::star, "", styles::body.sized(32).aligned(Anchor::left), wide(190));
    // Returned so that the caller can add more lines under the name.
    return words;
}

void build_alliance(Scene& scene) {
    Window& window = add_panel_window(scene, "Aliance",
                                      {.title = scene.tr("연합", "Alliance"),
                                       .icon = icons::alliance,
                                       .spot = at(Anchor::centre, {0, 8}, {1820, 1020})});
    auto& aliance = window.object().add<Aliance>();
    // `Tap` gets the position of the tab in this list, so moving an entry changes the number that
    // `Aliance` receives.
    Tabs& tabs = add_tabs(window.body(), "tabs",
                          {{"main", scene.tr("연합원", "Member"), icons::citizen},
                           {"skills", scene.tr("특성", "specificity"), icons::upgrade},
                           {"boss", scene.tr("보스", "Boss"), icons::skull},
                           {"settings", scene.tr("설정", "Setting"), icons::gear},
                           {"chat", scene.tr("채팅", "Chatt"), icons::chat},
                           {"area", scene.tr("영토", "Area"), icons::flag},
                           {"search", scene.tr("연합\n찾기", "Find an \nalliance."), icons::search},
                           {"about", scene.tr("연합이란?", "Alliance?"), icons::question}},
                          [&aliance](int tab) { aliance.Tap(tab); });
    aliance.tabs = tabs;

    Widget& body = window.body();
    // The pages follow the order of the tabs, while their names differ, as with "skills" and
    // "inspect". Keep the two lists in step when adding or moving one.
    build_main_page(tabs.add_page(body, "Main"), aliance);
    build_skills_page(tabs.add_page(body, "inspect"), aliance);
    build_boss_page(tabs.add_page(body, "Boss_score"));
    build_settings_page(tabs.add_page(body, "Setting"), aliance);
    build_chat(tabs.add_page(body, "chat_page"), aliance);
    build_area_page(tabs.add_page(body, "Area"));
    build_search_page(tabs.add_page(body, "Search"), aliance);
    build_about_page(tabs.add_page(body, "Aliance_context"));
    aliance.Confirm_network = add_notice(scene, "alliance_message");
}
