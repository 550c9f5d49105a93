/*
 * Implements one page of a story. Its content (strokes, items, background, title and pen) is read
 * from and saved to data.plist through PageFile. The page also owns the files beside it: cover,
 * cached image, video frame, recording and the images folder. Edits go through saveChange, which
 * marks, saves and emits contentChanged, or through recordChange, which also pushes a history
 * snapshot; undo and redo restore a snapshot and save without pushing. A picture overwritten while
 * a history step still shows it is renamed with an "undo-" prefix and tracked per page object and,
 * process-wide, per folder. At construction only leftovers that no live page object needs are
 * deleted.
 */
#include "store/StoryPage.h"

#include "platform/AtomicFile.h"
#include "platform/DeviceProfile.h"
#include "platform/Logging.h"
#include "platform/Paths.h"
#include "platform/PngEncoder.h"
#include "platform/Uuid.h"
#include "store/PageDisplay.h"
#include "store/PageFile.h"
#include "store/StoryBook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {
// Writes a picture as a PNG file in one piece; a failure is reported and the
// caller goes on.
void writePng(const QImage &image, const QString &path)
{
    QString error;
    if (!AtomicFile::writeImage(path, image, "PNG", &error))
        qCWarning(lcStore) << "cannot write picture" << path << error;
}

// A picture of text, written as often as a child presses "Done": a quickly
// made PNG, or Qt's when that fails.
void writeTextPng(const QImage &image, const QString &path)
{
    // An empty result means the quick encoder failed, and Qt's PNG writer is used instead.
    const QByteArray encoded = PngEncoder::encodeQuickly(image);
    QString error;
    if (encoded.isEmpty())
        writePng(image, path);
    else if (!AtomicFile::write(path, encoded, &error))
        qCWarning(lcStore) << "cannot write picture" << path << error;
}

void copyFile(const QString &source, const QString &target)
{
    if (!QFile::copy(source, target))
        qCWarning(lcStore) << "cannot copy" << source << "to" << target;
}

const QString kHistoryPicturePrefix = QStringLiteral("undo-");

// A fresh name for a picture kept for undo, with the picture's extension.
QString historyPictureName(const QString &fileName)
{
    return kHistoryPicturePrefix + StoryImage::freshFileNameLike(fileName);
}

// The page folders whose pictures kept for undo a page object of this
// program still needs.
QHash<QString, int> &foldersKeepingPictures()
{
    // Maps a page folder to the number of live page objects that keep undo pictures in it.
    static QHash<QString, int> folders;
    return folders;
}

// Texts up to this long are indexes of built-in backgrounds.
constexpr qsizetype kBackgroundIndexMaxLength = 4;
} // namespace

QRectF StoryPage::pageRect()
{
    const DeviceProfile &device = DeviceProfile::current();
    // The page height leaves out the tool strip.
    return {0, 0, device.screenWidth(), device.screenHeight() - toolStripHeight};
}

float StoryPage::contentScaleRatio()
{
    const DeviceProfile &device = DeviceProfile::current();
    if (device.isTablet())
        return 1.0f;
    // Tablets show content at its stored size. Narrow screens fit the width left beside the page
    // toolbar to 1004 points. Other screens fit the height to 664: a height of 375 gives about
    // 0.565.
    if (device.screenWidth() < 568)
        return float((device.screenWidth() - pageToolBarWidth) / 1004.0);
    return float(device.screenHeight() / 664.0);
}

bool StoryPage::isBackgroundIndex(const QString &text)
{
    // Short texts such as "12" select a built-in background; longer texts such as "img_0012" or an
    // identifier name a PNG in the images folder.
    return text.size() <= kBackgroundIndexMaxLength;
}

StoryPage::StoryPage(const std::optional<QString> &objectId, const QString &superPath)
    : StoryObject(objectId, superPath)
{
    setCurrentImageWithACurrentImage(-1);
    // A file that cannot be read shows as an empty page and is kept aside
    // when the page is first written.
    if (QFileInfo::exists(metaPath())) {
        // If the file exists but cannot be read, the page stays empty and its file is moved aside
        // before the first write.
        if (!load())
            keepFileAsideBeforeWriting();
    } else
        applyNewPageDefaults();
    // A page with no file yet counts as changed, so it gets written.
    m_changedSinceSaved = !QFileInfo::exists(metaPath());
    ensureImagesFolder();
    // Leftover undo pictures are removed before the first snapshot, so the loaded content becomes
    // the first history step.
    removeLeftHistoryPictures();
    pushToHistory();
}

