#pragma once
// The registration screen's charge tabs: what the reception's desk gives each kind's view (the
// names of the controls, the visit's document head, the rights that switch the entry on, what a
// save and a receipt do there). The views themselves serve both desks.
//
//   LabTest = receptionLaboratory(host, page);         // the "Lab Test" tab
//   Diagnostics = receptionDiagnostics(host, page);    // the "&Special Diagnosting" tab
//   OtherCharges = receptionGeneralCharges(host, page); // the " OPD General Exp." tab
#include "reception/screens/chargetabhost.h"

class QWidget;

namespace reception {

class DiagnosticsView;
class GeneralChargesView;
class LaboratoryView;

LaboratoryView *receptionLaboratory(ChargeTabHost host, QWidget *parent);

DiagnosticsView *receptionDiagnostics(ChargeTabHost host, QWidget *parent);
GeneralChargesView *receptionGeneralCharges(ChargeTabHost host, QWidget *parent);

}  // namespace reception
