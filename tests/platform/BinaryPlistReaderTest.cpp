/*
 * These tests feed hand-built and mutated binary property lists to the reader, through
 * PropertyList::parse or BinaryPlistReader directly. binaryList lays out the header, the objects,
 * the offset table and a 32-byte trailer, and the small builders make single objects whose
 * one-byte references index that table. The tests check that well-formed lists, including heavily
 * shared scalars and lists written by Python, read back value for value. Cycles, bad references,
 * lying counts, oversized objects and reference bombs must be refused within a second, and the
 * reader's output counter must stay within its limit while covering the XML form.
 */
#include "platform/BinaryPlistReader.h"
#include "platform/PropertyList.h"
#include "support/SharedReferenceList.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

// A binary property list built object by object, as hostile files are:
// one-byte references and offsets unless the objects need more.
QByteArray binaryList(const QList<QByteArray> &objects, quint64 top = 0, quint64 claimedCount = 0)
{
    // Each object's offset is its position in the growing byte array, taken before it is appended,
    // so object n is the n-th entry of the offset table.
    QByteArray bytes("bplist00");
    QList<quint64> offsets;
    for (const QByteArray &object : objects) {
        offsets.append(quint64(bytes.size()));
        bytes.append(object);
    }
    const quint64 tableOffset = quint64(bytes.size());
    // Offsets take two bytes once the table starts past 255; three 10-byte objects after the
    // 8-byte header put the table at 38, so one byte each suffices.
    const int offsetSize = tableOffset > 0xFF ? 2 : 1;
    for (const quint64 offset : offsets) {
        if (offsetSize == 2)
            bytes.append(char(offset >> 8));
        bytes.append(char(offset & 0xFF));
    }
    QByteArray trailer(32, '\0');
    trailer[6] = char(offsetSize);
    trailer[7] = 1;
    // The trailer holds the object count, the top object and the table's offset as 8-byte
    // big-endian fields from byte 8; a nonzero claimedCount replaces the real count so a list can
    // lie about its size.
    const quint64 fields[] = {claimedCount ? claimedCount : quint64(objects.size()), top, tableOffset};
    for (int field = 0; field < 3; ++field)
        for (int i = 0; i < 8; ++i)
            trailer[8 + field * 8 + i] = char(fields[field] >> (8 * (7 - i)));
    return bytes + trailer;
}

QByteArray ascii(const QByteArray &text)
{
    // The length sits in the marker's low four bits, so text must be shorter than 15 bytes.
    return char(0x50 | text.size()) + text;
}

QByteArray utf16(const QList<char16_t> &units)
{
    // As in ascii, the count of 16-bit units sits in the low four bits, and each unit follows high
    // byte first.
    QByteArray object(1, char(0x60 | units.size()));
    for (const char16_t unit : units)
        object.append(char(unit >> 8)).append(char(unit & 0xFF));
    return object;
}

QByteArray array(const QList<quint8> &references)
{
    QByteArray object(1, char(0xA0 | references.size()));
    for (const quint8 reference : references)
        object.append(char(reference));
    return object;
}

QByteArray dictionary(quint8 key, quint8 value)
{
    // A one-entry dictionary: one reference to its key object, then one to its value object.
    return QByteArray("\xD1") + char(key) + char(value);
}

// Arrays that each reference the next one twice: small on disk, doubling
// with each level when read as a tree.
QByteArray referenceBomb(int levels)
{
    // Object i is an array referencing object i+1 twice and the last object is the string, so
    // reading as a tree visits the string 2^levels times: 32 for 5 levels, about a trillion for
    // 40.
    QList<QByteArray> objects;
    for (int i = 0; i < levels; ++i)
        objects.append(array({quint8(i + 1), quint8(i + 1)}));
    objects.append(ascii("boom"));
    return binaryList(objects);
}

TEST(BinaryPlistReader, ReadsWellFormedLists)
{
    // Object 0 maps key object 1 to value object 2, a UTF-16 string whose third unit is the ë of
    // the expected value.
    const auto value = PropertyList::parse(binaryList({dictionary(1, 2), ascii("name"), utf16({u'Z', u'o', 0xEB})}));
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->toMap(), (QVariantMap{{QStringLiteral("name"), QStringLiteral("Zoë")}}));
    // Shared scalars are what every writer makes; repeated keys and numbers read fine.
    const auto shared = PropertyList::parse(binaryList({array({1, 1, 1, 2, 2}), ascii("k"), QByteArray("\x10\x07", 2)}));
    ASSERT_TRUE(shared.has_value());
    EXPECT_EQ(shared->toList().size(), 5);
    EXPECT_EQ(shared->toList().at(4).toLongLong(), 7);
}

