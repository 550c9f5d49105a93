#pragma once

#include <QColor>
#include <QPushButton>

class QLabel;

// A palette swatch: filled with its colour, rounded, with a light-grey
// border; the chosen one shows a check mark (black on the white swatch,
// whose tag is 9). The owner sets checkmarked on the chosen swatch and clears
// it on the others. Its tag is its colour number.
class ColorButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool checkmarked READ checkmarked WRITE setCheckmarked)
    Q_PROPERTY(int tag READ tag WRITE setTag)
public:
    static constexpr int whiteTag = 9;
    static constexpr qreal cornerRadius = 6;

    explicit ColorButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool checkmarked() const { return m_checkmarked; }
    void setCheckmarked(bool checkmarked);
    int tag() const { return m_tag; }
    void setTag(int tag);

    // The swatch with that tag among the widget's descendants, or null.
    static ColorButton *withTag(const QWidget &parent, int tag);

    // The check mark's picture name for this swatch on the current device.
    QString checkmarkPictureName() const;
    // The check mark shown now, or null.
    QLabel *checkmarkView() const { return m_checkmark; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_tag = 0;
    void updateCheckmark();

    QColor m_color = Qt::white;
    bool m_checkmarked = false;
    QLabel *m_checkmark = nullptr;
};
