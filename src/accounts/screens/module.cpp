#include "accounts/screens/module.h"

namespace accounts {

void registerScreens() {}

}  // namespace accounts
