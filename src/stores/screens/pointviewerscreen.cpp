/*
 * Shows a saved point document and can print it. The constructor builds the controls, turns the
 * texts into a description of reads and columns, and hands both to a Viewer, which does the
 * loading. The Viewer calls back into applyRights() through cleared(), and printing asks it which
 * number is shown.
 */
#include "stores/screens/pointviewerscreen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "stores/screens/issueprint.h"
#include "stores/storedcolumns.h"

namespace stores {

// The viewer with the screen's own reset work.
class PointViewerScreen::Viewer : public frame::DocumentViewer {
public:
    Viewer(PointViewerScreen *screen, frame::DocumentViewerDescription d, const frame::DocumentViewerControls &c)
        : DocumentViewer(screen, std::move(d), c), m_screen(screen) {}

protected:
    // Applies the user's right again whenever the viewer reports a reset, so the buttons do not
    // keep an older state.
    void cleared() override { m_screen->applyRights(); }

private:
    PointViewerScreen *m_screen;
};

// The base class is initialised before m_texts, so it still reads texts whole; after the move only
// m_texts may be used.
PointViewerScreen::PointViewerScreen(PointViewerTexts texts) : Screen(texts.objectName, texts.caption), m_texts(std::move(texts)) {
    frame::Form form(this);
    lblTitle = form.label("lblTitle", m_texts.title);
    QFont heading = lblTitle->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 6);
    lblTitle->setFont(heading);
    lblDate = form.label("lblDate", {}, QStringLiteral("Today"));
    lblTime = form.label("lblTime", {}, QStringLiteral("Time"));
    txtPoint = form.lineEdit("txtPoint", "Point Name:");
    txtNo = form.lineEdit("txtNo", "Issue No:");
    txtDate = form.lineEdit("txtDate", "Date:");
    // The issue number is left as the one box the user can type in.
    for (QLineEdit *box : {txtPoint, txtDate}) box->setReadOnly(true);
    frame::storesNoText({txtNo});  // the voucher to show
    MSFG = form.grid("MSFG", frame::Caption::unlabelled(QStringLiteral("Lines")));
    lblTotal = form.label("lblTotal", QStringLiteral("Total Items : 0"));
    // With no print title cmdPrint stays null, which is why the later uses in the layout, the tab
    // order and applyRights() test it.
    if (!m_texts.printTitle.isEmpty()) cmdPrint = form.button("cmdPrint", QStringLiteral("&Pint    (F4)"));
    cmdExit = form.button("cmdExit", QStringLiteral("&Exit  (F8)"));

    auto *top = new QHBoxLayout;
    top->addWidget(lblTitle);
    top->addStretch();
    top->addWidget(lblDate);
    top->addSpacing(12);
    top->addWidget(lblTime);
    auto *fields = new QFormLayout;
    frame::Form::addRow(fields, txtPoint);
    frame::Form::addRow(fields, txtNo);
    frame::Form::addRow(fields, txtDate);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblTotal);
    bottom->addStretch();
    if (cmdPrint) bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(fields);
    layout->addWidget(MSFG, 1);
    layout->addLayout(bottom);
    if (cmdPrint) frame::Form::tabOrder({txtNo, cmdPrint, cmdExit});
    else frame::Form::tabOrder({txtNo, cmdExit});
    resize(900, 560);

    if (cmdPrint) connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &PointViewerScreen::closeScreen);

    // Each function below captures its own copy of the reads, so none of them depends on the
    // screen's members.
    const PointDocumentReads reads = m_texts.reads;
    frame::DocumentViewerDescription d;
    d.highestNumber = [reads] { return reads.highestNumber(); };
    d.lineCount = [reads](qint64 n) { return reads.lineCount(n); };
    d.lines = [reads](qint64 n) { return reads.lines(n); };
    d.header = [reads](qint64 n) { return reads.header(n); };
    d.columns = m_texts.columns;
    d.workTable = m_texts.workTable;
    m_viewer = new Viewer(this, std::move(d),
                          frame::DocumentViewerControls().number(txtNo).point(txtPoint).date(txtDate).grid(MSFG).count(lblTotal)
                              .time(lblTime).today(lblDate).print(cmdPrint).exit(cmdExit));
    // Started last, when every control exists that applyRights() may touch.
    m_viewer->start();
    txtNo->setFocus();
}

// The headings are left empty; only the batch column's alignment varies between callers.
QList<frame::GridColumn> issueViewColumns(Qt::Alignment batch) {
    return {{QString(), 600}, {QString(), 2235}, {QString(), 8200}, {QString(), 1900, batch},
            {QString(), 1620, frame::AlignTopCentre}};
}

// Without a right in the texts the controls stay as they are. With one, Print follows it, and the
// number box does so only when rightGatesNumber is set: if that is false, a user lacking the right
// can still type a number but cannot print.
void PointViewerScreen::applyRights() {
    if (!m_texts.right) return;
    const bool allowed = frame::session().has(*m_texts.right);
    if (cmdPrint) cmdPrint->setEnabled(allowed);
    if (m_texts.rightGatesNumber) txtNo->setEnabled(allowed);
}

void PointViewerScreen::cmdPrint_Click() {
    // The lines are read for the number the viewer holds as shown; the point, number and date come
    // from the boxes.
    frame::guard([&] {
        PrintIssue(m_texts.reads.printLines(m_viewer->shownNumber()), txtPoint->text(), txtNo->text(), txtDate->text(),
                   m_texts.printTitle);
    });
}

}  // namespace stores
