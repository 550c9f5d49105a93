/*
 * Checks the pure sizing and naming rules of exports: the video frame size picked from a device's
 * page height and scale, the even page duration derived from a narration's length, and file names
 * joined from author and title, with unsafe characters replaced and overlong names cut to 255
 * UTF-8 bytes.
 */
#include "export/ExportRules.h"
#include "export/ImageSequenceExporter.h"
#include "platform/DeviceProfile.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportRules, FrameSizeFollowsThePageAreaHeightInPixels)
{
    struct Case {
        qreal height;
        qreal scale;
        QSize frame;
    };
    // Each row's h comment equals (height − 90) × scale, e.g. (711 − 90) × 2 = 1242; the rows pin
    // the edges: 1242 picks 2048 × 1152 but 1244 picks 1920 × 1080, and 720 keeps 1600 × 900 while
    // 719 drops to 1280 × 720.
    const Case cases[] = {
        {768, 2, {1920, 1080}},   // h = 1356, the tablet
        {1024, 2, {1920, 1080}},
        {711, 2, {2048, 1152}},   // h = 1242 exactly
        {712, 2, {1920, 1080}},   // h = 1244
        {465, 2, {1600, 900}},    // h = 750
        {450, 2, {1600, 900}},    // h = 720
        {449.5, 2, {1280, 720}},  // h = 719
        {375, 2, {1280, 720}},    // h = 570, the phone
        {360, 2, {1280, 720}},    // h = 540
        {320, 2, {960, 540}},     // h = 460, the small phone
        {504, 3, {2048, 1152}},   // h = 1242 at scale 3
    };
    for (const Case &c : cases) {
        // Width 1000 and the Phone idiom stay fixed, so only height and scale decide the frame.
        const DeviceProfile device(DeviceProfile::Idiom::Phone, QSizeF(1000, c.height), c.scale);
        EXPECT_EQ(ExportRules::exportFrameSize(device), c.frame) << c.height << "@" << c.scale;
    }
}

TEST(ExportRules, PageDurationIsEvenAndOutlastsTheNarration)
{
    // Zero and negative lengths give 4 s; otherwise the result is even and above the narration, so
    // 3.0 gives 4 but 3.2 gives 6.
    const std::pair<double, int> cases[] = {
        {0.0, 4}, {-1.0, 4}, {0.4, 2}, {1.0, 2}, {2.5, 4}, {3.0, 4}, {3.2, 6}, {5.0, 6}, {7.01, 10},
    };
    for (const auto &[seconds, duration] : cases)
        EXPECT_EQ(ExportRules::pageDuration(seconds), duration) << seconds;
}

TEST(ExportRules, FileNamesJoinAuthorAndTitle)
{
    using F = BookExportFormat;
    const QString ann = QStringLiteral("Ann");
    EXPECT_EQ(ExportRules::generatedFileName(ann, QStringLiteral("My Trip"), F::Movie), "Ann_My Trip.mp4");
    EXPECT_EQ(ExportRules::generatedFileName(ann, QStringLiteral("My Trip"), F::PDF), "Ann_My Trip.pdf");
    EXPECT_EQ(ExportRules::generatedFileName(ann, QStringLiteral("My Trip"), F::Zip), "Ann_My Trip.zip");
    EXPECT_EQ(ExportRules::generatedFileName(ann, QStringLiteral("My Trip"), F::BookPackage), "Ann_My Trip.fablewick");
    EXPECT_EQ(ExportRules::generatedFileName(ann, QString(), F::Movie), "Ann_.mp4");
    // The image sequence format and a value outside the enum get an empty name that is still not a
    // null QString.
    EXPECT_EQ(ExportRules::generatedFileName(ann, QStringLiteral("x"), F::ImageSequence), "");
    EXPECT_FALSE(ExportRules::generatedFileName(ann, QStringLiteral("x"), F::ImageSequence).isNull());
    EXPECT_EQ(ExportRules::generatedFileName(ann, QStringLiteral("x"), BookExportFormat(7)), "");
    EXPECT_EQ(ExportRules::generatedFileName(QStringLiteral("Zoë"), QStringLiteral("Ça: *va?*"), F::Movie),
              QStringLiteral("Zoë_Ça: *va?*.mp4"));
}

TEST(ExportRules, CharactersThatCannotStandInAFileNameAreReplaced)
{
    using F = BookExportFormat;
    EXPECT_EQ(ExportRules::generatedFileName(QStringLiteral("../Ann"), QStringLiteral("a/b\\c"), F::Movie),
              ".._Ann_a_b_c.mp4");
    // Control characters become underscores too: "Ann\n" gives "Ann_" and the NUL, x, tab title
    // gives "_x_", joined into "Ann___x_".
    EXPECT_EQ(ExportRules::generatedFileName(QStringLiteral("Ann\n"), QString(QChar(0)) + "x\t", F::PDF),
              "Ann___x_.pdf");
    // Picture numbers count from one; an index equal to the count gives last.jpg.
    EXPECT_EQ(ImageSequenceExporter::pictureName(QStringLiteral("Trip/2"), 0, 3), "Trip_2_1.jpg");
    EXPECT_EQ(ImageSequenceExporter::pictureName(QStringLiteral("Trip"), 2, 3), "Trip_3.jpg");
    EXPECT_EQ(ImageSequenceExporter::pictureName(QStringLiteral("Trip"), 3, 3), "last.jpg");
}

TEST(ExportRules, OverlongNamesAreShortenedKeepingTheExtension)
{
    const QString longTitle = QString(300, QChar(u'é'));
    // The 300 é take 600 UTF-8 bytes, so the title is cut while the author prefix and the .pdf
    // extension stay.
    const QString name = ExportRules::generatedFileName(QStringLiteral("Ann"), longTitle, BookExportFormat::PDF);
    EXPECT_LE(name.toUtf8().size(), 255);
    EXPECT_TRUE(name.startsWith(QStringLiteral("Ann_éé")));
    EXPECT_TRUE(name.endsWith(QStringLiteral("é.pdf")));
}

} // namespace