TEST(BinaryPlistReader, RefusesHostileLists)
{
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"NUL in an ASCII string", binaryList({array({1}), ascii(QByteArray("a\0b", 3))})},
        {"NUL in a UTF-16 string", binaryList({array({1}), utf16({u'a', 0, u'b'})})},
        {"NUL in a key", binaryList({dictionary(1, 2), utf16({u'k', 0}), ascii("v")})},
        {"a key that is not a string", binaryList({dictionary(1, 1), array({})})},
        {"an array that contains itself", binaryList({array({0})})},
        {"a cycle through two arrays", binaryList({array({1}), array({0})})},
        {"a reference bomb of 40 levels", referenceBomb(40)},
        {"a reference past the table", binaryList({array({7}), ascii("x")})},
        {"more objects than the file could hold", binaryList({array({1}), ascii("x")}, 0, 1ULL << 40)},
        {"a top object past the table", binaryList({ascii("x")}, 5)},
        {"a string longer than the file", binaryList({QByteArray("\x5F\x11\x7F\xFF", 4)})},
        {"an array longer than the file", binaryList({QByteArray("\xAF\x11\x7F\xFF", 4)})},
        {"a 128-byte integer", binaryList({QByteArray("\x17", 1) + QByteArray(128, '\1')})},
        {"a date that is not a number", binaryList({QByteArray("\x33\x7F\xF8\0\0\0\0\0\0", 9)})},
        {"nothing but a header", QByteArray("bplist00")},
        {"a truncated trailer", binaryList({ascii("x")}).chopped(1)},
    };
    // Each case must be refused and within a second, so a refusal that only comes after exhausting
    // work still fails.
    for (const auto &test : cases) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(PropertyList::parse(test.bytes).has_value()) << test.what;
        EXPECT_LT(timer.elapsed(), 1000) << test.what;
    }
}

// A few shared containers (one list referenced twice) are honest.
TEST(BinaryPlistReader, AllowsASmallBudgetOfRepeatedContainers)
{
    // Five levels fit the budget: the top array still has its two entries, each a nested copy of
    // the levels below.
    const auto fewLevels = PropertyList::parse(referenceBomb(5));
    ASSERT_TRUE(fewLevels.has_value());
    EXPECT_EQ(fewLevels->toList().size(), 2);
}

// A shared object is a full copy at every reference once written out, so
// what a list becomes is counted at every reference: a few kilobytes of
// references to one long string never become gigabytes, while the sharing
// every writer does (many references to one number or to "") reads fine.
TEST(BinaryPlistReader, SharedReferencesGrowOnlyWithinTheOutputLimit)
{
    using fwtest::asciiStringObject;
    using fwtest::sharedReferenceList;
    QList<fwtest::NamedList> honest = {
        {"a hundred thousand references to one number", sharedReferenceList(fwtest::integerObject(7), 100000, 1)},
        {"many references to the empty string", sharedReferenceList(asciiStringObject(0), 5000, 3)},
    };
    // The first pass expects every list from growingLists to be refused for exceeding the output
    // limit; the second expects the honest lists to read without hitting it.
    for (const auto &[lists, read] : {std::pair{fwtest::growingLists(), false}, std::pair{honest, true}}) {
        for (const auto &list : lists) {
            SCOPED_TRACE(list.what);
            BinaryPlistReader reader(list.bytes);
            EXPECT_EQ(reader.read().has_value(), read);
            EXPECT_EQ(reader.exceededOutputLimit(), !read);
            // The count may pass the limit by at most a megabyte, so the reader stops soon after
            // crossing it rather than finishing the tree.
            EXPECT_LE(reader.outputSize(), BinaryPlistReader::kMaxOutputLimit + 1024 * 1024);
        }
    }
    // A hundred references to a 100-character string grow to about 10,000 characters, twice the
    // 5,000 limit set below.
    BinaryPlistReader limited(sharedReferenceList(asciiStringObject(100), 100, 1));
    limited.setOutputLimit(5000);
    EXPECT_FALSE(limited.read().has_value());
    EXPECT_TRUE(limited.exceededOutputLimit());
}

