#pragma once
// The main card's "Short Expiry" tab: the days ahead the main window's expiry alert looks, and
// the short-expiry report of the main store's batches up to a chosen month.
#include <QWidget>

class QComboBox;
class QDateEdit;
class QPushButton;
class QSpinBox;

namespace stores {

class ShortExpiryTab : public QWidget {
    Q_OBJECT
public:
    explicit ShortExpiryTab(QWidget *parent);

    void fillCompanies();
    void showAlertDays();
    void applyRights();

    // The days are stored at each step of the up-down and when the box is left; entering the box
    // starts the main window's alert, leaving it restarts the alert with the days stored.
    void txtAlertDays_Change();
    void txtAlertDays_LostFocus();
    void cmdExpiryReport_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSpinBox *txtAlertDays = nullptr;
    QComboBox *cboExpCompany = nullptr;
    QDateEdit *dtpExpiry = nullptr;
    QPushButton *cmdExpiryReport = nullptr;
};

}  // namespace stores
