/*
 * Shows one day of the monthly staff attendance sheet in a grid and takes the marks typed into it.
 * ShowDay reads the day for the chosen session, category and date into AttendanceDayModel, which
 * holds the rows and remembers which of them carry a mark not yet stored. The event filter puts
 * typed keys into the model, and leaving a row sends its mark to the store through writeBack.
 * Whatever replaces the rows or closes the screen has to call writeBack first, or the waiting mark
 * is lost. The grid counts its data rows from 1 and the model from 0.
 */
#include "staff/screens/frmStaffAtt.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVector>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/stafflists.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "staff/screens/picklists.h"
#include "staff/storedcolumns.h"

namespace staff {

// The day's rows: every column shown, only the day's mark editable, and only while the day
// may be marked. A changed mark waits in its row until the screen writes the row back.
class AttendanceDayModel : public QAbstractTableModel {
public:
    // The order is that of the columns on screen, and the first seven values also index the
    // heading names in headerData. Mark must stay behind them, since its heading is made from the
    // date and has no entry there.
    enum Column { Cid, Eid, Name, Category, Designation, Month, Session, Mark, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces rows, flags and day together between the two reset calls, so that the view never
    // sees rows of one day under the heading of another. The flags get the length of the rows and
    // start as false, which drops any mark still waiting.
    void reset(QList<AttendanceRow> rows, const QDate &day, bool editable) {
        beginResetModel();
        m_rows = std::move(rows);
        m_changed = QVector<bool>(m_rows.size(), false);
        m_day = day;
        m_editable = editable;
        endResetModel();
    }
    bool editable() const { return m_editable; }
    const QDate &day() const { return m_day; }
    const AttendanceRow &row(int index) const { return m_rows.at(index); }
    AttendanceRow &row(int index) { return m_rows[index]; }
    // Takes any index: callers pass the grid row less 1, so with no current row (0) it is asked
    // for -1 and answers false. setWritten has no such check and is called only after this has
    // answered true.
    bool changed(int index) const { return index >= 0 && index < m_changed.size() && m_changed.at(index); }
    void setWritten(int index) { m_changed[index] = false; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        const AttendanceRow &r = m_rows.at(index.row());
        switch (index.column()) {
        case Cid: return r.cid;
        case Eid: return r.eid;
        case Name: return r.name;
        case Category: return r.category;
        case Designation: return r.designation;
        case Month: return r.month;
        case Session: return r.session;
        // Only Mark is left for the default.
        default: return r.mark;
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
        static const char *const names[] = {"CID", "EID", "Name", "CategName", "Desig", "Mont", "SchSession"};
        // The heading follows the day shown. Before the first reset the date is invalid and the
        // heading stays empty.
        if (section == Mark) return m_day.isValid() ? dayColumn(m_day.day()) : QString();
        return QString::fromLatin1(names[section]);
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        // A day before the employee's hiring or after his departure takes no mark.
        if (m_editable && index.column() == Mark && m_rows.at(index.row()).employed) f |= Qt::ItemIsEditable;
        return f;
    }
    // The only way a mark gets into a row. It has to be one of four capital letters exactly: "P"
    // is taken, "p" and "PA" are refused. Typing the mark a row already has still flags the row,
    // so it is written again.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override {
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
        static const QStringList marks{QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("L"), QStringLiteral("S")};
        const QString mark = value.toString();
        if (!marks.contains(mark)) return false;
        m_rows[index.row()].mark = mark;
        m_changed[index.row()] = true;
        emit dataChanged(index, index);
        return true;
    }

private:
    QList<AttendanceRow> m_rows;
    QVector<bool> m_changed;
    QDate m_day;
    bool m_editable = false;
};

frmStaffAtt::frmStaffAtt(QWidget *parent) : Screen(QStringLiteral("frmStaffAtt"), QStringLiteral("Staff Attendance"), parent, Qt::Window) {
    frame::Form form(this);
    Combo1 = form.comboBox(QStringLiteral("Combo1"), "Session:");
    Combo1->setEditable(true);
    // A session may be typed that is not in the list; pressing Enter on it does not add it.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    frame::storeInto({{Combo1, stored::AttendanceSession}});
    Combo2 = form.comboBox(QStringLiteral("Combo2"), "Category:");
    DTP = form.dateEdit(QStringLiteral("DTP"), "Date:");
    DTP->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    // Keeps the month names in the date English whatever the system's language.
    DTP->setLocale(QLocale::c());
    Label11 = form.label(QStringLiteral("Label11"), QString(), QStringLiteral("Weekday"));
    Label12 = form.label(QStringLiteral("Label12"), QString(), QStringLiteral("Holiday"));
    GrdSub = form.gridView(QStringLiteral("GrdSub"), frame::Caption::unlabelled(QStringLiteral("Attendance")));
    // Owned by the screen as its parent, so Qt deletes it with the screen.
    m_day = new AttendanceDayModel(this);
    GrdSub->setModel(m_day);
    // No cell editor ever opens. Marks arrive through eventFilter, which calls setData itself.
    GrdSub->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdSub->installEventFilter(this);
    QLabel *legend[] = {form.label(QStringLiteral("Label7"), QStringLiteral("P : Present")),
                        form.label(QStringLiteral("Label8"), QStringLiteral("A : Absent")),
                        form.label(QStringLiteral("Label9"), QStringLiteral("L : On Leave")),
                        form.label(QStringLiteral("Label10"), QStringLiteral("S : Sick Leave"))};
    Command3 = form.button(QStringLiteral("Command3"), QStringLiteral("Create This Month"));
    Command2 = form.button(QStringLiteral("Command2"), QStringLiteral("Report"));
    Command1 = form.button(QStringLiteral("Command1"), QStringLiteral("Cl&ose"));

    auto *frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *fields = new QFormLayout;
    frame::Form::addRow(fields, Combo1);
    frame::Form::addRow(fields, Combo2);
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(DTP);
    dateRow->addWidget(Label11);
    dateRow->addWidget(Label12);
    dateRow->addStretch(1);
    fields->addRow(frame::Form::captionLabel(DTP), dateRow);
    auto *legendRow = new QHBoxLayout;
    legendRow->setSpacing(24);
    for (QLabel *l : legend) legendRow->addWidget(l);
    legendRow->addStretch(1);
    auto *inner = new QVBoxLayout(frame1);
    inner->addLayout(fields);
    inner->addWidget(GrdSub, 1);
    inner->addLayout(legendRow);
    inner->addLayout(frame::Form::buttonRow({Command3, Command2, Command1}));
    auto *layout = new QHBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(frame1, 20);
    layout->addStretch(1);
    resize(860, 600);

    connect(Command3, &QPushButton::clicked, this, &frmStaffAtt::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmStaffAtt::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmStaffAtt::Command1_Click);
    // m_row moves on before the row left is written. If the write is refused, ShowDay runs and
    // calls writeBack for m_row, which by then is the new row and not the refused one.
    connect(GrdSub, &frame::GridView::rowChanged, this, [this](int row) {
        const int left = m_row;
        m_row = row;
        if (left == row) return;
        frame::guard([this, left] {
            if (!writeBack(left)) ShowDay();
        });
    });
    frame::guardLoad([this] { load(); });
    // Connected after the opening, which chooses the session and shows the day once.
    auto again = [this] { frame::guard([this] { ShowDay(); }); };
    // The session box is editable, so this signal also comes with each letter typed, and the day
    // is read again each time.
    connect(Combo1, &QComboBox::currentTextChanged, this, again);
    connect(Combo2, &QComboBox::currentIndexChanged, this, again);
    connect(DTP, &QDateEdit::dateChanged, this, again);
}

frmStaffAtt::~frmStaffAtt() = default;

void frmStaffAtt::load() {
    // Read once at opening; ShowDay and the report both use this value.
    m_weeklyHoliday = m_holidays.weeklyHoliday();
    const QDate today = ui::Clock::today();
    {
        const QSignalBlocker quiet(DTP);
        DTP->setDate(today);
    }
    const QStringList labels = m_holidays.sessionLabels();
    {
        const QSignalBlocker quiet1(Combo1), quiet2(Combo2);
        fillSessions(Combo1, labels, today);
        // Chooses the last session. An empty list gives -1, which is no choice.
        Combo1->setCurrentIndex(Combo1->count() - 1);
        Combo2->clear();
        frame::FillCombo(frame::staffCategories(), Combo2, true, true);
        Combo2->setCurrentIndex(0);
    }
    const bool may = frame::hasRight(frame::Right::StaffAttendance);
    Command3->setEnabled(may);
    Command2->setEnabled(may);
    // The caption is settled here once, for today's month and the session chosen at opening.
    if (m_store.monthHasRows(Combo1->currentText(), today)) Command3->setText(QStringLiteral("Update"));
    ShowDay();
}

// The first entry and no choice at all (-1) both give 0 instead of a category's code.
qint64 frmStaffAtt::category() const { return Combo2->currentIndex() > 0 ? frame::ComboCode(Combo2->currentText()) : 0; }

void frmStaffAtt::ShowDay() {
    // Has to come before the reset below, which throws waiting marks away. The answer is not
    // needed, as the day is read afresh in either case.
    writeBack(m_row);
    const QDate day = DTP->date();
    const QString session = Combo1->currentText().trimmed();
    Label11->setText(weekdayName(day));
    const bool working = m_store.isWorkingDay(session, day, m_weeklyHoliday);
    Label12->setText(working ? QString() : QStringLiteral("Holiday"));
    // This decides for the whole day; the model's flags then shut out single employees who were
    // not employed on it.
    const bool editable = working && frame::hasRight(frame::Right::StaffAttendance);
    // Set before the reset, so that a row change raised by it leaves row 0, for which writeBack
    // has nothing to do, and not an old row number that now means another employee.
    m_row = 0;
    if (session.isEmpty()) {
        m_day->reset({}, day, editable);
        return;
    }
    m_day->reset(m_store.showDay(session, category(), day, working, ui::Clock::today()), day, editable);
    GrdSub->setColWidth(AttendanceDayModel::Cid, 0);
    GrdSub->setColWidth(AttendanceDayModel::Eid, 585);
    GrdSub->setColWidth(AttendanceDayModel::Name, 2240);
    GrdSub->setColWidth(AttendanceDayModel::Category, 1785);
    GrdSub->setColWidth(AttendanceDayModel::Designation, 1340);
    GrdSub->setColWidth(AttendanceDayModel::Month, 0);
    GrdSub->setColWidth(AttendanceDayModel::Session, 1080);
    // On a holiday the column of marks gets no width, and the rows show the employees only.
    GrdSub->setColWidth(AttendanceDayModel::Mark, working ? 600 : 0);
}

// Sends one waiting mark to the store and answers true when there was nothing to send. The day
// comes from the model, not from the date box: when the user types a mark on the 5th and moves the
// date to the 6th, the box already says 6 while the mark belongs to the 5th.
bool frmStaffAtt::writeBack(int row) {
    if (!m_day->changed(row - 1)) return true;
    const std::optional<frame::Refusal> refused = m_store.setMark(m_day->row(row - 1), m_day->day());
    // Cleared after a refusal too, or the ShowDay that follows would send the same mark and show
    // the same message again. If setMark throws, this line is not reached and the mark goes on
    // waiting.
    m_day->setWritten(row - 1);
    if (!refused) return true;
    // Another desk marked the day meanwhile: its mark stands, shown when the day is read again.
    ui::message(refused->text, refused->title, ui::Icon::Critical);
    return false;
}

bool frmStaffAtt::eventFilter(QObject *watched, QEvent *event) {
    if (watched != GrdSub || event->type() != QEvent::KeyPress) return Screen::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = frame::isEnterKey(key->key());
    // Moving about the grid stays; what would type is taken only as a mark of the day.
    if (!enter && key->text().isEmpty()) return false;
    const QModelIndex at = GrdSub->currentIndex();
    // Typed text and Enter are swallowed outside the column of marks and on days that may not be
    // marked, so they never reach the grid's own handling.
    if (!at.isValid() || at.column() != AttendanceDayModel::Mark || !m_day->editable()) return true;
    if (enter) {
        // Moving down raises rowChanged, which writes the row just left. So "P", Enter, "A", Enter
        // marks two employees and stores both. On the last row the cursor stays, and the mark
        // waits until the row is left, the day is shown again or the screen is closed.
        if (at.row() + 1 < m_day->rowCount()) GrdSub->setCurrentIndex(at.sibling(at.row() + 1, at.column()));
        return true;
    }
    m_day->setData(at, key->text(), Qt::EditRole);  // refuses all but the four capitals, and outside employment
    return true;
}

void frmStaffAtt::Command3_Click() {
    frame::guard([this] {
        const QString session = Combo1->currentText().trimmed();
        if (session.isEmpty()) return;
        // The waiting mark is stored before the month is created or updated. A refusal needs no
        // handling here, since ShowDay reads the day again below.
        writeBack(m_row);
        m_store.createMonth(session, DTP->date());
        ShowDay();
        ui::message(QStringLiteral("Month Updated."), QStringLiteral("Month Attendance"), ui::Icon::Information);
    });
}

void frmStaffAtt::Command2_Click() {
    frame::guard([this] {
        const QString session = Combo1->currentText().trimmed();
        if (session.isEmpty()) return;
        // The report is made from the store, so the mark still waiting has to be there first.
        // After a refusal the grid is read again, to agree with what is printed.
        if (!writeBack(m_row)) ShowDay();
        const QString name = entryName(Combo2->currentText());
        frame::ShowReport(m_store.report(session, category(), name, DTP->date(), m_weeklyHoliday, ui::Clock::today(),
                                         frame::session().settings.printHeadingReports));
    });
}

void frmStaffAtt::Command1_Click() {
    // Closing stands outside the guard: a refused mark is reported but does not keep the screen
    // open.
    frame::guard([this] { writeBack(m_row); });
    closeScreen();
}

}  // namespace staff
