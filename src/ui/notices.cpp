/*
 * Queues notices and opens the next one, oldest first, whenever the pop-up is not shown.
 */
#include "ui/notices.h"

#include "content/theme/window.h"

void Notices::tell(std::string text) {
    waiting_.push_back(std::move(text));
    on_frame();
}

void Notices::on_frame() {
    if (waiting_.empty() || Month_pop->shown()) return;
    Month_pop->open(waiting_.front());
    waiting_.pop_front();
}
