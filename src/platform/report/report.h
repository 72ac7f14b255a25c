#pragma once
// Everything a layout file and a screen need from the report engine:
//   layout.h   declaring a layout (the guide to writing one is at its top)
//   data.h     the rows it prints
//   render.h   laying it out into a Document
//   painter.h  PDF files, printers, page images
//   preview.h  the preview window
//
//   report::Layout r = reports::rptStockExpiry();
//   report::Document doc = report::render(r, table);
//   report::showPreview(doc);                // or report::printDocument(doc, "", copies)
#include "platform/report/data.h"
#include "platform/report/document.h"
#include "platform/report/layout.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "platform/report/render.h"
