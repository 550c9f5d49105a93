/*
 * Checks that SaveFailureMessage::forWriteError turns the text of a failed write, made of a file
 * path, a colon and the system's wording for an errno value, into a message for the user. The
 * message names the cause in plain words and leaves out the path. Each case checks for a piece of
 * the expected wording, and a last check shows that an I/O error keeps the system's own text in
 * parentheses.
 */
#include "editor/SaveFailureMessage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// Builds the same text a failed write produces: a fixed path, then the system's wording for the
// errno value.
QString writeErrorFor(int error)
{
    // The path contains "Documents", which the check below looks for to prove that the path is
    // left out.
    return QStringLiteral("cannot write /home/mia/.local/share/Fablewick/Documents/Data/A/B/C/data.plist: ")
        + QString::fromLocal8Bit(std::strerror(error));
}

TEST(SaveFailureMessage, SaysTheCauseInPlainWordsWithoutThePath)
{
    // Each errno value is paired with a piece of text its message must contain. EROFS and EACCES
    // share the same wording.
    const struct {
        int error;
        const char *says;
    } cases[] = {
        {ENOSPC, "The device is full. Free some space; your last stroke will be saved again."},
        {EDQUOT, "The device is full."},
        {EFBIG, "does not allow a file as large as this page"},
        {EROFS, "may not write to its folder"},
        {EACCES, "may not write to its folder"},
        {EIO, "could not store the page"},
    };
    for (const auto &c : cases) {
        const QString message = SaveFailureMessage::forWriteError(writeErrorFor(c.error));
        SCOPED_TRACE(message.toStdString());
        // Only containment is checked, so a message may add more text around the expected piece.
        EXPECT_TRUE(message.contains(QLatin1String(c.says)));
        EXPECT_FALSE(message.contains(QLatin1String("Documents"))) << "the path is only in the log";
    }
    // An unknown cause is given whole.
    EXPECT_TRUE(SaveFailureMessage::forWriteError(writeErrorFor(EIO))
                    .contains(QStringLiteral("(") + QString::fromLocal8Bit(std::strerror(EIO)) + QStringLiteral(")")));
}

} // namespace
