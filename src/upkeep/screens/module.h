#pragma once

namespace upkeep {

// Registers the database upkeep screens by name.
void registerScreens();

}  // namespace upkeep
