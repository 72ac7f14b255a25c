#pragma once
// The bar-code price labels: up to three items, each with its number of copies, laid out one,
// two or three to a row, written into this workstation's rows of General and printed on label
// stock. The settings the screen keeps (heading, ticks, labels per row) are rows of Info and
// DefOptions.
//
//   sales::PriceLabels labels;
//   labels.write({{"pan500", 7}, {"BRU400", 2}, {}}, 1, {.productName = true, .retailPrice = true});
//   frame::ShowReport(labels.report(1, heading, true));
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace sales {

struct LabelSlot {
    QString code;   // as typed; trimmed before it is read
    int copies = 0;
};

struct LabelText {
    bool productName = true;
    bool retailPrice = true;
};

// One label as printed: the bar text ("*CODE*", capitals), the code and the text line.
struct PriceLabel {
    QString bars;
    QString code;
    QString text;
    bool operator==(const PriceLabel &) const = default;
};

// A row of labels (one, two or three cells; an empty cell is a label left blank) under its
// number.
struct LabelRow {
    int sno = 0;
    QList<std::optional<PriceLabel>> cells;
};

// A slot's code that names no item: the print stops before anything is written.
class UnknownLabelItem : public std::runtime_error {
public:
    explicit UnknownLabelItem(const QString &code);
    QString code;
};

// The settings rows: Info 2 Valu1 (heading), DefOptions 9, 10, 11 (ticks), 14 (labels per row).
struct LabelSettings {
    QString heading;  // blank when never saved
    bool printHeading = false;
    bool productName = false;
    bool retailPrice = false;
    int perRow = 1;
};

class PriceLabels {
public:
    explicit PriceLabels(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // The text line of an item by the two ticks: "<name>  Rs. <retail>", "<name>",
    // "Rs. <retail>" or one blank.
    static QString textLine(const QString &name, const db::Money &retail, const LabelText &ticks);
    // The rows the slots give at `perRow` labels to a row, for items already read (a slot whose
    // item is absent gives nothing). One per row keeps the code as stored; the others print it
    // in capitals; the bars are always in capitals.
    struct SlotItem {
        LabelSlot slot;
        std::optional<PriceLabel> label;
    };
    static QList<LabelRow> layOut(const QList<SlotItem> &items, int perRow);

    // Reads the slots' items and writes this workstation's label rows in one transaction (its
    // earlier rows deleted first). Throws UnknownLabelItem for a slot that would print and whose
    // code names no item.
    QList<LabelRow> write(const QList<LabelSlot> &slotList, int perRow, const LabelText &ticks);
    // The report on this workstation's rows: rptBCThermal, rptTBC2 or rptTBC3, the heading on
    // each label when shown.
    reports::ReportRequest report(int perRow, const QString &heading, bool showHeading);
    db::Statement rows(int perRow) const;

    // The items whose code is the text or whose name starts with it: Code, Name, Retail, ID,
    // CompanyName by name.
    static db::Statement search(const QString &text);
    // The item's retail price, nothing when the code names no item.
    std::optional<db::Money> retail(const QString &code);

    LabelSettings settings();
    void saveHeading(const QString &heading);
    void saveTick(int optionRow, bool ticked);  // 9, 10 or 11
    void savePerRow(int perRow);

private:
    std::optional<PriceLabel> readItem(const QString &code, const LabelText &ticks, bool capitals);
    db::Connection &m_db;
};

}  // namespace sales
