#pragma once
// The death certificate of one visit: its particulars typed, kept and printed.
#include <QList>

#include "frame/widgets/screen.h"
#include "reception/deathcertificate.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace reception {

class frmDeathCert : public frame::Screen {
    Q_OBJECT
public:
    explicit frmDeathCert(QWidget *parent = nullptr);

    // The caller's PR number, then the name and CNIC to start from when the PR number has no
    // certificate yet; a stored certificate fills every box instead.
    void LoadRecord(const QVariantList &arguments) override;
    void showParticulars(const DeathParticulars &p);

    bool ValidateDeathCert();
    bool Command111_Click();  // Save; false when nothing was written
    void Command333_Click();  // Report
    void Command555_Click();  // Close

private:
    DeathParticulars typed() const;
    void showStored();

    DeathCertificateStore m_store;
    frame::RecordRead m_read;  // the PR number's certificate as read before it was shown
    QLabel *Label4 = nullptr;
    QList<QLineEdit *> m_boxes;  // Text1..Text11
    QPushButton *Command111 = nullptr;
    QPushButton *Command333 = nullptr;
    QPushButton *Command555 = nullptr;
};

}  // namespace reception
