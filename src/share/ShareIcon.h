#pragma once

#include <QIcon>
#include <QString>

// The share sheet's pictures: "icons/<name>.svg" of the resources.
class ShareIcon
{
public:
    static QIcon named(const QString &name);
};
