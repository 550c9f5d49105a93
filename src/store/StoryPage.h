#pragma once

#include "store/PageSnapshot.h"
#include "store/StoryImage.h"
#include "store/StoryLine.h"
#include "store/StoryObject.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>

#include <memory>

class PageObserver;
class StoryBook;

// One page of a book: background, strokes, items, narration and subtitle,
// kept in the page's folder. Every change of a persisted field saves the page.
class StoryPage : public StoryObject
{
    Q_OBJECT
public:
    using ImageList = QList<std::shared_ptr<StoryImage>>;

    static constexpr qreal pageToolBarWidth = 76.0;
    // The page area: the main screen less the 90-point tool strip.
    static QRectF pageRect();
    // Stored coordinates times this are on-screen points.
    static float contentScaleRatio();

    // Without an identifier a fresh page with the new-page defaults; with
    // one, the page read from its folder in superPath when its file exists.
    StoryPage(const std::optional<QString> &objectId, const QString &superPath);
    ~StoryPage() override;

    StoryBook *book() const;
    void setBook(StoryBook *book);
    PageObserver *observer() const { return m_observer; }
    void setObserver(PageObserver *observer) { m_observer = observer; }

    const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    const QList<StoryLine> &lines() const { return m_lines; }
    void setLines(const QList<StoryLine> &lines) { m_lines = lines; }
    const ImageList &images() const { return m_images; }
    void setImages(const ImageList &images) { m_images = images; }
    const QList<PageSnapshot> &history() const { return m_history; }
    bool pageDidChange() const { return m_pageDidChange; }
    void setPageDidChange(bool changed) { m_pageDidChange = changed; }
    int currentBackgroundColor() const { return m_currentBackgroundColor; }
    void setCurrentBackgroundColor(int color) { m_currentBackgroundColor = color; }
    int currentColor() const { return m_currentColor; }
    void setCurrentColor(int color) { m_currentColor = color; }
    int currentWidth() const { return m_currentWidth; }
    void setCurrentWidth(int width) { m_currentWidth = width; }
    int currentStyle() const { return m_currentStyle; }
    void setCurrentStyle(int style) { m_currentStyle = style; }
    const QString &currentBgImagePath() const { return m_currentBgImagePath; }
    void setCurrentBgImagePath(const QString &path) { m_currentBgImagePath = path; }
    int currentSelectedIndex() const { return m_currentSelectedIndex; }
    void setCurrentSelectedIndex(int index) { m_currentSelectedIndex = index; }
    int currentAction() const { return m_currentAction; }
    int currentImage() const { return m_currentImage; }

    // Reads the page's file; a missing or unreadable file changes nothing.
    bool load();
    std::optional<QVariantMap> dictionaryRepresentation() const override;

    void setPageTitle(const QString &title);
    void setCoverImageWithImage(const QImage &image);

    QString coverImagePath() const;
    QString cachedImagePath() const;
    QString videoFrameImagePath() const;
    QString recordingPath() const;
    QString imagesFolderPath() const;
    QImage coverImage() const;
    QImage cachedImage() const;
    QImage videoFrameImage() const;
    bool hasRecording() const;
    // A picture name of more than four characters as the address of its file.
    QString getCurrentBgImagePath() const;

    // Appends the page as it is now to the undo history, dropping redo steps.
    void pushToHistory();
    // Move through the history, rebuilding strokes, items and the background
    // colour from the snapshot there; false (nothing done) at either end.
    bool undo();
    bool redo();
    // Selects the item at index (-1 or out of range: none).
    void setCurrentImageWithACurrentImage(int index);

    // The editing operations. Each saves the page at once and, except where
    // said, records an undo step after saving.
    void addLineWithALine(const StoryLine &line);
    void clearInk();
    void clearPage();
    // A sticker or photo, stored as a PNG of its own and placed on top, half
    // the screen's width (wide pictures) or half the page's height; selected.
    // Nothing for a null picture.
    std::shared_ptr<StoryImage> addImageWithAImage(const QImage &image);
    // A text item: the picture is stored under imageId as it is (a fresh
    // name when there is none or it is not a plain file name). A zero centre
    // places the item's view on the page's centre.
    std::shared_ptr<StoryImage> addTextImage(const QImage &image, const QTransform &textImageTransform,
                                             QPointF imageViewCenter, const QString &text, const QString &font,
                                             int color, const QString &imageId);
    // Items not on the page are ignored; the picture file stays for undo.
    void removeImageWithAImage(const StoryImage *image);
    // A selected copy with its own picture file, shifted by (50, 50) in the
    // item's own coordinates; nothing when the picture cannot be copied.
    std::shared_ptr<StoryImage> duplicateWithAImage(const StoryImage &image);
    // An item was moved, scaled or rotated: save and record it.
    void imageDidTransform();
    void setCurrentBackgroundColorWithColor(int color);
    // A name of more than four characters chooses a stored picture; a
    // shorter text is the index of a built-in background, which is copied
    // into the page as "img_%04d". Not undone. No path: nothing happens.
    void setCurrentBgImagePathWithPath(const std::optional<QString> &path);
    // Stores the picture as the background under a fresh name, or under
    // withIndex.
    void setCurrentBgImageWithImage(const QImage &image);
    void setCurrentBgImage(const QImage &image, const QString &withIndex);
    // The recorder wrote or is about to drop the narration; no undo step.
    void addRecording();
    void removeRecording();
    // A new page in the same book folder with a copy of this page as it is
    // shown: strokes, items (with their own picture files), background,
    // narration, title and tool; one undo step. Saved.
    std::shared_ptr<StoryPage> duplicate();

protected:
    std::optional<QByteArray> fileContent() const override;

private:
    void applyNewPageDefaults();
    void ensureImagesFolder();
    PageSnapshot snapshot() const;
    void restore(const PageSnapshot &step);
    // The common tail of a change: mark it, save, take a snapshot.
    void recordChange();
    void showBackgroundImage(const QString &reference);
    QString imageFilePath(const QString &name) const;
    void placeItem(const std::shared_ptr<StoryImage> &item, std::optional<QPointF> center);
    std::shared_ptr<StoryImage> storeItemPicture(const QImage &image, const QString &fileName);
    void copyItemsInto(StoryPage &target, const QList<ItemState> &items);
    void copyBackgroundInto(const StoryPage &target) const;
    void copyRecordingInto(const StoryPage &target) const;

    QPointer<QObject> m_book;
    PageObserver *m_observer = nullptr;
    QString m_title;
    QList<StoryLine> m_lines;
    ImageList m_images;
    QList<PageSnapshot> m_history;
    bool m_pageDidChange = false;
    int m_currentBackgroundColor = 0;
    int m_currentColor = 0;
    int m_currentWidth = 0;
    int m_currentStyle = 0;
    QString m_currentBgImagePath;
    int m_currentSelectedIndex = 0;
    int m_currentAction = 0;
    int m_currentImage = 0;
};
