#include "staff/screens/frmManageHoliday.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/refusalbox.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "staff/screens/picklists.h"
#include "staff/screens/readforediting.h"
#include "staff/masters.h"
#include "staff/storedcolumns.h"

namespace staff {

namespace {

bool mayEdit() { return frame::hasRight(frame::Right::StaffAttendance); }

}  // namespace

frmManageHoliday::frmManageHoliday(QWidget *parent)
    : Screen(QStringLiteral("frmManageHoliday"), QStringLiteral("Holidays Management"), parent, Qt::Window) {
    frame::Form form(this);
    QGroupBox *week = form.frame(QStringLiteral("Frame1"), QStringLiteral("Week Holiday"));
    auto *days = new QHBoxLayout(week);
    const QStringList names = weekdayNames();
    for (int k = 0; k < 7; ++k) {
        Option[k] = form.within(week).option(QStringLiteral("Option%1").arg(k + 1), names.at(k));
        days->addWidget(Option[k]);
    }

    QLabel *entryHeading = form.heading(QStringLiteral("Label1"), QStringLiteral("Calendar Holidays Management"));
    Label2 = form.label(QStringLiteral("Label2"), QString(), QStringLiteral("S.No:"));
    Text1 = form.lineEdit(QStringLiteral("Text1"), "Name:");
    frame::storeInto({{Text1, stored::HolidayName}});
    DTP1 = form.dateEdit(QStringLiteral("DTP1"), "Date:  From:");
    DTP2 = form.dateEdit(QStringLiteral("DTP2"), "To:");
    for (QDateEdit *d : {DTP1, DTP2}) {
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        d->setLocale(QLocale::c());
    }
    Combo1 = form.comboBox(QStringLiteral("Combo1"), "Session:");
    refuseTyping(Combo1);
    M1 = form.listGrid(QStringLiteral("M1"), QStringLiteral("Holidays List"));

    Command1 = form.button(QStringLiteral("Command1"), QStringLiteral("Save"));
    Command5 = form.button(QStringLiteral("Command5"), QStringLiteral("New"));
    Command3 = form.button(QStringLiteral("Command3"), QStringLiteral("Delete"));
    Command2 = form.button(QStringLiteral("Command2"), QStringLiteral("Report"));
    Command4 = form.button(QStringLiteral("Command4"), QStringLiteral("Close"));

    auto *serialRow = new QHBoxLayout;
    serialRow->addWidget(new QLabel(QStringLiteral("S.No:"), this));
    serialRow->addWidget(Label2, 1);
    auto *fields = new QFormLayout;
    fields->addRow(serialRow);
    frame::Form::addRow(fields, Text1);
    auto *dates = new QHBoxLayout;
    dates->addWidget(frame::Form::captionLabel(DTP1));
    dates->addWidget(DTP1);
    dates->addWidget(frame::Form::captionLabel(DTP2));
    dates->addWidget(DTP2);
    dates->addStretch(1);
    fields->addRow(dates);
    frame::Form::addRow(fields, Combo1);

    auto *frm = new QGroupBox(this);
    frm->setObjectName(QStringLiteral("FrmMn"));
    auto *inner = new QVBoxLayout(frm);
    inner->addWidget(week);
    inner->addWidget(entryHeading);
    inner->addLayout(fields);
    inner->addWidget(new QLabel(QStringLiteral("Holidays List"), frm));
    inner->addWidget(M1, 1);
    inner->addLayout(frame::Form::buttonRow({Command1, Command5, Command3, Command2, Command4}));
    auto *layout = new QHBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(frm, 20);
    layout->addStretch(1);
    resize(820, 600);

    for (int k = 0; k < 7; ++k)
        connect(Option[k], &QRadioButton::clicked, this, [this, k] { Option_Click(k); });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &frmManageHoliday::Combo1_Click);
    connect(M1, &QTableWidget::cellClicked, this, [this](int row) { M1_Click(row + 1); });
    connect(Command1, &QPushButton::clicked, this, &frmManageHoliday::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &frmManageHoliday::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &frmManageHoliday::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmManageHoliday::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmManageHoliday::Command4_Click);
    frame::guardLoad([this] { load(); });
}

void frmManageHoliday::load() {
    const QString weekly = m_store.weeklyHoliday();
    // Selecting the stored day writes nothing: the option's click handler alone stores.
    for (int k = 0; k < 7; ++k)
        if (QString::compare(weekdayNames().at(k), weekly, Qt::CaseInsensitive) == 0) Option[k]->setChecked(true);
    const QStringList labels = m_store.sessionLabels();
    fillSessions(Combo1, labels, ui::Clock::today());
    if (!labels.isEmpty()) Combo1->setCurrentIndex(Combo1->count() - 1);
    startNew();
    fillGrid();
    enableByRight();
}

void frmManageHoliday::startNew() {
    DTP1->setDate(ui::Clock::today());
    DTP2->setDate(ui::Clock::today());
    offerSerial();
}

void frmManageHoliday::offerSerial() {
    const qint64 serial = m_store.expectedSerial(Combo1->currentText());
    Label2->setText(QString::number(serial));
    m_holiday.offer(shownKey());
}

void frmManageHoliday::fillGrid() {
    frame::FillGrid(HolidayStore::grid(Combo1->currentText()), M1);
    M1->setColWidths(1, {600, 4600, 1500, 2000, 2000});
}

