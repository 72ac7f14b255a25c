// scripts/check-layers: on the real tree with every table and view the program declares (the
// script alone sees only the names its schema files write out), and on small trees that each
// hold one offence, or a near miss that must pass, against the real table of layers.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "frame/core/modules.h"
#include "support/allschemas.h"

namespace {

// Runs the layer check script through bash as a separate process and compares its exit code and
// output lines with what each case expects. One test gives it the real source tree and a list of
// names taken from the registered schema. The data-driven test builds a temporary tree for each
// row from baseFiles, the real src/layers.txt and one file of the row's own. The last test writes
// a small faulty table instead. The path to the script comes from WELKARA_SOURCE_DIR, which
// initTestCase checks before the other tests run.
QString sourceRoot() { return qEnvironmentVariable("WELKARA_SOURCE_DIR"); }

// The exit code starts at -1, so a run that did not finish fails a comparison with 0 or 1 even
// though its empty list of lines looks like a run without offences.
struct Run {
    int exitCode = -1;
    QStringList lines;
};

// The root goes last, after the optional --tables pair. The call blocks until the script ends.
Run checkLayers(const QString &root, const QString &tablesFile = {}) {
    QStringList arguments{sourceRoot() + QStringLiteral("/scripts/check-layers")};
    if (!tablesFile.isEmpty()) arguments << QStringLiteral("--tables") << tablesFile;
    arguments << root;
    QProcess process;
    process.start(QStringLiteral("bash"), arguments);
    // Two minutes at most. A bash that cannot start and a run that takes too long both give the
    // default Run; QProcess kills a process still running when it is destroyed.
    if (!process.waitForFinished(120000)) return {};
    Run run;
    run.exitCode = process.exitCode();
    // Errors from bash or the script join the reported lines, so they fail a test that expects
    // none. Standard output comes first whatever the order of writing was.
    const QString out = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    // Without SkipEmptyParts the newline after the last report would add an empty entry, and a
    // silent run would give a list of one empty text.
    run.lines = out.split(u'\n', Qt::SkipEmptyParts);
    return run;
}

// QFile does not create missing folders, so the path is made first. An existing file is truncated,
// and a short write counts as a failure.
bool write(const QString &path, const QByteArray &text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// What every small tree holds besides its case: the real table, a schema that declares a few
// tables by name, and a lower-layer function that takes a table's name.
const QList<QPair<QString, QByteArray>> baseFiles = {
    {QStringLiteral("src/stores/schema.cpp"),
     "void declare(db::Schema &s) {\n"
     "    s.table(\"Stock\").column(\"Code\", Type::Text, 20);\n"
     "    s.table(\"TempIssue\").column(\"Code\", Type::Text, 20);\n"
     "    s.view(\"QryNetQty\", QStringLiteral(\"select 1\"));\n"
     "}\n"},
    {QStringLiteral("src/frame/data/dataaccess.h"),
     "#pragma once\n#include <QString>\nqint64 NextNumber(const QString &table, const QString &column);\n"},
    {QStringLiteral("src/frame/widgets/caption.h"), "#pragma once\n#include <QLabel>\n"},
};

}  // namespace

class TestCheckLayers : public QObject {
    Q_OBJECT

private slots:
    // When initTestCase fails, QtTest skips the other tests, so an unset or wrong variable is
    // reported once, by its name, and not as a failure of each row.
    void initTestCase() { QVERIFY2(QFile::exists(sourceRoot() + QStringLiteral("/src/layers.txt")), "WELKARA_SOURCE_DIR"); }

    // The tables a helper declares (the work rows, the staff's short lists) reach the
    // check only this way.
    void theTreeNamesNoTableInAScreen() {
        testsupport::registerAllSchemas();
        const db::Schema schema = frame::Modules::instance().schema();
        QByteArray names;
        // One name to a line, tables and views in the same list, which is also the form
        // findsTheOffence writes.
        for (const db::TableDef &table : schema.tables()) names += table.name.toUtf8() + '\n';
        for (const db::ViewDef &view : schema.views()) names += view.name.toUtf8() + '\n';
        // Guards against an empty result that proves nothing: with few names registered the script
        // would have little to look for.
        QVERIFY(schema.tables().size() > 100);
        QTemporaryDir dir;
        QVERIFY(write(dir.filePath(QStringLiteral("tables")), names));

        const Run run = checkLayers(sourceRoot(), dir.filePath(QStringLiteral("tables")));
        // Checked before the exit code so that a failure prints the offences themselves. A bash
        // that never started has no lines and is caught by the comparison after it.
        QVERIFY2(run.lines.isEmpty(), qPrintable(run.lines.join(u'\n')));
        QCOMPARE(run.exitCode, 0);
    }

