#pragma once

#include <QLabel>

// A label in one of the application's typefaces. "StoryLabel" itself is
// Helvetica; the layouts' typeface label classes ("StoryLabel_LatoBold",
// "StoryLabel_MontserratRegular" ...) are StoryLabels of their named face,
// made by the layout loader. The point size stays the layout's.
class StoryLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString typeface READ typeface WRITE setTypeface)
public:
    explicit StoryLabel(QWidget *parent = nullptr, const QString &typeface = QStringLiteral("Helvetica"));

    // The face for a typeface label class name, or an empty string when the
    // name is not one of them.
    static QString typefaceForClass(const QString &className);
    static QStringList typefaceClassNames();

    QString typeface() const { return m_typeface; }
    void setTypeface(const QString &typeface);

protected:
    void changeEvent(QEvent *event) override;

private:
    QString m_typeface;
    bool m_applyingFont = false;
};
