#pragma once
// The statement tab of the ledgers whose lines name a party (the bank, expense and supplier
// ledgers): the party's lines of a period, all or only the debits or the credits, newest
// first, with their totals in whole units; "Report" hands the query to the screen, which
// prints it on its own layout from the lines read then (what the list shows may be older).
//
//   statement = new frame::PartyStatementTab(store, {.frameName = "Frame3", ...});
//   connect(statement, &frame::PartyStatementTab::reportRequested, this, [this](const frame::StatementQuery &q) {
//       print(store.statementReport(q, today));
//   });
#include <QList>
#include <QWidget>

#include "frame/data/partyledger.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {

class FlexGrid;

// What one ledger's statement tab says and how it picks.
struct PartyStatementRules {
    QString frameName;                          // the criteria's frame: "Frame1"
    QString partyCaption;                       // "Bank :"
    QString debitOption, creditOption;          // "Deposite", "Withdrawal"
    QString listCaption = QStringLiteral("List");
    QString gridCaption;                        // the grid's accessible name
    QList<int> columnWidths;                    // twips, from the first column
    QString searchCaption;                      // a search box refills the pick; empty: none
    bool blankFirst = false;                    // the pick begins with a blank entry: every party
    bool listOnPick = false;                    // choosing a party lists at once
    QString closeName;                          // the Close button's name
    bool closeInCriteria = false;               // Close among the criteria's buttons, else below the totals
    bool reportNeedsParty = false;              // "Report" does nothing without a party
    // The list shows its first screenful at once and reads on as the grid scrolls (a party
    // of ten busy years listed whole); its totals are read apart.
    bool fillAsScrolled = false;
};

class PartyStatementTab : public QWidget {
    Q_OBJECT
public:
    PartyStatementTab(const PartyLedger &ledger, PartyStatementRules rules, QWidget *parent = nullptr);

    // Refills the party pick (from the search box's text when there is one) without listing.
    void fillParties();
    // From the first of this month to today.
    void setThisMonth();
    // List and Report by the user's report right.
    void applyRights();
    // "List": the running balance brought up to date, the lines and their totals.
    void Command12_Click();

Q_SIGNALS:
    void reportRequested(const frame::StatementQuery &query);
    void closeClicked();

private:
    qint64 party() const;
    StatementQuery query() const;
    void Command13_Click();

    const PartyLedger &m_ledger;
    const PartyStatementRules m_rules;

    QGroupBox *m_criteria = nullptr;
    QLineEdit *m_partySearch = nullptr;
    QComboBox *m_partyPick = nullptr;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QRadioButton *m_allLines = nullptr, *m_debitLines = nullptr, *m_creditLines = nullptr;
    QPushButton *m_list = nullptr, *m_report = nullptr, *m_close = nullptr;
    FlexGrid *m_lines = nullptr;
    QLabel *m_debitTotal = nullptr, *m_creditTotal = nullptr;
};

}  // namespace frame
