// The construction of "Laboratory Extra"; its handlers are in frmLabExtra.cpp.
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "laboratory/screens/frmLabExtra.h"
#include "laboratory/storedcolumns.h"
#include "reception/storedcolumns.h"

namespace laboratory {

namespace {

// One report tab: the label above its box and the box's object name. Both must stay plain Latin-1,
// as buildControls reads them with fromLatin1.
struct ReportTab {
    const char *caption;
    const char *name;
};

// In the order of Diagnostic, which is the order of the tabs; each tab is named as the store
// names the diagnostic's report (SpecialReportStore::caption), so a refusal names it as shown.
constexpr ReportTab reportTabs[DiagnosticCount] = {
    {"Ultrasound Report", "txtUltrasound"},
    {"X-Ray Report", "txtXRay"},
    {"ECG Details", "txtECG"},
    {"CT Scan Impression", "txtCTScan"},
    {"UltrMRI Impression", "txtMRI"},
};

// A multi-line report box under its caption label, which is its buddy and accessible name.
QPlainTextEdit *reportBox(QWidget *page, const QString &name, const QString &caption) {
    // The layout belongs to the page, which then owns and places both widgets; the stretch of 1
    // gives the box the height the label does not need.
    auto *label = new QLabel(caption, page);
    auto *box = new QPlainTextEdit(page);
    box->setObjectName(name);
    box->setAccessibleName(frame::accessibleText(caption));
    label->setBuddy(box);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(box, 1);
    return box;
}

// The caption is kept to a single word, so the tip says what the button acts on.
QPushButton *pictureButton(frame::Form &form, const QString &name, const QString &caption, const QString &tip) {
    QPushButton *b = form.button(name, caption);
    b->setToolTip(tip);
    return b;
}

}  // namespace

// Builds every control that frmLabExtra.cpp uses, so it must run before the constructor there
// makes its connections. Widgets are created through the form helpers and then arranged; nested
// forms, made with within, do the same for the search panel and the picture tab.
void frmLabExtra::buildControls() {
    frame::Form form(this);
    txtPRNo = form.lineEdit(QStringLiteral("txtPRNo"), QStringLiteral("PR No:"));
    cmdSearch = form.button(QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    lblParticulars = form.label(QStringLiteral("lblParticulars"), QString(), QStringLiteral("Particulars"));
    frame::showsStored({{lblParticulars, reception::stored::PatientName}});  // the patient's name, age, department and date

    auto *prRow = new QHBoxLayout;
    prRow->addWidget(frame::Form::captionLabel(txtPRNo));
    prRow->addWidget(txtPRNo);
    prRow->addWidget(cmdSearch);
    prRow->addWidget(lblParticulars, 1);

    auto *search = form.frame(QStringLiteral("fraSearch"), QStringLiteral("Search"));
    fraSearch = search;
    frame::Form s = form.within(search);
    txtSearch = s.lineEdit(QStringLiteral("txtSearch"), QStringLiteral("Name:"));
    frame::storesNoText({txtPRNo, txtSearch});  // the visit to find
    grdSearch = s.listGrid(QStringLiteral("grdSearch"), QStringLiteral("Visits"));
    auto *searchLayout = new QVBoxLayout(search);
    auto *searchRow = new QFormLayout;
    frame::Form::addRow(searchRow, txtSearch);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(grdSearch, 1);
    // A hidden widget takes no room in the layout, so the tabs fill its place until
    // cmdSearch_Click shows it.
    search->hide();

    SST = form.tabs(QStringLiteral("SST"), QStringLiteral("Laboratory Extra"));
    SST->setUsesScrollButtons(false);
    // Index i ties together the tab, its box, its stored column and, in frmLabExtra.cpp, the right
    // that unlocks it; a new diagnostic needs its entry at the same place in each. Five reports
    // take tabs 0 to 4, which puts the pictures on tab 5, the one opened for reading.
    for (int i = 0; i < DiagnosticCount; ++i) {
        QWidget *page = frame::Form::tab(SST, SpecialReportStore::caption(Diagnostic(i)));
        reportBoxes[i] = reportBox(page, QString::fromLatin1(reportTabs[i].name), QString::fromLatin1(reportTabs[i].caption));
        frame::storeInto({{reportBoxes[i], reception::stored::DiagnosticReports[i]}});
    }

    QWidget *images = frame::Form::tab(SST, QStringLiteral("Test Images"));
    frame::Form t = form.within(images);
    txtDetails = t.lineEdit(QStringLiteral("txtDetails"), QStringLiteral("Details:"));
    frame::storeInto({{txtDetails, stored::ImageDescription}});
    lblSNO = t.label(QStringLiteral("lblSNO"), QString(), QStringLiteral("SNO:"));
    chkShowAll = t.checkBox(QStringLiteral("chkShowAll"), QStringLiteral("Show all"));
    grdImages = t.listGrid(QStringLiteral("grdImages"), QStringLiteral("Test Images"));
    cmdAddImage = pictureButton(t, QStringLiteral("cmdAddImage"), QStringLiteral("Add"), QStringLiteral("Add Test Image"));
    cmdDeleteImage =
        pictureButton(t, QStringLiteral("cmdDeleteImage"), QStringLiteral("Delete"), QStringLiteral("Delete selected Test Image"));
    cmdPrintImage = pictureButton(t, QStringLiteral("cmdPrintImage"), QStringLiteral("Print"), QStringLiteral("Print Test Image"));
    // The view's place keeps the largest picture's size, so that the list does not jump as
    // pictures of other shapes come and go.
    auto *viewPlace = new QWidget(images);
    // The same 4300 by 5700 twips as PictureFrame in frmLabExtra.cpp; change both together, or a
    // fitted picture may be larger than its place. At 96 dpi the height is 380 pixels.
    viewPlace->setFixedSize(frame::FlexGrid::twipsToPixels(4300, this), frame::FlexGrid::twipsToPixels(5700, this));
    shpBorder = new QFrame(viewPlace);
    shpBorder->setObjectName(QStringLiteral("shpBorder"));
    shpBorder->setFrameShape(QFrame::Box);
    imgTest = t.label(QStringLiteral("imgTest"), QString(), QStringLiteral("Test Image"));
    // As a child of the border the picture is shown and hidden with it, which hidePicture and
    // showPicture rely on.
    imgTest->setParent(shpBorder);
    // Stretches the pixmap to the label's fixed size, which showPicture sets anew for each
    // picture.
    imgTest->setScaledContents(true);
    auto *borderLayout = new QVBoxLayout(shpBorder);
    borderLayout->setContentsMargins(0, 0, 0, 0);
    borderLayout->addWidget(imgTest);

    auto *detailsRow = new QHBoxLayout;
    detailsRow->addWidget(frame::Form::captionLabel(txtDetails));
    detailsRow->addWidget(txtDetails, 1);
    detailsRow->addWidget(new QLabel(QStringLiteral("SNO:"), images));
    detailsRow->addWidget(lblSNO);
    auto *listSide = new QVBoxLayout;
    listSide->addLayout(detailsRow);
    listSide->addWidget(chkShowAll);
    listSide->addWidget(grdImages, 1);
    listSide->addLayout(frame::Form::buttonRow({cmdAddImage, cmdDeleteImage, cmdPrintImage}));
    auto *imagesLayout = new QHBoxLayout(images);
    imagesLayout->addLayout(listSide, 1);
    auto *viewLayout = new QVBoxLayout(viewPlace);
    // Default margins would take room from a place that is exactly as large as the largest
    // picture.
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->addWidget(shpBorder, 0, Qt::AlignTop | Qt::AlignHCenter);
    // Takes the height a low picture leaves, holding the frame at the top.
    viewLayout->addStretch(1);
    imagesLayout->addWidget(viewPlace, 0, Qt::AlignTop);

    cmdSave = form.button(QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdClear = form.button(QStringLiteral("cmdClear"), QStringLiteral("Clear"));
    cmdClose = form.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(prRow);
    layout->addWidget(search);
    // Only the tabs stretch, so extra window height goes to reports and pictures; the search panel
    // opens between them and the PR number row.
    layout->addWidget(SST, 1);
    layout->addLayout(frame::Form::buttonRow({cmdSave, cmdClear, cmdClose}));

    frame::applyFieldConventions(this, {{.field = txtPRNo, .filter = frame::KeyFilter::TextSafe}, {.field = txtSearch}});
    // Sizes are given in twips and converted for this screen: at 96 dpi, 10320 by 8925 becomes 688
    // by 595 pixels.
    const int width = frame::FlexGrid::twipsToPixels(10320, this), height = frame::FlexGrid::twipsToPixels(8925, this);
    resize(width, height);
}

}  // namespace laboratory