    // Each row adds one file at path to the small tree. The number that opens expected is the line
    // of text holding the offence; the test puts the path and a colon before it.
    void findsTheOffence_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");  // the one line reported, without "path:"; empty: none

        QTest::newRow("model includes a screen") << "src/stores/itemstore.cpp"
            << QByteArray("#include \"stores/screens/frmStock.h\"\n") << "1: stores may not include stores/screens/frmStock.h";
        QTest::newRow("model includes a model off the graph") << "src/stores/itemstore.cpp"
            << QByteArray("#include \"sales/saledocument.h\"\n") << "1: stores may not include sales/saledocument.h";
        QTest::newRow("model includes a model it uses") << "src/sales/saledocument.cpp"
            << QByteArray("#include \"stores/itemstore.h\"\n#include \"reports/stores/rptStock.h\"\n") << "";
        QTest::newRow("model reaches a layer through the ones it uses") << "src/sales/saledocument.cpp"
            << QByteArray("#include \"frame/core/session.h\"\n#include \"platform/report/report.h\"\n") << "";
        QTest::newRow("screens reuse a used subsystem's widgets") << "src/sales/screens/frmInv.cpp"
            << QByteArray("#include \"stores/screens/pointentryscreen.h\"\n") << "";
        QTest::newRow("screens reach a subsystem off the graph") << "src/staff/screens/frmStaff.cpp"
            << QByteArray("#include \"reception/screens/consultationgrid.h\"\n") << "1: staff/screens may not include reception/screens/consultationgrid.h";
        QTest::newRow("platform reaches up") << "src/platform/db/connection.cpp"
            << QByteArray("#include \"frame/core/session.h\"\n") << "1: platform/db may not include frame/core/session.h";
        QTest::newRow("printing reaches a subsystem's layout") << "src/frame/printing/reportrunner.cpp"
            << QByteArray("#include \"reports/stores/rptStock.h\"\n") << "1: frame/printing may not include reports/stores/rptStock.h";
        QTest::newRow("the frame reaches a subsystem") << "src/frame/ledger/posting.cpp"
            << QByteArray("#include \"accounts/daytotals.h\"\n") << "1: frame/ledger may not include accounts/daytotals.h";
        QTest::newRow("a widget header in a model") << "src/stores/itemstore.cpp"
            << QByteArray("#include <QtCore>\n#include <QLabel>\n") << "2: stores builds without Qt Widgets and may not include the widget header <QLabel>";
        QTest::newRow("a widget header in the frame's data") << "src/frame/data/settingsstore.cpp"
            << QByteArray("#include <QtWidgets/QComboBox>\n") << "1: frame/data builds without Qt Widgets and may not include the widget header <QtWidgets/QComboBox>";
        QTest::newRow("a folder without a row") << "src/billing/invoice.cpp"
            << QByteArray("int x;\n") << "1: the folder billing has no row in src/layers.txt (CMake would not build it)";

        // The statement is split over two adjacent literals on two source lines, and the report
        // gives the line where it starts.
        QTest::newRow("SQL in the frame's widgets") << "src/frame/widgets/itemgrid.cpp"
            << QByteArray("auto s = QStringLiteral(\"select Code, Name \"\n    \"from Stock where Code = ?\");\n") << "1: SQL text in a screen file";
        QTest::newRow("SQL in the frame's printing") << "src/frame/printing/printerqueue.cpp"
            << QByteArray("\n c.execute(QStringLiteral(\"delete from DefaultPrinter where UID = ?\"), {uid});\n") << "2: SQL text in a screen file";
        QTest::newRow("SQL in a store") << "src/stores/itemstore.cpp"
            << QByteArray("auto s = QStringLiteral(\"select Code, Name from Stock where Code = ?\");\n") << "";
        // Holds "select" and "from" in the order of a query, yet it is a message to the user and
        // must pass.
        QTest::newRow("a sentence that reads like SQL") << "src/stores/screens/frmStock.cpp"
            << QByteArray("ui::message(QStringLiteral(\"Select one from the list\"));\n") << "";

