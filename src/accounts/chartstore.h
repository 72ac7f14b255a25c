#pragma once
// The chart of accounts as the chart screen keeps it: heads, titles, program sections and the
// titles attached to them.
//
//   frame::FillGrid(accounts::ChartStore::titlesOfHead(head), MSTTL);
//   const auto saved = accounts::ChartStore().saveTitle(entry, rights);
#include <QString>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace accounts {

struct TitleEntry {
    qint64 number = 0;  // AccTID; 0: a new title under the next number
    int head = 0;       // AccHID, used only when the title is new
    QString name;
    QString type;
    db::Money defaultValue;
    frame::RecordRead read{};  // what the screen last read (ChartStore::titleRecord); empty: nothing
    bool offered = false;      // `number` is the one the screen offered for a new title
};

struct StoredTitle {
    qint64 number = 0;
    int head = 0;
    QString name;
    QString type;
    db::Money defaultValue;
    bool builtIn = false;  // isFix
};

// The rights a save depends on.
struct TitleRights {
    bool edit = false;           // RightAccountsEdit: change an existing title
    bool defaultPrices = false;  // RightAccountsDefaultPrices: change a default value
};

enum class TitleSaveOutcome { Created, Updated, EditRefused, Refused };
struct TitleSaveResult {
    TitleSaveOutcome outcome;
    qint64 number;  // the title written (or refused)
    std::optional<frame::Refusal> refusal{};  // Refused: another desk changed or deleted the title loaded
};

enum class TitleDeletion { Missing, BuiltIn, InUse, Free };

// What the chart screen says when a title may not be deleted.
inline const QString TitleInUseText = QStringLiteral("This account title is in use. cannot delete it.");
inline const QString TitleBuiltInText = QStringLiteral("This account title is built in. cannot delete it.");

class ChartStore {
public:
    explicit ChartStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // Every column of every head (the heads grid).
    static db::Statement allHeads();
    // AccHID, HeadName of every head, in number order.
    static db::Statement heads();
    // SecID, SectionName of every section.
    static db::Statement sections();
    // AccHID, HeadName, AccTID, account_title, account_type, Defval, isFix of one head's titles.
    static db::Statement titlesOfHead(int head);
    // SecID, ActNo, account_title, DefVal of the titles attached to a section, by number.
    static db::Statement attachedTitles(int section);
    // AccHID, HeadName, AccTID, account_title of the titles not attached to the section whose
    // name begins with the search text, taken literally (every title when it is blank).
    static db::Statement unattachedTitles(int section, const QString &search);

    // A Null default value reads 0 from here on.
    void zeroNullDefaults();
    qint64 nextTitleNumber();
    std::optional<StoredTitle> title(qint64 number);
    // The title as its save writes it (name, type, default value), for the screen that loads it
    // to keep and the save to compare; named "Account title 502 Repairs".
    static frame::RecordShape titleRecord(qint64 number, const QString &name);
    // A title a save names, `name` as its screen showed it: refused when it is gone, or when the
    // title under the number is one made after the shown one was deleted.
    static frame::NamedRecord namedTitle(qint64 number, const frame::Shown &shown, const QString &field = {});

    // Creates a title (under the number offered, or the next one when another desk took it
    // meanwhile; under a number typed that no title has) or updates the title the entry's
    // number names (the one loaded, or one whose number was typed). Updating needs the edit
    // right; a built-in title keeps its name, type and head, and any title keeps its default
    // value without the default-prices right. A title loaded by the screen (entry.read) that
    // another desk changed or deleted since is refused, nothing written. One transaction.
    TitleSaveResult saveTitle(const TitleEntry &entry, const TitleRights &rights);

    // Why a title may not be deleted: it is missing, built in, or named by a row of its master's
    // list (accounts::titleTable: the journal, the patient ledger, a price list, the test
    // catalogue, a bank, an expense head ...).
    TitleDeletion deletionCheck(qint64 number);
    // Deletes a free title as the screen shows it (Shown::typedAlone(): the number alone tells
    // it), its row held before anything that names it is counted: a voucher naming it, saved
    // meanwhile, is waited for and then keeps it; a title made anew under the number since is
    // refused, naming both. Its places in the sections go with it.
    frame::MasterRemoval deleteTitle(qint64 number, const frame::Shown &shown);

    // Attaches a title to a section as its list showed it; an existing pair is left as it is.
    // Refused, nothing written, when another desk deleted the title since it was listed.
    std::optional<frame::Refusal> attach(int section, qint64 title, const frame::Shown &shown);
    // Attaches every title unattachedTitles(section, search) lists, in one transaction, each
    // held as attach holds one.
    std::optional<frame::Refusal> attachAll(int section, const QString &search);
    void detach(int section, qint64 title);
    void detachAll(int section);

private:
    db::Connection &m_db;
};

}  // namespace accounts
