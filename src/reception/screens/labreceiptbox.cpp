/*
 * Prints the receipt of the laboratory order on screen, for the whole order or for the chosen
 * lines. The click handler stops unless the order is saved and the laboratory view raises no
 * objection, then turns the radio choice into a list of serials and builds a print request from it
 * and the visit. The same list goes on to the counting calls after printing, so the receipt and
 * its count cover the same lines.
 */
#include "reception/screens/labreceiptbox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "platform/ui/ui.h"
#include "reception/screens/laboratoryview.h"
#include "reception/screens/receiptprinting.h"

namespace reception {

LabReceiptBox::LabReceiptBox(LaboratoryView *lab, ChargeTabHost host, QWidget *parent)
    : QGroupBox(parent), m_lab(lab), m_host(std::move(host)) {
    setObjectName(QStringLiteral("LabReceipt"));
    frame::Form f(this);
    printAll = f.option("Option5", "Print All");
    printSelected = f.option("Option6", "Print Selected");
    printAll->setChecked(true);
    printButton = f.button("WanButton14", "Print");
    printButton->setToolTip(QStringLiteral("Print the Tests Slip"));
    // The right is read once, while the box is built; nothing in this class changes the button
    // afterwards.
    printButton->setEnabled(frame::hasRight(frame::Right::ReceptionReport));
    auto *row = new QHBoxLayout(this);
    row->addWidget(printAll);
    row->addWidget(printSelected);
    row->addWidget(printButton);
    connect(printButton, &QPushButton::clicked, this, &LabReceiptBox::WanButton14_Click);
}

void LabReceiptBox::WanButton14_Click() {
    frame::guard([this] {
        if (!m_lab->isSaved()) {
            ui::message(QStringLiteral("Save the test record and then try to print."), QStringLiteral("Print"), ui::Icon::Critical);
            return;
        }
        if (m_lab->printRefusedAsChanged()) return;
        QList<int> serials;
        if (printSelected->isChecked()) {
            serials = m_lab->chosenSerials();
            // An empty list stands for all lines, as Print All sends it, so an empty choice must
            // not go through as it is: it would print the whole order.
            if (serials.isEmpty()) serials << -1;  // nothing chosen: nothing to print
        }
        const VisitOnScreen visit = m_host.visit();
        ChargeReceipts receipts(frame::session().computerName);
        const auto request = receipts.laboratory(visit.prNo, m_lab->orderNumber(), serials, visit.pid, visit.consultant,
                                                 frame::session().settings.printHeadingReports);
        if (!request) {
            ui::message(QStringLiteral("No test record to print."), QStringLiteral("No Record"), ui::Icon::Critical);
            return;
        }
        printChargeReceipt(*request, receipts.options(ChargeReceiptKind::Laboratory));
        // Counting comes after the request was built and printed, so the "No test record" exit
        // above leaves the counts untouched.
        receipts.countLaboratory(visit.prNo, serials);
        m_lab->linesPrinted(serials);
    });
}

}  // namespace reception
