#pragma once
// The discharge frame of the admission screen's "Admission" tab. A discharge needs the five-
// character code shown beside the tick box typed back; the code is drawn anew when the box is
// ticked and at every tick of the frame's timer until it is typed, so a code read earlier (or
// by someone else) does not unlock the discharge. The discharge itself is one transaction in
// the model (dischargePatient).
#include <QWidget>

#include "inpatient/admission.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Ticker;
}

namespace inpatient {

class AdmissionScreen;

class DischargeFrame : public QWidget {
    Q_OBJECT
public:
    // How often an untyped code is replaced.
    static constexpr int CodeIntervalMs = 60000;

    DischargeFrame(AdmissionScreen &desk, QWidget *parent);

    // The admission just loaded or cleared: the box ticked for a discharged one, open only for
    // an admitted one; the discharge date and remarks shown.
    void showAdmission(AdmissionState state, const QDate &dischargeDate, const QString &remarks = {});

    void Check1_Click();
    void Text25_Change();
    void CheckDischargeCode();
    void cmdDischarge_Click();
    void Timer_Tick();

    bool accepted() const { return m_accepted; }
    void clearEntry();  // the code typed and the remarks blanked

private:
    QGroupBox *FrameDischarge = nullptr;
    QCheckBox *Check1 = nullptr;
    QLabel *lblCodePrompt = nullptr, *DischargeCode = nullptr;
    QLineEdit *Text25 = nullptr;  // the code typed back
    QDateEdit *DT2 = nullptr;
    QLineEdit *Text24 = nullptr;  // remarks
    QPushButton *cmdDischarge = nullptr;
    frame::Ticker *CodeTimer = nullptr;

    void drawCode();

    AdmissionScreen &m_desk;
    QString m_code;  // DischargeCode: what must be typed back
    bool m_accepted = false;
};

}  // namespace inpatient
