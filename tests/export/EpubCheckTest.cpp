/*
 * Runs epubcheck once over every EPUB exported from the shared book table and requires each book's
 * report to show no errors or warnings. A Java source file from the test support folder receives
 * every book file as an argument and prints one report per book. Each report begins with "== "
 * followed by the file's path. The output is split on that marker and paired with the table by
 * position.
 */
#include "TestPaths.h"
#include "support/EpubBookTable.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <iostream>

namespace {

const QString kEpubcheckJar = QStringLiteral("/usr/share/java/epubcheck.jar");

class EpubCheckTest : public fwtest::EpubBookTable
{
};

// Debian's epubcheck is a Java program: every book is checked in one run of
// it, as a Java machine takes seconds to start.
TEST_F(EpubCheckTest, EveryBookOfTheTablePassesEpubcheckWithoutErrorsOrWarnings)
{
    ASSERT_TRUE(QFileInfo::exists(kEpubcheckJar)) << "epubcheck is not installed (scripts/packages.txt)";
    const std::vector<fwtest::EpubTableBook> table = exportTable(Length::WithSixtyPages);
    // These JVM options stop compilation at the first tier and select the serial collector, which
    // cuts start-up work for a short run. After them come the class path and the source file to
    // launch.
    QStringList arguments{QStringLiteral("-XX:TieredStopAtLevel=1"), QStringLiteral("-XX:+UseSerialGC"),
                          QStringLiteral("-cp"), kEpubcheckJar,
                          QStringLiteral(FABLEWICK_TEST_SUPPORT_DIR "/EpubCheckAll.java")};
    for (const fwtest::EpubTableBook &entry : table)
        arguments.append(entry.file);
    QProcess check;
    // Error output is merged into standard output so a failing run prints everything in one
    // message.
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(QStringLiteral("java"), arguments);
    ASSERT_TRUE(check.waitForFinished(120000));
    const QString output = QString::fromUtf8(check.readAll());
    EXPECT_EQ(check.exitCode(), 0) << qPrintable(output);
    const QStringList reports = output.split(QStringLiteral("== "), Qt::SkipEmptyParts);
    // If the count does not match, a book produced no report or the marker occurred inside a
    // report, so pairing by index would be meaningless. The test stops here.
    ASSERT_EQ(reports.size(), qsizetype(table.size())) << qPrintable(output);
    for (size_t i = 0; i < table.size(); ++i) {
        std::cout << "[" << table[i].what << "] " << qPrintable(reports[qsizetype(i)]);
        // The report must name the book it is paired with, which confirms the reports arrive in
        // argument order.
        EXPECT_TRUE(reports[qsizetype(i)].startsWith(table[i].file)) << qPrintable(reports[qsizetype(i)]);
        EXPECT_TRUE(reports[qsizetype(i)].contains(QStringLiteral("No errors or warnings detected."))) << table[i].what;
    }
}

} // namespace
