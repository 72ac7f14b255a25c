#include "reception/screens/module.h"

namespace reception {

void registerScreens() {}

}  // namespace reception
