#include "purchasing/screens/module.h"

namespace purchasing {

void registerScreens() {}

}  // namespace purchasing
