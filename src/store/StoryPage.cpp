#include "store/StoryPage.h"

#include "platform/DeviceProfile.h"
#include "platform/Logging.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/XmlPlistWriter.h"
#include "store/PageObserver.h"
#include "store/RecordValues.h"
#include "store/StoryBook.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {
const QString kTitle = QStringLiteral("title");
const QString kLines = QStringLiteral("lines");
const QString kImages = QStringLiteral("images");
const QString kPenStyle = QStringLiteral("penStyle");
const QString kPenWidth = QStringLiteral("penWidth");
const QString kBgColor = QStringLiteral("bgColor");
const QString kBgImage = QStringLiteral("bgImage");

QString orEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// A background name from a file: absent unless it stays inside the folder.
QString backgroundName(const QVariantMap &map)
{
    const auto name = RecordValues::string(map, kBgImage);
    if (!name)
        return {};
    if (name->isEmpty() || Paths::isSafeComponent(*name))
        return *name;
    qCWarning(lcStore) << "ignoring background name that leaves its folder:" << *name;
    return {};
}

// Items come only from an array whose every element is a dictionary.
StoryPage::ImageList itemsFrom(const QVariant &value, StoryPage *page)
{
    StoryPage::ImageList items;
    if (value.typeId() != QMetaType::QVariantList)
        return items;
    const QVariantList list = value.toList();
    for (const QVariant &record : list) {
        if (record.typeId() != QMetaType::QVariantMap)
            return {};
        auto item = std::make_shared<StoryImage>(record.toMap());
        item->setPage(page);
        items.append(std::move(item));
    }
    return items;
}

QList<StoryLine> linesFrom(const QVariant &value)
{
    QList<StoryLine> lines;
    if (value.typeId() != QMetaType::QVariantList)
        return lines;
    const QVariantList list = value.toList();
    lines.reserve(list.size());
    for (const QVariant &record : list) {
        if (record.typeId() == QMetaType::QVariantMap)
            lines.append(StoryLine(record.toMap()));
    }
    return lines;
}
} // namespace

QRectF StoryPage::pageRect()
{
    const DeviceProfile &device = DeviceProfile::current();
    return {0, 0, device.screenWidth(), device.screenHeight() - 90};
}

float StoryPage::contentScaleRatio()
{
    const DeviceProfile &device = DeviceProfile::current();
    if (device.isTablet())
        return 1.0f;
    if (device.screenWidth() < 568)
        return float((device.screenWidth() - pageToolBarWidth) / 1004.0);
    return float(device.screenHeight() / 664.0);
}

StoryPage::StoryPage(const std::optional<QString> &objectId, const QString &superPath)
    : StoryObject(objectId, superPath)
{
    setCurrentImageWithACurrentImage(-1);
    m_currentAction = -1;
    if (QFileInfo::exists(metaPath()))
        load();
    else
        applyNewPageDefaults();
    ensureImagesFolder();
    pushToHistory();
}

StoryPage::~StoryPage() = default;

StoryBook *StoryPage::book() const
{
    return static_cast<StoryBook *>(m_book.data());
}

void StoryPage::setBook(StoryBook *book)
{
    m_book = book;
}

void StoryPage::applyNewPageDefaults()
{
    m_title = QStringLiteral("");
    m_currentStyle = 0;
    m_currentWidth = 1;
    m_currentBackgroundColor = 0;
}

void StoryPage::ensureImagesFolder()
{
    if (!QDir().mkpath(imagesFolderPath()))
        qCWarning(lcStore) << "cannot create folder" << imagesFolderPath();
}

bool StoryPage::load()
{
    const auto map = PropertyList::readDictionaryFile(metaPath(), PropertyList::Points::AsPointLists);
    if (!map) {
        qCWarning(lcStore) << "cannot read page file" << metaPath();
        return false;
    }
    m_title = RecordValues::string(*map, kTitle).value_or(QString());
    m_currentStyle = RecordValues::integerOr(*map, kPenStyle, 0);
    m_currentWidth = RecordValues::integerOr(*map, kPenWidth, 0);
    m_currentBackgroundColor = RecordValues::integerOr(*map, kBgColor, 0);
    m_currentBgImagePath = backgroundName(*map);
    m_currentSelectedIndex = -1;
    m_lines = linesFrom(map->value(kLines));
    m_images = itemsFrom(map->value(kImages), this);
    return true;
}

