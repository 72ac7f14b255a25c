#pragma once
// The "Payment Mode" frame of the payroll desks: "Cash" or the bank option, the bank list and
// the chosen bank's balance. Cash disables the list and its balance; the bank option enables them.
#include <QObject>
#include <QString>

#include "frame/widgets/form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace staff {

class PaymentModeFrame : public QObject {
    Q_OBJECT
public:
    // Option3 "Cash" (selected), Option4 with bankCaption, Combo1 and Label1(8) in frame "Frame1".
    PaymentModeFrame(frame::Form form, const QString &bankCaption, QObject *parent);

    QGroupBox *frame() const { return m_frame; }
    // The second option's caption, and whether the bank list and its balance are shown beside it
    // (a deduction is taken on credit, without a bank).
    void showSecondOption(const QString &caption, bool banksShown);

    // Fills the bank list (number, six blanks, name): the bank chosen before stays chosen, none
    // when it was deleted since; at first the first is chosen.
    void fillBanks();
    bool byBank() const;
    // The chosen bank's number (0 with none) and name.
    qint64 bankNumber() const;
    QString bankName() const;
    // Cash: the list and its balance disabled; bank: enabled.
    void Option_Click();
    // Shows "Balance Rs. : " and the chosen bank's balance.
    void Combo1_Click();

private:
    QGroupBox *m_frame = nullptr;
    QRadioButton *Option3 = nullptr, *Option4 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *m_balance = nullptr;
};

}  // namespace staff
