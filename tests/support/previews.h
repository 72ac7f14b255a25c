#pragma once
// The document a screen put on a layout's preview window, by the layout's name.
#include <QString>

#include "platform/report/preview.h"

namespace testsupport {

// The document of the preview on screen; null when the layout has none shown.
inline const report::Document *previewed(const QString &layout) {
    report::PreviewWindow *w = report::previewWindow(layout);
    return w && w->isVisible() ? &w->document() : nullptr;
}

// The document of the layout's preview window, shown or not; a test without one cannot go on.
inline const report::Document &previewOf(const QString &layout) {
    report::PreviewWindow *preview = report::previewWindow(layout);
    if (!preview) qFatal("no preview of %s", qPrintable(layout));
    return preview->document();
}

}  // namespace testsupport