// The history goes with the page object; so do the pictures kept for it.
StoryPage::~StoryPage()
{
    // Passing false keeps only the pictures that current items show; every other picture this
    // object kept for undo is deleted.
    dropHistoryPictures(false);
}

StoryBook *StoryPage::book() const
{
    // setBook stores only StoryBook pointers, so the cast back matches what was stored.
    return static_cast<StoryBook *>(m_book.data());
}

void StoryPage::setBook(StoryBook *book)
{
    m_book = book;
}

void StoryPage::attachDisplay(PageDisplay *display)
{
    // Null pointers and displays already attached are ignored.
    if (display && !m_displays.contains(display))
        m_displays.append(display);
}

void StoryPage::detachDisplay(PageDisplay *display)
{
    m_displays.removeOne(display);
}

void StoryPage::setCurrentColor(int color)
{
    // The current colour is not in the file, so unlike width and style it does not mark the page
    // changed.
    if (std::exchange(m_currentColor, color) != color)
        Q_EMIT toolStateChanged();
}

// The pen's style and width are in the page's file, so a new one is a change
// to write with the next save.
void StoryPage::setCurrentWidth(int width)
{
    if (std::exchange(m_content.penWidth, width) == width)
        return;
    m_changedSinceSaved = true;
    Q_EMIT toolStateChanged();
}

void StoryPage::setCurrentStyle(int style)
{
    if (std::exchange(m_content.penStyle, style) == style)
        return;
    m_changedSinceSaved = true;
    Q_EMIT toolStateChanged();
}

void StoryPage::setCurrentSelectedIndex(int index)
{
    if (std::exchange(m_currentSelectedIndex, index) != index)
        Q_EMIT toolStateChanged();
}

void StoryPage::applyNewPageDefaults()
{
    m_content.title = QStringLiteral("");
    m_content.penStyle = 0;
    m_content.penWidth = 1;
    m_content.bgColor = 0;
}

void StoryPage::ensureImagesFolder()
{
    if (!QDir().mkpath(imagesFolderPath()))
        qCWarning(lcStore) << "cannot create folder" << imagesFolderPath();
}

bool StoryPage::load()
{
    auto content = PageFile::read(metaPath(), this);
    if (!content)
        return false;
    m_content = std::move(*content);
    // A freshly read page starts with no background index selected.
    m_currentSelectedIndex = -1;
    return true;
}

std::optional<QVariantMap> StoryPage::dictionaryRepresentation() const
{
    return PageFile::dictionary(m_content);
}

std::optional<QByteArray> StoryPage::fileContent() const
{
    return PageFile::bytes(m_content);
}

void StoryPage::setPageTitle(const QString &title)
{
    m_content.title = title;
    // The title is saved without a history step, so undo leaves it as it is.
    saveChange();
}

