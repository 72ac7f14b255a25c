/*
 * Builds the Sehat Card case screen in one pass: a case header with a search box, a result list
 * that starts hidden, and tabs for pharmacy, laboratory, other charges, the account with its
 * payment, and the case amount. buildUi keeps the controls in the form's members and lays them
 * out, while the helpers before it give captioned values and totals one look. No signal is
 * connected here. Each control is made before the layout or field rule that takes its pointer, so
 * the order of the statements matters.
 */
#include "inpatient/screens/frmSehatCard.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "inpatient/storedcolumns.h"
#include "reception/storedcolumns.h"

namespace inpatient {

namespace {

// A value label with its caption beside it, for the case header and the totals.
QLabel *shownValue(frame::Form &form, QFormLayout *rows, const char *name, const QString &caption, const QString &initial = {}) {
    // The caption is used twice: the form gets it with the label, and the layout shows it beside
    // the value. A caller that passes no initial text gets an empty value.
    QLabel *value = form.label(QString::fromLatin1(name), initial, caption);
    value->setFrameShape(QFrame::StyledPanel);
    value->setMinimumWidth(120);
    rows->addRow(caption, value);
    return value;
}

// The row comes back without a parent, so the caller must add it to a layout that sits on a
// widget; Qt then gives the caption, the total and the button that widget as their parent.
QHBoxLayout *totalRow(QLabel *total, QPushButton *print) {
    auto *row = new QHBoxLayout;
    // The leading stretch takes the spare width and keeps the total at the right edge.
    row->addStretch(1);
    row->addWidget(new QLabel(QStringLiteral("Net Total")));
    row->addWidget(total);
    // A null button is allowed and leaves a row with the caption and total alone.
    if (print) row->addWidget(print);
    return row;
}

QLabel *totalLabel(frame::Form &form, const char *name) {
    // The total reads 0 until something is listed, so an empty tab still shows an amount.
    QLabel *total = form.label(QString::fromLatin1(name), QStringLiteral("0"), QStringLiteral("Net Total"));
    total->setFrameShape(QFrame::StyledPanel);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setMinimumWidth(100);
    return total;
}

// A captioned list with its lines grid and total under it.
QGroupBox *listWithLines(frame::Form &form, const char *frameName, const QString &caption, frame::FlexGrid *list, frame::FlexGrid *lines,
                         QLabel *total, QPushButton *print) {
    // The grids, total and button are made by the caller, so that they can be kept in members;
    // this only arranges them. The list stands on the left, the lines of its chosen entry on the
    // right, and the total runs under both.
    QGroupBox *box = form.frame(QString::fromLatin1(frameName), caption);
    auto *layout = new QGridLayout(box);
    layout->addWidget(list, 0, 0);
    layout->addWidget(lines, 0, 1);
    // The lines get three parts of the spare width to the list's one: of 800 pixels to share,
    // about 600 go to the lines and 200 to the list.
    layout->setColumnStretch(1, 3);
    layout->setColumnStretch(0, 1);
    layout->addLayout(totalRow(total, print), 1, 0, 1, 2);
    return box;
}

}  // namespace

// The field rules come last because they hold plain pointers: a box or button named as the next
// stop must already be assigned, or the rule would carry whatever the member held before.
void frmSehatCard::buildUi() {
    frame::Form form(this);

    // Case header.
    QGroupBox *header = form.frame(QStringLiteral("fraCase"), QStringLiteral("Sehat Card Management"));
    frame::Form inHeader = form.within(header);
    txtSearch = inHeader.lineEdit(QStringLiteral("txtSearch"), "Search:");
    // Both columns start without a parent. Their rows belong to the header once headerLayout,
    // which is installed on the group box, takes them in.
    auto *left = new QFormLayout;
    auto *right = new QFormLayout;
    frame::Form::addRow(left, txtSearch);
    lblPRNo = shownValue(inHeader, left, "lblPRNo", QStringLiteral("PR #:"));
    lblRegDate = shownValue(inHeader, left, "lblRegDate", QStringLiteral("Reg Date:"));
    lblDischargeDate = shownValue(inHeader, left, "lblDischargeDate", QStringLiteral("Discharge Date:"));
    lblStatus = shownValue(inHeader, left, "lblStatus", QStringLiteral("Status:"));
    lblPatientName = shownValue(inHeader, right, "lblPatientName", QStringLiteral("Patient Name:"));
    lblContact = shownValue(inHeader, right, "lblContact", QStringLiteral("Contact #:"));
    lblConsultant = shownValue(inHeader, right, "lblConsultant", QStringLiteral("Consultant:"));
    lblDepartment = shownValue(inHeader, right, "lblDepartment", QStringLiteral("Department:"));
    // Four of the header values are paired with the reception's stored columns; the PR number, the
    // dates and the status are not in the list.
    frame::showsStored({{lblPatientName, reception::stored::PatientName},
                        {lblContact, reception::stored::PatientContact},
                        {lblConsultant, reception::stored::ConsultantName},
                        {lblDepartment, reception::stored::DepartmentName}});
    cmdClose = inHeader.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->addLayout(left, 1);
    headerLayout->addLayout(right, 1);
    // Top alignment keeps Close level with the first row; otherwise it would be centred in the
    // height of the header.
    headerLayout->addWidget(cmdClose, 0, Qt::AlignTop);

    // Result grid of a search that found several cases.
    fraSearch = form.frame(QStringLiteral("fraSearch"), QStringLiteral("Search"));
    grdSearch = form.within(fraSearch).listGrid(QStringLiteral("grdSearch"), QStringLiteral("Search"));
    (new QVBoxLayout(fraSearch))->addWidget(grdSearch);
    // Hidden explicitly, so that showing the screen does not show the result list with it. While
    // hidden it takes no room in the main layout.
    fraSearch->hide();

    SSTab1 = form.tabs(QStringLiteral("SSTab1"), QStringLiteral("Sehat Card Management"));

    QWidget *pharmacy = frame::Form::tab(SSTab1, QStringLiteral("Pharmacy"));
    frame::Form onPharmacy = form.within(pharmacy);
    grdSales = onPharmacy.listGrid(QStringLiteral("grdSales"), QStringLiteral("Sale Invoice"));
    grdSaleLines = onPharmacy.listGrid(QStringLiteral("grdSaleLines"), QStringLiteral("Sale Invoice lines"));
    // The total and its print button are made on the tab's form and move into the group box when
    // listWithLines lays them out.
    lblSaleTotal = totalLabel(onPharmacy, "lblSaleTotal");
    cmdPrintSale = onPharmacy.button(QStringLiteral("cmdPrintSale"), QStringLiteral("Print Invoice"));
    grdReturns = onPharmacy.listGrid(QStringLiteral("grdReturns"), QStringLiteral("Return Invoice"));
    grdReturnLines = onPharmacy.listGrid(QStringLiteral("grdReturnLines"), QStringLiteral("Return Invoice lines"));
    lblReturnTotal = totalLabel(onPharmacy, "lblReturnTotal");
    cmdPrintReturn = onPharmacy.button(QStringLiteral("cmdPrintReturn"), QStringLiteral("Print Invoice"));
    auto *pharmacyLayout = new QVBoxLayout(pharmacy);
    // Sales and returns use the same arrangement, each with its own list, lines, total and print
    // button, so neither overwrites what the other shows.
    pharmacyLayout->addWidget(listWithLines(onPharmacy, "fraSales", QStringLiteral("Sale Invoice"), grdSales, grdSaleLines, lblSaleTotal, cmdPrintSale));
    pharmacyLayout->addWidget(
        listWithLines(onPharmacy, "fraReturns", QStringLiteral("Return Invoice"), grdReturns, grdReturnLines, lblReturnTotal, cmdPrintReturn));

    QWidget *laboratory = frame::Form::tab(SSTab1, QStringLiteral("Laboratory"));
    frame::Form onLaboratory = form.within(laboratory);
    grdLabOrders = onLaboratory.listGrid(QStringLiteral("grdLabOrders"), QStringLiteral("General Lab "));
    grdLabTests = onLaboratory.listGrid(QStringLiteral("grdLabTests"), QStringLiteral("Tests"));
    lblLabTotal = totalLabel(onLaboratory, "lblLabTotal");
    cmdPrintLab = onLaboratory.button(QStringLiteral("cmdPrintLab"), QStringLiteral("Print Receipt"));
    grdDiagnostics = onLaboratory.listGrid(QStringLiteral("grdDiagnostics"), QStringLiteral("Special Diagnostics"));
    lblDiagnosticsTotal = totalLabel(onLaboratory, "lblDiagnosticsTotal");
    cmdPrintDiagnostics = onLaboratory.button(QStringLiteral("cmdPrintDiagnostics"), QStringLiteral("Print Receipt"));
    auto *labLayout = new QVBoxLayout(laboratory);
    labLayout->addWidget(listWithLines(onLaboratory, "fraLab", QStringLiteral("General Lab "), grdLabOrders, grdLabTests, lblLabTotal, cmdPrintLab));
    // Diagnostics have one grid and no separate lines, so the box is put together by hand, with
    // totalRow keeping its total in line with the other tabs.
    QGroupBox *diagnostics = onLaboratory.frame(QStringLiteral("fraDiagnostics"), QStringLiteral("Special Diagnostics"));
    auto *diagnosticsLayout = new QVBoxLayout(diagnostics);
    diagnosticsLayout->addWidget(grdDiagnostics);
    diagnosticsLayout->addLayout(totalRow(lblDiagnosticsTotal, cmdPrintDiagnostics));
    labLayout->addWidget(diagnostics);

    QWidget *other = frame::Form::tab(SSTab1, QStringLiteral("Other Charges"));
    frame::Form onOther = form.within(other);
    grdOther = onOther.listGrid(QStringLiteral("grdOther"), QStringLiteral("Other Charges"));
    lblOtherTotal = totalLabel(onOther, "lblOtherTotal");
    cmdPrintOther = onOther.button(QStringLiteral("cmdPrintOther"), QStringLiteral("Print Receipt"));
    auto *otherLayout = new QVBoxLayout(other);
    // The grid takes all the spare height, which keeps the total row at the bottom of the tab.
    otherLayout->addWidget(grdOther, 1);
    otherLayout->addLayout(totalRow(lblOtherTotal, cmdPrintOther));

    QWidget *accounts = frame::Form::tab(SSTab1, QStringLiteral("Accounts Clearence"));
    frame::Form onAccounts = form.within(accounts);
    grdLedger = onAccounts.listGrid(QStringLiteral("grdLedger"), QStringLiteral("Accounts Clearence"));
    auto *ledgerTotals = new QFormLayout;
    // These pass 0 as the initial text, whereas the header values start empty: an account without
    // rows still has totals.
    lblLedgerNet = shownValue(onAccounts, ledgerTotals, "lblLedgerNet", QStringLiteral("Net Total"), QStringLiteral("0"));
    lblLedgerReceived = shownValue(onAccounts, ledgerTotals, "lblLedgerReceived", QStringLiteral("Received"), QStringLiteral("0"));
    lblLedgerBalance = shownValue(onAccounts, ledgerTotals, "lblLedgerBalance", QStringLiteral("Balance"), QStringLiteral("0"));
    QGroupBox *payment = onAccounts.frame(QStringLiteral("fraPayment"), QStringLiteral("Payment"));
    // The payment boxes are made within the payment group, while the buttons further down come
    // from the tab's own form and stay outside it.
    frame::Form onPayment = onAccounts.within(payment);
    auto *paymentRows = new QFormLayout(payment);
    txtSNo = onPayment.lineEdit(QStringLiteral("txtSNo"), "S.No:");
    txtBalance = onPayment.lineEdit(QStringLiteral("txtBalance"), "Balance:");
    txtCheque = onPayment.lineEdit(QStringLiteral("txtCheque"), "Cheque #:");
    txtBank = onPayment.lineEdit(QStringLiteral("txtBank"), "Bank Details:");
    txtRemarks = onPayment.lineEdit(QStringLiteral("txtRemarks"), "Remarks:");
    txtDate = onPayment.lineEdit(QStringLiteral("txtDate"), "Date:");
    // Only the boxes whose typed text is kept are tied to a column here. The serial number,
    // balance and date are made read-only below.
    frame::storeInto({{txtCheque, stored::SehatCardCheque}, {txtBank, stored::SehatCardBank}, {txtRemarks, stored::SehatCardRemarks}});
    // The order of this list is the order of the rows on the screen.
    for (QLineEdit *box : {txtSNo, txtBalance, txtCheque, txtBank, txtRemarks, txtDate}) frame::Form::addRow(paymentRows, box);
    for (QLineEdit *shown : {txtSNo, txtBalance, txtDate}) shown->setReadOnly(true);
    lblToken = onPayment.label(QStringLiteral("lblToken"), {}, QStringLiteral("Voucher token"));
    // A row given one widget spans both columns of the form layout, so the token has the full
    // width. It is empty at first.
    paymentRows->addRow(lblToken);
    cmdReceived = onAccounts.button(QStringLiteral("cmdReceived"), QStringLiteral("Received"));
    cmdAccountReport = onAccounts.button(QStringLiteral("cmdAccountReport"), QStringLiteral("Account Report"));
    cmdClose2 = onAccounts.button(QStringLiteral("cmdClose2"), QStringLiteral("Close"));
    auto *accountsLayout = new QGridLayout(accounts);
    // The ledger spans rows 0 and 1 of the left column, beside the payment box in row 0 and the
    // totals in row 1. The buttons then run across both columns in row 2.
    accountsLayout->addWidget(grdLedger, 0, 0, 2, 1);
    accountsLayout->addWidget(payment, 0, 1);
    accountsLayout->addLayout(ledgerTotals, 1, 1);
    accountsLayout->addLayout(frame::Form::buttonRow({cmdReceived, cmdAccountReport, cmdClose2}), 2, 0, 1, 2);
    accountsLayout->setColumnStretch(0, 3);
    accountsLayout->setColumnStretch(1, 1);

    QWidget *terms = frame::Form::tab(SSTab1, QStringLiteral("Case Amount"));
    frame::Form onTerms = form.within(terms);
    txtCaseAmount = onTerms.lineEdit(QStringLiteral("txtCaseAmount"), "Case Amount:");
    txtDeduction = onTerms.lineEdit(QStringLiteral("txtDeduction"), "Deduction %:");
    txtNetCaseAmount = onTerms.lineEdit(QStringLiteral("txtNetCaseAmount"), "Net Case Amount:");
    // The net amount is for showing only; the amount and the deduction are what the user types.
    txtNetCaseAmount->setReadOnly(true);
    // The search box belongs to the header but is declared here with the two figures of this tab,
    // so a new box of this sort has one list to join.
    frame::storesNoText({txtSearch, txtCaseAmount, txtDeduction});
    cmdSave = onTerms.button(QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdClose3 = onTerms.button(QStringLiteral("cmdClose3"), QStringLiteral("Close"));
    auto *termsLayout = new QVBoxLayout(terms);
    auto *termRows = new QFormLayout;
    for (QLineEdit *box : {txtCaseAmount, txtDeduction, txtNetCaseAmount}) frame::Form::addRow(termRows, box);
    termsLayout->addLayout(termRows);
    termsLayout->addLayout(frame::Form::buttonRow({cmdSave, cmdClose3}));
    // The closing stretch holds the few rows at the top instead of spreading them over the tab.
    termsLayout->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    // With the result list shown, it shares the spare height with the tabs one to three; hidden,
    // the tabs have it all. The header keeps its own height in both cases.
    layout->addWidget(fraSearch, 1);
    layout->addWidget(SSTab1, 3);
    // This is only the opening size; the user can still resize the window.
    resize(1000, 700);

    // The deduction takes digits by keys; it is a percent of the case amount all the same, 0 to 100.
    frame::applyFieldConventions(this, {{.field = txtCaseAmount, .kind = frame::Kind::WholeAmount, .next = txtDeduction},
                                        {.field = txtDeduction, .filter = frame::KeyFilter::DigitsOnly, .kind = frame::Kind::Percent, .next = cmdSave},
                                        {.field = txtCheque, .next = txtBank},
                                        {.field = txtBank, .next = txtRemarks},
                                        {.field = txtRemarks, .next = cmdReceived}});
}

}  // namespace inpatient