void frmManageHoliday::enableByRight() {
    const bool may = mayEdit();
    for (QRadioButton *o : Option) o->setEnabled(may);
    for (QPushButton *b : {Command1, Command2, Command3}) b->setEnabled(may);
}

void frmManageHoliday::Option_Click(int day) {
    frame::guard([this, day] { m_store.setWeeklyHoliday(weekdayNames().at(day)); });
}

void frmManageHoliday::Combo1_Click() {
    frame::guard([this] {
        // A new holiday's serial is drawn for the session it is saved in; the one shown follows.
        // The holiday clicked is kept only while its own session is chosen: under another, its
        // name and dates make a new holiday of that session, the serial shown the one offered
        // there, so that Delete never names a holiday the entry area does not show.
        const frame::RecordRead &read = m_holiday.read();
        if (read.isEmpty() || !read.isOf(shownKey())) offerSerial();
        fillGrid();
    });
}

void frmManageHoliday::M1_Click(int row) {
    if (!mayEdit() || row < 1 || row >= M1->Rows()) return;
    frame::guard([this, row] {
        if (showHoliday(M1->TextMatrix(row, 5), M1->TextMatrix(row, 1).toLongLong())) enableByRight();
    });
}

bool frmManageHoliday::showHoliday(const QString &session, qint64 serial) {
    const std::optional<Holiday> h = readForEditing(m_store, m_holiday, session, serial);
    if (!h) return false;
    const int at = Combo1->findText(h->session, Qt::MatchFixedString);
    if (at >= 0) Combo1->setCurrentIndex(at);
    Label2->setText(QString::number(h->serial));
    Text1->setText(h->name);
    DTP1->setDate(h->from);
    DTP2->setDate(h->to);
    return true;
}

void frmManageHoliday::Command1_Click() {
    frame::guard([this] {
        Holiday h;
        h.session = Combo1->currentText();
        h.serial = Label2->text().toLongLong();
        h.name = Text1->text();
        h.from = DTP1->date();
        h.to = DTP2->date();
        // The serial is never typed: one that is not the holiday read's is one offered for a new
        // holiday of the session shown.
        const frame::MasterTarget target = m_holiday.target(shownKey());
        h.read = target.read;
        h.offered = target.offered;
        const HolidaySaved saved = m_store.save(h);
        if (saved.refusal) {
            ui::message(saved.refusal->text, saved.refusal->title, ui::Icon::Critical);
            if (shownRecordChanged(*saved.refusal)) {
                // The holiday as stored now; a new one in its place when it is gone.
                const QVariantList read = m_holiday.read().shape().params;
                if (!showHoliday(read.value(0).toString(), read.value(1).toLongLong())) {
                    startNew();
                    Text1->clear();
                }
                fillGrid();
            }
            Text1->setFocus();
            return;
        }
        Label2->setText(QString::number(saved.serial));
        m_holiday.loaded(frame::RecordRead::of(m_store.record(h.session, saved.serial)));
        fillGrid();
    });
}

void frmManageHoliday::Command5_Click() {
    frame::guard([this] {
        const QStringList labels = m_store.sessionsNewestFirst();
        fillSessions(Combo1, labels, ui::Clock::today());
        Combo1->setCurrentIndex(0);
        startNew();
        Text1->clear();
        fillGrid();
        for (QPushButton *b : {Command1, Command3}) b->setEnabled(mayEdit());
    });
}

void frmManageHoliday::Command3_Click() {
    frame::guard([this] {
        const QVariantList key = shownKey();
        const QString session = key.value(0).toString();
        const qint64 serial = key.value(1).toLongLong();
        // The holiday shown, by the name it was read under: never one another desk made under its
        // serial after it was deleted. A serial only offered, or freed by this screen's delete,
        // names no holiday, whoever saves under it since: said so, and nothing asked.
        const std::optional<frame::Shown> shown = m_holiday.toDelete(key);
        if (!shown) {
            ui::message(m_holiday.nothingToDeleteText(key, QStringLiteral("holiday")), QStringLiteral("Delete"), ui::Icon::Information);
            return;
        }
        if (ui::questionDefaultNo(QStringLiteral("Are you sure to delete this holiday?"), QStringLiteral("Delete")) != ui::Answer::Yes) return;
        const frame::MasterRemoval removal = m_store.remove(session, serial, *shown);
        if (removal.refusal) {
            frame::showRefusal(*removal.refusal, this);
            if (!showHoliday(session, serial)) startNew();
            fillGrid();
            return;
        }
        if (!removal.removed) {
            // The holiday shown was deleted at another desk before this delete held it.
            ui::message(frame::deletedMeanwhileText(removal.shownRecordName), QStringLiteral("Delete"), ui::Icon::Information);
            fillGrid();
            return;
        }
        // The entry area keeps the holiday deleted (the frame dropped its read): a save makes it
        // anew under its serial, or under the next one should another desk take it first.
        fillGrid();
    });
}

void frmManageHoliday::Command2_Click() {
    frame::guard([this] {
        frame::ShowReport(HolidayStore::report(Combo1->currentText(), ui::Clock::today(), frame::session().settings.printHeadingReports));
    });
}

void frmManageHoliday::Command4_Click() { closeScreen(); }

QVariantList frmManageHoliday::shownKey() const { return {Combo1->currentText(), Label2->text().toLongLong()}; }

}  // namespace staff
