#pragma once
// The hourglass for the length of a job, put back however the job ends (a thrown error
// included).
//
//   { const frame::WaitCursor busy; store.run(); }
#include <QApplication>

namespace frame {

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

}  // namespace frame
