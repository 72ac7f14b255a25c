#pragma once
#include "platform/report/layout.h"

namespace reports {

// The visit slip the consultant writes on: letterhead, doctor block (framed by Shape2, Line32
// and Shape7), the patient's details (callers set LbName, LbPhNo, LbDate, LbAge, LbGender,
// LbRef, LbWt, LbConsult, LbDep, LbAddress, LbBlood) and the four note areas. Detail boxes
// bound in order: History, Medicine, Advice, Tests.
report::Layout rptParchi1();

}  // namespace reports
