#pragma once

#include "support/TempStore.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class StoryBook;
class StoryUser;

namespace fwtest {

// Writes a narration as the recorder does (AAC, 24 kHz, mono, .m4a): a sine
// tone of the given length. False when it could not be written.
bool writeToneRecording(const QString &path, double seconds, double frequency = 440);

// Runs a tool to its end and gives what it printed; a failure fails the test.
QByteArray runTool(const QString &program, const QStringList &arguments);

// Where a tablet page lies in a frame of the exports: centred, drawn at the
// scale the exports use for it in 1920 x 1080 frames.
QRectF tabletPageInFrame(QSize frame);

// A store with one author and one book of pages, made through the store,
// for the export tests.
class ExportStore : public TempStore
{
protected:
    // One page per entry, titled "Page <n>"; a narration of the given length
    // where the entry has one. The book is coloured and belongs to the author.
    std::shared_ptr<StoryBook> makeBook(const QString &author, const QString &title,
                                        const QList<std::optional<double>> &narrations, int cover = 3);
    std::shared_ptr<StoryUser> author;
};

} // namespace fwtest
