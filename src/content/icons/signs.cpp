#include "content/icons/icons.h"
#include "platform/widgets/sketch.h"

namespace icons {

// PENDING(widgets): the drawings
void blank(sketch::Sheet& sheet) {
    sheet.solid(sketch::circle(sketch::middle, 40), {});
}

const Icon gold{blank}, gem{blank}, coupon{blank}, star{blank}, heart{blank}, trophy{blank}, crown{blank}, gift{blank},
    chest{blank}, flask{blank}, turtle_shell{blank}, lich_bone{blank}, crab_shell{blank}, big_turtle_shell{blank},
    shin_bone{blank}, head_bone{blank}, sword{blank}, shield{blank}, bow{blank}, axe{blank}, spear{blank},
    helmet{blank}, arena{blank}, skull{blank}, flag{blank}, alliance{blank}, slime{blank}, dragon{blank}, castle{blank},
    tower{blank}, house{blank}, hammer{blank}, pickaxe{blank}, shop{blank}, ship{blank}, citizen{blank}, scroll{blank},
    fire{blank}, ice{blank}, poison{blank}, lightning{blank}, earth{blank}, dark{blank}, heal{blank}, laser{blank},
    check{blank}, close{blank}, left{blank}, right{blank}, up{blank}, down{blank}, plus{blank}, minus{blank},
    play{blank}, pause{blank}, fast_forward{blank}, automatic{blank}, upgrade{blank}, info{blank}, question{blank},
    warning{blank}, lock{blank}, gear{blank}, camera{blank}, mail{blank}, chat{blank}, video{blank}, music{blank},
    speaker{blank}, clock{blank}, calendar{blank}, hand{blank}, cloud{blank}, search{blank}, chart{blank};

const Icon& material(int) {
    return coupon;
}

}  // namespace icons
