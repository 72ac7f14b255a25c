/*
 * Hands the frame twelve screen classes, each under a string spelled like its class, so that a
 * screen can be known by name as well as by type.
 */
#include "laboratory/screens/module.h"

#include "frame/widgets/screen.h"
#include "laboratory/screens/frmConsVw.h"
#include "laboratory/screens/frmConsume.h"
#include "laboratory/screens/frmDaysFChem.h"
#include "laboratory/screens/frmDictionary.h"
#include "laboratory/screens/frmLabExtra.h"
#include "laboratory/screens/frmLabReport.h"
#include "laboratory/screens/frmLabSample.h"
#include "laboratory/screens/frmReport2.h"
#include "laboratory/screens/frmTestChemicals.h"
#include "laboratory/screens/frmTestEntry.h"
#include "laboratory/screens/frmTestLabMain.h"
#include "laboratory/screens/frmTestRep.h"

namespace laboratory {

// The class goes in as a template argument and the name as a separate literal, so only this list
// ties the two. Renaming a class leaves its string as it was, and nothing here compares them; a
// new screen needs its header included above and a line of its own here.
void registerScreens() {
    frame::registerScreen<frmConsVw>(QStringLiteral("frmConsVw"));
    frame::registerScreen<frmConsume>(QStringLiteral("frmConsume"));
    frame::registerScreen<frmDaysFChem>(QStringLiteral("frmDaysFChem"));
    frame::registerScreen<frmTestChemicals>(QStringLiteral("frmTestChemicals"));
    frame::registerScreen<frmTestEntry>(QStringLiteral("frmTestEntry"));
    frame::registerScreen<frmDictionary>(QStringLiteral("frmDictionary"));
    frame::registerScreen<frmTestRep>(QStringLiteral("frmTestRep"));
    frame::registerScreen<frmLabSample>(QStringLiteral("frmLabSample"));
    frame::registerScreen<frmTestLabMain>(QStringLiteral("frmTestLabMain"));
    frame::registerScreen<frmLabExtra>(QStringLiteral("frmLabExtra"));
    frame::registerScreen<frmLabReport>(QStringLiteral("frmLabReport"));
    frame::registerScreen<frmReport2>(QStringLiteral("frmReport2"));
}

}  // namespace laboratory
