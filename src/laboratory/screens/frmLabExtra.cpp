/*
 * Shows one laboratory visit at a time, found by its PR number, and lets the user edit its
 * diagnostic reports and store, view, print or delete pictures of its tests. A visit is chosen
 * through the text of txtPRNo, whether typed, picked from the search or passed in; once the number
 * is complete, loadVisit fills the boxes and the picture list and keeps m_pid, m_prNo and m_read.
 * Saving hands m_read back to the store with the new texts, and a refusal, there or when a picture
 * is added, reloads what is stored. The user's rights and m_readOnly limit the actions, both
 * applied in applyStates.
 */
#include "laboratory/screens/frmLabExtra.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/core/picturefit.h"
#include "frame/core/rights.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/refusalbox.h"
#include "platform/ui/ui.h"

namespace laboratory {

namespace {

using frame::Right;

// A PR number is typed whole: the visit loads as its last character arrives.
constexpr int PrNumberLength = 12;

// The rights that unlock each report box, in the order of Diagnostic.
constexpr Right reportRights[DiagnosticCount] = {Right::LaboratoryUltraSound, Right::LaboratoryXRay, Right::LaboratoryEcg,
                                                 Right::LaboratoryCtScan, Right::LaboratoryMri};

// Picture list columns after the hidden counter: SNO, PID, PRNo, Description.
constexpr int ISno = 1, IPid = 2, IPrNo = 3;
// Search grid columns: SNO, PRNo, ...
constexpr int SearchPrNo = 2;

// The picture view's standard size in twips: a wide picture fills the width, a tall one the height.
const QSize PictureFrame(4300, 5700);

}  // namespace

frmLabExtra::frmLabExtra(QWidget *parent) : Screen(QStringLiteral("frmLabExtra"), QStringLiteral("Laboratory Extra"), parent) {
    // The widgets must exist before anything below runs: their pointers start as null and are used
    // by the connections, the event filters and Form_Load.
    buildControls();

    connect(txtPRNo, &QLineEdit::textChanged, this, [this] { txtPRNo_Change(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    // The list follows every change of the name, however it came.
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { fillSearch(); });
    connect(grdSearch, &QTableWidget::cellDoubleClicked, this, [this] { pickSearchRow(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    connect(chkShowAll, &QCheckBox::toggled, this, [this] { refreshImages(); });
    connect(grdImages, &QTableWidget::cellClicked, this, [this] { grdImages_Click(); });
    connect(cmdAddImage, &QPushButton::clicked, this, [this] { cmdAddImage_Click(); });
    connect(cmdDeleteImage, &QPushButton::clicked, this, [this] { cmdDeleteImage_Click(); });
    connect(cmdPrintImage, &QPushButton::clicked, this, [this] { cmdPrintImage_Click(); });
    for (QObject *o : {static_cast<QObject *>(txtPRNo), static_cast<QObject *>(txtSearch), static_cast<QObject *>(grdSearch)})
        o->installEventFilter(this);

    Form_Load();
}

void frmLabExtra::Form_Load() {
    frame::guardLoad([this] {
        hidePicture();
        resetControls();
    });
}

// The lock is set before the number, so the visit loads into a screen already locked. Nothing
// takes m_readOnly back to false. A number that is not 12 characters long appears in the box but
// loads nothing.
void frmLabExtra::LoadRecord(const QVariantList &arguments) {
    if (arguments.size() > 1 && arguments.at(1).toBool()) {
        m_readOnly = true;
        applyStates();
    }
    if (!arguments.isEmpty()) txtPRNo->setText(arguments.first().toString());
}

// Leaves m_pid, m_prNo and m_read alone, as the PR number stays in its box; showStoredVisit clears
// them itself when the visit is gone.
void frmLabExtra::resetControls() {
    frame::ClearTextBoxes(this, {txtPRNo->objectName()});
    applyStates();
}

void frmLabExtra::applyStates() {
    using frame::hasRight;
    // The same table of rights decides writable(), so the boxes open to typing are those that a
    // save sends. The index i must mean the same diagnostic in both arrays.
    for (int i = 0; i < DiagnosticCount; ++i) reportBoxes[i]->setReadOnly(!hasRight(reportRights[i]));
    chkShowAll->setEnabled(hasRight(Right::LaboratoryReport));
    cmdPrintImage->setEnabled(hasRight(Right::LaboratoryReport));
    cmdSave->setEnabled(!m_readOnly && hasRight(Right::LaboratoryRegistration));
    cmdAddImage->setEnabled(!m_readOnly && hasRight(Right::LaboratoryRegistration));
    cmdDeleteImage->setEnabled(!m_readOnly && hasRight(Right::LaboratoryDelete));
    cmdSearch->setEnabled(!m_readOnly);
    cmdClear->setEnabled(!m_readOnly);
    txtPRNo->setReadOnly(m_readOnly);
    if (m_readOnly) hideSearch();
}

void frmLabExtra::txtPRNo_Change() {
    // Runs on typing and on setText from pickSearchRow or LoadRecord alike. At 11 characters
    // nothing happens and the twelfth loads the visit; setting the text already there emits no
    // signal, so it does not load again.
    if (txtPRNo->text().size() != PrNumberLength) return;
    frame::guard([this] { loadVisit(txtPRNo->text()); });
}

QList<Diagnostic> frmLabExtra::writable() const {
    QList<Diagnostic> mine;
    for (int i = 0; i < DiagnosticCount; ++i)
        if (frame::hasRight(reportRights[i])) mine << Diagnostic(i);
    return mine;
}

void frmLabExtra::loadVisit(const QString &prNo) {
    // What the save will hold the reports this user writes to, read before they are shown
    // (nothing, for a user who writes none).
    const QList<Diagnostic> mine = writable();
    // The order matters: if another desk saves between this read and the one below, the held copy
    // is the older one and the difference remains for the save to find. The other way round, old
    // text could be shown against a newer read.
    frame::RecordRead read = mine.isEmpty() ? frame::RecordRead() : frame::RecordRead::of(SpecialReportStore::reports(prNo, mine));
    const std::optional<VisitReports> visit = m_reports.visit(prNo);
    // An unknown number blanks the particulars and returns before any member changes, so m_pid,
    // m_prNo and m_read still belong to the visit found last.
    if (!visit) {
        lblParticulars->setText(QStringLiteral(" "));
        return;
    }
    m_pid = visit->pid;
    m_prNo = visit->prNo;
    m_read = std::move(read);
    lblParticulars->setText(visit->particulars());
    for (int i = 0; i < DiagnosticCount; ++i) reportBoxes[i]->setPlainText(visit->reports[i]);
    refreshImages();
}

// The search panel ---------------------------------------------------------------------------

void frmLabExtra::cmdSearch_Click() {
    frame::guard([this] {
        fraSearch->show();
        frame::FillGrid(m_reports.recentVisits(), grdSearch);
        grdSearch->setColWidth(grdSearch->Cols() - 1, 200);
        txtSearch->setFocus();
    });
}

void frmLabExtra::fillSearch() {
    frame::guard([this] {
        frame::FillGrid(m_reports.recentVisits(txtSearch->text()), grdSearch);
        grdSearch->setColWidth(grdSearch->Cols() - 1, 600);
    });
}

void frmLabExtra::pickSearchRow() {
    const int row = grdSearch->Row();
    if (row < 1 || grdSearch->TextMatrix(row, SearchPrNo).isEmpty()) return;
    // Copied before hideSearch, which empties the grid. Setting the text then starts the load
    // through txtPRNo_Change.
    const QString prNo = grdSearch->TextMatrix(row, SearchPrNo);
    hideSearch();
    txtPRNo->setText(prNo);
}

// Leaves one row, the header, so that visits of an earlier search cannot be picked: pickSearchRow
// refuses a row below 1.
void frmLabExtra::hideSearch() {
    grdSearch->Clear();
    grdSearch->setRows(1);
    fraSearch->hide();
}

bool frmLabExtra::eventFilter(QObject *watched, QEvent *event) {
    if (watched == txtPRNo && event->type() == QEvent::FocusIn && fraSearch->isVisible()) hideSearch();
    if ((watched == txtSearch || watched == grdSearch) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // hideSearch comes before setFocus, so the FocusIn branch above finds the panel closed and
        // does nothing. Returning true keeps the key from reaching the widget.
        if (key == Qt::Key_Escape) {
            hideSearch();
            txtPRNo->setFocus();
            return true;
        }
        if (watched == grdSearch && frame::isEnterKey(key)) {
            pickSearchRow();
            return true;
        }
    }
    return frame::Screen::eventFilter(watched, event);
}

// Reports ------------------------------------------------------------------------------------

void frmLabExtra::cmdSave_Click() {
    const QString prNo = txtPRNo->text().trimmed();
    if (prNo.isEmpty()) return;
    frame::guard([&] {
        if (!m_reports.exists(prNo)) {
            ui::message(QStringLiteral("Record with PRNO: ") + txtPRNo->text() + QStringLiteral(" does not exist."), QStringLiteral("Search"),
                        ui::Icon::Critical);
            txtPRNo->setFocus();
            return;
        }
        // Only what this user may write: another desk's report, read before it saved, stays as
        // that desk left it.
        QMap<Diagnostic, QString> reports;
        for (const Diagnostic d : writable()) {
            QPlainTextEdit *box = reportBoxes[int(d)];
            // An empty box is filled with BlankReport on the screen first and then read, so the
            // shown text and the saved one agree. A box holding only spaces is not empty and is
            // sent as typed.
            if (box->toPlainText().isEmpty()) box->setPlainText(BlankReport);
            reports.insert(d, box->toPlainText());
        }
        // A PR number typed over the visit shown is written as it stands.
        const frame::SaveOutcome<frame::RecordRead> outcome = m_reports.save(prNo, reports, prNo == m_prNo ? m_read : frame::RecordRead());
        if (const frame::Refusal *refused = outcome.refusal()) {
            frame::showRefusal(*refused, this);
            showStoredVisit(prNo);
            return;
        }
        // The next save is then held to what this one wrote, not to the text loaded at first.
        // After a save to another number, m_read still belongs to the loaded visit.
        if (prNo == m_prNo) m_read = *outcome.saved();
        ui::message(QStringLiteral("Record Saved."), QStringLiteral("Save"), ui::Icon::Information);
    });
}

void frmLabExtra::showStoredVisit(const QString &prNo) {
    if (!m_reports.visit(prNo)) {
        // Gone: nothing of it stays on the screen for a save to write elsewhere.
        resetControls();
        lblParticulars->setText(QStringLiteral(" "));
        m_pid = 0;
        // cmdAddImage_Click passes m_prNo itself by reference, so in that case prNo is empty from
        // here on; use it only above this line.
        m_prNo.clear();
        m_read = {};
        refreshImages();
        return;
    }
    loadVisit(prNo);
}

void frmLabExtra::cmdClear_Click() { resetControls(); }

// Pictures -----------------------------------------------------------------------------------

void frmLabExtra::refreshImages() {
    frame::guard([this] {
        frame::FillGrid(m_images.list(m_pid, m_prNo, chkShowAll->isChecked()), grdImages);
        grdImages->setColWidths(1, {405, 480, 1155, 2010});
        // A serial or PR number is read whole: its column widens when the screen's font needs it.
        for (int col : {ISno, IPrNo}) {
            // resizeColumnToContents may also narrow a column. With 27 given and a content of 20,
            // the width goes back to 27; a content of 35 stays at 35.
            const int given = grdImages->columnWidth(col);
            grdImages->resizeColumnToContents(col);
            if (grdImages->columnWidth(col) < given) grdImages->setColumnWidth(col, given);
        }
    });
}

std::optional<TestImageKey> frmLabExtra::selectedImage() const {
    const int row = grdImages->Row();
    if (row < 1 || row >= grdImages->Rows() || grdImages->TextMatrix(row, ISno).trimmed().isEmpty()) return std::nullopt;
    // Pid and PR number come from the row, not from m_pid and m_prNo, so the key fits whatever
    // visit the row belongs to.
    return TestImageKey{grdImages->TextMatrix(row, IPid).toLongLong(), grdImages->TextMatrix(row, IPrNo),
                        grdImages->TextMatrix(row, ISno).toLongLong()};
}

void frmLabExtra::grdImages_Click() {
    if (const std::optional<TestImageKey> key = selectedImage()) showPicture(*key);
}

// Hiding the border also hides imgTest, which is its child.
void frmLabExtra::hidePicture() {
    imgTest->clear();
    shpBorder->hide();
}

void frmLabExtra::showPicture(const TestImageKey &key) {
    // Hiding first means that each early return below leaves an empty view, not the picture of the
    // row chosen before.
    hidePicture();
    QByteArray bytes;
    // A picture that cannot be read leaves the view hidden; nothing to tell the user.
    try {
        bytes = m_images.picture(key);
    } catch (const std::exception &) {
        return;
    }
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes)) return;
    const QSize twips = frame::fittedPicture(image.size(), PictureFrame);
    // The fitted size is in twips, 1440 to the inch: at 96 dpi, 15 twips make a pixel, so the full
    // height of 5700 becomes 380 pixels.
    const QSize pixels(frame::FlexGrid::twipsToPixels(twips.width(), this), frame::FlexGrid::twipsToPixels(twips.height(), this));
    imgTest->setPixmap(QPixmap::fromImage(image));
    // The pixmap keeps its own resolution; the label scales it to this size because buildControls
    // sets scaledContents.
    imgTest->setFixedSize(pixels);
    shpBorder->setFixedSize(pixels);
    shpBorder->show();
}

void frmLabExtra::showNextSerial() { lblSNO->setText(QString::number(m_images.nextSerialOfPatient(m_pid))); }

void frmLabExtra::cmdAddImage_Click() {
    frame::guard([this] {
        if (!m_images.patientExists(m_pid)) return;
        if (txtDetails->text().trimmed().isEmpty()) txtDetails->setText(TestImageStore::DefaultDescription);
        const QString file = ui::openFileName(QStringLiteral("Open"), {}, QStringLiteral("Graphics Files (*.jpg)"));
        if (file.isEmpty()) return;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) {
            ui::message(QStringLiteral("Error %1 selecting file.\n%2").arg(int(in.error())).arg(in.errorString()));
            return;
        }
        const QByteArray bytes = in.readAll();
        // Notes which visit the picture goes to; the serial 0 is not used, as showPicture below
        // gets the one the store returns.
        const TestImageKey key{m_pid, m_prNo, 0};
        const frame::SaveOutcome<qint64> added = m_images.add(m_pid, m_prNo, txtDetails->text(), bytes);
        if (const frame::Refusal *refused = added.refusal()) {
            frame::showRefusal(*refused, this);
            showStoredVisit(m_prNo);
            return;
        }
        if (const qint64 *sno = added.saved()) {
            lblSNO->setText(QString::number(*sno));
            refreshImages();
            showPicture({key.pid, key.prNo, *sno});
        }
        // Runs last, so the label ends on the serial the next picture would get, not on the one
        // just stored.
        showNextSerial();
    });
}

void frmLabExtra::cmdDeleteImage_Click() {
    // Only a row the user chose; none: said so, nothing asked.
    const int row = frame::rowToDelete(grdImages);
    if (row == 0) return;
    // Taken before the question is asked; the removal acts on this copy, whatever happens to the
    // list afterwards.
    const std::optional<TestImageKey> key = selectedImage();
    if (!key) return;
    if (!frame::askToDeleteRow(grdImages, row, QStringLiteral("Do you want to delete the selected test?"))) return;
    frame::guard([&] {
        m_images.remove(*key);
        // The picture in view may be the one just removed.
        hidePicture();
        refreshImages();
    });
}

void frmLabExtra::cmdPrintImage_Click() {
    const std::optional<TestImageKey> key = selectedImage();
    if (!key) return;
    frame::guard([&] {
        std::optional<reports::ReportRequest> request = m_images.printRequest(*key, txtPRNo->text());
        if (!request) return;
        // A window of its own (the reading use) would hold the preview behind it.
        if (isWindow() && isModal()) hide();
        frame::ShowReport(*request);
    });
}

}  // namespace laboratory
