#pragma once

#include "shell/StoryImageButton.h"

#include <QColor>

// The editor's brushes button: the picture of the tool in use standing on
// the colour it paints with.
class BrushesButton : public StoryImageButton
{
    Q_OBJECT
public:
    static inline const QString layoutClassName = QStringLiteral("BrushesButton");

    explicit BrushesButton(QWidget *parent = nullptr);
    // Lets layouts name the button.
    static void registerWithLayouts();

    QColor paintColor() const { return m_paintColor; }
    void setPaintColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_paintColor = Qt::transparent;
};
