/*
 * Shows a laid-out document on screen, one page at a time, and hands the same document to the
 * printer or a PDF file. showPreview finds or creates the window registered under the document's
 * lower-cased name and gives it the document. The window keeps its own copy, and a change of page,
 * zoom or document ends in refresh, which points the drawing widget at the current page, sets its
 * scale and resizes it. The widget then paints the sheet and leaves its content to paintPage, so
 * the screen uses the same primitives as paper.
 */
#include "platform/report/preview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/report/painter.h"
#include "platform/ui/ui.h"

namespace report {

// Only borrows the page: it points into the window's m_document, so refresh must set it again
// whenever that document is replaced.
class PageView : public QWidget {
public:
    explicit PageView(QWidget *parent) : QWidget(parent) {}
    const Page *page = nullptr;
    double pixelsPerMm = 96 / 25.4;

    QSize sizeHint() const override {
        if (!page) return {200, 200};
        // An A4 page of 210 mm at 96 dpi takes 210 * 3.78 = 794 pixels, plus 12 on each side: 818.
        return QSize(qRound(page->size.width() * pixelsPerMm) + 2 * Border, qRound(page->size.height() * pixelsPerMm) + 2 * Border);
    }

protected:
    // In pixels, so the margin stays the same at every zoom; it also leaves room for the shadow,
    // which sticks out by 3.
    static constexpr int Border = 12;
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        if (!page) return;
        const QRectF sheet(Border, Border, page->size.width() * pixelsPerMm, page->size.height() * pixelsPerMm);
        p.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
        p.fillRect(sheet, Qt::white);
        p.translate(sheet.topLeft());
        paintPage(p, *page, pixelsPerMm);
    }
};

PreviewWindow::PreviewWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    // Closing must only hide the window, because the registry keeps it for the next showPreview of
    // the same layout.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("PreviewToolBar"));
    bar->addAction(QStringLiteral("First"), this, [this] { showPage(0); });
    bar->addAction(QStringLiteral("Previous"), this, &PreviewWindow::previousPage)->setShortcut(QKeySequence::MoveToPreviousPage);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("PageLabel"));
    bar->addWidget(m_pageLabel);
    bar->addAction(QStringLiteral("Next"), this, &PreviewWindow::nextPage)->setShortcut(QKeySequence::MoveToNextPage);
    bar->addAction(QStringLiteral("Last"), this, [this] { showPage(m_document.pageCount() - 1); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Zoom Out"), this, &PreviewWindow::zoomOut)->setShortcut(QKeySequence::ZoomOut);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setAccessibleName(QStringLiteral("Zoom"));
    for (int percent : {50, 75, 100, 125, 150, 200}) m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    // Index 2 is 100 percent and has to match the initial m_zoom of 1.0.
    m_zoomBox->setCurrentIndex(2);
    // The activated signal comes only from a choice by the user, not from an index set in code.
    connect(m_zoomBox, &QComboBox::activated, this, [this](int i) { setZoom(m_zoomBox->itemData(i).toDouble()); });
    bar->addWidget(m_zoomBox);
    bar->addAction(QStringLiteral("Zoom In"), this, &PreviewWindow::zoomIn)->setShortcut(QKeySequence::ZoomIn);
    bar->addSeparator();
    bar->addAction(QStringLiteral("Print"), this, &PreviewWindow::printDocument)->setShortcut(QKeySequence::Print);
    bar->addAction(QStringLiteral("Save as PDF"), this, &PreviewWindow::saveAsPdf);
    bar->addAction(QStringLiteral("Close"), this, &QWidget::close);

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new PageView(m_scroll);
    m_scroll->setWidget(m_view);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_scroll, 1);
    resize(900, 1000);
}

void PreviewWindow::setDocument(const Document &document) {
    m_document = document;
    setObjectName(document.name);
    setWindowTitle(document.title);
    // Goes back to the first page before refresh, which uses m_page as an index and would overrun
    // a shorter document. The zoom is kept.
    m_page = 0;
    refresh();
}

