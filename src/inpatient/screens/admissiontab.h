#pragma once
// The "Admission" tab of the admission screen: the bed picked from the free beds, its daily
// charge and discount, the stays grid, "Change Room", and the discharge frame's fields.
#include <QWidget>

#include "inpatient/admission.h"
#include "inpatient/stay.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace inpatient {

class DischargeFrame;
class frmPatAdmission;

class AdmissionTab : public QWidget {
    Q_OBJECT
public:
    AdmissionTab(frmPatAdmission &screen, QWidget *parent);

    // The bed picked with the daily charge and discount typed: a box that holds no amount is
    // refused under the handler guard (frame::RefusedEntry), as are the two amounts read alone.
    BedChoice choice() const;
    bool bedComplete() const;
    bool chargesEmpty() const;
    db::Money dailyCharges() const;
    db::Money discount() const;
    void setDiscount(const QString &text);
    void setRoomDiscountEnabled(bool enabled);
    void setBedListsEnabled(bool enabled);
    void setChangeRoomEnabled(bool enabled);
    void clear();  // new admission: free ward types, blank stays, discount "0"
    void fillWardTypes();
    void showStays(const QString &prNo);  // the grid, and the bed lists set to its last row
    void setDischargeState(bool checked, bool enabled, const QDate &dischargeDate = {}, const QString &remarks = {});
    void stayOpened();  // a stay begun: the discharge box unchecked and open
    void clearDischargeEntry();
    QString bedText() const;  // "ward (room)" as the general receipt prints it
    // The boxes the admission's checks send the focus back to.
    QWidget *wardTypeList() const;
    QWidget *bedList() const;
    QWidget *discountBox() const;

    void Combo8_Click();   // ward type
    void Combo9_Click();   // room
    void Combo10_Click();  // bed
    void BedChoiceChanged();
    void Text21_Change();  // daily charges
    void Text22_Change();  // discount
    void Text22_LostFocus();
    void cmdChangeRoom_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BedChoice bedPicked() const;  // the ward, room and bed alone
    void refreshNet();
    void showEntry(QComboBox *combo, const QString &code, const QString &name);

    frmPatAdmission &m_screen;
    DischargeFrame *m_discharge = nullptr;
    bool m_filling = false;
    bool m_discountChecked = false;  // the discount shown has been checked against the charge
    QComboBox *Combo8 = nullptr, *Combo9 = nullptr, *Combo10 = nullptr;
    QLineEdit *Text21 = nullptr, *Text22 = nullptr, *Text23 = nullptr;
    frame::FlexGrid *MsStays = nullptr;
    QPushButton *cmdChangeRoom = nullptr;
};

}  // namespace inpatient
