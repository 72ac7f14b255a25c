/*
 * Creates the result entry desk's widgets, places them in nested layouts and connects their
 * signals to the screen's handlers. The constructor runs the stages in a fixed order: widgets,
 * connections, timer, first load, and the timer's start last. The number box txtLabNo is the state
 * the routes to an order share: Return in it reads the number, and the grids of earlier orders and
 * new tests write their number into it before calling LoadOrder. The result and remarks boxes
 * share one suggestion list but carry separate save actions. The panels for search, earlier
 * orders, new tests and samples are built hidden in the side column.
 */
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/ticker.h"
#include "laboratory/screens/frmTestLabMain.h"
#include "laboratory/screens/phrasecompletion.h"
#include "laboratory/storedcolumns.h"

namespace laboratory {

// wireControls connects to widgets that buildControls creates, so the two cannot change places.
// The timer is connected before Form_Load but started after it, so the ticks started here, one
// second apart, cannot reach a desk that is still loading.
frmTestLabMain::frmTestLabMain(QWidget *parent) : Screen(QStringLiteral("frmTestLabMain"), QStringLiteral("Result Entry"), parent) {
    buildControls();
    wireControls();
    Timer1 = new frame::Ticker(QStringLiteral("Timer1"), 1000, this);
    connect(Timer1, &frame::Ticker::timeout, this, &frmTestLabMain::Timer1_Timer);
    Form_Load();
    Timer1->start();
}

// The widgets are made first, because the layouts further down ask captionLabel for the caption
// belonging to a finished field. The order of creation does not decide the position on the page;
// the layouts do.
void frmTestLabMain::buildControls() {
    frame::Form form(this);
    QLabel *title = form.heading(QStringLiteral("lblTitle"), QStringLiteral("Laboratory"));
    QLabel *labMark = form.label(QStringLiteral("lblLab"), QStringLiteral("Lab #"));
    txtLabNo = form.lineEdit(QStringLiteral("txtLabNo"), QStringLiteral("   Lab No."));
    cmdPrevious = form.button(QStringLiteral("cmdPrevious"), QStringLiteral("Previous"));
    // The arrow icon replaces the word on the button, and the accessible name keeps the word for
    // screen readers. The same is done for cmdNext.
    cmdPrevious->setText(QString());
    cmdPrevious->setAccessibleName(QStringLiteral("Previous"));
    cmdPrevious->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    cmdNext = form.button(QStringLiteral("cmdNext"), QStringLiteral("Next"));
    cmdNext->setText(QString());
    cmdNext->setAccessibleName(QStringLiteral("Next"));
    cmdNext->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    txtPRNo = form.lineEdit(QStringLiteral("txtPRNo"), QStringLiteral("PR No:"));
    txtPName = form.lineEdit(QStringLiteral("txtPName"), QStringLiteral("Patient Name:"));
    txtGenderAge = form.lineEdit(QStringLiteral("txtGenderAge"), QStringLiteral("Gender/Age:"));
    txtPhysician = form.lineEdit(QStringLiteral("txtPhysician"), QStringLiteral("Physician:"));
    txtRDate = form.lineEdit(QStringLiteral("txtRDate"), {QStringLiteral("Report Date:"), "lblRDate"});
    txtDelDate = form.lineEdit(QStringLiteral("txtDelDate"), {QStringLiteral("Report Date:"), "lblDelDate"});
    txtTests = form.lineEdit(QStringLiteral("txtTests"), QStringLiteral("Test Required:"));
    // These six boxes only show the particulars of the order. txtPRNo is left out of the list, so
    // it stays open for typing.
    for (QLineEdit *shown : {txtPName, txtGenderAge, txtPhysician, txtRDate, txtDelDate, txtTests}) shown->setReadOnly(true);
    lblNew = form.label(QStringLiteral("lblNew"), QStringLiteral("NEW TEST"), QStringLiteral("New tests waiting"));
    // A QLabel has no clicked signal, so this label is among the widgets whose events wireControls
    // passes to the screen's event filter; the hand cursor marks it as something to click.
    lblNew->setCursor(Qt::PointingHandCursor);
    lblNew->hide();
    cmdSamples = form.button(QStringLiteral("cmdSamples"), QStringLiteral("See Specimine Details:"));
    grdLines = form.listGrid(QStringLiteral("grdLines"), QStringLiteral("Result lines"));
    grdDetails = form.listGrid(QStringLiteral("grdDetails"), QStringLiteral("Line details"));
    txtResult = form.lineEdit(QStringLiteral("txtResult"), QStringLiteral("Result :"));
    cmdSaveResult = form.button(QStringLiteral("cmdSaveResult"), QStringLiteral("Save Result"));
    cmdSaveResult->setToolTip(QStringLiteral("Ctl + S"));
    txtRemarks = form.lineEdit(QStringLiteral("txtRemarks"), QStringLiteral("Remarks:"));
    // Names the stored column that each box's text belongs to. A box that is only typed in to find
    // something goes to storesNoText instead, as the number boxes and txtFind do.
    frame::storeInto({{txtResult, stored::Result}, {txtRemarks, stored::ResultRemarks}});
    frame::storesNoText({txtLabNo, txtPRNo});  // the order to find
    cmdSaveRemarks = form.button(QStringLiteral("cmdSaveRemarks"), QStringLiteral("Save Remarks"));
    cmdSaveRemarks->setToolTip(QStringLiteral("Ctl + S"));
    lstPhrases = form.listBox(QStringLiteral("lstPhrases"), frame::Caption::unlabelled(QStringLiteral("Suggestions")));
    cmdSave = form.button(QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdReport = form.button(QStringLiteral("cmdReport"), QStringLiteral("Report"));
    cmdClose = form.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    cmdSearch = form.button(QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    cmdEarlier = form.button(QStringLiteral("cmdEarlier"), QStringLiteral("Earlier Orders"));
    fraSearch = form.frame(QStringLiteral("fraSearch"), QStringLiteral("Search"));
    frame::Form within = form.within(fraSearch);
    txtFind = within.lineEdit(QStringLiteral("txtFind"), frame::Caption::unlabelled(QStringLiteral("Search")));
    frame::storesNoText({txtFind});
    grdFind = within.listGrid(QStringLiteral("grdFind"), QStringLiteral("Patients found"));
    // The layout belongs to fraSearch, which makes the frame the parent of both widgets, so hiding
    // or showing the frame takes the search box and its grid along.
    auto *searchLayout = new QVBoxLayout(fraSearch);
    searchLayout->addWidget(txtFind);
    searchLayout->addWidget(grdFind, 1);
    fraSearch->hide();
    grdEarlier = form.listGrid(QStringLiteral("grdEarlier"), QStringLiteral("Earlier orders"));
    grdAlerts = form.listGrid(QStringLiteral("grdAlerts"), QStringLiteral("New tests"));
    grdSamples = form.listGrid(QStringLiteral("grdSamples"), QStringLiteral("Samples"));
    // The casts give the braced list one element type. A hidden widget takes no room in a layout,
    // so the side column keeps its height for the details grid until one of these is shown.
    for (QWidget *hidden : {static_cast<QWidget *>(grdEarlier), static_cast<QWidget *>(grdAlerts), static_cast<QWidget *>(grdSamples)})
        hidden->hide();

    auto *number = new QHBoxLayout;
    number->addWidget(frame::Form::captionLabel(txtLabNo));
    number->addWidget(cmdPrevious);
    number->addWidget(txtLabNo);
    number->addWidget(cmdNext);
    number->addWidget(labMark);
    number->addStretch();
    number->addWidget(lblNew);
    number->addWidget(cmdSearch);
    number->addWidget(cmdEarlier);

    auto *patient = new QGridLayout;
    const QList<QLineEdit *> left{txtPRNo, txtPName, txtGenderAge, txtPhysician};
    const QList<QLineEdit *> right{txtRDate, txtDelDate, txtTests};
    for (int i = 0; i < left.size(); ++i) {
        patient->addWidget(frame::Form::captionLabel(left[i]), i, 0);
        patient->addWidget(left[i], i, 1);
    }
    for (int i = 0; i < right.size(); ++i) {
        patient->addWidget(frame::Form::captionLabel(right[i]), i, 2);
        patient->addWidget(right[i], i, 3);
    }
    // The left column fills rows 0 to 3 and the right one rows 0 to 2, which leaves row 3, column
    // 3 free for this button. A fourth box added to the right list would land in the same cell.
    patient->addWidget(cmdSamples, 3, 3);

    auto *entry = new QGridLayout;
    entry->addWidget(frame::Form::captionLabel(txtResult), 0, 0);
    entry->addWidget(txtResult, 0, 1);
    entry->addWidget(cmdSaveResult, 0, 2);
    entry->addWidget(frame::Form::captionLabel(txtRemarks), 1, 0);
    entry->addWidget(txtRemarks, 1, 1);
    entry->addWidget(cmdSaveRemarks, 1, 2);
    // The suggestions sit in the boxes' own column, below both, because the one list serves the
    // result and the remarks alike.
    entry->addWidget(lstPhrases, 2, 1);
    lstPhrases->setMaximumHeight(90);
    txtLabNo->setMaximumWidth(140);
    txtPRNo->setMaximumWidth(220);

    auto *side = new QVBoxLayout;
    // The details grid and the search frame have the same stretch, so they share the spare height
    // equally while the search is open. The three grids below have no stretch and do not compete
    // for it.
    side->addWidget(grdDetails, 1);
    side->addLayout(entry);
    side->addWidget(fraSearch, 1);
    side->addWidget(grdEarlier);
    side->addWidget(grdAlerts);
    side->addWidget(grdSamples);

    auto *work = new QHBoxLayout;
    // The spare width is shared three to two: of 1000 pixels the lines get about 600 and the side
    // column about 400, as far as the minimum sizes allow.
    work->addWidget(grdLines, 3);
    work->addLayout(side, 2);

    // Built with the screen as its parent, this becomes the screen's own layout. The inner layouts
    // are made without a parent and pass to it, or to the layout holding them, through addLayout.
    auto *page = new QVBoxLayout(this);
    page->addWidget(title);
    page->addLayout(number);
    page->addLayout(patient);
    page->addLayout(work, 1);
    page->addLayout(frame::Form::buttonRow({cmdSave, cmdReport, cmdClose}));
}

// Runs once, after buildControls, since connecting needs both ends to exist. A second call would
// connect the handlers twice and run them twice for one click.
void frmTestLabMain::wireControls() {
    // The PR number: digits typed, shown with the dash it is stored with.
    frame::applyFieldConventions(this, {{.field = txtLabNo, .kind = frame::Kind::Count},
                                        {.field = txtPRNo, .filter = frame::KeyFilter::DigitsOnly, .kind = frame::Kind::Code},
                                        {.field = txtResult},
                                        {.field = txtRemarks}});
    // One completion object works the shared list for both boxes. Each box hands over its own save
    // action, so a result and a remark keep separate ways of being saved.
    m_completion = new PhraseCompletion(lstPhrases, this);
    m_completion->serve(txtResult, [this] { saveResult(); });
    m_completion->serve(txtRemarks, [this] { saveRemarks(); });

    // The number is read inside the guard together with the load, so a text that countIn refuses
    // does not go on to showOrder.
    connect(txtLabNo, &QLineEdit::returnPressed, this, [this] { frame::guard([&] { showOrder(int(frame::countIn(txtLabNo))); }); });
    connect(cmdPrevious, &QPushButton::clicked, this, &frmTestLabMain::previousOrder);
    connect(cmdNext, &QPushButton::clicked, this, &frmTestLabMain::nextOrder);
    // A mouse click that moves to another cell reaches selectLine twice: first with false as the
    // current cell changes, then with true for the click. Moving by keyboard gives only the call
    // with false.
    connect(grdLines, &QTableWidget::cellClicked, this, [this] { selectLine(true); });
    // While m_selecting is set, a change of the current cell is ignored here. The flag does not
    // hold back the click handler above.
    connect(grdLines, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_selecting) selectLine(false);
    });
    // Qt counts the data rows from 0, while the grid's own numbering has the heading as row 0. A
    // double click on the first line arrives as 0 and is passed on as 1.
    connect(grdLines, &QTableWidget::cellDoubleClicked, this, [this](int row) { togglePrint(row + 1); });
    connect(cmdSaveResult, &QPushButton::clicked, this, &frmTestLabMain::saveResult);
    connect(cmdSaveRemarks, &QPushButton::clicked, this, &frmTestLabMain::saveRemarks);
    connect(cmdSave, &QPushButton::clicked, this, &frmTestLabMain::cmdSave_Click);
    connect(cmdReport, &QPushButton::clicked, this, &frmTestLabMain::cmdReport_Click);
    // The timer is stopped before the screen closes, so it does not go on ticking for a desk that
    // is being closed.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        Timer1->stop();
        closeScreen();
    });
    connect(cmdSamples, &QPushButton::clicked, this, &frmTestLabMain::showSamples);
    connect(cmdSearch, &QPushButton::clicked, this, &frmTestLabMain::openSearch);
    connect(txtFind, &QLineEdit::textChanged, this, &frmTestLabMain::refillSearch);
    connect(grdFind, &QTableWidget::cellDoubleClicked, this, &frmTestLabMain::pickSearchRow);
    connect(cmdEarlier, &QPushButton::clicked, this, &frmTestLabMain::showEarlierOrders);
    // Column 3 holds the order's number. The order already named in the number box is not loaded
    // again; for another one the box is set first, so that box and desk name the same order.
    connect(grdEarlier, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        const int order = grdEarlier->TextMatrix(row + 1, 3).toInt();
        if (order != labNo()) {
            txtLabNo->setText(QString::number(order));
            LoadOrder(order);
        }
    });
    // Here the number is in column 1, and the order is loaded even if the box already names it.
    // The focus then returns to the number box, ready for the next number.
    connect(grdAlerts, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        const int order = grdAlerts->TextMatrix(row + 1, 1).toInt();
        txtLabNo->setText(QString::number(order));
        LoadOrder(order);
        txtLabNo->setFocus();
    });
    // The screen's eventFilter sees the events of these widgets before they do. A widget that
    // needs its own keys, focus or click handling there has to be added to this list.
    for (QWidget *w : {static_cast<QWidget *>(txtLabNo), static_cast<QWidget *>(cmdPrevious), static_cast<QWidget *>(cmdNext),
                       static_cast<QWidget *>(cmdSaveResult), static_cast<QWidget *>(cmdSaveRemarks), static_cast<QWidget *>(lblNew), static_cast<QWidget *>(txtFind), static_cast<QWidget *>(grdFind),
                       static_cast<QWidget *>(grdEarlier), static_cast<QWidget *>(grdAlerts), static_cast<QWidget *>(grdSamples)})
        w->installEventFilter(this);
}

}  // namespace laboratory
