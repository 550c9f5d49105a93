#pragma once

#include "store/PageContent.h"
#include "store/PageHistory.h"
#include "store/StoryImage.h"
#include "store/StoryLine.h"
#include "store/StoryObject.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSet>

#include <memory>
#include <optional>

class PageDisplay;
class StoryBook;

// One page of a book: background, strokes, items, narration and subtitle,
// kept in the page's folder. Every change of a persisted field saves the page.
// Each change is announced by a signal, so any number of views (the canvas, a
// thumbnail, a page-manager row, an undo button) can follow one page.
class StoryPage : public StoryObject
{
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)
public:
    using ImageList = QList<std::shared_ptr<StoryImage>>;

    // The width of the editor's tool bar, in the content scale ratio of small
    // phones; stored coordinates depend on it.
    static constexpr qreal pageToolBarWidth = 76.0;
    // The strip of the screen below the page that holds the editor's tools.
    static constexpr qreal toolStripHeight = 90.0;
    // The page area: the main screen less the tool strip.
    static QRectF pageRect();
    // Stored coordinates times this are on-screen points.
    static float contentScaleRatio();
    // A background text this short is the index of a built-in background; a
    // longer one names a picture stored in the page's "images" folder.
    static bool isBackgroundIndex(const QString &text);

    // Without an identifier a fresh page with the new-page defaults; with
    // one, the page read from its folder in superPath when its file exists.
    StoryPage(const std::optional<QString> &objectId, const QString &superPath);
    ~StoryPage() override;

    StoryBook *book() const;
    void setBook(StoryBook *book);
    // Views that can answer the page's questions; the first attached answers.
    void attachDisplay(PageDisplay *display);
    void detachDisplay(PageDisplay *display);
    PageDisplay *display() const { return m_displays.isEmpty() ? nullptr : m_displays.first(); }

    const QString &title() const { return m_content.title; }
    const QList<StoryLine> &lines() const { return m_content.lines; }
    const ImageList &images() const { return m_content.images; }
    const QList<PageSnapshot> &history() const { return m_history.steps(); }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    bool pageDidChange() const { return m_pageDidChange; }
    // Whether the page changed since its owner last wrote it with its
    // thumbnail (markSaved), or has no thumbnail: only then do the file, the
    // thumbnail and the cached renderings need making again. A page read from
    // its file starts unchanged, a new one changed; one whose file could not
    // be read stays unchanged until edited.
    bool changedSinceSaved() const;
    // The page's file and thumbnail are written as it is now.
    void markSaved() { m_changedSinceSaved = false; }
    int currentBackgroundColor() const { return m_content.bgColor; }
    const QString &currentBgImagePath() const { return m_content.bgImage; }
    int currentAction() const { return m_history.currentAction(); }
    int currentImage() const { return m_currentImage; }

    // The tool the next stroke is drawn with; written with the page's next save.
    int currentColor() const { return m_currentColor; }
    void setCurrentColor(int color);
    int currentWidth() const { return m_content.penWidth; }
    void setCurrentWidth(int width);
    int currentStyle() const { return m_content.penStyle; }
    void setCurrentStyle(int style);
    int currentSelectedIndex() const { return m_currentSelectedIndex; }
    void setCurrentSelectedIndex(int index);

    // Reads the page's file; a missing or unreadable file changes nothing.
    bool load();
    std::optional<QVariantMap> dictionaryRepresentation() const override;

    void setPageTitle(const QString &title);
    void setCoverImageWithImage(const QImage &image);

    QString coverImagePath() const;
    QString cachedImagePath() const;
    QString videoFrameImagePath() const;
    QString recordingPath() const;
    // A new name in the page's folder for a take being recorded; a take left
    // behind by a program that ended mid-recording is an unfinished write.
    QString newTakePath() const;
    static bool isTakeName(const QString &fileName);
    QString imagesFolderPath() const;
    QImage coverImage() const;
    QImage cachedImage() const;
    QImage videoFrameImage() const;
    bool hasRecording() const;
    // A picture name as the address of its file; an index stays as it is.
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
    // Mirrors the item left to right. Saved, not an undo step.
    void mirrorImage(StoryImage *image);
    // The item at index changes sides of the drawing: the top-most item above
    // the drawing goes to the very back, below the strokes; any other item
    // comes to the top, above them. It is selected. Saved, not an undo step.
    void switchImageLayer(int index);
    void setCurrentBackgroundColorWithColor(int color);
    // A picture name chooses a stored picture; an index chooses a built-in
    // background, which is copied into the page as "img_%04d". Not undone.
    // No path: nothing happens.
    void setCurrentBgImagePathWithPath(const std::optional<QString> &path);
    // Stores the picture as the background under a fresh name, or under
    // withIndex.
    void setCurrentBgImageWithImage(const QImage &image);
    void setCurrentBgImage(const QImage &image, const QString &withIndex);
    // The recorder wrote or is about to drop the narration; no undo step.
    void addRecording();
    void removeRecording();
    // A finished take (a file in the page's folder) becomes the narration in
    // one step, replacing the old one; the change is recorded once. False,
    // with the old narration kept, when the file cannot take its place.
    bool replaceRecordingWith(const QString &takePath);
    // A new page in the same book folder with a copy of this page as it is
    // shown: strokes, items (with their own picture files), background,
    // narration, title and tool; one undo step. Saved.
    std::shared_ptr<StoryPage> duplicate();

