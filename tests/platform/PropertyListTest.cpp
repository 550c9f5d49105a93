/*
 * Exercises the property list reader and writer: round trips of every value kind, the exact XML
 * the writer produces, tolerant reading of XML made elsewhere, rejection of malformed input, a
 * file size ceiling, keeping the previous file when a write fails, and interoperability with
 * libplist's plistutil and Python's plistlib, whose tests are skipped when the tools are missing.
 * An optional parse mode collapses arrays of point strings into one PointList. The test that
 * lowers the process file size limit and ignores SIGXFSZ restores both before it checks any
 * result.
 */
#include "platform/PointList.h"
#include "platform/PropertyList.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>

#include <sys/resource.h>

namespace {

// Covers each value kind the writer handles: nested dictionaries and arrays, empty containers,
// negative and large integers, a real, both booleans and binary data. The name holds characters
// that XML must escape. The big integer is 2^53 + 1, which a double cannot hold exactly.
QVariantMap sampleDictionary()
{
    QVariantMap inner;
    inner.insert(QStringLiteral("id"), QStringLiteral("A1B2"));
    inner.insert(QStringLiteral("name"), QStringLiteral("Zoë & <Max>"));
    QVariantMap root;
    root.insert(QStringLiteral("users"), QVariantList{inner, inner});
    root.insert(QStringLiteral("empty"), QVariantList{});
    root.insert(QStringLiteral("nothing"), QVariantMap{});
    root.insert(QStringLiteral("count"), qlonglong(-42));
    root.insert(QStringLiteral("big"), qlonglong(9007199254740993LL));
    root.insert(QStringLiteral("ratio"), 0.1 + 0.2);
    root.insert(QStringLiteral("flag"), true);
    root.insert(QStringLiteral("off"), false);
    root.insert(QStringLiteral("blob"), QByteArray("\x00\x01\xff", 3));
    return root;
}

TEST(PropertyList, WritesAndReadsBackEveryValueKind)
{
    const QVariantMap original = sampleDictionary();
    const auto parsed = PropertyList::parse(PropertyList::toXml(original));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->toMap(), original);
}

TEST(PropertyList, WritesTheStandardXmlForm)
{
    QVariantMap map;
    map.insert(QStringLiteral("b"), qlonglong(1));
    map.insert(QStringLiteral("a"), QVariantList{});
    const QByteArray xml = PropertyList::toXml(map);
    // Keys come out in the map's sorted order, so a precedes b even though b went in first.
    // Entries are tab-indented, and the empty array is written as a self-closing element.
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n<dict>\n\t<key>a</key>\n\t<array/>\n"
              "\t<key>b</key>\n\t<integer>1</integer>\n</dict>\n</plist>\n");
}

TEST(PropertyList, ReadsWhatOtherWritersProduce)
{
    // Input from other writers: leading bytes before the declaration, a comment, CDATA, named and
    // numeric character references, an empty string element, an integer with spaces and a plus
    // sign, a hexadecimal integer, exponent notation, an empty true element and a UTC date.
    const QByteArray xml = "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- made elsewhere -->\n"
                           "<plist version=\"1.0\"><dict>"
                           "<key>t</key><string><![CDATA[a<b]]> &amp; &#x263A; &#65;</string>"
                           "<key>e</key><string/>"
                           "<key>n</key><integer> +7 </integer>"
                           "<key>h</key><integer>0x10</integer>"
                           "<key>r</key><real>1.5e3</real>"
                           "<key>y</key><true></true>"
                           "<key>d</key><date>2020-01-02T03:04:05Z</date>"
                           "</dict></plist>";
    const auto parsed = PropertyList::parse(xml);
    ASSERT_TRUE(parsed.has_value());
    const QVariantMap map = parsed->toMap();
    // The CDATA text is taken literally and the references resolve, and all the pieces join into
    // one string.
    EXPECT_EQ(map.value(QStringLiteral("t")).toString(), QStringLiteral("a<b & \u263A A"));
    EXPECT_EQ(map.value(QStringLiteral("e")).toString(), QString());
    EXPECT_EQ(map.value(QStringLiteral("n")).toLongLong(), 7);
    EXPECT_EQ(map.value(QStringLiteral("h")).toLongLong(), 16);
    EXPECT_DOUBLE_EQ(map.value(QStringLiteral("r")).toDouble(), 1500.0);
    EXPECT_TRUE(map.value(QStringLiteral("y")).toBool());
    EXPECT_EQ(map.value(QStringLiteral("d")).toDateTime(),
              QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC));
}

TEST(PropertyList, HugeIntegersStayNumbers)
{
    // The first value is beyond 64 bits and is expected to read as a Double. The largest unsigned
    // and smallest signed 64-bit values stay exact integers.
    const auto parsed = PropertyList::parse(
        "<plist><array><integer>99999999999999999999999</integer>"
        "<integer>18446744073709551615</integer><integer>-9223372036854775808</integer></array></plist>");
    ASSERT_TRUE(parsed.has_value());
    const QVariantList list = parsed->toList();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].typeId(), QMetaType::Double);
    EXPECT_EQ(list[1].toULongLong(), 18446744073709551615ULL);
    EXPECT_EQ(list[2].toLongLong(), std::numeric_limits<qint64>::min());
}

