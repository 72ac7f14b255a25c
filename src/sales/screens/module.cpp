#include "sales/screens/module.h"

namespace sales {

void registerScreens() {}

}  // namespace sales
