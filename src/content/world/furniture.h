#pragma once

#include "content/kit/shape.h"

// What stands about the kingdom's streets, yards and camps. All stand on y 0 and face +z.
namespace kit {

Shape bench();  ///< along x
Shape lamp_post();
Shape bunting(Vec3 from, Vec3 to);
Shape anvil();
Shape stall(Colour stripe, const Shape& ware);
Shape pumpkin(int seed);
Shape tent(Colour stripe);
Shape spear_rack();
Shape camp_fire();
Shape supplies();

}  // namespace kit
