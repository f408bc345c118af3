/*
 * Words the reward message and shows the panel; the day indexes the rewards table unchecked, so it
 * must lie within it.
 */
#include "ui/attendance_panel.h"

#include "core/attendance.h"
#include "platform/widgets/text.h"

void AttendancePanel::open(int day) {
    day_ = day;
    message->set(attendance_rewards[day].item
                     ? tr("출석보상 지급\n아이템 오픈", "Today's reward is yours.\nAn item has opened!")
                     : tr("출석보상 지급", "Today's reward is yours."));
    show();
}
