#include "inpatient/screens/admissionhooks.h"

namespace inpatient {

AdmissionHooks &admissionHooks() {
    static AdmissionHooks hooks;
    return hooks;
}

}  // namespace inpatient