Q_SIGNALS:
    // Something the page keeps changed and was saved: strokes, items, the
    // subtitle or the background.
    void contentChanged();
    // Strokes and items were replaced wholesale: views redraw everything.
    void pageReloaded();
    // An item joined the page on top of the others; its view is centred on
    // center, or on the page's centre when there is none.
    void itemAdded(StoryImage *item, std::optional<QPointF> center);
    // An item's look changed in place (mirrored).
    void itemChanged(StoryImage *item);
    // Items changed their stacking order or their side of the drawing.
    void itemsReordered();
    // The selected item changed (-1: none).
    void selectionChanged(int itemIndex);
    void backgroundColorChanged(int colorIndex);
    // The background picture to show, in the form getCurrentBgImagePath
    // gives: empty for none, a file address, or the index of a built-in one.
    void backgroundImageChanged(const QString &reference);
    void toolStateChanged();
    void recordingChanged();
    // The undo history moved or grew; canUndo and canRedo may have changed.
    void historyChanged();
    // The page's thumbnail ("cover.png") was written.
    void thumbnailChanged();

protected:
    std::optional<QByteArray> fileContent() const override;

private:
    void applyNewPageDefaults();
    void ensureImagesFolder();
    void restore(const PageSnapshot &step);
    void markChanged();
    // The common tail of a change: mark it, save and announce it.
    void saveChange();
    // saveChange, then take a snapshot.
    void recordChange();
    void announceReload();
    QString imageFilePath(const QString &name) const;
    void placeItem(const std::shared_ptr<StoryImage> &item, std::optional<QPointF> center);
    enum class PictureKind { Picture, Text };
    std::shared_ptr<StoryImage> storeItemPicture(const QImage &image, const QString &fileName, PictureKind kind);
    void keepPictureForHistory(const QString &fileName);
    // Removes the kept pictures that neither the history nor the page shows
    // (with keptByHistory false: that the page does not show).
    void dropHistoryPictures(bool keptByHistory);
    void removeLeftHistoryPictures() const;
    void copyItemsInto(StoryPage &target, const QList<ItemState> &items);
    void copyBackgroundInto(const StoryPage &target) const;
    void copyRecordingInto(const StoryPage &target) const;

    QPointer<QObject> m_book;
    QList<PageDisplay *> m_displays;
    PageContent m_content;
    PageHistory m_history;
    // Pictures overwritten while the history still showed them, kept under
    // names of their own for as long as it does.
    QSet<QString> m_historyPictures;
    bool m_pageDidChange = false;
    bool m_changedSinceSaved = false;
    int m_currentColor = 0;
    int m_currentSelectedIndex = 0;
    int m_currentImage = 0;
};
