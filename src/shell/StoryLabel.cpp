/*
 * Keeps a label in one typeface whatever font the layout gives it. The table maps typeface class
 * names to faces, and setTypeface applies a face through StyledFont. changeEvent reapplies the
 * face when a later font change brings in another family.
 */
#include "shell/StoryLabel.h"

#include "shell/StyledFont.h"

#include <QEvent>

#include <utility>

namespace {
// Searched in order by typefaceForClass; typefaceClassNames lists the first column.
const std::pair<const char *, const char *> kTypefaceClasses[] = {
    {"StoryLabel_LatoBlack", "Lato-Black"},
    {"StoryLabel_LatoBlackItalic", "Lato-BlackItalic"},
    {"StoryLabel_LatoBold", "Lato-Bold"},
    {"StoryLabel_LatoBoldItalic", "Lato-BoldItalic"},
    {"StoryLabel_LatoHairline", "Lato-Hairline"},
    {"StoryLabel_LatoHairlineItalic", "Lato-HairlineItalic"},
    {"StoryLabel_LatoItalic", "Lato-Italic"},
    {"StoryLabel_LatoLight", "Lato-Light"},
    {"StoryLabel_LatoLightItalic", "Lato-LightItalic"},
    {"StoryLabel_LatoRegular", "Lato-Regular"},
    {"StoryLabel_MontserratBold", "Montserrat-Bold"},
    {"StoryLabel_MontserratRegular", "Montserrat-Regular"},
};
} // namespace

StoryLabel::StoryLabel(QWidget *parent, const QString &typeface) : QLabel(parent)
{
    setTypeface(typeface);
}

QString StoryLabel::typefaceForClass(const QString &className)
{
    for (const auto &[name, face] : kTypefaceClasses) {
        if (className == QLatin1String(name))
            return QString::fromLatin1(face);
    }
    // A class name that is not in the table gives an empty string.
    return {};
}

QStringList StoryLabel::typefaceClassNames()
{
    QStringList names;
    for (const auto &entry : kTypefaceClasses)
        names.append(QString::fromLatin1(entry.first));
    return names;
}

void StoryLabel::setTypeface(const QString &typeface)
{
    m_typeface = typeface;
    // The flag keeps the font change caused by StyledFont::apply from triggering changeEvent's
    // reapply.
    m_applyingFont = true;
    StyledFont::apply(this, typeface);
    m_applyingFont = false;
}

// A layout sets the label's font after making it: keep that size, in our face.
void StoryLabel::changeEvent(QEvent *event)
{
    // Only the family is compared, so the size 10 plays no part, and a size change within the same
    // face leaves the font alone.
    if (event->type() == QEvent::FontChange && !m_applyingFont && font().family() != StyledFont::font(m_typeface, 10).family())
        setTypeface(m_typeface);
    QLabel::changeEvent(event);
}
