#include "upkeep/screens/module.h"

#include "frame/widgets/screen.h"

namespace upkeep {

void registerScreens() {
}

}  // namespace upkeep
