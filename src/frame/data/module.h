#pragma once

namespace frame {

// Adds the frame's own tables, views and fixed rows to the program's schema.
void registerSchema();

}  // namespace frame
