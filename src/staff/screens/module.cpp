#include "staff/screens/module.h"

namespace staff {

void registerScreens() {}

}  // namespace staff
