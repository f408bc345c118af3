#pragma once

#include "platform/scene/component.h"

class Text;

/// The week's attendance rewards, shown on the day that one is paid.
class AttendancePanel : public Component {
public:
    Required<Text> message;

    /// Days count from 0.
    void open(int day);
    int day() const { return day_; }

private:
    int day_ = 0;
};
