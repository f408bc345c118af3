#pragma once

#include "content/theme/theme.h"
#include "online/alliance/aliance.h"

class Aliance_info;

// The pages of the alliance window. Each also makes the pop-ups that it opens.

void build_main_page(Widget& page, Aliance& aliance);
void build_skills_page(Widget& page, Aliance& aliance);
void build_boss_page(Widget& page);
void build_settings_page(Widget& page, Aliance& aliance);
void build_chat(Widget& page, Aliance& aliance);
void build_area_page(Widget& page);
void build_search_page(Widget& page, Aliance& aliance);
void build_about_page(Widget& page);

/// A heading at the left, with an icon.
Text& add_section_heading(Widget& parent, std::string_view text, Artwork icon);

/// A row with an alliance's banner, name, level, members and score. Returns the column that holds the name.
Widget& lay_out_alliance_row(Image& row, Aliance_info& info);

/// A scrolling list with a note for when it is empty. Returns what holds the two.
template <class Row>
Widget& add_row_list(Widget& parent, std::string name, RowList<Row>& list, Artwork picture, std::string_view note) {
    Widget& sheet = theme::add_group(parent, std::move(name));
    list.view = theme::add_list(sheet, "rows");
    Widget& empty = theme::add_column(sheet, "empty");
    theme::add_icon(empty, "picture", picture, theme::sized(110, 110)).opacity = 0.7f;
    list.note = theme::add_label(empty, "note", note, theme::styles::body.coloured(theme::colours::faint_ink));
    list.usual_note = note;
    list.empty_note = empty.object();
    empty.hide();
    return sheet;
}
