#pragma once
// The program's end noted instead of done, for a test of what ends it (the login's refusal of an
// older program): put back as it was when the recorder goes.
//
//   testsupport::EndRecorder end;
//   upkeep::mnuDataupdate_Click(conn, {.running = {1, 0, 0}});
//   QCOMPARE(end.ended, 1);
#include "frame/core/loginsteps.h"

namespace testsupport {

struct EndRecorder {
    int ended = 0;
    frame::ProgramEnd previous = frame::setProgramEnd([this] { ++ended; });
    ~EndRecorder() { frame::setProgramEnd(previous); }
};

}  // namespace testsupport
