#pragma once
// One line of a purchase card or a purchase return as the item grid holds it, and what its
// save stores in Purchase or PReturn.
#include <QDate>
#include <QList>
#include <QString>

#include "platform/db/money.h"

namespace purchasing {

struct DocumentLine {
    QString code;
    QString name;
    QString batch;
    QDate expiry;
    db::Money retail;     // per pack
    double cdisc = 0;     // company discount percent on the retail price
    db::Money tp;         // trade price per pack
    double disc = 0;      // discount percent on the trade price
    db::Money stax;       // sales tax per pack
    double cost = 0;      // unit cost per pack, bonus included (four places)
    int qty = 0;          // paid packs
    int bon = 0;          // bonus packs
    db::Money net;        // line amount
};

// In entry order: the first line entered (the grid's bottom row) first, saved as sno 1.
using DocumentLines = QList<DocumentLine>;

}  // namespace purchasing