std::optional<QVariantMap> StoryPage::dictionaryRepresentation() const
{
    QVariantList lines;
    lines.reserve(m_lines.size());
    for (const StoryLine &line : m_lines)
        lines.append(line.dictionaryRepresentation());
    QVariantList images;
    images.reserve(m_images.size());
    for (const auto &item : m_images)
        images.append(item->dictionaryRepresentation());
    return QVariantMap{{kTitle, orEmpty(m_title)},
                       {kLines, lines},
                       {kImages, images},
                       {kPenStyle, qlonglong(m_currentStyle)},
                       {kPenWidth, qlonglong(m_currentWidth)},
                       {kBgColor, qlonglong(m_currentBackgroundColor)},
                       {kBgImage, orEmpty(m_currentBgImagePath)}};
}

// The same document as dictionaryRepresentation gives, written directly:
// strokes keep their serialised form, so a save costs little more than
// copying bytes however many strokes the page has.
std::optional<QByteArray> StoryPage::fileContent() const
{
    XmlPlistWriter writer;
    qsizetype estimate = 1024;
    for (const StoryLine &line : m_lines)
        estimate += line.xmlRecord(2).size();
    writer.reserve(estimate + m_images.size() * 512);
    writer.openContainer("dict", 0);
    writer.writeKey(kBgColor, 1);
    writer.writeInteger(m_currentBackgroundColor, 1);
    writer.writeKey(kBgImage, 1);
    writer.writeString(orEmpty(m_currentBgImagePath), 1);
    writer.writeKey(kImages, 1);
    QVariantList images;
    for (const auto &item : m_images)
        images.append(item->dictionaryRepresentation());
    writer.writeValue(images, 1);
    writer.writeKey(kLines, 1);
    if (m_lines.isEmpty()) {
        writer.writeEmptyContainer("array", 1);
    } else {
        writer.openContainer("array", 1);
        for (const StoryLine &line : m_lines)
            writer.appendRaw(line.xmlRecord(2));
        writer.closeContainer("array", 1);
    }
    writer.writeKey(kPenStyle, 1);
    writer.writeInteger(m_currentStyle, 1);
    writer.writeKey(kPenWidth, 1);
    writer.writeInteger(m_currentWidth, 1);
    writer.writeKey(kTitle, 1);
    writer.writeString(orEmpty(m_title), 1);
    writer.closeContainer("dict", 0);
    return writer.finish();
}

void StoryPage::setPageTitle(const QString &title)
{
    m_title = title;
    m_pageDidChange = true;
    save();
}

void StoryPage::setCoverImageWithImage(const QImage &image)
{
    if (image.isNull())
        return;
    QSaveFile file(coverImagePath());
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        qCWarning(lcStore) << "cannot write thumbnail" << coverImagePath() << file.errorString();
}

QString StoryPage::coverImagePath() const
{
    return basePath() + QStringLiteral("/cover.png");
}

QString StoryPage::cachedImagePath() const
{
    return basePath() + QStringLiteral("/cached_image.png");
}

QString StoryPage::videoFrameImagePath() const
{
    return basePath() + QStringLiteral("/video_frame.png");
}

QString StoryPage::recordingPath() const
{
    return basePath() + QStringLiteral("/recording.m4a");
}

QString StoryPage::imagesFolderPath() const
{
    return basePath() + QStringLiteral("/images");
}

QImage StoryPage::coverImage() const
{
    return QImage(coverImagePath());
}

QImage StoryPage::cachedImage() const
{
    return QImage(cachedImagePath());
}

QImage StoryPage::videoFrameImage() const
{
    return QImage(videoFrameImagePath());
}

bool StoryPage::hasRecording() const
{
    return QFileInfo(recordingPath()).isFile();
}

QString StoryPage::getCurrentBgImagePath() const
{
    if (m_currentBgImagePath.size() <= 4)
        return m_currentBgImagePath;
    return QUrl::fromLocalFile(imagesFolderPath() + QLatin1Char('/') + m_currentBgImagePath
                               + QStringLiteral(".png")).toString();
}

PageSnapshot StoryPage::snapshot() const
{
    PageSnapshot step;
    step.title = orEmpty(m_title);
    step.lines = m_lines;
    step.images.reserve(m_images.size());
    for (const auto &item : m_images)
        step.images.append(item->state());
    step.penStyle = m_currentStyle;
    step.penWidth = m_currentWidth;
    step.bgColor = m_currentBackgroundColor;
    step.bgImage = orEmpty(m_currentBgImagePath);
    return step;
}

void StoryPage::pushToHistory()
{
    m_history.resize(qMax(0, m_currentAction + 1));
    m_history.append(snapshot());
    ++m_currentAction;
}

void StoryPage::setCurrentImageWithACurrentImage(int index)
{
    const int selection = index >= -1 && index < m_images.size() ? index : -1;
    if (selection == m_currentImage)
        return;
    m_currentImage = selection;
    for (qsizetype i = 0; i < m_images.size(); ++i)
        m_images[i]->setSelected(i == selection);
    if (m_observer)
        m_observer->selectionChanged(selection);
}
