#pragma once

#include <QFont>
#include <QString>

// Fonts of the application's own typefaces ("Lato-Bold", "Montserrat-Regular",
// "Helvetica" ...) sized in layout points, that is in logical pixels: a
// 20-point title is 20 points tall on every profile and scale.
namespace StyledFont {

// The bundled face standing in for the name, or the default family when the
// name is unknown.
QFont font(const QString &name, qreal points);

// Keeps the widget's point size and switches it to the named face.
void apply(class QWidget *widget, const QString &name);

} // namespace StyledFont
