#include "inpatient/screens/module.h"

namespace inpatient {

void registerScreens() {}

}  // namespace inpatient
