#include "laboratory/screens/module.h"

namespace laboratory {

void registerScreens() {}

}  // namespace laboratory
