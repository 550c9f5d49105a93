// Headers most source files include, compiled once per target (see
// fablewick_precompile in Modules.cmake). A target gets only the Qt modules it
// links: the module macros Qt's targets define tell them apart. Whole-module
// headers would make the precompiled file so large that reading it costs
// about what it saves.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#ifdef QT_GUI_LIB
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#endif
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#include <QLabel>
#include <QWidget>
#endif
#ifdef QT_TESTLIB_LIB
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#endif
#ifdef FABLEWICK_TEST_FIXTURES_DIR
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
