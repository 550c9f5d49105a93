#pragma once

#include <QGraphicsObject>
#include <QPixmap>
#include <QString>

// One of the buttons along the top of a selected page item: a 40 x 40-point
// picture centred on its position that answers a click or a tap.
class ItemActionButton : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal side = 40;

    ItemActionButton(const QString &pictureName, const QString &accessibilityLabel, QGraphicsItem *parent);

    const QString &pictureName() const { return m_pictureName; }
    const QString &accessibilityLabel() const { return m_accessibilityLabel; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    bool sceneEvent(QEvent *event) override;

private:
    QString m_pictureName;
    QString m_accessibilityLabel;
    QPixmap m_picture;
};
