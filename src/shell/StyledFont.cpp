#include "shell/StyledFont.h"

#include "shell/FallbackFonts.h"
#include "shell/Resources.h"

#include <QFontDatabase>
#include <QHash>
#include <QWidget>

namespace StyledFont {

namespace {
struct Face {
    const char *name;
    const char *file;
    QFont::Weight weight;
    bool italic;
};

// The faces of the controls and labels. They are registered one file at a
// time as screens first use them, so start-up never waits for the whole
// font collection (the text tool's fonts load with Resources::loadFonts).
constexpr Face kInterfaceFaces[] = {
    {"Lato-Black", "Lato-Black.ttf", QFont::Black, false},
    {"Lato-BlackItalic", "Lato-BlackItalic.ttf", QFont::Black, true},
    {"Lato-Bold", "Lato-Bold.ttf", QFont::Bold, false},
    {"Lato-BoldItalic", "Lato-BoldItalic.ttf", QFont::Bold, true},
    {"Lato-Hairline", "Lato-Hairline.ttf", QFont::Thin, false},
    {"Lato-HairlineItalic", "Lato-HairlineItalic.ttf", QFont::Thin, true},
    {"Lato-Italic", "Lato-Italic.ttf", QFont::Normal, true},
    {"Lato-Light", "Lato-Light.ttf", QFont::Light, false},
    {"Lato-LightItalic", "Lato-LightItalic.ttf", QFont::Light, true},
    {"Lato-Regular", "Lato-Regular.ttf", QFont::Normal, false},
    {"Montserrat-Bold", "montserrat-700.ttf", QFont::Bold, false},
    {"Montserrat-Regular", "montserrat-400.ttf", QFont::Normal, false},
    {"Helvetica", "NimbusSans-Regular.otf", QFont::Normal, false},
};

// The family a face's file registers, registering it on first use; empty
// when the file is missing.
QString familyOf(const Face &face)
{
    static QHash<QString, QString> families;
    const QString file = QString::fromLatin1(face.file);
    if (const auto it = families.constFind(file); it != families.constEnd())
        return *it;
    const int id = QFontDatabase::addApplicationFont(Resources::folder() + QStringLiteral("/fonts/") + file);
    const QStringList registered = QFontDatabase::applicationFontFamilies(id);
    const QString family = registered.isEmpty() ? QString() : registered.first();
    if (!family.isEmpty())
        FallbackFonts::fallBackFrom(family);
    families.insert(file, family);
    return family;
}

std::optional<QFont> interfaceFont(const QString &name)
{
    for (const Face &face : kInterfaceFaces) {
        if (name != QLatin1String(face.name))
            continue;
        const QString family = familyOf(face);
        if (family.isEmpty())
            return std::nullopt;
        QFont font(family);
        font.setWeight(face.weight);
        font.setItalic(face.italic);
        return font;
    }
    return std::nullopt;
}
} // namespace

QFont font(const QString &name, qreal points)
{
    std::optional<QFont> found = interfaceFont(name);
    if (!found)
        found = Resources::font(name, points);
    QFont font = FallbackFonts::withFallback(found.value_or(QFont()));
    font.setPixelSize(qMax(1, qRound(points)));
    return font;
}

void apply(QWidget *widget, const QString &name)
{
    const QFont current = widget->font();
    const qreal points = current.pixelSize() > 0 ? current.pixelSize() : current.pointSizeF();
    widget->setFont(font(name, points));
}

} // namespace StyledFont
