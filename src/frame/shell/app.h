#pragma once
class QApplication;

namespace frame {

// The program's entry routine: shows the main window with the login window in it.
int Main(QApplication &app);

}  // namespace frame
