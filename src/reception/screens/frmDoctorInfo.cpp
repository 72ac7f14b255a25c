/*
 * Edits the five text lines kept for one employee: title, name, degree, registration and location.
 * LoadRecord must come before Save, because Save writes for the employee that LoadEmp left in
 * m_eid and passes on the m_read taken with the lines. After a successful save the record is read
 * again and recordSaved is emitted; after a refusal LoadEmp brings back what is stored.
 */
#include "reception/screens/frmDoctorInfo.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/db/error.h"
#include "platform/ui/ui.h"
#include "reception/screens/fieldrows.h"
#include "reception/storedcolumns.h"

namespace reception {

frmDoctorInfo::frmDoctorInfo(QWidget *parent)
    : Screen(QStringLiteral("frmDoctorInfo"), QStringLiteral("Doctor Info"), parent, Qt::Window) {
    frame::Form form(this);
    EmpNo = form.label("EmpNo", QStringLiteral("0"), QStringLiteral("Employee number"));
    Text1 = form.lineEdit("Text1", "Professional Tag:");
    Text2 = form.lineEdit("Text2", "Name:");
    Text3 = form.lineEdit("Text3", "Qualification:");
    Text4 = form.lineEdit("Text4", "PMDC Reg #");
    Text5 = form.lineEdit("Text5", "Other:");
    frame::storeInto({{Text1, stored::ConsultantTitle}, {Text2, stored::ConsultantName}, {Text3, stored::ConsultantDegree},
                      {Text4, stored::ConsultantRegistration}, {Text5, stored::ConsultantLocation}});
    Command111 = form.button("Command111", "Save");
    Command555 = form.button("Command555", "Close");

    QFormLayout *fields = fieldRows({Text1, Text2, Text3, Text4, Text5});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(EmpNo);
    layout->addLayout(fields);
    layout->addLayout(frame::Form::buttonRow({Command111, Command555}));
    resize(520, 260);

    using frame::KeyFilter;
    frame::applyFieldConventions(this, {{.field = Text1, .filter = KeyFilter::TextSafe, .next = Text2},
                                        {.field = Text2, .filter = KeyFilter::TextSafe, .next = Text3},
                                        {.field = Text3, .filter = KeyFilter::TextSafe, .next = Text4},
                                        {.field = Text4, .filter = KeyFilter::TextSafe, .next = Text5},
                                        {.field = Text5, .filter = KeyFilter::TextSafe, .next = Command111}});
    connect(Command111, &QPushButton::clicked, this, &frmDoctorInfo::Command111_Click);
    connect(Command555, &QPushButton::clicked, this, &frmDoctorInfo::Command555_Click);
}

// A missing argument or one that is not a number arrives in LoadEmp as 0.
void frmDoctorInfo::LoadRecord(const QVariantList &arguments) { LoadEmp(arguments.value(0).toLongLong()); }

void frmDoctorInfo::LoadEmp(qint64 eid) {
    // The employee screen opens the editor whatever happens here: a failed read leaves it as it was.
    std::optional<DoctorBlock> lines;
    frame::RecordRead read;
    // Both reads go into locals, so an error in the second cannot leave half of a new employee on
    // the screen. Only database errors are swallowed; anything else passes on to the caller.
    try {
        // Read ahead of the lines, so m_read can be older than the text in the boxes but not
        // newer.
        read = frame::RecordRead::of(DoctorBlockStore::record(eid));
        lines = m_store.lines(eid);
    } catch (const db::Error &) {
        return;
    }
    // An employee without lines changes nothing. The read, the number and the boxes are replaced
    // together below, so a save cannot pair one employee's number with another's text.
    if (!lines) return;
    m_read = read;
    m_eid = eid;
    EmpNo->setText(QString::number(eid));
    Text1->setText(lines->title);
    Text2->setText(lines->name);
    Text3->setText(lines->degree);
    Text4->setText(lines->registration);
    Text5->setText(lines->location);
}

void frmDoctorInfo::Command111_Click() {
    frame::guard([this] {
        // The name comes before the title in this initialiser, hence Text2 ahead of Text1; the
        // order has to follow the members of DoctorBlock.
        const DoctorBlock stored =
            storedDoctorLines({false, Text2->text(), Text1->text(), Text3->text(), Text4->text(), Text5->text()});
        // The lines go back into the boxes in the form in which they are about to be stored, so
        // the user sees any change storedDoctorLines made.
        Text1->setText(stored.title);
        Text3->setText(stored.degree);
        Text4->setText(stored.registration);
        Text5->setText(stored.location);
        const qint64 eid = m_eid;
        if (const std::optional<Refusal> refused = m_store.save(eid, stored, m_read)) {
            // This also renews m_read, so a second Save starts from the record now on the screen.
            LoadEmp(eid);  // the lines as stored now; an employee gone leaves the screen as it is
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            return;
        }
        // The save has changed the record, so the earlier read no longer describes it; a further
        // Save from the open window needs this one.
        m_read = frame::RecordRead::of(DoctorBlockStore::record(eid));
        // Emitted before the message, so directly connected receivers have run by the time the
        // user is told.
        Q_EMIT recordSaved();  // the register that opened it takes the name as its own change
        ui::message(QStringLiteral("Record saved."), QStringLiteral("Saved"), ui::Icon::Information);
    });
}

void frmDoctorInfo::Command555_Click() { closeScreen(); }

}  // namespace reception
