#pragma once
// The preview window: not modal, one per layout. Showing a layout that is already on
// screen puts the new document into that window.
//
//   report::PreviewWindow *w = report::showPreview(doc);   // keyed by doc.name
#include <QPointer>
#include <QWidget>

#include "platform/report/document.h"

class QLabel;
class QScrollArea;
class QComboBox;

namespace report {

class PageView;

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget *parent = nullptr);

    void setDocument(const Document &document);
    const Document &document() const { return m_document; }
    int currentPage() const { return m_page; }
    double zoom() const { return m_zoom; }

public Q_SLOTS:
    void showPage(int page);
    void nextPage() { showPage(m_page + 1); }
    void previousPage() { showPage(m_page - 1); }
    void setZoom(double zoom);
    void zoomIn() { setZoom(m_zoom * 1.25); }
    void zoomOut() { setZoom(m_zoom / 1.25); }
    // On the program's current printer, without a dialog.
    void printDocument();
    void saveAsPdf();

private:
    void refresh();

    Document m_document;
    int m_page = 0;
    double m_zoom = 1.0;
    PageView *m_view = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
};

// Shows the document in its layout's window, creating the window when needed.
PreviewWindow *showPreview(const Document &document);
// The open window of a layout, nullptr when none.
PreviewWindow *previewWindow(const QString &layoutName);
// Hides a layout's window (it keeps its document).
void hidePreview(const QString &layoutName);

}  // namespace report
