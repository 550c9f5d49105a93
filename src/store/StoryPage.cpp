#include "store/StoryPage.h"

#include "platform/AtomicFile.h"
#include "platform/DeviceProfile.h"
#include "platform/Logging.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/Uuid.h"
#include "platform/XmlPlistWriter.h"
#include "store/PageObserver.h"
#include "store/RecordValues.h"
#include "store/StoryBook.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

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

// Writes a picture as a PNG file in one piece; a failure is reported and the
// caller goes on.
void writePng(const QImage &image, const QString &path)
{
    QString error;
    if (!AtomicFile::writeImage(path, image, "PNG", &error))
        qCWarning(lcStore) << "cannot write picture" << path << error;
}

void copyFile(const QString &source, const QString &target)
{
    if (!QFile::copy(source, target))
        qCWarning(lcStore) << "cannot copy" << source << "to" << target;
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
    if (!image.isNull())
        writePng(image, coverImagePath());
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
        step.images.append(item->recordedState());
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

bool StoryPage::undo()
{
    if (m_currentAction < 1)
        return false;
    --m_currentAction;
    restore(m_history[m_currentAction]);
    return true;
}

bool StoryPage::redo()
{
    if (m_currentAction + 1 >= m_history.size())
        return false;
    ++m_currentAction;
    restore(m_history[m_currentAction]);
    return true;
}

// Strokes, items and the background colour come back; the title, the tool
// and the background picture stay as they are.
void StoryPage::restore(const PageSnapshot &step)
{
    m_lines = step.lines;
    m_images.clear();
    for (const ItemState &state : step.images) {
        auto item = std::make_shared<StoryImage>(state);
        item->setPage(this);
        m_images.append(std::move(item));
    }
    setCurrentImageWithACurrentImage(-1);
    if (m_observer)
        m_observer->reloadPage();
    m_currentBackgroundColor = step.bgColor;
    if (m_observer)
        m_observer->backgroundColorChanged(m_currentBackgroundColor);
    m_pageDidChange = true;
    save();
}

void StoryPage::recordChange()
{
    m_pageDidChange = true;
    save();
    pushToHistory();
}

void StoryPage::addLineWithALine(const StoryLine &line)
{
    m_lines.append(line);
    recordChange();
}

void StoryPage::clearInk()
{
    m_lines.clear();
    recordChange();
    if (m_observer)
        m_observer->reloadPage();
}

void StoryPage::clearPage()
{
    setCurrentImageWithACurrentImage(-1);
    m_lines.clear();
    m_images.clear();
    recordChange();
    if (m_observer)
        m_observer->reloadPage();
}

QString StoryPage::imageFilePath(const QString &name) const
{
    return imagesFolderPath() + QLatin1Char('/') + name;
}

std::shared_ptr<StoryImage> StoryPage::storeItemPicture(const QImage &image, const QString &fileName)
{
    const QString path = imageFilePath(fileName);
    writePng(image, path);
    auto item = std::make_shared<StoryImage>();
    item->setPage(this);
    item->setImagePath(QUrl::fromLocalFile(path).toString());
    item->setAboveDrawing(true);
    item->setText(QStringLiteral(""));
    item->setFontName(QStringLiteral(""));
    return item;
}

void StoryPage::placeItem(const std::shared_ptr<StoryImage> &item, std::optional<QPointF> center)
{
    m_images.append(item);
    setCurrentImageWithACurrentImage(int(m_images.size() - 1));
    if (m_observer)
        m_observer->itemAdded(*item, center);
    recordChange();
}

std::shared_ptr<StoryImage> StoryPage::addImageWithAImage(const QImage &image)
{
    if (image.isNull()) {
        qCWarning(lcStore) << "no picture to place on page" << _id();
        return nullptr;
    }
    const QSizeF size = image.deviceIndependentSize();
    const QSizeF page = pageRect().size();
    const qreal fit = size.width() > size.height() ? page.width() / size.width() : page.height() / size.height();
    auto item = storeItemPicture(image, Uuid::upper() + QStringLiteral(".png"));
    item->setTransform(QTransform::fromScale(0.5 * fit, 0.5 * fit));
    placeItem(item, std::nullopt);
    return item;
}

std::shared_ptr<StoryImage> StoryPage::addTextImage(const QImage &image, const QTransform &textImageTransform,
                                                    QPointF imageViewCenter, const QString &text,
                                                    const QString &font, int color, const QString &imageId)
{
    QString fileName = imageId;
    if (!fileName.isEmpty() && !Paths::isSafeComponent(fileName)) {
        qCWarning(lcStore) << "ignoring text picture name that leaves its folder:" << fileName;
        fileName.clear();
    }
    if (fileName.isEmpty())
        fileName = Uuid::upper() + QStringLiteral(".png");
    auto item = storeItemPicture(image, fileName);
    item->setTransform(textImageTransform);
    item->setText(text);
    item->setFontName(font);
    item->setTextColor(color);
    placeItem(item, imageViewCenter.isNull() ? std::nullopt : std::optional<QPointF>(imageViewCenter));
    return item;
}

void StoryPage::removeImageWithAImage(const StoryImage *image)
{
    const auto isThatItem = [image](const std::shared_ptr<StoryImage> &item) { return item.get() == image; };
    if (!image || std::none_of(m_images.cbegin(), m_images.cend(), isThatItem))
        return;
    setCurrentImageWithACurrentImage(-1);
    m_images.removeIf(isThatItem);
    recordChange();
    if (m_observer)
        m_observer->reloadPage();
}

std::shared_ptr<StoryImage> StoryPage::duplicateWithAImage(const StoryImage &image)
{
    std::shared_ptr<StoryImage> copy = image.makeDuplicate();
    if (!copy)
        return nullptr;
    copy->setPage(this);
    QTransform shifted = image.transform().value_or(QTransform());
    shifted.translate(50, 50);
    copy->setTransform(shifted);
    placeItem(copy, m_observer ? m_observer->itemCenter(image) : std::nullopt);
    return copy;
}

void StoryPage::imageDidTransform()
{
    recordChange();
}

void StoryPage::setCurrentBackgroundColorWithColor(int color)
{
    m_currentBackgroundColor = color;
    if (m_observer)
        m_observer->backgroundColorChanged(color);
    recordChange();
}

void StoryPage::showBackgroundImage(const QString &reference)
{
    if (m_observer)
        m_observer->showBackgroundImage(reference);
}

void StoryPage::setCurrentBgImagePathWithPath(const std::optional<QString> &path)
{
    if (!path)
        return;
    if (path->size() > 4) {
        if (!Paths::isSafeComponent(*path)) {
            qCWarning(lcStore) << "ignoring background name that leaves its folder:" << *path;
            return;
        }
        m_currentBgImagePath = *path;
        if (!path->contains(QLatin1String("img_")))
            showBackgroundImage(getCurrentBgImagePath());
        recordChange();
        return;
    }
    m_currentSelectedIndex = path->toInt();
    showBackgroundImage(*path);
    const QImage shown = m_observer ? m_observer->shownBackgroundImage() : QImage();
    setCurrentBgImage(shown, QString::asprintf("img_%04d", m_currentSelectedIndex));
}

void StoryPage::setCurrentBgImageWithImage(const QImage &image)
{
    setCurrentBgImage(image, QString());
}

void StoryPage::setCurrentBgImage(const QImage &image, const QString &withIndex)
{
    QString name = withIndex;
    if (!name.isEmpty() && !Paths::isSafeComponent(name)) {
        qCWarning(lcStore) << "ignoring background name that leaves its folder:" << name;
        name.clear();
    }
    if (name.isEmpty())
        name = Uuid::upper();
    writePng(image, imageFilePath(name + QStringLiteral(".png")));
    setCurrentBgImagePathWithPath(name);
}

void StoryPage::addRecording()
{
    m_pageDidChange = true;
}

void StoryPage::removeRecording()
{
    if (QFileInfo::exists(recordingPath()) && !QFile::remove(recordingPath()))
        qCWarning(lcStore) << "cannot remove recording" << recordingPath();
    m_pageDidChange = true;
}

std::shared_ptr<StoryPage> StoryPage::duplicate()
{
    auto copy = std::make_shared<StoryPage>(std::nullopt, superPath());
    copy->m_history.clear();
    copy->m_currentAction = -1;
    const bool hasHistory = !m_history.isEmpty();
    if (hasHistory) {
        const bool shownIsInside = m_currentAction > 0 && m_currentAction < m_history.size();
        const PageSnapshot &shown = shownIsInside ? m_history[m_currentAction] : m_history.last();
        copy->m_lines = shown.lines;
        copyItemsInto(*copy, shown.images);
        copy->m_currentBgImagePath = shown.bgImage;
        copyBackgroundInto(*copy);
    }
    copy->m_currentBackgroundColor = m_currentBackgroundColor;
    copy->setCoverImageWithImage(coverImage());
    copy->m_currentColor = m_currentColor;
    copy->m_currentWidth = m_currentWidth;
    copy->m_currentStyle = m_currentStyle;
    copy->m_currentSelectedIndex = m_currentSelectedIndex;
    copy->setCurrentImageWithACurrentImage(m_currentImage);
    copyRecordingInto(*copy);
    if (!m_title.isEmpty()) {
        copy->m_title = m_title;
        copy->m_pageDidChange = true;
    }
    copy->save();
    // The copy's one undo step shows the copy itself, whose items name their
    // own picture files, so that undoing a later change finds them.
    if (hasHistory)
        copy->pushToHistory();
    return copy;
}

void StoryPage::copyItemsInto(StoryPage &target, const QList<ItemState> &items)
{
    for (const ItemState &state : items) {
        auto item = std::make_shared<StoryImage>(state);
        item->setPage(this);
        const QString source = item->resolvedImagePath();
        const QString copyPath = target.imageFilePath(StoryImage::freshFileNameLike(source));
        if (!source.isEmpty())
            copyFile(source, copyPath);
        item->setPage(&target);
        item->setImagePath(copyPath);
        target.m_images.append(std::move(item));
    }
}

void StoryPage::copyBackgroundInto(const StoryPage &target) const
{
    if (m_currentBgImagePath.isEmpty() || target.m_currentBgImagePath.isEmpty())
        return;
    copyFile(imageFilePath(m_currentBgImagePath + QStringLiteral(".png")),
             target.imageFilePath(target.m_currentBgImagePath + QStringLiteral(".png")));
}

void StoryPage::copyRecordingInto(const StoryPage &target) const
{
    if (hasRecording())
        copyFile(recordingPath(), target.recordingPath());
}
