/*
 * Handles the entry row of a general charge: it looks the charge up in the desk's price list,
 * shows its rate, discount and net, and turns the row into a ledger line. A picked charge fills
 * the row through takeCharge. completeLine looks the code up again, checks the amounts and adds or
 * replaces the line, leaving the making of it to newLine of the derived class; loadLine goes the
 * other way, from line to boxes. Changes to the rate or discount, typed or set by code, pass
 * through showNet.
 */
#include "reception/screens/generalchargespolicy.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include "frame/widgets/form.h"
#include "platform/ui/ui.h"

namespace reception {

namespace {

// Reads a blank box as 0, so a rate of 500 with no discount typed gives a net of 500.
db::Money typedAmount(const QLineEdit *box) {
    const QString typed = box->text().trimmed();
    return db::Money::fromString(typed.isEmpty() ? QStringLiteral("0") : typed);
}

}  // namespace

GeneralEntry generalEntry(frame::Form &f, QHBoxLayout &row, const GeneralEntryNames &names) {
    const auto box = [&f](const char *name, const char *caption) { return f.lineEdit(name, frame::Caption::unlabelled(QString::fromLatin1(caption))); };
    GeneralEntry entry{.code = box(names.code, "Code"), .name = box(names.name, "Charges Details"), .rate = box(names.rate, "Rate"),
                       .discount = box(names.discount, "Disc"), .net = box(names.net, "Net Amount")};
    for (QLineEdit *amount : {entry.rate, entry.discount, entry.net}) amount->setAlignment(Qt::AlignRight);
    row.addWidget(entry.code, 1);
    row.addWidget(entry.name, 6);
    for (QLineEdit *amount : {entry.rate, entry.discount, entry.net}) row.addWidget(amount, 2);
    return entry;
}

QList<frame::FieldRule> generalEntryRules(const GeneralEntry &entry) {
    return {{.field = entry.code, .filter = frame::KeyFilter::TextSafe},
            {.field = entry.rate, .filter = frame::KeyFilter::DigitsOnly},
            {.field = entry.discount, .filter = frame::KeyFilter::DigitsOnly}};
}

// The base class is built before m_list, so the queries get a price list of their own, copied into
// the lambdas; m_list can then be made from chargeDesk(), which needs the finished base.
GeneralChargesPolicy::GeneralChargesPolicy(QWidget &screen, ChargeDeskParts parts, const GeneralEntry &entry, std::function<bool()> rateOpen)
    : ChargePolicy(screen, [&] {
          GeneralChargeList list(parts.desk);
          parts.queries = {.items = [list](const QString &typed) { return list.picks(typed); },
                           .search = [list](const QString &typed) { return list.picks(typed); }};
          return std::move(parts);
      }()),
      m_entry(entry), m_rateOpen(std::move(rateOpen)), m_list(chargeDesk()) {
    m_entry.rate->setReadOnly(true);
    m_entry.net->setReadOnly(true);
    for (QLineEdit *box : {m_entry.rate, m_entry.discount}) QObject::connect(box, &QLineEdit::textChanged, &screen, [this] { showNet(); });
}

// Setting the rate and the discount fires textChanged, so showNet fills the net without a call
// here. m_rateOpen is asked only for a charge marked editable.
void GeneralChargesPolicy::takeCharge(const GeneralCharge &charge) {
    m_entry.code->setText(QString::number(charge.code));
    m_entry.name->setText(charge.name);
    m_entry.rate->setText(charge.rate.toString(0));
    m_entry.discount->setText(QStringLiteral("0"));
    const bool open = charge.editable && m_rateOpen();
    m_entry.rate->setReadOnly(!open);
    (open ? m_entry.rate : m_entry.discount)->setFocus();
}

void GeneralChargesPolicy::showNet() { m_entry.net->setText((typedAmount(m_entry.rate) - typedAmount(m_entry.discount)).toString(0)); }

void GeneralChargesPolicy::itemPicked(const frame::PickedItem &item) {
    if (const std::optional<GeneralCharge> charge = m_list.charge(item.code.toInt())) takeCharge(*charge);
}

bool GeneralChargesPolicy::completeLine(int editedNumber) {
    const QString code = m_entry.code->text().trimmed();
    if (code.isEmpty()) return false;
    // Text that is not a number becomes 0 in toInt and is looked up as that serial.
    const std::optional<GeneralCharge> charge = m_list.charge(code.toInt());
    if (!charge) {
        ui::message(QStringLiteral("Expenses with given code does not exist."), QStringLiteral("Exp"), ui::Icon::Critical);
        m_entry.code->setFocus();
        return false;
    }
    const db::Money rate = typedAmount(m_entry.rate), discount = typedAmount(m_entry.discount);
    // Equal amounts pass: 500 less 500 leaves a net of 0, while 500 less 600 is refused and the
    // ledger stays as it was.
    if (rate < discount) {
        ui::message(QStringLiteral("Discount should not be greater than total price."), QStringLiteral("Disc???"), ui::Icon::Critical);
        m_entry.discount->setFocus();
        return false;
    }
    if (editedNumber == 0) {
        if (!acceptNew(*charge)) return false;
        lines().add(newLine(*charge, rate, discount));
        return true;
    }
    // The line taken back keeps its token, session and day; the charge and amounts are as typed.
    ChargeLine edited = newLine(*charge, rate, discount);
    // This is a reference to the ledger's line, so its fields are copied before replace puts the
    // new line there.
    const ChargeLine &was = lines().line(editedNumber);
    edited.token = was.token;
    edited.session = was.session;
    edited.prints = was.prints;
    edited.stored = was.stored;
    edited.day = was.day;
    lines().replace(editedNumber, std::move(edited));
    return true;
}

void GeneralChargesPolicy::loadLine(int number) {
    const ChargeLine &line = lines().line(number);
    m_entry.code->setText(line.serial2 ? QString::number(*line.serial2) : QString());
    m_entry.name->setText(line.details);
    m_entry.rate->setText(line.price.toString(0));
    m_entry.discount->setText(line.discount.toString(0));
    const std::optional<GeneralCharge> charge = line.serial2 ? m_list.charge(*line.serial2) : std::nullopt;
    // A line without a serial, or with one the price list does not find, keeps its rate closed.
    m_entry.rate->setReadOnly(!(charge && charge->editable && m_rateOpen()));
}

void GeneralChargesPolicy::clearEntry() {
    // The net goes last: clearing the other two sets off showNet, which writes a net again. The
    // code and name boxes are not touched here.
    for (QLineEdit *box : {m_entry.rate, m_entry.discount, m_entry.net}) box->clear();
    m_entry.rate->setReadOnly(true);
}

}  // namespace reception
