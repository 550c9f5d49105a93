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

// Debian's epubcheck is a Java archive; the checks of all the books run at
// once, each Java machine started for a short run.
TEST_F(EpubCheckTest, EveryBookOfTheTablePassesEpubcheckWithoutErrorsOrWarnings)
{
    ASSERT_TRUE(QFileInfo::exists(kEpubcheckJar)) << "epubcheck is not installed (scripts/packages.txt)";
    const std::vector<fwtest::EpubTableBook> table = exportTable(Length::WithSixtyPages);
    std::vector<std::unique_ptr<QProcess>> checks;
    for (const fwtest::EpubTableBook &entry : table) {
        auto check = std::make_unique<QProcess>();
        check->setProcessChannelMode(QProcess::MergedChannels);
        check->start(QStringLiteral("java"), {QStringLiteral("-XX:TieredStopAtLevel=1"), QStringLiteral("-XX:+UseSerialGC"),
                                              QStringLiteral("-jar"), kEpubcheckJar, QStringLiteral("--failonwarnings"),
                                              entry.file});
        checks.push_back(std::move(check));
    }
    for (size_t i = 0; i < table.size(); ++i) {
        QProcess &check = *checks[i];
        ASSERT_TRUE(check.waitForFinished(120000)) << table[i].what;
        const QString output = QString::fromUtf8(check.readAll());
        std::cout << "[" << table[i].what << "]\n" << qPrintable(output) << std::endl;
        EXPECT_EQ(check.exitCode(), 0) << table[i].what;
        EXPECT_TRUE(output.contains(QStringLiteral("No errors or warnings detected."))) << table[i].what;
    }
}

} // namespace
