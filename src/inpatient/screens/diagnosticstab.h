#pragma once
// The admission screen's "&Special Diagnosting" tab: the section's price list narrowed by a part
// of the name, items put into the stay's special-diagnostic lines (with the admission's duplicate
// rules), discounts typed on the grid, removal, and the save that makes the ledger rows equal to
// the lines. The reception's diagnostics policy (reception/screens/diagnosticspolicy.h) with the
// stay's header: the lines are typed, the total is theirs, the save draws the tokens; the work
// rows follow the lines for the receipt's counts.
#include <QWidget>
#include <memory>

#include "reception/chargesave.h"
#include "reception/chargereceipts.h"

class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
class GridView;
}

namespace inpatient {

class AdmissionScreen;
class StayDiagnosticsPolicy;

class DiagnosticsTab : public QWidget {
    Q_OBJECT
public:
    explicit DiagnosticsTab(AdmissionScreen &desk, QWidget *parent = nullptr);
    ~DiagnosticsTab() override;

    void setChargeControls(bool enabled);
    void FillDiagnosticsPriceList();
    // The stay's lines read again from the ledger, or none (a new admission): nothing removed here
    // yet, and the token of their rows drawn anew by the next save.
    void linesLoaded();
    void linesEmptied();
    // The lines a receipt printed (the account's for a group, else those of the tokens) counted once more.
    void linesPrinted(const reception::DiagnosticChoice &choice);
    // The grid's current line; none when the grid has none.
    const reception::ChargeLine *currentLine() const;

    void AddUpdate_Click();
    void Delete_Click();
    void Save_Click();

private:
    friend class StayDiagnosticsPolicy;

    void build();
    void showSaveButton();

    QLineEdit *search = nullptr, *total = nullptr;
    QLineEdit *entryCode = nullptr;  // the desk's code box; the lines are picked from the price list
    frame::FlexGrid *priceList = nullptr;
    frame::GridView *lines = nullptr;
    QPushButton *addButton = nullptr, *deleteButton = nullptr, *saveButton = nullptr;

    AdmissionScreen &m_desk;
    std::unique_ptr<StayDiagnosticsPolicy> m_policy;
    bool m_enabled = false;
};

}  // namespace inpatient
