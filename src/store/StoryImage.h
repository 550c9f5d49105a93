#pragma once

#include "store/ItemState.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <memory>

class StoryPage;

// One item placed on a page: a sticker, a photo or a text picture, with its
// picture file in the page's "images" folder, its placement and its layer.
class StoryImage : public QObject
{
    Q_OBJECT
public:
    StoryImage() = default;
    explicit StoryImage(const ItemState &state);
    // Builds an item from its record; the transform is scaled to the screen.
    explicit StoryImage(const QVariantMap &record);

    StoryPage *page() const { return m_page; }
    void setPage(StoryPage *page) { m_page = page; }

    const ItemState &state() const { return m_state; }
    const QString &imagePath() const { return m_state.imagePath; }
    void setImagePath(const QString &path) { m_state.imagePath = path; }
    const std::optional<QTransform> &transform() const { return m_state.transform; }
    void setTransform(const QTransform &transform) { m_state.transform = transform; }
    bool isFlipped() const { return m_state.isFlipped; }
    void setIsFlipped(bool flipped) { m_state.isFlipped = flipped; }
    bool aboveDrawing() const { return m_state.aboveDrawing; }
    void setAboveDrawing(bool above) { m_state.aboveDrawing = above; }
    const QString &text() const { return m_state.text; }
    void setText(const QString &text) { m_state.text = text; }
    const QString &fontName() const { return m_state.fontName; }
    void setFontName(const QString &fontName) { m_state.fontName = fontName; }
    int textColor() const { return m_state.textColor; }
    void setTextColor(int color) { m_state.textColor = color; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

    // The item record, transform divided by the content scale ratio.
    QVariantMap dictionaryRepresentation() const;
    // The state reading this item's record back gives: absent texts empty,
    // an absent transform the identity.
    ItemState recordedState() const;
    // The item's picture: the last component of imagePath in its page's
    // "images" folder; empty when there is no usable name or no page.
    QString resolvedImagePath() const;
    // A fresh identifier with the extension of the given file name, to copy
    // a picture under.
    static QString freshFileNameLike(const QString &fileName);
    // A copy with its own copy of the picture file; null when copying fails.
    std::unique_ptr<StoryImage> makeDuplicate() const;

private:
    QPointer<StoryPage> m_page;
    ItemState m_state;
    bool m_selected = false;
};
