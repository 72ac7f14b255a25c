#pragma once

namespace frame {

// Copies the logo stored in Info row 1 into the logo file. Without a stored logo an existing
// file stays in place. Failures are ignored: the logo is a courtesy, never a reason to stop.
void SavePicture();

}  // namespace frame