void PreviewWindow::showPage(int page) {
    if (m_document.pages.isEmpty()) return;
    // Clamping lets Next and Previous ask for a page past either end and simply stay where they
    // are.
    m_page = qBound(0, page, m_document.pageCount() - 1);
    refresh();
}

void PreviewWindow::setZoom(double zoom) {
    m_zoom = qBound(0.25, zoom, 4.0);
    refresh();
}

void PreviewWindow::refresh() {
    m_view->page = m_document.pages.isEmpty() ? nullptr : &m_document.pages[m_page];
    m_view->pixelsPerMm = m_zoom * logicalDpiX() / 25.4;
    // The scroll area does not resize its widget by default, so a new page size or zoom reaches
    // the scroll bars only through this call.
    m_view->resize(m_view->sizeHint());
    m_view->update();
    m_pageLabel->setText(QStringLiteral(" Page %1 of %2 ").arg(m_document.pages.isEmpty() ? 0 : m_page + 1).arg(m_document.pageCount()));
    m_zoomBox->setEditText(QStringLiteral("%1%").arg(qRound(m_zoom * 100)));
}

void PreviewWindow::printDocument() {
    try {
        // The qualification is needed: inside the class the plain name means this slot. Errors are
        // caught here because an exception must not travel out through Qt's event loop.
        const QString file = report::printDocument(m_document);
        if (!file.isEmpty()) ui::message(QStringLiteral("Saved as %1").arg(file), windowTitle(), ui::Icon::Information);
    } catch (const std::exception &e) {
        ui::message(QString::fromStdString(e.what()), QStringLiteral("Error"), ui::Icon::Critical);
    }
}

void PreviewWindow::saveAsPdf() {
    QString file = ui::saveFileName(QStringLiteral("Save as PDF"), m_document.title + QStringLiteral(".pdf"), QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty()) return;
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) file += QStringLiteral(".pdf");
    try {
        writePdf(m_document, file);
    } catch (const std::exception &e) {
        ui::message(QString::fromStdString(e.what()), QStringLiteral("Error"), ui::Icon::Critical);
    }
}

static QHash<QString, QPointer<PreviewWindow>> &windows() {
    // QPointer turns null when a parent deletes its window, so an entry never dangles and
    // showPreview creates a new window for it.
    static QHash<QString, QPointer<PreviewWindow>> all;
    return all;
}

PreviewWindow *previewWindow(const QString &layoutName) { return windows().value(layoutName.toLower()).data(); }

// A new preview opens over the window that asked for it and no larger than that window or the
// screen: at a page's height its lower part and its scroll bar would lie out of reach.
static void placeOverOwner(PreviewWindow *w) {
    QRect room = w->screen() ? w->screen()->availableGeometry() : QRect();
    if (const QWidget *owner = w->parentWidget()) {
        const QRect ownerRect = owner->window()->geometry();
        // With 1200 by 800 pixels in common, a window of 900 by 1000 becomes 900 by 800 and starts
        // 150 pixels in from the left. An owner wholly off the screen area gives its own rectangle
        // instead.
        const QRect shared = room.intersected(ownerRect);
        room = shared.isEmpty() ? ownerRect : shared;
    }
    if (room.isEmpty()) return;
    const QSize size = w->size().boundedTo(room.size());
    w->setGeometry(QRect(room.topLeft(), size).translated((room.width() - size.width()) / 2, 0));
}

PreviewWindow *showPreview(const Document &document) {
    QPointer<PreviewWindow> &w = windows()[document.name.toLower()];
    // Only a new window is placed, so one that the user has moved keeps its position.
    if (!w) {
        w = new PreviewWindow(ui::dialogParent());
        placeOverOwner(w);
    }
    w->setDocument(document);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void hidePreview(const QString &layoutName) {
    if (PreviewWindow *w = previewWindow(layoutName)) w->hide();
}

}  // namespace report