// The count is not below what the values become as XML, whatever they hold.
TEST(BinaryPlistReader, OutputSizeCoversTheXmlForm)
{
    const QByteArray bytes = binaryList({array({1, 1, 2, 2, 3, 4, 5, 5, 6, 7, 8, 9}),
                                         QByteArray("\x5F\x10\xC8", 3) + QByteArray("a&b<c>d&").repeated(25),
                                         utf16({0xEB, 0x4E2D, 0xD83D, 0xDC1F, u'&'}), QByteArray("\x43\x00\xFF\x7F", 4),
                                         QByteArray("\x13\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 9), array({2, 3}),
                                         QByteArray("\x13\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 9),
                                         QByteArray("\x23\x3F\xB9\x99\x99\x99\x99\x99\x9A", 9), QByteArray("\x09", 1),
                                         QByteArray("\x33\x41\xC3\x4B\x2C\x80\x00\x00\x00", 9)});
    BinaryPlistReader reader(bytes);
    const auto value = reader.read();
    ASSERT_TRUE(value.has_value());
    // The prolog and the plist element around the value.
    const auto framing = PropertyList::toXml(QVariantList{}).size() - QByteArray("<array/>\n").size();
    // The counter covers only the value, so the prolog and plist element are added before
    // comparing with the full XML document.
    EXPECT_GE(qsizetype(reader.outputSize()) + framing, PropertyList::toXml(*value).size());
}

// Python's writer shares equal strings and numbers; what it writes reads
// back value for value.
TEST(BinaryPlistReader, ReadsWhatPythonWrites)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QStringLiteral(R"(
import plistlib, sys, datetime
value = {"users": [{"id": "A1", "name": "Zoë 🐟"}, {"id": "A2", "name": "Zoë 🐟"}],
         "count": -42, "big": 2**63 + 5, "ratio": 0.30000000000000004, "flag": True,
         "blob": b"\x00\x01\xff", "when": datetime.datetime(2020, 5, 17, 10, 30, 0),
         "strokes": [{"color": 3, "vertexes": ["{1, 2}", "{3, 4}"]} for _ in range(300)]}
sys.stdout.buffer.write(plistlib.dumps(value, fmt=plistlib.FMT_BINARY))
)")});
    // Waits up to 30 seconds for Python to finish; everything it writes to standard output is
    // parsed below.
    ASSERT_TRUE(process.waitForFinished(30000));
    const auto value = PropertyList::parse(process.readAllStandardOutput());
    ASSERT_TRUE(value.has_value());
    const QVariantMap map = value->toMap();
    EXPECT_EQ(map.value(QStringLiteral("users")).toList().at(1).toMap().value(QStringLiteral("name")).toString(),
              QStringLiteral("Zoë 🐟"));
    EXPECT_EQ(map.value(QStringLiteral("count")).toLongLong(), -42);
    // 2**63 + 5 does not fit a signed 64-bit integer, so the reader must keep it as an unsigned
    // value.
    EXPECT_EQ(map.value(QStringLiteral("big")).toULongLong(), (1ULL << 63) + 5);
    EXPECT_EQ(map.value(QStringLiteral("ratio")).toDouble(), 0.1 + 0.2);
    EXPECT_TRUE(map.value(QStringLiteral("flag")).toBool());
    EXPECT_EQ(map.value(QStringLiteral("blob")).toByteArray(), QByteArray("\x00\x01\xff", 3));
    // Python writes the naive datetime as is, and the reader must return it as the same wall time
    // in UTC.
    EXPECT_EQ(map.value(QStringLiteral("when")).toDateTime(),
              QDateTime(QDate(2020, 5, 17), QTime(10, 30), QTimeZone::utc()));
    EXPECT_EQ(map.value(QStringLiteral("strokes")).toList().size(), 300);
}

// A bounded mutation loop over honest and hostile seeds: every mutant is
// read or refused, never crashes (the sanitizer build checks the memory)
// and never runs long.
TEST(BinaryPlistReader, SurvivesMutatedFiles)
{
    const QList<QByteArray> seeds = {
        binaryList({dictionary(1, 2), ascii("name"), utf16({u'Z', u'o', 0xEB})}),
        binaryList({array({1, 1, 2, 3}), ascii("k"), QByteArray("\x10\x07", 2),
                    QByteArray("\x23\x40\x09\x21\xFB\x54\x44\x2D\x18", 9)}),
        referenceBomb(12),
    };
    // A fixed seed makes every run produce the same mutants, so a failure can be reproduced.
    QRandomGenerator random(20261213);
    constexpr int kRuns = 30000;
    QElapsedTimer timer;
    timer.start();
    qint64 slowest = 0;
    int read = 0;
    for (int run = 0; run < kRuns; ++run) {
        QByteArray bytes = seeds[run % seeds.size()];
        // One to four mutations per run, each at a position within the current size, which shrinks
        // when bytes are removed.
        const int mutations = 1 + int(random.bounded(4));
        for (int m = 0; m < mutations; ++m) {
            const auto at = qsizetype(random.bounded(quint32(bytes.size())));
            // The four kinds are overwriting a byte, flipping one of its bits, inserting a random
            // byte and deleting one.
            switch (random.bounded(4)) {
            case 0: bytes[at] = char(random.bounded(256)); break;
            case 1: bytes[at] = char(bytes[at] ^ (1 << random.bounded(8))); break;
            case 2: bytes.insert(at, char(random.bounded(256))); break;
            default: bytes.remove(at, 1); break;
            }
        }
        QElapsedTimer one;
        one.start();
        read += PropertyList::parse(bytes).has_value() ? 1 : 0;
        slowest = std::max(slowest, one.elapsed());
    }
    // Only the slowest single parse is checked; the total time and the count of mutants that still
    // read are printed for information.
    EXPECT_LT(slowest, 1000);
    std::printf("%d mutants in %lld ms, %d read, slowest %lld ms\n", kRuns, timer.elapsed(), read, slowest);
}

} // namespace
