/*
 * Lets the signed-in user build a queue of printers out of the installed ones and choose the
 * current one. The constructor lays out the two lists and loads them; after that each change goes
 * to PrinterQueueStore first and the grid is filled again from there. The grid also serves as the
 * handlers' source: they read the queue number and the name back from the cells of the selected
 * row. Removing a printer or setting the default also updates the printer kept in the session
 * settings.
 */
#include "frame/printing/frmPrinter.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/printing/printerqueue.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "platform/print/printers.h"
#include "platform/ui/ui.h"

namespace frame {

// Grid widths of the old screen, in twips (15 to a pixel).
static int twips(int t) { return t / 15; }

frmPrinter::frmPrinter(QWidget *parent) : Screen(QStringLiteral("frmPrinter"), QStringLiteral("Printer"), parent, Qt::Window) {
    FrmMn = new QFrame(this);
    FrmMn->setObjectName(QStringLiteral("FrmMn"));
    Form form(FrmMn);

    auto *installed = new QGroupBox(QStringLiteral("Installed Printers"), FrmMn);
    List1 = form.within(installed).listBox("List1", Caption::unlabelled(installed->title()));
    (new QVBoxLayout(installed))->addWidget(List1);

    auto *queued = new QGroupBox(QStringLiteral("Printer in Queue"), FrmMn);
    MSDP = form.within(queued).table("MSDP", Caption::unlabelled(queued->title()), 5);
    // FillQueue writes its cells in this order, and the handlers read the queue number from column
    // 1 and the name from column 2, so a moved column must be changed in all these places.
    MSDP->setHorizontalHeaderLabels({QStringLiteral("S.NO"), QStringLiteral("SNO"), QStringLiteral("PrinterName"), QStringLiteral("Def"),
                                     QStringLiteral("UID")});
    MSDP->verticalHeader()->hide();
    MSDP->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With one row at most selected, the first range in selectedRow() is the whole selection.
    MSDP->setSelectionMode(QAbstractItemView::SingleSelection);
    MSDP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSDP->setColumnHidden(0, true);
    // The division drops the remainder: 700 twips become 46 pixels, 3000 become 200.
    MSDP->setColumnWidth(1, twips(700));
    MSDP->setColumnWidth(2, twips(3000));
    MSDP->setColumnWidth(3, twips(700));
    MSDP->setColumnWidth(4, twips(600));
    (new QVBoxLayout(queued))->addWidget(MSDP);

    Command4 = form.button("Command4", QStringLiteral("Add >>"));
    Command5 = form.button("Command5", QStringLiteral("<< Remove"));
    Command6 = form.button("Command6", QStringLiteral("Set Selected as Default"));
    Command7 = form.button("Command7", QStringLiteral("Close"));

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(Command4);
    middle->addWidget(Command5);
    middle->addStretch();
    auto *lists = new QHBoxLayout;
    lists->addWidget(installed, 1);
    lists->addLayout(middle);
    lists->addWidget(queued, 2);
    QHBoxLayout *bottom = Form::buttonRow({Command6, Command7});
    auto *frame = new QVBoxLayout(FrmMn);
    frame->addLayout(lists);
    frame->addLayout(bottom);
    auto *outer = new QHBoxLayout(this);
    outer->addStretch();
    outer->addWidget(FrmMn);
    outer->addStretch();

    connect(Command4, &QPushButton::clicked, this, &frmPrinter::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmPrinter::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmPrinter::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmPrinter::Command7_Click);

    // Comes last because it fills List1 and MSDP, which must exist by then.
    Form_Load();
}

void frmPrinter::FillQueue() {
    // Read before the grid is emptied, so a query that throws leaves the old rows standing.
    const QList<QueuedPrinter> rows = PrinterQueueStore::queue(session().userId);
    // Going through zero rows drops the old items and the selection with them, so after each
    // refill the user has to pick a row again.
    MSDP->setRowCount(0);
    MSDP->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const QueuedPrinter &p = rows[i];
        // The first cell is the row's place in the grid, the second the printer's number in the
        // queue, and the two need not be equal.
        const QStringList cells{QString::number(i + 1), QString::number(p.sno), p.name, QString::number(p.isDefault ? 1 : 0),
                                QString::number(p.uid)};
        for (int c = 0; c < cells.size(); ++c) MSDP->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
}

void frmPrinter::Form_Load() {
    guardLoad([this] {
        FillQueue();
        // Emptied first, so that loading again does not list each printer twice.
        List1->clear();
        for (const QString &name : print::printers())
            if (!name.trimmed().isEmpty()) List1->addItem(name);
    });
}

// Gives -1 when no row is selected, and the handlers then return without doing anything.
int frmPrinter::selectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = MSDP->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void frmPrinter::Command4_Click() {
    // Without a chosen printer there is nothing to add.
    if (!List1->currentItem()) return;
    const QString name = List1->currentItem()->text();
    guard([&] {
        const int uid = session().userId;
        // The check is made for this user's queue only, against the name exactly as the list shows
        // it.
        if (PrinterQueueStore::contains(uid, name)) {
            ui::message(QStringLiteral("Selected printer already exist. Cannot add again"), QStringLiteral("Printer exist"), ui::Icon::Critical);
            return;
        }
        PrinterQueueStore::add(uid, name);
        FillQueue();
    });
}

void frmPrinter::Command5_Click() {
    const int row = selectedRow();
    if (row < 0) return;
    // Taken before the work starts, because FillQueue deletes the cell it is read from.
    const int sno = MSDP->item(row, 1)->text().toInt();
    guard([&] {
        Session &s = session();
        PrinterQueueStore::remove(s.userId, sno);
        FillQueue();
        // The removed printer may have been the current one, so the session takes over what the
        // store now names as current. NextQueuedPrinter counts on from this number.
        const auto [currentSno, currentName] = PrinterQueueStore::current(s.userId);
        s.settings.printerSno = currentSno;
        s.settings.printerName = currentName;
    });
}

void frmPrinter::Command6_Click() {
    const int row = selectedRow();
    if (row < 0) return;
    const int sno = MSDP->item(row, 1)->text().toInt();
    const QString name = MSDP->item(row, 2)->text();
    guard([&] {
        // The answer is not used: the printer becomes the default of the queue even when it could
        // not be made the desktop's.
        makeDefaultWhenInstalled(name);
        Session &s = session();
        PrinterQueueStore::setDefault(s.userId, sno);
        // Set after the store has taken the change, so if that throws, the session keeps its
        // earlier printer.
        s.settings.printerSno = sno;
        s.settings.printerName = name;
        FillQueue();
    });
}

void frmPrinter::Command7_Click() { closeScreen(); }

void registerPrinterScreens() { registerScreen<frmPrinter>(QStringLiteral("frmPrinter")); }

}  // namespace frame
