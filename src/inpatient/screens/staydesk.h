#pragma once
// The admission screen's charge tabs: what the admission desk gives each kind's view (the names
// of the controls, the stay's document head, when a discount may be typed, what a save and a
// receipt do there). The views are the reception's (reception/screens), serving both desks.
//
//   m_diagnosticsTab = stayDiagnostics(*this);      // the "&Special Diagnosting" tab
//   m_chargesTab = stayGeneralCharges(*this);       // the "Charges" tab
class QWidget;

namespace reception {
class DiagnosticsView;
class GeneralChargesView;
}

namespace inpatient {

class AdmissionScreen;

reception::DiagnosticsView *stayDiagnostics(AdmissionScreen &screen, QWidget *parent = nullptr);
reception::GeneralChargesView *stayGeneralCharges(AdmissionScreen &screen, QWidget *parent = nullptr);

}  // namespace inpatient
