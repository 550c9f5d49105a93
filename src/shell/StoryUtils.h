#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The little state several screens share, in one object made on first use,
// and the screen measures and fresh identifiers every part of the
// application asks for. Main thread only.
class StoryUtils : public QObject
{
    Q_OBJECT
public:
    static StoryUtils &sharedUtils();

    // The main screen of the device profile in points, as presented: the
    // application runs in landscape, so the width is the longer side.
    static qreal screenWidth();
    static qreal screenHeight();

    // A fresh upper-case UUID string (36 characters) for naming stored pictures.
    static QString newUDID();

    // True while grown-up actions must pass the adult gate.
    bool parentalGateActive() const { return m_parentalGateActive; }
    void setParentalGateActive(bool active) { m_parentalGateActive = active; }

    // One-shot request that the tools panel open on its shapes page.
    bool shouldShowShapes() const { return m_shouldShowShapes; }
    void setShouldShowShapes(bool show) { m_shouldShowShapes = show; }

    // The sticker catalog's search text, kept between showings.
    const std::optional<QString> &stickersFilter() const { return m_stickersFilter; }
    void setStickersFilter(const std::optional<QString> &filter) { m_stickersFilter = filter; }

private:
    StoryUtils() = default;

    bool m_parentalGateActive = false;
    bool m_shouldShowShapes = false;
    std::optional<QString> m_stickersFilter;
};
