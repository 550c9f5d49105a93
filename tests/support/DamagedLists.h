#pragma once

#include "store/StoryDataManager.h"
#include "support/TempStore.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <ostream>

namespace fwtest {

// The ways a list file of the store (the root's, an author's, a book's) is
// found damaged, each made from the file's whole bytes.
struct ListDamage {
    const char *name;
    QByteArray (*damage)(const QByteArray &whole);
};
const QList<ListDamage> &listDamages();

// Which list of the sample store is damaged.
enum class DamagedList { Root, Author, Book };
const char *nameOf(DamagedList list);

struct DamageCase {
    DamagedList list;
    ListDamage damage;
};
// Every list with every damage, or only with the damages named.
QList<DamageCase> damageCases(const QList<QByteArray> &damageNames = {});
void PrintTo(const DamageCase &damageCase, std::ostream *out);
std::string caseName(const DamageCase &damageCase);
// The test's name for the case, for INSTANTIATE_TEST_SUITE_P.
std::string caseTestName(const ::testing::TestParamInfo<DamageCase> &param);

// Three authors; Mia has two books, the first of them with three pages.
struct SampleStore {
    QStringList authorIds;
    QString miaId;
    // Mia's books, identifier to title.
    QHash<QString, QString> miaBooks;
    QString bookId;
    QStringList pageIds;

    static SampleStore build(StoryDataManager &root);
    QString listPath(const QString &dataFolder, DamagedList list) const;
};

// The sample store with one of its lists damaged as the case says.
class DamagedSampleStore : public TempStore, public ::testing::WithParamInterface<DamageCase>
{
protected:
    void SetUp() override;

    SampleStore sample;
    QString listPath;
    QByteArray damaged;
};

QByteArray fileBytes(const QString &path);
// Every file under the folder, by its path inside it.
QHash<QString, QByteArray> filesUnder(const QString &folder);
// The damaged files kept beside path.
QStringList asideFilesOf(const QString &path);

} // namespace fwtest
