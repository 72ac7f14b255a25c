#pragma once

namespace frame {

// Registers the screens of the frame (printer queue, launcher, change of password, about box,
// administrator).
void registerScreens();

}  // namespace frame
