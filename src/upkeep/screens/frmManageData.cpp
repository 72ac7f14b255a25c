#include "upkeep/screens/frmManageData.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/rowset.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/storedtext.h"
#include "platform/db/error.h"
#include "platform/ui/ui.h"
#include "upkeep/medicineimport.h"
#include "upkeep/typedsql.h"

namespace upkeep {

namespace {

// The rows of a typed select as the grid shows a statement's: each column's type is that of
// its first value that is not Null.
frame::RowSet asRowSet(const TypedSqlResult &result) {
    frame::RowSet rows;
    rows.columns = result.columns;
    rows.rows = result.rows;
    for (int column = 0; column < result.columns.size(); ++column) {
        QMetaType type;
        for (const QVariantList &row : result.rows)
            if (!row.value(column).isNull()) {
                type = row.value(column).metaType();
                break;
            }
        rows.types << type;
    }
    return rows;
}

}  // namespace

frmManageData::frmManageData(QWidget *parent) : Screen(QStringLiteral("frmManageData"), QStringLiteral("Manage database"), parent) {
    frame::Form form(this);
    Label1 = form.label("Label1", QStringLiteral("Direct SQL to Database"));
    Text1 = form.textBox("Text1", frame::Caption::unlabelled(QStringLiteral("Direct SQL to Database")));
    frame::storesNoText({Text1});  // a statement to run
    Text1->setPlainText(QStringLiteral("Select Field from Table where condition order by\n"));  // sql-ok: the box's opening hint
    MSFG = form.grid("MSFG", frame::Caption::unlabelled(QStringLiteral("Result")));
    WanButton1 = form.button("WanButton1", QStringLiteral("Show"));
    WanButton2 = form.button("WanButton2", QStringLiteral("Execute"));
    WanButton4 = form.button("WanButton4", QStringLiteral("Close"));
    Import = form.button("Import", QStringLiteral("Import"));

    QFont font = Label1->font();
    font.setBold(true);
    Label1->setFont(font);
    Label1->setToolTip(QStringLiteral("Double-click to lock or unlock the statement"));
    Label1->installEventFilter(this);
    Text1->setTabChangesFocus(true);
    Text1->setMinimumHeight(90);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Text1);
    layout->addLayout(frame::Form::buttonRow({WanButton1, WanButton2, Import, WanButton4}));
    layout->addWidget(MSFG, 1);
    resize(760, 520);

    frame::Form::tabOrder({Text1, WanButton1, WanButton2, Import, WanButton4});
    connect(WanButton1, &QPushButton::clicked, this, &frmManageData::WanButton1_Click);
    connect(WanButton2, &QPushButton::clicked, this, &frmManageData::WanButton2_Click);
    connect(WanButton4, &QPushButton::clicked, this, &frmManageData::WanButton4_Click);
    connect(Import, &QPushButton::clicked, this, &frmManageData::Import_Click);
}

void frmManageData::presented() {
    // The menu tests the right, but whatever opens this screen must not hand out the database.
    if (frame::hasRight(frame::Right::DeleteAllRecords)) return;
    ui::message(QStringLiteral("Permission not granted."), QStringLiteral("User Rights"), ui::Icon::Critical);
    closeScreen();
}

bool frmManageData::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Label1 && event->type() == QEvent::MouseButtonDblClick) {
        Label1_DblClick();
        return true;
    }
    return Screen::eventFilter(watched, event);
}

void frmManageData::Label1_DblClick() { Text1->setReadOnly(!Text1->isReadOnly()); }

bool frmManageData::runTyped(const std::function<void(const QString &)> &work) {
    const QString typed = Text1->toPlainText();
    if (typed.trimmed().isEmpty()) return false;
    // Every failure is shown, a lost connection too: the typed statement is not repeated
    // behind the user's back.
    try {
        work(typed);
        return true;
    } catch (const db::Error &e) {
        ui::message(e.message(), QStringLiteral("Error"), ui::Icon::Critical);
    }
    return false;
}

void frmManageData::WanButton1_Click() {
    // One grid shows one statement's rows: several are refused before any of them runs.
    const qsizetype statements = typedStatements(Text1->toPlainText()).size();
    if (statements > 1) {
        ui::message(QStringLiteral("Show was refused: the box holds %1 statements, and Show lists the rows of one. Leave only the "
                                   "statement whose rows you want in the box, or run them all with Execute.")
                        .arg(statements),
                    QStringLiteral("Show"), ui::Icon::Information);
        return;
    }
    runTyped([&](const QString &typed) {
        // The one statement without what follows its semicolon (a comment), which the embedded
        // database would take for a second statement.
        const QStringList one = typedStatements(typed);
        frame::FillGrid(asRowSet(runTypedSql(db::mainConnection(), one.isEmpty() ? typed : one.first())), MSFG);
    });
}

void frmManageData::WanButton2_Click() {
    runTyped([&](const QString &typed) { executeTypedSql(db::mainConnection(), typed); });
}

void frmManageData::WanButton4_Click() { closeScreen(); }

void frmManageData::Import_Click() {
    try {
        importMedicineMaster(importSourceSettings(frame::session()));
    } catch (const db::Error &e) {
        ui::message(e.message(), QStringLiteral("Error"), ui::Icon::Critical);
    }
}

}  // namespace upkeep
