#pragma once
// Held by the desktop's boxes while they are up. A box runs an event loop of its own, and the
// windows it covers can still be asked to close meanwhile (a shortcut, an assistive tool
// pressing a screen's Close button, which modality does not stop). Such a close waits until
// the last box is answered: the handler that asked goes on with a screen that still exists,
// and the screen closes after it.
//
//   ui::ModalScope scope;
//   box.exec();
namespace ui {

class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;
};

}  // namespace ui