void StoryPage::setCoverImageWithImage(const QImage &image)
{
    // A null image leaves any existing cover untouched.
    if (image.isNull())
        return;
    writePng(image, coverImagePath());
    Q_EMIT thumbnailChanged();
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

namespace {
const QString kTakePrefix = QStringLiteral("recording-");
const QString kTakeSuffix = QStringLiteral(".m4a.part");
} // namespace

QString StoryPage::newTakePath() const
{
    // Takes are named with the recording- prefix, an identifier and the .m4a.part suffix, which is
    // the pattern isTakeName recognises.
    return basePath() + QLatin1Char('/') + kTakePrefix + Uuid::upper() + kTakeSuffix;
}

bool StoryPage::isTakeName(const QString &fileName)
{
    return fileName.startsWith(kTakePrefix) && fileName.endsWith(kTakeSuffix);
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
    if (isBackgroundIndex(m_content.bgImage))
        return m_content.bgImage;
    // A background file name becomes a file URL with ".png" added; an index is returned unchanged.
    return QUrl::fromLocalFile(imagesFolderPath() + QLatin1Char('/') + m_content.bgImage
                               + QStringLiteral(".png")).toString();
}

void StoryPage::pushToHistory()
{
    m_history.push(PageHistory::snapshotOf(m_content));
    dropHistoryPictures(true);
    Q_EMIT historyChanged();
}

void StoryPage::setCurrentImageWithACurrentImage(int index)
{
    // An index out of range means no selection. Each item's selected flag follows the index, and
    // selectionChanged fires only when the value changes.
    const int selection = index >= -1 && index < m_content.images.size() ? index : -1;
    if (selection == m_currentImage)
        return;
    m_currentImage = selection;
    for (qsizetype i = 0; i < m_content.images.size(); ++i)
        m_content.images[i]->setSelected(i == selection);
    Q_EMIT selectionChanged(selection);
}

bool StoryPage::undo()
{
    const auto step = m_history.undo();
    if (!step)
        return false;
    restore(*step);
    Q_EMIT historyChanged();
    return true;
}

bool StoryPage::redo()
{
    const auto step = m_history.redo();
    if (!step)
        return false;
    restore(*step);
    Q_EMIT historyChanged();
    return true;
}

// Strokes, items and the background colour come back; the title, the tool
// and the background picture stay as they are.
void StoryPage::restore(const PageSnapshot &step)
{
    // StoryLine copies share their points with the snapshot. Items are rebuilt as new StoryImage
    // objects, so pointers to the previous items no longer refer to anything on the page.
    m_content.lines = step.lines;
    m_content.images.clear();
    for (const ItemState &state : step.images) {
        auto item = std::make_shared<StoryImage>(state);
        item->setPage(this);
        m_content.images.append(std::move(item));
    }
    // The selection is cleared before pageReloaded, so displays rebuild without a stale selection.
    setCurrentImageWithACurrentImage(-1);
    Q_EMIT pageReloaded();
    m_content.bgColor = step.bgColor;
    Q_EMIT backgroundColorChanged(m_content.bgColor);
    // saveChange rather than recordChange: restoring a step saves the page but pushes no new step.
    saveChange();
}

bool StoryPage::changedSinceSaved() const
{
    // A page whose file could not be read has no thumbnail either; it is not
    // written until the child changes it.
    return m_changedSinceSaved || (!keepsFileAsideBeforeWriting() && !QFileInfo::exists(coverImagePath()));
}

void StoryPage::markChanged()
{
    m_pageDidChange = true;
    m_changedSinceSaved = true;
}

void StoryPage::saveChange()
{
    markChanged();
    save();
    Q_EMIT contentChanged();
}

void StoryPage::recordChange()
{
    saveChange();
    // The snapshot is pushed after saving, so the newest history step matches the file.
    pushToHistory();
}

void StoryPage::announceReload()
{
    Q_EMIT pageReloaded();
}

void StoryPage::addLineWithALine(const StoryLine &line)
{
    m_content.lines.append(line);
    recordChange();
}

void StoryPage::clearInk()
{
    m_content.lines.clear();
    recordChange();
    announceReload();
}

void StoryPage::clearPage()
{
    setCurrentImageWithACurrentImage(-1);
    m_content.lines.clear();
    m_content.images.clear();
    recordChange();
    announceReload();
}

QString StoryPage::imageFilePath(const QString &name) const
{
    return imagesFolderPath() + QLatin1Char('/') + name;
}

std::shared_ptr<StoryImage> StoryPage::storeItemPicture(const QImage &image, const QString &fileName,
                                                        PictureKind kind)
{
    const QString path = imageFilePath(fileName);
    // This must run before the write, so a picture that a history step still shows is renamed
    // instead of overwritten.
    keepPictureForHistory(fileName);
    if (kind == PictureKind::Text)
        writeTextPng(image, path);
    else
        writePng(image, path);
    auto item = std::make_shared<StoryImage>();
    item->setPage(this);
    // The path is stored as a file URL. Text and font are set to empty strings rather than null.
    item->setImagePath(QUrl::fromLocalFile(path).toString());
    item->setAboveDrawing(true);
    item->setText(QStringLiteral(""));
    item->setFontName(QStringLiteral(""));
    return item;
}

// A picture written over one that a step of the history shows (a text item
// edited in place keeps its file name) moves aside first, so that undo brings
// back the old picture with the old text.
void StoryPage::keepPictureForHistory(const QString &fileName)
{
    const QString path = imageFilePath(fileName);
    // Nothing is moved when the file is missing or when no history step names it.
    if (!QFileInfo::exists(path) || !m_history.pictureNames().contains(fileName))
        return;
    const QString kept = historyPictureName(fileName);
    if (!QFile::rename(path, imageFilePath(kept))) {
        qCWarning(lcStore) << "cannot keep the picture" << path << "for undo";
        return;
    }
    // History steps that named the old file now name the renamed one.
    m_history.movePicture(fileName, QUrl::fromLocalFile(imageFilePath(kept)).toString());
    // The folder count goes up once, when this object keeps its first picture. dropHistoryPictures
    // takes it down when the set empties, so two page objects keeping pictures in one folder count
    // 2.
    if (m_historyPictures.isEmpty())
        ++foldersKeepingPictures()[basePath()];
    m_historyPictures.insert(kept);
}

void StoryPage::dropHistoryPictures(bool keptByHistory)
{
    if (m_historyPictures.isEmpty())
        return;
    // With keptByHistory, pictures that any history step still names survive. At destruction, only
    // the pictures that current items show are spared.
    QSet<QString> shown = keptByHistory ? m_history.pictureNames() : QSet<QString>();
    for (const auto &item : std::as_const(m_content.images))
        shown.insert(item->state().pictureName());
    for (auto it = m_historyPictures.begin(); it != m_historyPictures.end();) {
        if (shown.contains(*it)) {
            ++it;
            continue;
        }
        const QString path = imageFilePath(*it);
        if (QFileInfo::exists(path) && !QFile::remove(path))
            qCWarning(lcStore) << "cannot remove the picture" << *it << "kept for undo";
        it = m_historyPictures.erase(it);
    }
    // The set was not empty on entry, so this object had added to the count, and emptying it gives
    // that one back. The entry is removed at zero.
    if (m_historyPictures.isEmpty() && --foldersKeepingPictures()[basePath()] <= 0)
        foldersKeepingPictures().remove(basePath());
}

// A program that ended without tidying up (killed, crashed) leaves the
// pictures it kept for undo; the page file tells which ones a page shows.
// Those another page object of this program still keeps stay.
void StoryPage::removeLeftHistoryPictures() const
{
    // A folder in which another live page object keeps undo pictures is skipped entirely, so that
    // object's undo still finds its files.
    if (foldersKeepingPictures().contains(basePath()))
        return;
    const QStringList kept = QDir(imagesFolderPath())
                                 .entryList({kHistoryPicturePrefix + QLatin1Char('*')}, QDir::Files);
    for (const QString &name : kept) {
        const bool shown = std::any_of(m_content.images.cbegin(), m_content.images.cend(),
                                       [&name](const auto &item) { return item->state().pictureName() == name; });
        if (!shown && !QFile::remove(imageFilePath(name)))
            qCWarning(lcStore) << "cannot remove the picture" << name << "left from undo";
    }
}

void StoryPage::placeItem(const std::shared_ptr<StoryImage> &item, std::optional<QPointF> center)
{
    m_content.images.append(item);
    // The new item is selected before itemAdded, so displays see it selected.
    setCurrentImageWithACurrentImage(int(m_content.images.size() - 1));
    Q_EMIT itemAdded(item.get(), center);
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
    // The longer side is fitted to the page, and the scale is then halved. A 2000 by 1000 picture
    // on a page 1024 wide gives fit 0.512 and scale 0.256, which draws it 512 wide.
    const qreal fit = size.width() > size.height() ? page.width() / size.width() : page.height() / size.height();
    auto item = storeItemPicture(image, Uuid::upper() + QStringLiteral(".png"), PictureKind::Picture);
    item->setTransform(QTransform::fromScale(0.5 * fit, 0.5 * fit));
    placeItem(item, std::nullopt);
    return item;
}

std::shared_ptr<StoryImage> StoryPage::addTextImage(const QImage &image, const QTransform &textImageTransform,
                                                    QPointF imageViewCenter, const QString &text,
                                                    const QString &font, int color, const QString &imageId)
{
    QString fileName = imageId;
    // The caller's name is reused so that an edited text keeps its file. A name that would leave
    // the folder is replaced with a fresh one.
    if (!fileName.isEmpty() && !Paths::isSafeComponent(fileName)) {
        qCWarning(lcStore) << "ignoring text picture name that leaves its folder:" << fileName;
        fileName.clear();
    }
    if (fileName.isEmpty())
        fileName = Uuid::upper() + QStringLiteral(".png");
    auto item = storeItemPicture(image, fileName, PictureKind::Text);
    item->setTransform(textImageTransform);
    item->setText(text);
    item->setFontName(font);
    item->setTextColor(color);
    // A null center, (0, 0), is passed as no position.
    placeItem(item, imageViewCenter.isNull() ? std::nullopt : std::optional<QPointF>(imageViewCenter));
    return item;
}

void StoryPage::removeImageWithAImage(const StoryImage *image)
{
    const auto isThatItem = [image](const std::shared_ptr<StoryImage> &item) { return item.get() == image; };
    // A null item, or one that is not on this page, changes nothing.
    if (!image || std::none_of(m_content.images.cbegin(), m_content.images.cend(), isThatItem))
        return;
    setCurrentImageWithACurrentImage(-1);
    m_content.images.removeIf(isThatItem);
    recordChange();
    announceReload();
}

std::shared_ptr<StoryImage> StoryPage::duplicateWithAImage(const StoryImage &image)
{
    std::shared_ptr<StoryImage> copy = image.makeDuplicate();
    if (!copy)
        return nullptr;
    copy->setPage(this);
    // translate acts in the item's own coordinates, so for an item scaled by 0.5 the copy lands 25
    // points right and down on screen.
    QTransform shifted = image.transform().value_or(QTransform());
    shifted.translate(50, 50);
    copy->setTransform(shifted);
    // Without a display, the copy gets no center.
    placeItem(copy, display() ? display()->itemCenter(image) : std::nullopt);
    return copy;
}

void StoryPage::imageDidTransform()
{
    recordChange();
}

void StoryPage::mirrorImage(StoryImage *image)
{
    if (!image || image->page() != this)
        return;
    image->setIsFlipped(!image->isFlipped());
    Q_EMIT itemChanged(image);
    // Mirroring is saved without a history step.
    saveChange();
}

void StoryPage::switchImageLayer(int index)
{
    ImageList &items = m_content.images;
    if (index < 0 || index >= items.size())
        return;
    const std::shared_ptr<StoryImage> item = items.takeAt(index);
    // Only the top item that is above the drawing is sent to the back, below the drawing. Any
    // other item goes to the top, above the drawing. With three items, the one at index 2 moves to
    // 0; the one at 0 moves to the end.
    const bool sendBack = index == items.size() && item->aboveDrawing();
    item->setAboveDrawing(!sendBack);
    if (sendBack)
        items.prepend(item);
    else
        items.append(item);
    // The selection follows the item to its new place.
    m_currentImage = -1;
    Q_EMIT itemsReordered();
    setCurrentImageWithACurrentImage(sendBack ? 0 : int(items.size() - 1));
    saveChange();
}

void StoryPage::setCurrentBackgroundColorWithColor(int color)
{
    m_content.bgColor = color;
    Q_EMIT backgroundColorChanged(color);
    recordChange();
}

void StoryPage::setCurrentBgImagePathWithPath(const std::optional<QString> &path)
{
    if (!path)
        return;
    // A file name is recorded directly; a short index goes through a picture written under img_
    // and its number.
    if (!isBackgroundIndex(*path)) {
        if (!Paths::isSafeComponent(*path)) {
            qCWarning(lcStore) << "ignoring background name that leaves its folder:" << *path;
            return;
        }
        m_content.bgImage = *path;
        // Names containing img_ come from the index branch below, which has already announced the
        // change.
        if (!path->contains(QLatin1String("img_")))
            Q_EMIT backgroundImageChanged(getCurrentBgImagePath());
        recordChange();
        return;
    }
    setCurrentSelectedIndex(path->toInt());
    Q_EMIT backgroundImageChanged(*path);
    const QImage shown = display() ? display()->shownBackgroundImage() : QImage();
    // Index "7" selects 7, writes img_0007.png and calls this method again with "img_0007". That
    // name is longer than an index, so the file branch records it.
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
    // ".png" is added to the file name only; the bare name is what the page records.
    writePng(image, imageFilePath(name + QStringLiteral(".png")));
    setCurrentBgImagePathWithPath(name);
}

void StoryPage::addRecording()
{
    // A new recording marks the page changed without saving it or adding a history step.
    markChanged();
    Q_EMIT recordingChanged();
}

void StoryPage::removeRecording()
{
    if (QFileInfo::exists(recordingPath()) && !QFile::remove(recordingPath()))
        qCWarning(lcStore) << "cannot remove recording" << recordingPath();
    markChanged();
    Q_EMIT recordingChanged();
}

bool StoryPage::replaceRecordingWith(const QString &takePath)
{
    // rename() swaps the names in one step: a reader sees the old narration
    // or the new one, never neither.
    if (std::rename(QFile::encodeName(takePath).constData(), QFile::encodeName(recordingPath()).constData()) != 0) {
        // If the rename fails, the take file stays where it was and the old recording is kept.
        qCWarning(lcStore) << "cannot keep the recording" << takePath << std::strerror(errno);
        return false;
    }
    // The recording is itself a file, but the change is recorded so that the page is saved and a
    // history step is pushed.
    recordChange();
    Q_EMIT recordingChanged();
    return true;
}

std::shared_ptr<StoryPage> StoryPage::duplicate()
{
    // The copy gets a fresh identifier under the same parent folder. The history step its
    // constructor made is discarded.
    auto copy = std::make_shared<StoryPage>(std::nullopt, superPath());
    copy->m_history.clear();
    const auto shown = m_history.duplicateSource();
    // Without a source step from the history, the copy starts with no strokes, items or background
    // picture.
    if (shown) {
        copy->m_content.lines = shown->lines;
        copyItemsInto(*copy, shown->images);
        copy->m_content.bgImage = shown->bgImage;
        copyBackgroundInto(*copy);
    }
    copy->m_content.bgColor = m_content.bgColor;
    // The cover is copied by decoding and re-encoding the image.
    copy->setCoverImageWithImage(coverImage());
    copy->m_currentColor = m_currentColor;
    copy->m_content.penWidth = m_content.penWidth;
    copy->m_content.penStyle = m_content.penStyle;
    copy->m_currentSelectedIndex = m_currentSelectedIndex;
    // This comes after the items are copied, so the index is in range when they were copied.
    copy->setCurrentImageWithACurrentImage(m_currentImage);
    copyRecordingInto(*copy);
    if (!m_content.title.isEmpty()) {
        copy->m_content.title = m_content.title;
        // The title is carried over only when it is not empty, and it then marks the copy as
        // changed.
        copy->m_pageDidChange = true;
    }
    copy->save();
    // The copy's one undo step shows the copy itself, whose items name their
    // own picture files, so that undoing a later change finds them.
    if (shown)
        copy->pushToHistory();
    return copy;
}

void StoryPage::copyItemsInto(StoryPage &target, const QList<ItemState> &items)
{
    for (const ItemState &state : items) {
        auto item = std::make_shared<StoryImage>(state);
        // The item is set on this page first so resolvedImagePath looks in this page's folder; it
        // then moves to the target, named by its new path.
        item->setPage(this);
        const QString source = item->resolvedImagePath();
        const QString copyPath = target.imageFilePath(StoryImage::freshFileNameLike(source));
        if (!source.isEmpty())
            copyFile(source, copyPath);
        item->setPage(&target);
        item->setImagePath(copyPath);
        target.m_content.images.append(std::move(item));
    }
}

void StoryPage::copyBackgroundInto(const StoryPage &target) const
{
    // If either page has no background name, nothing is copied.
    if (m_content.bgImage.isEmpty() || target.m_content.bgImage.isEmpty())
        return;
    copyFile(imageFilePath(m_content.bgImage + QStringLiteral(".png")),
             target.imageFilePath(target.m_content.bgImage + QStringLiteral(".png")));
}

void StoryPage::copyRecordingInto(const StoryPage &target) const
{
    if (hasRecording())
        copyFile(recordingPath(), target.recordingPath());
}
