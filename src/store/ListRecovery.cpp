/*
 * Reads the store's lists so that damage loses as little as possible. read first tries the file as
 * a whole property list; when that fails it hands the bytes to readablePart. readablePart walks
 * the XML token by token into a PartialTree, stops at the first fault or at depth 32, and then
 * closes every container still open, so whatever was parsed survives. unlistedFolders works from
 * the disk instead, finding sub-folders that no list names but that still look like store objects.
 */
#include "store/ListRecovery.h"

#include "platform/PropertyList.h"
#include "store/StoryObject.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Lists in the store are two or three levels deep; anything deeper in a
// damaged file is not read.
constexpr std::size_t kMaxDepth = 32;

// The containers open at the point reached, innermost last.
class PartialTree
{
public:
    // Each container starts with no pending key, so a dictionary ignores any value until a key
    // arrives.
    void open(bool dictionary) { m_open.push_back({dictionary, {}, {}, {}}); }
    // Checked before each open, so at most 32 containers are ever open; deeper input ends the read
    // there.
    bool tooDeep() const { return m_open.size() >= kMaxDepth; }
    bool insideDictionary() const { return !m_open.empty() && m_open.back().dictionary; }
    void setKey(const QString &key) { m_open.back().key = key; }

    void add(const QVariant &value)
    {
        // With nothing open, the value is the top level; only the first one is kept, so anything
        // after the root is ignored.
        if (m_open.empty()) {
            if (!m_top.isValid())
                m_top = value;
            return;
        }
        Container &inner = m_open.back();
        // A dictionary value with no pending key is dropped. The key is cleared when used, so two
        // values in a row never share one key.
        if (!inner.dictionary)
            inner.list.append(value);
        else if (!inner.key.isNull())
            inner.map.insert(std::exchange(inner.key, QString()), value);
    }

    // An unmatched end tag with nothing open is ignored. Otherwise the finished container is added
    // to its parent, or becomes the top value.
    void close()
    {
        if (m_open.empty())
            return;
        Container inner = std::move(m_open.back());
        m_open.pop_back();
        add(inner.dictionary ? QVariant(inner.map) : QVariant(inner.list));
    }

    // Closes what is still open from the innermost out. A file cut off inside a nested dictionary
    // therefore still yields that dictionary, holding the entries read before the cut, inside its
    // parents.
    QVariant finish()
    {
        while (!m_open.empty())
            close();
        return m_top;
    }

private:
    struct Container {
        bool dictionary;
        QVariantMap map;
        QVariantList list;
        QString key;
    };
    std::vector<Container> m_open;
    QVariant m_top;
};

// A scalar element's value, or nothing when its text is cut short or wrong.
std::optional<QVariant> scalar(QXmlStreamReader &xml)
{
    // The name is taken first because readElementText moves the reader past the element.
    const QString name = xml.name().toString();
    // Nested elements or a cut-off file set an error here, which ends the whole read.
    const QString text = xml.readElementText();
    if (xml.hasError())
        return std::nullopt;
    if (name == QLatin1String("string") || name == QLatin1String("key"))
        return QVariant(text);
    if (name == QLatin1String("true") || name == QLatin1String("false"))
        return QVariant(name == QLatin1String("true"));
    bool ok = false;
    if (name == QLatin1String("integer")) {
        const qlonglong number = text.trimmed().toLongLong(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    if (name == QLatin1String("real")) {
        const double number = text.trimmed().toDouble(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    // An invalid value is skipped by readablePart without stopping the read.
    return QVariant(); // dates and data are not part of any list
}

bool isContainer(QStringView name)
{
    return name == QLatin1String("dict") || name == QLatin1String("array");
}
} // namespace

ListRecovery::ListFile ListRecovery::read(const QString &path)
{
    ListFile file;
    // A dangling link counts as existing, so a broken list file is not taken for an absent one.
    file.exists = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    if (!file.exists)
        return file;
    QByteArray bytes;
    // The failed read still leaves the file's bytes in bytes, and the partial parse below works on
    // them.
    if (auto content = PropertyList::readDictionaryFile(path, PropertyList::Points::AsStrings, bytes)) {
        file.whole = true;
        file.content = std::move(*content);
        return file;
    }
    // A root that is not a dictionary gives an empty map.
    file.content = readablePart(bytes).toMap();
    return file;
}

QVariant ListRecovery::readablePart(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    PartialTree tree;
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // End tags of scalars are consumed by readElementText, so only container ends reach this
        // branch.
        if (token == QXmlStreamReader::EndElement && isContainer(xml.name())) {
            tree.close();
        } else if (token == QXmlStreamReader::StartElement && isContainer(xml.name())) {
            if (tree.tooDeep())
                break;
            tree.open(xml.name() == QLatin1String("dict"));
        } else if (token == QXmlStreamReader::StartElement && xml.name() != QLatin1String("plist")) {
            const bool isKey = xml.name() == QLatin1String("key");
            const auto value = scalar(xml);
            if (!value)
                break;
            // A key outside any dictionary is dropped, and a new key replaces an earlier key that
            // never got a value.
            if (isKey && tree.insideDictionary())
                tree.setKey(value->toString());
            else if (!isKey && value->isValid())
                tree.add(*value);
        }
    }
    return tree.finish();
}

bool ListRecovery::isPlainIdentifier(const QString &name)
{
    // The leading-dot test keeps out the hidden working folders.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    // ASCII letters, digits, '-' and '_' only. For example, "Book-1_a" passes, while "my book" and
    // "é" fail.
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('-') || c == QLatin1Char('_');
    });
}

QStringList ListRecovery::unlistedFolders(const QString &folder, const QSet<QString> &listed,
                                          const QStringList &alsoEnough)
{
    QStringList found;
    // Links to folders are not listed, and name order makes the result stable.
    const QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString &name : names) {
        if (listed.contains(name) || !isPlainIdentifier(name))
            continue;
        const QString path = folder + QLatin1Char('/') + name + QLatin1Char('/');
        // A folder counts when its globalMetaPath file reads as a whole dictionary or, failing
        // that, when any alsoEnough name is a plain file inside it.
        const bool listable = PropertyList::readDictionaryFile(path + StoryObject::globalMetaPath)
            || std::any_of(alsoEnough.begin(), alsoEnough.end(),
                           [&](const QString &file) { return QFileInfo(path + file).isFile(); });
        if (listable)
            found.append(name);
    }
    return found;
}
