#pragma once
// The admission screen's "&Special Diagnosting" tab: the section's price list narrowed by a part
// of the name, items put into the stay's special-diagnostic lines (with the admission's duplicate
// rules), discounts in the grid, removal, and the save that makes the ledger rows equal to the lines.
#include <QStringList>
#include <QWidget>

#include "inpatient/admissiondiagnostics.h"

class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}
namespace reception {
class ChargeGrid;
}

namespace inpatient {

class AdmissionScreen;

class DiagnosticsTab : public QWidget {
    Q_OBJECT
public:
    explicit DiagnosticsTab(AdmissionScreen &desk, QWidget *parent = nullptr);

    void setChargeControls(bool enabled);
    void FillDiagnosticsPriceList();
    void RefreshDiagnosticsGrid();
    // The work lines were just loaded again from the ledger (or emptied): nothing removed here
    // yet, and the token of their rows drawn anew by the next save.
    void linesLoaded();

    void AddUpdate_Click();
    void Delete_Click();
    void Save_Click();

    QLineEdit *txtSearch = nullptr, *txtDiagTotal = nullptr;
    frame::FlexGrid *MsPriceList = nullptr;
    reception::ChargeGrid *MsDiagnostics = nullptr;
    QPushButton *cmdAddUpdate = nullptr, *cmdDeleteDiag = nullptr, *cmdSaveDiag = nullptr;

private:
    void build();
    void applyGridRights();

    AdmissionScreen &m_desk;
    QString m_voucherToken;  // the rows' token (RNDT); drawn by the first save after a load
    AdmissionDiagnostics m_diagnostics;
    QStringList m_removed;  // saved lines removed or renewed since the load
    bool m_enabled = false;
};

}  // namespace inpatient
