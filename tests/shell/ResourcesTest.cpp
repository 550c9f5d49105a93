/*
 * Checks the bundled resources through Resources: named pictures and their phone variants,
 * backdrops, backgrounds and stickers with thumbnails, MP3 sounds, looping tutorial animations,
 * and fonts resolved from the names the program uses. The name lists at the top are the inputs.
 * Small helpers strip foundry tags from family names, derive thumbnail paths, skip thumbnails in
 * listings, walk MP3 frames and count saturated pixels. Tests that switch the device profile rely
 * on TearDown to put the tablet profile back.
 */
#include "platform/DeviceProfile.h"
#include "shell/Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMovie>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

namespace {

// Every picture name the screens, popups and page rendering load by name.
const QStringList kNamedPictures = {
    "pencil_0", "book_avatar.png", "movie-subtitle-bg", "user_anoymous", "author_overlay",
    "page_overlay", "imgbtn_overlay", "btn_pencil", "btn_brush", "btn_marker", "btn_eraser",
    "tool_shapes", "arrow_right", "plus", "btn_removeitem", "btn_edit", "flip", "duplicateYellow",
    "btn_addphoto.png", "color_check", "color_check_black", "color_check_small",
    "color_check_black_small", "tf_bg", "tf_bg_disabled", "tf_clearbtn", "save_to_camera_roll",
};

// The text tool's font list, in its order.
const QStringList kTextToolFonts = {
    "AcademyEngravedLetPlain", "AmericanTypewriter-Bold", "AmericanTypewriter-CondensedBold",
    "AppleSDGothicNeo-Bold", "Arial-BoldMT", "ArialRoundedMTBold", "Avenir-Book", "Avenir-Black",
    "AvenirNext-Bold", "AVenirNextCondensed-Bold", "Baskerville-Bold", "Baskerville-SemiBoldItalic",
    "BodoniSvtyTwoITCTT-Bold", "BodoniSvtyTwoSCITCTT-Book", "BradleyHandITCTT-Bold", "Butterfly Kids",
    "ChalkboardSE-Bold", "Chalkduster", "Cochin-BoldItalic", "Copperplate-Bold", "Courier-Bold",
    "Covered By Your Grace", "DINCondensed-Bold", "Didot-Bold", "Futura-CondensedExtraBold",
    "Futura-Medium", "Georgia-Bold", "GillSans-UltraBold", "Gorditas", "Helvetica", "Helvetica-Bold",
    "Helvetica-BoldOblique", "HoeflerText-Black", "IowanOldStyle-Bold", "KG Already Home",
    "KG Melonheadz", "KG Only*Hope", "KG Primary Whimsy", "Lato-Regular", "Lato-Bold", "Menlo-Bold",
    "Menlo-BoldItalic", "MarkerFelt-Thin", "MarkerFelt-Wide", "Montserrat", "Noteworthy-Bold",
    "OlivesBold", "Papyrus", "PartyLetPlain", "SavoyeLetPlain", "SnellRoundhand-Black",
    "TimesNewRomanPSMT", "TrebuchetMS", "Verdana-Bold", "Zapfino",
};

// Fonts named by the label classes, the exports, the page manager, the
// adult gate and the tutorial.
const QStringList kOtherFonts = {
    "Lato Black", "Lato Black Italic", "Lato Bold", "Lato Bold Italic", "Lato Hairline",
    "Lato Hairline Italic", "Lato Italic", "Lato Light", "Lato Light Italic", "Lato Regular",
    "Montserrat Bold", "Montserrat Regular", "Lato-Light", "Montserrat-Regular", "Montserrat-Bold",
    "Avenir-Heavy", "HelveticaNeue-Medium",
};

const QStringList kSounds = {"Pop Pitch 1", "Pop Pitch 2", "Pop Pitch 3", "silence"};

const QStringList kTutorialAnimations = {
    "Tutorial 01 - Create Author", "Tutorial 02 - Create Book", "Tutorial 03 - Drawing",
    "Tutorial 04 - Backgrounds", "Tutorial 05 - Stickers", "Tutorial 06 - Text",
    "Tutorial 07 - Audio", "Tutorial 08 - Pages", "Tutorial 09 - Share",
};

// Where the system has a font of the same family from another foundry, Qt
// names each "Family [Foundry]".
QString withoutFoundry(QString family)
{
    // "Lato [Other]" becomes "Lato"; a name without " [" comes back unchanged.
    const qsizetype bracket = family.indexOf(" [");
    return bracket < 0 ? family : family.left(bracket);
}

QString thumbnailOf(const QString &path)
{
    const QFileInfo info(path);
    // completeBaseName keeps every dot but the last, so "/s/cat.v2.png" gives "/s/cat.v2_th.png".
    return info.path() + "/" + info.completeBaseName() + "_th." + info.suffix();
}

QStringList fullPictures(const QString &folder)
{
    QStringList pictures;
    // Skips any .png whose base name ends in "_th", leaving only full-size pictures, joined onto
    // the folder's path.
    for (const QString &name : QDir(folder).entryList({"*.png"}, QDir::Files))
        if (!QFileInfo(name).completeBaseName().endsWith("_th"))
            pictures.append(QDir(folder).filePath(name));
    return pictures;
}

// Walks an MPEG-1 Layer III stream frame by frame; returns the number of
// frames, or -1 when a frame header is broken or the last frame is cut off.
int countMp3Frames(const QByteArray &data)
{
    // MPEG-1 Layer III bitrates in kbit/s by header index; index 15 is rejected before lookup, so
    // the table needs only indices 0 to 14.
    static constexpr std::array<int, 15> kBitrates = {0, 32, 40, 48, 56, 64, 80, 96,
                                                     112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 3> kSampleRates = {44100, 48000, 32000};
    qsizetype pos = 0;
    // An ID3v2 tag is a 10-byte header whose size is stored as four 7-bit bytes: size bytes 0, 0,
    // 2, 1 give 2 << 7 | 1 = 257, so frames start at byte 267.
    if (data.startsWith("ID3") && data.size() >= 10) // skip an ID3v2 tag: syncsafe size
        pos = 10 + ((data[6] & 0x7f) << 21 | (data[7] & 0x7f) << 14 | (data[8] & 0x7f) << 7 | (data[9] & 0x7f));
    int frames = 0;
    while (pos + 4 <= data.size()) {
        const auto byte = [&](int i) { return static_cast<unsigned char>(data[pos + i]); };
        // 0xff followed by 0xfa or 0xfb: the sync bits, MPEG-1 and Layer III, with the protection
        // bit masked off.
        const bool mpeg1Layer3 = byte(0) == 0xff && (byte(1) & 0xfe) == 0xfa;
        const int bitrateIndex = byte(2) >> 4;
        const int rateIndex = (byte(2) >> 2) & 3;
        // Index 0 is free format, whose frame length cannot be worked out from the header;
        // sample-rate index 3 is reserved.
        if (!mpeg1Layer3 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
            return -1;
        // Frame length is 144 * bitrate / sample rate, plus the padding bit: 128 kbit/s at 44100
        // Hz gives 144000 * 128 / 44100 = 417 bytes, or 418 when padded.
        pos += 144000 * kBitrates[bitrateIndex] / kSampleRates[rateIndex] + ((byte(2) >> 1) & 1);
        ++frames;
    }
    // Leftover bytes too few for a header, or a last frame running past the end, leave pos unequal
    // to the size and give -1.
    return pos == data.size() ? frames : -1;
}

class ResourcesTest : public ::testing::Test
{
protected:
    // Puts the tablet profile back after each test, so a test that switches to a phone does not
    // change the next one.
    void TearDown() override { DeviceProfile::setCurrent(DeviceProfile::tablet()); }
};

TEST_F(ResourcesTest, EveryNamedPictureLoads)
{
    QStringList names = kNamedPictures;
    // Adds book_overlay01.png to book_overlay10.png, zero-padded to two digits, and each
    // backdrop's front, middle and back layer.
    for (int n = 1; n <= 10; ++n) {
        names << QString("book_overlay%1.png").arg(n, 2, 10, QLatin1Char('0'));
        names << QString("bg_%1_front").arg(n) << QString("bg_%1").arg(n) << QString("bg_%1_back").arg(n);
    }
    for (const QString &name : names) {
        const QPixmap picture = Resources::picture(name);
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        // Every picture carries the scale Resources declares, so it draws at its logical size.
        EXPECT_EQ(picture.devicePixelRatio(), Resources::pictureScale);
    }
    EXPECT_TRUE(Resources::picture("no_such_picture").isNull());
    EXPECT_TRUE(Resources::picturePath("no_such_picture").isEmpty());
}

TEST_F(ResourcesTest, BookBackdropsAreLarge16By9Pictures)
{
    for (int n = 1; n <= 10; ++n) {
        for (const char *suffix : {"_front", "", "_back"}) {
            const QImage image(Resources::picturePath(QString("bg_%1%2").arg(n).arg(suffix)));
            ASSERT_FALSE(image.isNull()) << n;
            EXPECT_GE(image.width(), 2048);
            // Exact 16:9 is checked by cross-multiplying in integers: 2048 x 1152 gives 18432 on
            // both sides.
            EXPECT_EQ(image.width() * 9, image.height() * 16) << n << suffix;
        }
    }
}

TEST_F(ResourcesTest, PencilStampIsATipOnATransparentGround)
{
    const QImage stamp = QImage(Resources::picturePath("pencil_0")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(stamp.isNull());
    EXPECT_EQ(qAlpha(stamp.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(stamp.pixel(stamp.width() - 1, stamp.height() - 1)), 0);
    int coveredNearCentre = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            coveredNearCentre += qAlpha(stamp.pixel(stamp.width() / 2 + dx, stamp.height() / 2 + dy)) > 0;
    // More than 12 of the 25 pixels in the 5 x 5 block round the centre must have some opacity.
    EXPECT_GT(coveredNearCentre, 12);
}

TEST_F(ResourcesTest, PhoneGetsTheSmallVariantWhereOneExists)
{
    const QSize tabletSize = Resources::devicePicture("color_check").size();
    EXPECT_EQ(tabletSize, Resources::picture("color_check").size());
    DeviceProfile::setCurrent(DeviceProfile::phone());
    EXPECT_EQ(Resources::devicePicture("color_check").size(), Resources::picture("color_check_small").size());
    EXPECT_LT(Resources::devicePicture("color_check").width(), tabletSize.width());
    // "plus" has no small variant, so the phone gets the plain picture.
    EXPECT_EQ(Resources::devicePicture("plus").size(), Resources::picture("plus").size());
}

TEST_F(ResourcesTest, BackgroundsAreLandscapePagesWithThumbnails)
{
    const QString folder = Resources::backgroundsFolder();
    ASSERT_TRUE(QFileInfo::exists(folder + "/empty.png"));
    ASSERT_TRUE(QFileInfo::exists(folder + "/empty_th.png"));
    const QStringList pictures = fullPictures(folder);
    // One is taken off for empty.png, which fullPictures also lists.
    EXPECT_GE(pictures.size() - 1, 16); // besides empty.png
    for (const QString &path : pictures) {
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_GE(image.width(), 2048) << path.toStdString();
        EXPECT_GE(image.height(), 1356) << path.toStdString();
        EXPECT_FALSE(QImage(thumbnailOf(path)).isNull()) << path.toStdString();
    }
}

TEST_F(ResourcesTest, StickerCategoriesHoldTransparentStickersWithThumbnails)
{
    const QDir stickers(Resources::stickersFolder());
    const QStringList categories = stickers.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Only folders count as categories. Each must hold at least 15 full-size stickers that have an
    // alpha channel, a longest side of at least 512 px and a thumbnail.
    EXPECT_GE(categories.size(), 8);
    for (const QString &category : categories) {
        const QStringList pictures = fullPictures(stickers.filePath(category));
        EXPECT_GE(pictures.size(), 15) << category.toStdString();
        for (const QString &path : pictures) {
            const QImage image(path);
            ASSERT_FALSE(image.isNull()) << path.toStdString();
            EXPECT_TRUE(image.hasAlphaChannel()) << path.toStdString();
            EXPECT_GE(qMax(image.width(), image.height()), 512) << path.toStdString();
            EXPECT_FALSE(QImage(thumbnailOf(path)).isNull()) << path.toStdString();
        }
    }
}

TEST_F(ResourcesTest, SoundsAreWholeMp3Streams)
{
    for (const QString &name : kSounds) {
        QFile file(Resources::soundPath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // The stream must have more than two frames and must be walked to its exact end.
        EXPECT_GT(countMp3Frames(file.readAll()), 2) << name.toStdString();
    }
    EXPECT_TRUE(Resources::soundPath("Pop Pitch 4").isEmpty());
}

TEST_F(ResourcesTest, TutorialAnimationsLoopThroughSeveralFrames)
{
    for (const QString &name : kTutorialAnimations) {
        QMovie movie(Resources::animationPath(name));
        ASSERT_TRUE(movie.isValid()) << name.toStdString();
        EXPECT_GT(movie.frameCount(), 1) << name.toStdString();
        ASSERT_TRUE(movie.jumpToFrame(0));
        // QMovie reports -1 for a movie that loops forever.
        EXPECT_EQ(movie.loopCount(), -1) << name.toStdString(); // loops endlessly
    }
}

TEST_F(ResourcesTest, EveryFontNameResolvesToARegisteredBundledFamily)
{
    ASSERT_TRUE(Resources::loadFonts());
    QSet<QString> families;
    // Families are stored without their foundry tag, so a family that Qt lists with a tag still
    // matches a returned font's plain family.
    for (const QString &family : QFontDatabase::families())
        families.insert(withoutFoundry(family));
    for (const QString &name : kTextToolFonts + kOtherFonts) {
        const std::optional<QFont> font = Resources::font(name, 20);
        ASSERT_TRUE(font.has_value()) << name.toStdString();
        EXPECT_TRUE(families.contains(font->family())) << name.toStdString();
        // The family actually used must be the one requested, so no name silently falls back to a
        // substitute font.
        EXPECT_EQ(withoutFoundry(QFontInfo(*font).family()), font->family()) << name.toStdString();
        EXPECT_EQ(font->pointSizeF(), 20);
    }
    // An unknown name gives no font rather than a default one.
    EXPECT_FALSE(Resources::font("NoSuchFont-Bold", 20).has_value());
}

TEST_F(ResourcesTest, TextToolFontsAllLookDifferent)
{
    QSet<QString> faces;
    for (const QString &name : kTextToolFonts) {
        const QFont font = Resources::font(name, 20).value();
        const QFontInfo info(font);
        // A face is keyed by family, weight and italic flag; as many keys as names means no two
        // names render with the same face.
        faces.insert(QString("%1/%2/%3").arg(withoutFoundry(info.family())).arg(info.weight()).arg(info.italic()));
    }
    EXPECT_EQ(faces.size(), kTextToolFonts.size());
}

// Pixels of clearly saturated colour.
int colouredPixels(const QImage &picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += QColor(picture.pixel(x, y)).hsvSaturation() > 100 ? 1 : 0;
    }
    return count;
}

// Text is drawn in black: only a colour emoji glyph brings colour in. A
// bundled family named directly falls back through its substitutes.
TEST_F(ResourcesTest, EmojiDrawInColourWhateverFontTheTextUses)
{
    ASSERT_TRUE(Resources::loadFonts());
    const struct {
        const char *how;
        QFont font;
    } cases[] = {
        {"a bundled font by name", Resources::font("Lato-Regular", 40).value()},
        {"a bundled family", QFont(Resources::font("ChalkboardSE-Bold", 40)->family(), 40)},
    };
    for (const auto &c : cases) {
        // RGB32 on white with a black pen: any saturated pixel must come from the two emoji.
        QImage picture(240, 80, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            painter.setFont(c.font);
            painter.setPen(Qt::black);
            painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("A \U0001F600 \U0001F43B"));
        }
        EXPECT_GT(colouredPixels(picture), 400) << c.how;
    }
}

TEST_F(ResourcesTest, FontNamesIgnoreCaseSpacesAndHyphens)
{
    // A label-style name with spaces and a lower-case, hyphenated PostScript-style name resolve to
    // the same font, italic and heavier than Bold.
    const QFont labelStyle = Resources::font("Lato Black Italic", 12).value();
    const QFont postScriptStyle = Resources::font("lato-blackitalic", 12).value();
    EXPECT_EQ(labelStyle, postScriptStyle);
    EXPECT_TRUE(labelStyle.italic());
    EXPECT_GT(labelStyle.weight(), QFont::Bold);
}

TEST_F(ResourcesTest, FolderComesFromTheEnvironmentFirst)
{
    // Saves the variable so it can be put back at the end; an empty saved value leaves it unset.
    const QByteArray saved = qgetenv("FABLEWICK_RESOURCES");
    QTemporaryDir dir;
    qputenv("FABLEWICK_RESOURCES", dir.path().toUtf8());
    // The folder named by the variable is used as given, cleaned of redundant separators; since
    // that folder is empty, it has no "plus" picture.
    EXPECT_EQ(Resources::folder(), QDir::cleanPath(dir.path()));
    EXPECT_TRUE(Resources::picturePath("plus").isEmpty());
    qunsetenv("FABLEWICK_RESOURCES");
    // With the variable unset, the folder falls back to one that holds images/plus.png.
    EXPECT_TRUE(QFileInfo(Resources::folder() + "/images/plus.png").isFile());
    if (!saved.isEmpty())
        qputenv("FABLEWICK_RESOURCES", saved);
}

} // namespace
