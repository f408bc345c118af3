#pragma once

#include <functional>

#include "platform/scene/reference.h"
#include "platform/widgets/scroll_view.h"

/// A scrolling list whose rows are made anew at each read, by a factory that the builder hands in.
template <class Row>
struct RowList {
    Required<ScrollView> view;
    Required<Object> empty_note;  ///< Shown in place of no rows.
    std::function<Row&(Widget& list)> make_row;

    void clear() {
        view->clear();
        empty_note->show();
    }

    Row& add() {
        empty_note->hide();
        return make_row(*view);
    }
};