TEST(PropertyList, RejectsWhatIsNotAPropertyList)
{
    // Five thousand nested arrays, which the reader is expected to refuse rather than read.
    const QByteArray deep = QByteArray("<plist>") + QByteArray("<array>").repeated(5000)
        + QByteArray("</array>").repeated(5000) + "</plist>";
    const QByteArray cases[] = {
        "",
        "hello",
        "<plist><dict><key>a</key></dict></plist>",           // key without value
        "<plist><dict><string>a</string></dict></plist>",     // value without key
        "<plist><array><integer>1</integer></plist>",         // unclosed array
        "<plist><integer>12abc</integer></plist>",            // not a number
        "<plist><string>&bogus;</string></plist>",            // unknown entity
        "<plist><string>&#0;</string></plist>",               // NUL character
        "<plist><dict><key>a</key><string>b</string>",        // truncated
        "<plist><unknown/></plist>",
        "<plist><string>a</string></plist>trailing",
        "bplist00garbage",
        deep,
    };
    // Only the first 60 bytes are streamed, so a failure names its case without printing the deep
    // input in full.
    for (const QByteArray &bytes : cases)
        EXPECT_FALSE(PropertyList::parse(bytes).has_value()) << bytes.left(60).constData();
}

// A file larger than any the store writes (a huge field of a damaged or
// hostile file) is not read into memory at all.
TEST(PropertyList, FilesAboveTheSizeCeilingAreNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.plist"));
    const QByteArray start = "<plist version=\"1.0\"><dict><key>title</key><string>Sea</string>";
    const QByteArray end = "</dict></plist>";
    // The first size is expected to be readable as long as it stays within the ceiling. The second
    // is one byte beyond it and must not be read.
    for (const qint64 size : {qint64(1024 * 1024), PropertyList::kMaxFileSize + 1}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(start);
        // Newline padding of size minus the start and end lengths makes the file exactly size
        // bytes and keeps it a valid dictionary, so only the size decides the outcome.
        file.write(QByteArray(size - start.size() - end.size(), '\n'));
        file.write(end);
        file.close();
        EXPECT_EQ(PropertyList::readDictionaryFile(path).has_value(), size <= PropertyList::kMaxFileSize) << size;
    }
}

// libplist's own reader accepts our files, and its binary form reads back.
TEST(PropertyList, AnotherReaderAcceptsOurFilesAndWeReadItsBinaryForm)
{
    const QString plistutil = QStandardPaths::findExecutable(QStringLiteral("plistutil"));
    if (plistutil.isEmpty())
        GTEST_SKIP() << "plistutil (libplist-utils) is not installed";
    QTemporaryDir dir;
    const QString xmlPath = dir.filePath(QStringLiteral("in.plist"));
    const QString binPath = dir.filePath(QStringLiteral("out.plist"));
    const QVariantMap original = sampleDictionary();
    ASSERT_TRUE(PropertyList::writeFile(xmlPath, original));
    // The external tool converts our XML file to the binary form. A nonzero exit means it refused
    // our file.
    ASSERT_EQ(QProcess::execute(plistutil, {QStringLiteral("-i"), xmlPath, QStringLiteral("-o"),
                                            binPath, QStringLiteral("-f"), QStringLiteral("bin")}),
              0);
    // Reading the converted file back shows that readFile takes the binary form as well as XML.
    const auto parsed = PropertyList::readFile(binPath);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->toMap().value(QStringLiteral("users")), original.value(QStringLiteral("users")));
    EXPECT_EQ(parsed->toMap().value(QStringLiteral("count")).toLongLong(), -42);
}

// A write that fails half-way (here: the file size limit, which binds root
// as well) leaves the previous file as it was.
TEST(PropertyList, FailedWriteKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.plist"));
    ASSERT_TRUE(PropertyList::writeFile(path, QVariantMap{{QStringLiteral("v"), qlonglong(1)}}));

    // SIGXFSZ is ignored, so going past the limit makes the write call fail with an error instead
    // of ending the test process. The old handler is kept so it can be put back.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previousLimit{};
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    rlimit small = previousLimit;
    // The soft limit is 4096 bytes, and the 100000-byte blob pushes the new file past it. The
    // small first file was written before the limit applied.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    QString error;
    const QVariantMap large{{QStringLiteral("v"), qlonglong(2)}, {QStringLiteral("blob"), QByteArray(100000, 'x')}};
    const bool written = PropertyList::writeFile(path, large, &error);
    // The limit and the handler are restored before any expectation, so a failure below cannot
    // leave later tests limited.
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    // The old value 1 still reads back, and the folder holds only the original file, so nothing
    // written on the way is left behind.
    EXPECT_EQ(PropertyList::readDictionaryFile(path)->value(QStringLiteral("v")).toLongLong(), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.plist")});
}

} // namespace

