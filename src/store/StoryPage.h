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
    // Selects the item at index (-1 or out of range: none).
    void setCurrentImageWithACurrentImage(int index);

protected:
    std::optional<QByteArray> fileContent() const override;

private:
    void applyNewPageDefaults();
    void ensureImagesFolder();
    PageSnapshot snapshot() const;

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
