#pragma once

#include "support/TempStore.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class StoryBook;
class StoryUser;

namespace fwtest {

// Writes a narration as the recorder does (AAC, 24 kHz, mono, .m4a): a sine
// tone of the given length. False when it could not be written.
bool writeToneRecording(const QString &path, double seconds, double frequency = 440);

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
