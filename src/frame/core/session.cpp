/*
 * Holds one Session for the whole process, built on the first call.
 */
#include "frame/core/session.h"

namespace frame {

Session &session() {
    static Session s;
    return s;
}

}  // namespace frame