namespace {

// Numbers out of a double's range: too small reads as 0 (of its sign), too
// large as an infinity of its sign.
TEST(PropertyList, OutOfRangeRealsReadByTheirSize)
{
    // -0.0 and 0.0 compare equal, so only the signbit check tells a negative underflow apart.
    // 123456e305 is 1.23456e310, past the largest double of about 1.8e308, so it reads as
    // infinity.
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"1e-400", 0.0}, {"-1e-400", -0.0}, {"0.0000001e-400", 0.0}, {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL}, {"+1e400", HUGE_VAL}, {"123456e305", HUGE_VAL}, {"1.5", 1.5},
    };
    for (const auto &test : cases) {
        const auto value = PropertyList::parse(QByteArray("<plist><real>") + test.text + "</real></plist>");
        ASSERT_TRUE(value.has_value()) << test.text;
        EXPECT_EQ(value->toDouble(), test.expected) << test.text;
        EXPECT_EQ(std::signbit(value->toDouble()), std::signbit(test.expected)) << test.text;
    }
}

// Characters XML 1.0 forbids are dropped, so other readers take the file.
TEST(PropertyList, EveryWrittenFileParsesWithPythonsPlistlib)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // Control characters below space other than tab and newline, NUL, U+FFFE and U+FFFF vanish
    // when written. DEL, U+0085, emoji and markup characters survive.
    const struct {
        QString name;
        QString readBack;
    } cases[] = {
        {QStringLiteral("Mia\u0007"), QStringLiteral("Mia")},
        {QStringLiteral("\u0001\u0002Leo\u001F"), QStringLiteral("Leo")},
        {QString(QChar(0)) + QStringLiteral("Zero"), QStringLiteral("Zero")},
        {QStringLiteral("tab\tand\nline"), QStringLiteral("tab\tand\nline")},
        {QStringLiteral("a\uFFFEb\uFFFFc"), QStringLiteral("abc")},
        {QStringLiteral("Zoë & <Max> 🐟"), QStringLiteral("Zoë & <Max> 🐟")},
        {QStringLiteral("\u007F\u0085"), QStringLiteral("\u007F\u0085")},
    };
    QTemporaryDir dir;
    for (const auto &test : cases) {
        const QString path = dir.filePath(QStringLiteral("data.plist"));
        // Key and value carry the same text, so the script's assertion checks that both were
        // cleaned the same way.
        ASSERT_TRUE(PropertyList::writeFile(path, QVariantMap{{test.name, QVariantList{test.name}}}));
        QProcess process;
        // plistlib loads the file in a child process, asserts that the value is a one-element list
        // holding the key, and prints the key as UTF-8 for the comparison below.
        process.start(python, {QStringLiteral("-c"),
                               QStringLiteral("import plistlib, sys\n"
                                              "d = plistlib.load(open(sys.argv[1], 'rb'))\n"
                                              "k = next(iter(d))\n"
                                              "assert d[k] == [k]\n"
                                              "sys.stdout.buffer.write(k.encode('utf-8'))"),
                               path});
        // The 30-second ceiling keeps a stuck interpreter from hanging the test.
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << qPrintable(test.readBack) << process.readAllStandardError().constData();
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), test.readBack);
        // Our own reader sees the same cleaned key, so the characters are already gone from the
        // file itself.
        EXPECT_EQ(PropertyList::readDictionaryFile(path)->firstKey(), test.readBack);
    }
}

TEST(PropertyList, PointArraysCanBeReadInOnePiece)
{
    // Strings of the form {x, y}, with spaces and exponents allowed, become one PointList value.
    // Without the mode, the same bytes read as a list of two entries.
    const QByteArray points = "<plist><array><string>{1, 2}</string><string> {3.5,-4e1} </string></array></plist>";
    const auto asPoints = PropertyList::parse(points, PropertyList::Points::AsPointLists);
    ASSERT_TRUE(asPoints.has_value());
    ASSERT_EQ(asPoints->metaType(), QMetaType::fromType<PointList>());
    EXPECT_EQ(asPoints->value<PointList>(), (PointList{{1, 2}, {3.5, -40}}));
    EXPECT_EQ(PropertyList::parse(points)->toList().size(), 2);

    // Anything else in the array keeps the general reading, element by element.
    const QByteArray mixed[] = {
        "<plist><array><string>{1, 2}</string><string>{nan, 2}</string></array></plist>",
        "<plist><array><string>{1, 2}</string><integer>3</integer></array></plist>",
        "<plist><array><string>{1, 2}</string><string>&#123;1, 2}</string></array></plist>",
        "<plist><array><string>a</string></array></plist>",
    };
    // The mixed cases are a NaN coordinate, a non-string element, a brace spelled with a character
    // reference, and a string that is no point. Each must equal the general parse exactly.
    for (const QByteArray &bytes : mixed) {
        const auto value = PropertyList::parse(bytes, PropertyList::Points::AsPointLists);
        ASSERT_TRUE(value.has_value()) << bytes.constData();
        EXPECT_EQ(value->typeId(), QMetaType::QVariantList) << bytes.constData();
        EXPECT_EQ(*value, *PropertyList::parse(bytes)) << bytes.constData();
    }
}

} // namespace
