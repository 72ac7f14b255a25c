#include "stores/screens/module.h"

namespace stores {

void registerScreens() {}

}  // namespace stores
