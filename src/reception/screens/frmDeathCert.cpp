/*
 * Shows, saves and prints one death certificate, identified by the PR number that Label4 holds.
 * LoadRecord fills the boxes from the stored certificate or from the caller's name and CNIC;
 * showParticulars and typed then carry the values between the boxes and a DeathParticulars purely
 * by position. m_read keeps the record as read before display and goes to the store with each
 * save, so it is read again after a save or a refusal. The report is built from the boxes, not
 * from the stored record.
 */
#include "reception/screens/frmDeathCert.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace reception {

frmDeathCert::frmDeathCert(QWidget *parent)
    : Screen(QStringLiteral("frmDeathCert"), QStringLiteral("Death Certificate"), parent, Qt::Window) {
    frame::Form form(this);
    QGroupBox *FrmMn = form.frame(QStringLiteral("FrmMn"), QString());
    frame::Form inFrame = form.within(FrmMn);
    QLabel *title = inFrame.heading(QStringLiteral("Label1"), QStringLiteral("DEATH CERTIFICATE"));
    QLabel *subtitle = inFrame.label(QStringLiteral("Label2"), QStringLiteral("Deceased Person's Details"));
    subtitle->setAlignment(Qt::AlignCenter);
    Label4 = inFrame.label(QStringLiteral("Label4"), QString(), QStringLiteral("PR No:"));
    auto *fields = new QFormLayout;
    fields->addRow(new QLabel(QStringLiteral("PR No:"), FrmMn), Label4);
    const QStringList captions = DeathCertificateStore::captions();
    // The captions decide how many boxes there are, and columns() must offer a column for each of
    // them in the same order. showParticulars and typed list the members in this order as well, so
    // a new caption means changing all of them together.
    for (int k = 0; k < captions.size(); ++k) {
        // The object names count from 1, so k = 0 makes Text1. ValidateDeathCert finds the box to
        // focus by such a name.
        QLineEdit *box = inFrame.lineEdit(QStringLiteral("Text%1").arg(k + 1), captions[k] + u':');
        frame::Form::addRow(fields, box);
        m_boxes << box;
        frame::storeInto({{box, DeathCertificateStore::columns().at(k)}});
    }
    Command111 = inFrame.button(QStringLiteral("Command111"), QStringLiteral("Save"));
    Command333 = inFrame.button(QStringLiteral("Command333"), QStringLiteral("Report"));
    Command555 = inFrame.button(QStringLiteral("Command555"), QStringLiteral("Close"));
    auto *inside = new QVBoxLayout(FrmMn);
    inside->addWidget(title);
    inside->addWidget(subtitle);
    inside->addLayout(fields);
    inside->addLayout(frame::Form::buttonRow({Command111, Command333, Command555}));

    // The frame stands in the middle of the window however wide it is made.
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(FrmMn, 3);
    centred->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(centred);
    layout->addStretch(1);
    resize(760, 600);

    QList<frame::FieldRule> rules;
    // Each box leads to the following one and the last to Save: Text1 to Text2, and so on down.
    // The cast gives both branches of the choice the common type QWidget.
    for (int k = 0; k < m_boxes.size(); ++k)
        rules.append({.field = m_boxes[k],
                      .next = k + 1 < m_boxes.size() ? static_cast<QWidget *>(m_boxes[k + 1]) : Command111});
    frame::applyFieldConventions(this, rules);
    connect(Command111, &QPushButton::clicked, this, [this] { Command111_Click(); });
    connect(Command333, &QPushButton::clicked, this, &frmDeathCert::Command333_Click);
    connect(Command555, &QPushButton::clicked, this, &frmDeathCert::Command555_Click);
}

void frmDeathCert::LoadRecord(const QVariantList &arguments) {
    frame::guard([&] {
        DeathParticulars p;
        // value() yields an empty variant past the end of the list, so missing arguments become
        // empty text.
        p.prNo = arguments.value(0).toString();
        // Read before find: a change made at another desk between the two reads may then show in
        // the boxes while m_read is older, but m_read is never newer than what the user sees.
        m_read = frame::RecordRead::of(DeathCertificateStore::record(p.prNo));
        if (std::optional<DeathParticulars> stored = m_store.find(p.prNo)) {
            p = *stored;
        } else {
            p.name = arguments.value(1).toString();
            p.cnic = arguments.value(2).toString();
        }
        showParticulars(p);
    });
}

void frmDeathCert::showParticulars(const DeathParticulars &p) {
    Label4->setText(p.prNo);
    // Must hold at least as many values as there are boxes, since the loop is bounded by m_boxes
    // alone.
    const QString values[] = {p.name, p.fhName, p.religion, p.cnic, p.dateOfBirth, p.dateOfDeath,
                              p.timeOfDeath, p.placeOfDeath, p.causeOfDeath, p.sicknessPeriod, p.hospitalStay};
    for (int k = 0; k < m_boxes.size(); ++k) m_boxes[k]->setText(values[k]);
}

DeathParticulars frmDeathCert::typed() const {
    DeathParticulars p;
    p.prNo = Label4->text();
    // The same order as in showParticulars; two entries swapped in only one of the lists would
    // store a value under the wrong heading.
    QString *members[] = {&p.name, &p.fhName, &p.religion, &p.cnic, &p.dateOfBirth, &p.dateOfDeath,
                          &p.timeOfDeath, &p.placeOfDeath, &p.causeOfDeath, &p.sicknessPeriod, &p.hospitalStay};
    for (int k = 0; k < m_boxes.size(); ++k) *members[k] = m_boxes[k]->text();
    return p;
}

bool frmDeathCert::ValidateDeathCert() {
    const std::optional<Refusal> refusal = DeathCertificateStore::validate(typed());
    if (!refusal) return true;
    ui::message(refusal->text, refusal->title, ui::Icon::Critical);
    // When no box bears the name given in the refusal, the focus stays where it is.
    if (auto *box = findChild<QLineEdit *>(refusal->field)) box->setFocus();
    return false;
}

bool frmDeathCert::Command111_Click() {
    if (!ValidateDeathCert()) return false;
    // Set to true only as the last step, so a refusal or an error on the way leaves the result
    // false.
    bool saved = false;
    frame::guard([&] {
        if (const std::optional<Refusal> refused = m_store.save(typed(), m_read)) {
            // The boxes are refreshed before the message, so what was typed has already given way
            // to the stored values when the user reads why.
            showStored();
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            return;
        }
        // Without this m_read would still describe the certificate as it was before this save, and
        // the next save would go out with an outdated read.
        m_read = frame::RecordRead::of(DeathCertificateStore::record(Label4->text()));
        saved = true;
    });
    return saved;
}

// After a refusal: the certificate as another desk stored it, or blank boxes when there is none.
void frmDeathCert::showStored() {
    DeathParticulars p;
    p.prNo = Label4->text();
    m_read = frame::RecordRead::of(DeathCertificateStore::record(p.prNo));
    // With nothing stored, p carries the PR number alone, so Label4 keeps it while the boxes go
    // blank.
    showParticulars(m_store.find(p.prNo).value_or(p));
}

void frmDeathCert::Command333_Click() {
    // The certificate prints from the boxes as they stand, saved or refused.
    Command111_Click();
    // The outcome of the save decides what typed() finds: after a failed check the user's own
    // text, after a refusal by the store the values showStored has just put in the boxes.
    frame::guard([this] { frame::ShowReport(DeathCertificateStore::certificateReport(typed(), ui::Clock::today())); });
}

void frmDeathCert::Command555_Click() { closeScreen(); }

}  // namespace reception
