#pragma once
// The two price lists: the sub-account items of the X-ray and special-diagnostic titles
// (SubAccounts) and the general charges of admission, surgery, gynaecology, out-patient
// charges and treatment packages (GenExpenses). Both number their items across the whole
// table, so an item number names an item without its title.
//
//   accounts::PriceListStore list(accounts::PriceList::GeneralCharges);
//   frame::FillGrid(list.items(frame::SurgeryChargesAccount), GRDS2);
//   const qint64 saved = list.save(item, /*newNumber=*/!editing);
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"
#include "reports/frame/rptTestPriceGroup.h"

namespace accounts {

enum class PriceList { SubAccounts, GeneralCharges };

// What both price-list screens say of an item a charge names.
inline const QString ItemInUseText = QStringLiteral("Exp Head Can not be deleted. Some records are attached to the Exp Head.");

struct PriceItem {
    int title = 0;       // AccTID
    qint64 number = 0;   // SNO; ignored when a new number is taken
    QString name;
    db::Money amount;
    bool editable = false;  // EDT, general charges only
    frame::RecordRead read{};  // what the screen last read (itemRecord); empty: nothing
    QString titleName{};       // the title as the screen shows it, for a refusal naming it
    bool offered = false;      // `number` names no item: offered for a new one, or freed by this desk's delete
};

class PriceListStore {
public:
    explicit PriceListStore(PriceList list, db::Connection &connection = db::mainConnection()) : m_list(list), m_db(connection) {}

    // AccTID, SNO, ExpName, Amount (and Edt for general charges) of a title's items by number.
    db::Statement items(int title) const;
    // AccTID, account_title of the titles of the sub-account list (123, 124).
    static db::Statement subAccountTitles();
    // AccTID, Account_Title of one title.
    static db::Statement titleName(int title);

    qint64 nextNumber();
    bool exists(int title, qint64 number);
    // The item as stored (its read not set); nothing when there is none.
    std::optional<PriceItem> item(int title, qint64 number);
    // The item as its save writes it (name, charges, and the editable flag of a general
    // charge), for the screen that loads it to keep and the save to compare.
    frame::RecordShape itemRecord(int title, qint64 number, const QString &name) const;
    // Whether a charge names the item (see the .cpp for where each list is charged).
    bool inUse(int title, qint64 number);
    // Writes the item under a fresh number taken inside the save (newNumber: never over an item
    // the screen did not show) or under its own number (the item loaded, or one whose number was
    // typed), adding it when no such item exists; a number that names no item (item.offered)
    // another desk took meanwhile gives the next; gives the number written. Refused, nothing
    // written, when another desk deleted its title, or changed or deleted the item loaded.
    frame::SaveOutcome<qint64> save(const PriceItem &item, bool newNumber);
    // Deletes the item as the screen shows it unless a charge names it, counted with the item's
    // row held: a charge saved meanwhile keeps it; an item made anew under the number since the
    // screen showed it is refused, naming both.
    frame::MasterRemoval remove(int title, qint64 number, const frame::Shown &shown);

    // rptGenExp of one title's items, its Label6 set to the caption, dated the day given.
    reports::ReportRequest report(int title, const QString &caption, const QDate &today) const;
    // The sub-account list grouped by title: items named "Nil" left out, numbered from 1 per
    // title in name order, dated the day given.
    static reports::PriceList groupedSubAccounts(const QDate &today);

    // The master whose items the list holds.
    const frame::MasterTable &master() const;

private:
    QString table() const;
    db::Statement useCount(int title, qint64 number) const;
    PriceList m_list;
    db::Connection &m_db;
};

}  // namespace accounts
