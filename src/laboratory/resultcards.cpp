#include "laboratory/resultcards.h"

#include <QFileInfo>
#include <QImage>
#include <QLocale>

#include "frame/core/localfiles.h"
#include "frame/data/settingsstore.h"
#include "platform/db/dialect.h"
#include "reports/frame/letterhead.h"
#include "reports/laboratory/resultcard.h"
#include "reports/laboratory/rptMulti.h"
#include "reports/laboratory/rptSingle.h"
#include "reports/laboratory/rptTestM.h"
#include "reports/laboratory/rptTestMLR.h"

namespace laboratory {

namespace {

// DefOptions row of the letterhead on the cards (Valu2 1 = print it).
constexpr int LetterheadOption = 7;

// Only lines marked for printing whose result holds more than blanks reach the card.
const QString Printable = QStringLiteral("PRT = 'Y' and Result is not null and trim(Result) <> ''");

report::Layout layoutFor(QChar letter) {
    switch (letter.unicode()) {
    case 'A': return reports::rptSingle();
    case 'B': return reports::rptMulti();
    case 'C': return reports::rptTestM();
    default: return reports::rptTestMLR();
    }
}

// A and D carry the letterhead in the report header (first page), B and C in the page header.
QString letterheadSection(QChar letter) {
    return letter == u'B' || letter == u'C' ? report::sections::PageHeader : report::sections::ReportHeader;
}

void setCaption(report::Layout &layout, const QString &control, const QString &text) { layout.control(control).caption = text; }

QString lookupText(db::Connection &c, const QString &sql, const QVariantList &params) {
    db::Result r = c.query(sql, params);
    return r.next() ? r.value(0).toString() : QString();
}

void fillHeader(CardJob &job, const CardRequest &request, const OrderHeader &order, db::Connection &c) {
    using namespace reports::resultcard;
    report::Layout &l = job.layout;
    const ListedTest &r = request.selected;
    l.control(DonorTest).visible = order.donor;
    setCaption(l, UserName, QStringLiteral("Name : ") + request.userName);
    setCaption(l, PatientName, order.patientName);
    setCaption(l, LabNo, QString::number(request.labNo));
    setCaption(l, ReferredBy, order.consultant);
    setCaption(l, PrintDate, QLocale::c().toString(request.loadedOn, QStringLiteral("dd-MMM-yyyy")));
    setCaption(l, Age, order.age);
    setCaption(l, Gender, order.gender);
    setCaption(l, DonorName, order.donor ? QStringLiteral("Donar Name:") + order.donorName : QString());
    setCaption(l, RequiredTests, job.letter == u'B' ? r.name : RequiredTestsText(job.letter, r, request.listed));
    if (job.letter == u'A')
        setCaption(l, GroupName, lookupText(c, QStringLiteral("select HeadName from QLabTest where InvNo = ? and NSNO = ?"), {r.labNo, r.sno}));
    else if (job.letter == u'B')
        setCaption(l, GroupName, u'(' + r.headName + u')');
    setCaption(l, Remarks, lookupText(c, QStringLiteral("select Remarks from QLabTest where InvNo = ? and NSNO = ?"), {request.labNo, r.sno}));
}

// A and B raise the counter of the printed test alone; C and D of every test of their letter,
// all of which the card prints.
void countPrint(QChar letter, const CardRequest &request, db::Connection &c) {
    if (letter == u'A' || letter == u'B')
        c.execute(QStringLiteral("update LabTest set Prints = coalesce(Prints, 0) + 1 where InvNo = ? and SNO = ?"),
                  {request.selected.labNo, request.selected.sno});
    else
        c.execute(QStringLiteral("update LabTest set Prints = coalesce(Prints, 0) + 1 where InvNo = ? "
                                 "and Code in (select CODE from TMain where POP = ?)"),
                  {request.labNo, QString(letter)});
}

void setStatements(CardJob &job, const CardRequest &request) {
    const ListedTest &r = request.selected;
    const QString line = QStringLiteral(" and ") + Printable;
    switch (job.letter.unicode()) {
    case 'A':
    case 'B': {
        // The selected test alone: a group per heading, in print order (a heading without a
        // printable line still heads the card), its lines in print order.
        // The order and the test's serial in it name the test; they are what the lines are
        // found by (a test's code is on every order that has it).
        const QVariantList test{QString(job.letter), r.labNo, r.sno};
        const QString of = QStringLiteral(" where POP = ? and InvNo = ? and NSNO = ?");
        job.groups = {QStringLiteral("select distinct InvNo, TName, HeadName, HEADING, POP, CODE, HSNO, HPNo, TSNO from QLabTest") + of +
                          QStringLiteral(" and PRT = 'Y' order by TSNO, HPNo, TName, HSNO"),
                      test};
        job.lines = {QStringLiteral("select distinct InvNo, HEADING, DES, Result, POP, CODE, HSNO, DSNO, UNIT, Range, DPNO, SNO from QLabTest") +
                         of + line + QStringLiteral(" order by SNO, DPNO, DSNO"),
                     test};
        job.relate = {{QStringLiteral("CODE"), QStringLiteral("CODE")}, {QStringLiteral("HSNO"), QStringLiteral("HSNO")}};
        return;
    }
    default: {
        const QVariantList order{request.labNo, QString(job.letter)};
        job.groups = {QStringLiteral("select distinct InvNo, HID, HeadName, POP from QLabTest where InvNo = ? and POP = ?") + line +
                          QStringLiteral(" order by HID, HeadName"),
                      order};
        job.lines = {QStringLiteral("select distinct InvNo, HEADING, DES, Result, POP, CODE, HSNO, DSNO, UNIT, Range, DPNO, HID, SNO, NSNO "
                                    "from QLabTest where InvNo = ? and POP = ?") + line +
                         QStringLiteral(" order by SNO, Result, %1, %2, DPNO, NSNO, DSNO")
                             .arg(db::dialect::orderNullsLast(QStringLiteral("UNIT"), true),
                                  db::dialect::orderNullsLast(QStringLiteral("Range"), true)),
                     order};
        job.relate = {{QStringLiteral("POP"), QStringLiteral("POP")}, {QStringLiteral("HID"), QStringLiteral("HID")}};
        return;
    }
    }
}

// The hospital's lines (and, in a page header, the standard logo), then the laboratory's own
// logo over it when the workstation has one; without the option the card's head stays blank.
void placeLetterhead(CardJob &job, db::Connection &c) {
    report::Section &section = job.layout.section(letterheadSection(job.letter));
    const bool on = frame::SettingsStore(c).option(LetterheadOption, "Valu2").toInt() == 1;
    job.layout.control(reports::resultcard::ClinicalLab).visible = on;
    if (!on) return;
    reports::fillLetterhead(section);
    if (section.name() == report::sections::PageHeader) reports::fillLogo(section);
    const QString labLogo = frame::localFilePath(frame::localfile::LabLogo);
    if (!QFileInfo::exists(labLogo)) return;
    const QImage picture(labLogo);
    if (!picture.isNull()) section.control(QStringLiteral("Image1")).image = picture;
}

}  // namespace

QString RequiredTestsText(QChar letter, const ListedTest &selected, const QList<ListedTest> &listed) {
    if (letter == u'A') return selected.name.trimmed().toUpper();
    QStringList names;
    for (const ListedTest &t : listed)
        if (t.layout.size() == 1 && t.layout.at(0).toUpper() == letter) names << t.name;
    return names.join(QStringLiteral(", ")).trimmed().toUpper();
}

std::optional<CardJob> prepareResultCard(const CardRequest &request, db::Connection &connection) {
    const QString letterText = request.selected.layout.trimmed().toUpper();
    if (letterText.size() != 1 || letterText.at(0) < u'A' || letterText.at(0) > u'D') return std::nullopt;
    CardJob job;
    job.letter = letterText.at(0);
    job.layout = layoutFor(job.letter);
    job.layout.control(reports::resultcard::DonorTest).visible = false;
    if (const std::optional<OrderHeader> order = TestReportStore(connection).orderHeader(request.labNo)) {
        fillHeader(job, request, *order, connection);
        countPrint(job.letter, request, connection);
    }
    setStatements(job, request);
    placeLetterhead(job, connection);
    return job;
}

}  // namespace laboratory
