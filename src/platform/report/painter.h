#pragma once
// One painter for every output: the preview, a printer and a PDF file draw the same
// primitives, scaled from millimetres to the device.
#include <QFont>
#include <QImage>
#include <QString>

#include "platform/report/document.h"

class QPainter;
class QPrinter;

namespace report {

QFont toQFont(const Font &font);

// Draws a page with its top left at the painter's origin, at the given pixels per mm.
void paintPage(QPainter &painter, const Page &page, double pixelsPerMm);

// Writes every page into a PDF file, each page at its own size; throws Error on failure.
void writePdf(const Document &document, const QString &fileName);

// A page as a picture (preview, tests); white background.
QImage pageImage(const Document &document, int page, double dpi = 96);

// Sends the document to a printer set up by the caller, copies times over.
void printOn(const Document &document, QPrinter &printer, int copies = 1);

// Prints without a dialog: on the named printer, or the program's current printer when the
// name is empty. The PDF printer writes a file instead and gives back its path (else "").
// Throws Error when the printer does not exist or cannot be opened.
QString printDocument(const Document &document, const QString &printerName = {}, int copies = 1);

}  // namespace report
