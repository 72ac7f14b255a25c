#include "reception/screens/labreceiptbox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "platform/ui/ui.h"
#include "reception/screens/chargegrid.h"
#include "reception/screens/labtab.h"
#include "reception/screens/receiptprinting.h"

namespace reception {

namespace {
constexpr int LabLineSerialColumn = 8;  // MsTest's SNO
}

LabReceiptBox::LabReceiptBox(LabTab *lab, ChargeTabHost host, QWidget *parent)
    : QGroupBox(parent), m_lab(lab), m_host(std::move(host)) {
    setObjectName(QStringLiteral("LabReceipt"));
    frame::Form f(this);
    Option5 = f.option("Option5", "Print All");
    Option6 = f.option("Option6", "Print Selected");
    Option5->setChecked(true);
    WanButton14 = f.button("WanButton14", "Print");
    WanButton14->setEnabled(frame::hasRight(frame::Right::ReceptionReport));
    auto *row = new QHBoxLayout(this);
    row->addWidget(Option5);
    row->addWidget(Option6);
    row->addWidget(WanButton14);
    // Several tests may be chosen for the receipt.
    m_lab->MsTest->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lab->MsTest->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(WanButton14, &QPushButton::clicked, this, &LabReceiptBox::WanButton14_Click);
}

void LabReceiptBox::WanButton14_Click() {
    frame::guard([this] {
        if (!m_lab->LabTabSaved) {
            ui::message(QStringLiteral("Save the test record and then try to print."), QStringLiteral("Print"), ui::Icon::Critical);
            return;
        }
        QList<int> serials;
        if (Option6->isChecked()) {
            ChargeGrid *grid = m_lab->MsTest;
            for (const QModelIndex &index : grid->selectionModel()->selectedRows()) serials << grid->value(index.row(), LabLineSerialColumn).toInt();
            if (serials.isEmpty() && grid->currentRow() >= 0) serials << grid->value(grid->currentRow(), LabLineSerialColumn).toInt();
            if (serials.isEmpty()) serials << -1;  // nothing chosen: nothing to print
        }
        const VisitOnScreen visit = m_host.visit();
        ChargeReceipts receipts(frame::session().computerName);
        const auto request = receipts.laboratory(visit.prNo, m_lab->LabOrderNumber, serials, visit.pid, visit.consultant,
                                                 frame::session().settings.printHeadingReports);
        if (!request) {
            ui::message(QStringLiteral("No test record to print."), QStringLiteral("No Record"), ui::Icon::Critical);
            return;
        }
        printChargeReceipt(*request, receipts.options(ChargeReceiptKind::Laboratory));
        receipts.countLaboratory(visit.prNo, serials);
        m_lab->FillLabGrid();
    });
}

}  // namespace reception
