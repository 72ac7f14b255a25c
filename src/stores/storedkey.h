#pragma once
// How an item code or a batch typed at any desk becomes the text the stores keep and look it up
// by. Every desk's save stores it so and every look-up binds it so (the purchase and its return,
// the stock issue and its return, the laboratory's consumption, the sale and its return, the
// item cards), so that what one desk stores is what every later look-up finds: the servers
// compare blanks as stored, while text is bound without trailing ones (db::toBound), so a
// blank kept at either end would make a batch that no desk could name again.
//
//   line.batch = stores::storedKey(typed);                  // " B0\t" is stored and found as "B0"
//   if (stores::sameStoredKey(typed, loaded, connection))   // the same item to the server
//
// Codes and batches are then told apart as the server tells them apart (db::foldKey): SQLite
// folds the case of ASCII letters only, PostgreSQL by its locale. A stored value an older
// release, an import or a statement left with a blank around it is another code or batch to
// the server, found by no key the program binds: which stored rows answer to a key is the
// server's to say (select them by the bound keys, as stores::pointRowCondition does), never a
// comparison of what was read.
#include <QList>
#include <QString>

#include "platform/db/connection.h"

namespace stores {

// The typed code or batch without the blanks, tabs and line breaks around it.
QString storedKey(const QString &typed);

// A document's lines (each with a code and a batch) as a save stores and holds them.
template <class Line>
QList<Line> withStoredKeys(QList<Line> lines) {
    for (Line &line : lines) {
        line.code = storedKey(line.code);
        line.batch = storedKey(line.batch);
    }
    return lines;
}

// A typed batch in capitals, as the counter turns it while it is typed: only the ASCII letters,
// which every server finds in either case. "ä1" is left as typed: a server that folds ASCII
// alone would find no batch stored "ä1" under "Ä1".
QString inCapitals(const QString &typed);

// A condition on a stored code or batch column: the rows a desk can name, their text with no
// blank at either end. What a desk proposes (the batch it offers for an item) is such a row, so
// that what it offers is what its save then finds.
QString nameableSql(const QString &column);

// Whether two typed codes (or batches) name one row to the server.
bool sameStoredKey(const QString &a, const QString &b, db::Connection &connection);

}  // namespace stores
