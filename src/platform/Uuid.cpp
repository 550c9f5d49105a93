#include "platform/Uuid.h"

#include <QUuid>

namespace Uuid {

QString lower()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString upper()
{
    return lower().toUpper();
}

} // namespace Uuid
