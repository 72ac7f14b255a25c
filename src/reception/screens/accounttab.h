#pragma once
// The registration screen's " Patient Accounts" tab: every ledger line of the visit's PR
// number with the sums of its net and received amounts, and the patient statement of the PR
// number in the PR Number box.
//
//   Accounts = new AccountTab(Text2, page);
//   Accounts->ShowAccountDetail(m_prNo);      // after every save, load and rebuild of the lines
//   Accounts->setEntryEnabled(on);            // with the charge entry of the other tabs
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace reception {

class AccountTab : public QWidget {
    Q_OBJECT
public:
    // prNumberBox: the screen's PR Number box, whose number "Print" prints.
    AccountTab(QLineEdit *prNumberBox, QWidget *parent = nullptr);

    void ShowAccountDetail(const QString &prNo);
    // The grid takes part in the charge entry: off for a new visit, on for a loaded one.
    void setEntryEnabled(bool on);
    void WanButton2_Click();

private:
    void applyRights();

    frame::FlexGrid *ledgerLines = nullptr;
    QLineEdit *netTotal = nullptr, *receivedTotal = nullptr;
    QPushButton *printButton = nullptr;

    QLineEdit *m_prNumberBox;
    QLabel *m_heading = nullptr;
};

}  // namespace reception
