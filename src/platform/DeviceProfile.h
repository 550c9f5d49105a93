#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

// The device the application presents itself as: tablet or phone layout, the
// main screen in points (landscape) and the number of pixels per point.
// One profile is current for the whole process; tests and the command line
// switch it.
class DeviceProfile
{
public:
    enum class Idiom { Tablet, Phone };

    DeviceProfile(Idiom idiom, QSizeF screenSize, qreal scale);

    static DeviceProfile tablet();     // 1024 x 768 @2
    static DeviceProfile phone();      // 667 x 375 @2
    static DeviceProfile phoneSmall(); // 568 x 320 @2

    // "tablet", "phone", "phone-small" or "WxH@S" (a custom screen; phone
    // idiom unless it is at least 1024 points wide).
    static std::optional<DeviceProfile> fromName(const QString &name);
    // Reads "--device NAME" / "--screen WxH@S" from program arguments.
    static std::optional<DeviceProfile> fromArguments(const QStringList &args);

    static const DeviceProfile &current();
    static void setCurrent(const DeviceProfile &profile);

    Idiom idiom() const { return m_idiom; }
    bool isTablet() const { return m_idiom == Idiom::Tablet; }
    QSizeF screenSize() const { return m_screenSize; }
    qreal screenWidth() const { return m_screenSize.width(); }
    qreal screenHeight() const { return m_screenSize.height(); }
    qreal scale() const { return m_scale; }

    bool operator==(const DeviceProfile &other) const = default;

private:
    Idiom m_idiom;
    QSizeF m_screenSize;
    qreal m_scale;
};