        QTest::newRow("a table name in a screen") << "src/stores/screens/frmStockIssue.cpp"
            << QByteArray("    d.workTable = QStringLiteral(\"TempIssue\");\n")
            << "1: the name of the table \"TempIssue\" in a screen file (its store names it)";
        // The code spells the name in small letters, and the report gives it as the schema
        // declares it.
        QTest::newRow("a table name in any case") << "src/stores/screens/frmStockIssue.cpp"
            << QByteArray("    rows.clear(u\"tempissue\");\n") << "1: the name of the table \"TempIssue\" in a screen file (its store names it)";
        QTest::newRow("a view's name in the frame's widgets") << "src/frame/widgets/itemgrid.cpp"
            << QByteArray("const char *source = \"QryNetQty\";\n") << "1: the name of the table \"QryNetQty\" in a screen file (its store names it)";
        // Stock is an ordinary word as well as a declared table, so its use decides: assigned to
        // nameTable it is reported, while as the caption of a check box below it passes.
        QTest::newRow("a word-like table name handed over as a table") << "src/stores/screens/frmStockIssue.cpp"
            << QByteArray("    d.nameTable = QStringLiteral(\"Stock\");\n") << "1: the name of the table \"Stock\" in a screen file (its store names it)";
        QTest::newRow("a word-like table name given to a function of tables") << "src/stores/screens/frmStock.cpp"
            << QByteArray("#include \"frame/data/dataaccess.h\"\nauto n = NextNumber(QStringLiteral(\"Stock\"), QStringLiteral(\"SNO\"));\n")
            << "2: the name of the table \"Stock\" in a screen file (its store names it)";
        QTest::newRow("a word-like table name as a caption") << "src/stores/screens/frmStock.cpp"
            << QByteArray("    chk = form.checkBox(QStringLiteral(\"chkStock\"), QStringLiteral(\"Stock\"));\n") << "";
        QTest::newRow("a table name as a message's title") << "src/stores/screens/frmStock.cpp"
            << QByteArray("    ui::message(QStringLiteral(\"Enter a valid TempIssue\"), QStringLiteral(\"TempIssue\"));\n") << "";
        QTest::newRow("a table name in a comment") << "src/stores/screens/frmStock.cpp"
            << QByteArray("// the lines wait in \"TempIssue\" until saved\n/* \"TempIssue\" */\n") << "";
        QTest::newRow("a table name in a store") << "src/stores/issuestore.cpp"
            << QByteArray("QString workTable() { return QStringLiteral(\"TempIssue\"); }\n") << "";
        // The same literal is reported in the workTable row above; the table-ok note on its line
        // lets it through here.
        QTest::newRow("a name marked as meant") << "src/stores/screens/frmStock.cpp"
            << QByteArray("    QString label = QStringLiteral(\"TempIssue\");  // table-ok: the specified heading\n") << "";
        // The base schema does not declare IssRetDet. It stands in the tables file the test
        // writes, so this row fails if --tables has no effect.
        QTest::newRow("a table only the schema list names") << "src/stores/screens/frmStock.cpp"
            << QByteArray("    rows.clear(QStringLiteral(\"IssRetDet\"));\n") << "1: the name of the table \"IssRetDet\" in a screen file (its store names it)";
    }

    void findsTheOffence() {
        QFETCH(QString, path);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QFile layers(sourceRoot() + QStringLiteral("/src/layers.txt"));
        QVERIFY(layers.open(QIODevice::ReadOnly));
        QVERIFY(write(dir.filePath(QStringLiteral("src/layers.txt")), layers.readAll()));
        for (const auto &[file, content] : baseFiles) QVERIFY(write(dir.filePath(file), content));
        // Written after the base files, so a row that used the path of one of them would replace
        // it.
        QVERIFY(write(dir.filePath(path), text));
        QVERIFY(write(dir.filePath(QStringLiteral("tables")), "IssRetDet\n"));

        const Run run = checkLayers(dir.path(), dir.filePath(QStringLiteral("tables")));
        if (expected.isEmpty()) {
            // The whole list is compared, so a report about one of the base files fails the row as
            // well.
            QCOMPARE(run.lines, QStringList());
            QCOMPARE(run.exitCode, 0);
        } else {
            // For the second row this is "src/stores/itemstore.cpp:1: stores may not include
            // sales/saledocument.h", and no other line may come with it.
            QCOMPARE(run.lines, QStringList{path + u':' + expected});
            QCOMPARE(run.exitCode, 1);
        }
    }

    // A use that names no row would quietly allow nothing, or everything.
    void refusesATableWithAnUnknownUse() {
        QTemporaryDir dir;
        // Two rows, platform/db and stores. The second uses sales, for which there is no row.
        QVERIFY(write(dir.filePath(QStringLiteral("src/layers.txt")), "platform/db\nstores platform/db sales\n"));
        QVERIFY(write(dir.filePath(QStringLiteral("src/stores/itemstore.cpp")), "int x;\n"));
        const Run run = checkLayers(dir.path());
        // The message starts with the table's own path, as the fault lies there and not in the
        // source file, which offends in nothing.
        QCOMPARE(run.lines, QStringList{QStringLiteral("src/layers.txt: stores: \"sales\" names no row")});
        QCOMPARE(run.exitCode, 1);
    }
};

// Needs no display: the tests work with files and a child process, for which a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TestCheckLayers)
#include "tst_checklayers.moc"
