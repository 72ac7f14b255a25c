/*
 * Builds the payment controls inside a form handed in by the screen and answers how and from which
 * bank is paid. The constructor lays out and wires the controls but leaves the bank list empty
 * until fillBanks is called. The getters read the widgets on each call, so no second copy of the
 * choice has to be kept in step.
 */
#include "staff/screens/payrollpaymentmode.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "staff/payrollstore.h"
#include "staff/screens/picklists.h"

namespace staff {

PaymentModeFrame::PaymentModeFrame(frame::Form form, const QString &bankCaption, QObject *parent) : QObject(parent) {
    m_frame = form.frame(QStringLiteral("Frame1"), QStringLiteral("Payment Mode"));
    frame::Form inside = form.within(m_frame);
    Option3 = inside.option(QStringLiteral("Option3"), QStringLiteral("Cash"));
    Option4 = inside.option(QStringLiteral("Option4"), bankCaption);
    Combo1 = inside.comboBox(QStringLiteral("Combo1"), frame::Caption::unlabelled(QStringLiteral("Bank list")));
    m_balance = inside.label(QStringLiteral("Label1(8)"), QStringLiteral("Rs. 0"), QStringLiteral("Bank balance"));
    auto *grid = new QGridLayout(m_frame);
    grid->addWidget(Option3, 0, 0);
    grid->addWidget(Option4, 0, 1);
    grid->addWidget(Combo1, 1, 0, 1, 2);
    grid->addWidget(m_balance, 2, 0, 1, 2);
    Option3->setChecked(true);
    // A set of its own, whatever options the screen puts around the frame.
    auto *mode = new QButtonGroup(this);
    mode->addButton(Option3);
    mode->addButton(Option4);
    // Qt sends clicked and activated for the user's actions only, not for setChecked or
    // setCurrentIndex. So the constructor calls Option_Click itself at the end, and Combo1_Click
    // has to be called for the label to follow a bank chosen in code.
    connect(Option3, &QRadioButton::clicked, this, &PaymentModeFrame::Option_Click);
    connect(Option4, &QRadioButton::clicked, this, &PaymentModeFrame::Option_Click);
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &PaymentModeFrame::Combo1_Click);
    Option_Click();
}

void PaymentModeFrame::fillBanks() {
    // Read before the list is cleared: afterwards there is no current entry and the number would
    // be 0.
    const qint64 chosen = bankNumber();
    Combo1->clear();
    frame::FillCombo(bankList(), Combo1, true, false);
    // A bank that has gone leaves nothing selected rather than sliding to another one: with 7
    // chosen and then deleted, bankNumber gives 0, not the first bank's number.
    if (chosen != 0 && !selectCode(Combo1, chosen))
        Combo1->setCurrentIndex(-1);
    else if (chosen == 0 && Combo1->count() > 0)
        Combo1->setCurrentIndex(0);
}

void PaymentModeFrame::showSecondOption(const QString &caption, bool banksShown) {
    Option4->setText(caption);
    Combo1->setVisible(banksShown);
    m_balance->setVisible(banksShown);
}

bool PaymentModeFrame::byBank() const { return Option4->isChecked(); }

qint64 PaymentModeFrame::bankNumber() const { return Combo1->currentIndex() < 0 ? 0 : frame::ComboCode(Combo1->currentText()); }

QString PaymentModeFrame::bankName() const { return Combo1->currentIndex() < 0 ? QString() : entryName(Combo1->currentText()); }

void PaymentModeFrame::Option_Click() {
    Combo1->setEnabled(byBank());
    m_balance->setEnabled(byBank());
}

void PaymentModeFrame::Combo1_Click() {
    frame::guard([this] { m_balance->setText(bankBalanceText(staff::bankBalance(bankNumber()))); });
}

}  // namespace staff
