#pragma once

#include "platform/scene/component.h"

// A pool is a set of ready-made objects, each hidden while it is free.

/// The first child whose own flag is off, or null when all are in use.
inline Object* first_hidden(const Object& pool) {
    for (Object* member : pool.children())
        if (!member->shown()) return member;
    return nullptr;
}

/// The same for a list of pointers to objects or components.
template <class List>
requires requires(const List& list) {
    (*std::begin(list))->shown();
}
auto first_hidden(const List& pool) -> decltype(&**std::begin(pool)) {
    for (const auto& member : pool)
        if (!member->shown()) return &*member;
    return nullptr;
}

/// Shows the first `count` members of a list and hides the others.
void show_first(const auto& list, int count) {
    for (const auto& member : list) member->set_shown(count-- > 0);
}

void hide_all(const auto& list) {
    show_first(list, 0);
}
