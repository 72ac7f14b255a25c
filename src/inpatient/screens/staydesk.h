#pragma once
// The admission screen's charge tabs: what the admission desk gives each kind's view (the names
// of the controls, the stay's document head, when a discount may be typed, what a save and a
// receipt do there). The views are the reception's (reception/screens), serving both desks.
//
//   m_diagnosticsTab = stayDiagnostics(*this);      // the "&Special Diagnosting" tab
//   m_chargesTab = stayGeneralCharges(*this);       // the "Charges" tab
//   const StayLaboratoryTab lab = stayLaboratory(*this); // the "Lab Tests" tab
#include <QStringList>

class QWidget;

namespace reception {
class DiagnosticsView;
class GeneralChargesView;
class LaboratoryView;
}

namespace inpatient {

class AdmissionScreen;

// What the admission screen tells the stay's laboratory desk beside the view's own calls.
class StayLaboratory {
public:
    // The blood donors of the PR number, for "Test For".
    virtual void showDonors(const QStringList &names) = 0;
    // A save drew the PR number's laboratory token (the admission's package shares it); empty: kept as it is.
    virtual void keepVoucherToken(const QString &token) = 0;

protected:
    ~StayLaboratory() = default;
};

struct StayLaboratoryTab {
    reception::LaboratoryView *view = nullptr;
    StayLaboratory *desk = nullptr;  // the view's
};

StayLaboratoryTab stayLaboratory(AdmissionScreen &screen, QWidget *parent = nullptr);
reception::DiagnosticsView *stayDiagnostics(AdmissionScreen &screen, QWidget *parent = nullptr);
reception::GeneralChargesView *stayGeneralCharges(AdmissionScreen &screen, QWidget *parent = nullptr);

}  // namespace inpatient
