#pragma once

#include <functional>
#include <string>

#include "platform/scene/reference.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"

/// A scrolling list whose rows are made anew at each read, by a factory that the builder hands in.
template <class Row>
struct RowList {
    Required<ScrollView> view;
    Required<Object> empty_note;  ///< Shown in place of no rows.
    Required<Text> note;          ///< What the empty note says.
    std::string usual_note;       ///< What it says of a list that was read and holds nothing.
    std::function<Row&(Widget& list)> make_row;

    void clear() { show_empty(usual_note); }

    /// No rows, and why: a read that failed.
    void show_empty(const std::string& why) {
        view->clear();
        note->set(why);
        empty_note->show();
    }

    Row& add() {
        empty_note->hide();
        return make_row(*view);
    }
};
