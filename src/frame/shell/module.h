#pragma once

namespace frame {

// Registers the screens of the frame (printer queue, launcher, change of password, about box).
void registerScreens();

}  // namespace frame
