#pragma once
// What the admission screen's tabs know of the screen: the visit on screen and the few things
// they ask of it. The screen (frmPatAdmission) is the one implementation; a tab keeps everything
// else it needs (its order number, its voucher token, its entry row) to itself.
#include <QDate>
#include <QString>

#include "inpatient/admission.h"
#include "inpatient/admissionprints.h"

namespace inpatient {

// The visit on screen.
struct AdmissionVisit {
    QString prNo;      // the PR number shown
    qint32 sno = 0;    // its PHistory row; 0 for a new admission
    qint32 patientId = 0;
    AdmissionState state = AdmissionState::NotAdmitted;
    bool isNew = true;   // nothing saved or loaded yet
    bool loaded = false; // loaded from the database rather than admitted on this screen
    // The token of the PR number's receipts, general charges and settlement; empty until the
    // first of them is saved (the save draws it).
    QString receiptToken;
    QString bedLocation;  // where the patient lies, as receipts print it
};

class AdmissionScreen {
public:
    virtual const AdmissionVisit &visit() const = 0;
    virtual int consultant() const = 0;
    virtual QString consultantText() const = 0;
    virtual QString patientName() const = 0;
    virtual bool isSehatCard() const = 0;
    virtual QDate admissionDate() const = 0;
    // The patient's boxes as a receipt's page header takes them.
    virtual PatientHead patientHead() const = 0;
    // The ward and room shown, as the general receipt prints the bed.
    virtual QString bedText() const = 0;
    // The ledger's balance the "Patient Account" tab shows, which a settlement posts.
    virtual db::Money shownBalance() const = 0;

    // A save drew the visit's receipt token: the later ones share it.
    virtual void keepReceiptToken(const QString &token) = 0;
    // The patient ledger changed: the ledger, its balance and the charges list are read again.
    virtual void ledgerChanged() = 0;
    // Cash was taken: the admitted-list captions are counted again.
    virtual void captionsChanged() = 0;
    // The work lines of the PR number loaded again, the laboratory order given among them.
    virtual void loadAccount(int labNo) = 0;
    // The patient was discharged here.
    virtual void discharged() = 0;
    // Another desk changed, discharged or deleted the admission: it is loaded again as stored
    // (the screen cleared when it is gone).
    virtual void showAsStored() = 0;

protected:
    ~AdmissionScreen() = default;
};

}  // namespace inpatient
