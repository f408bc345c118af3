/*
 * Records the object's place once a frame in a ring and blends between records to answer for past
 * times.
 */
#include "platform/visuals/trail_view.h"

void TrailView::on_late_frame() {
    // Frames in which no time passes would fill the ring with one place and push out the path.
    if (frame_time() == 0) return;
    if (recorded_ == 0) began_ = scene().time.game;
    const Footprint latest{position(), age()};
    path_[recorded_++ % path_.size()] = latest;
}

Vec3 TrailView::position_before(float time) const {
    const float wanted = age() - time;
    Footprint later{position(), age()};
    for (std::size_t back = 1; back <= std::min(recorded_, path_.size()); ++back) {
        const Footprint& earlier = path_[(recorded_ - back) % path_.size()];
        // The second test keeps the divisor above 0 when two ages are equal.
        if (earlier.age < wanted && earlier.age < later.age) {
            return blend(earlier.position, later.position, (wanted - earlier.age) / (later.age - earlier.age));
        }
        later = earlier;
    }
    return later.position;
}
