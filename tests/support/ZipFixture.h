#pragma once

#include <QByteArray>
#include <QString>

// Builds zip archives entry by entry for tests, including archives no honest
// writer makes: any entry name, any Unix file type, sizes that lie.
class ZipFixture
{
public:
    explicit ZipFixture(const QString &path);
    ~ZipFixture();

    void add(const QString &name, const QByteArray &data, unsigned unixMode = 0100644, bool deflate = false);
    // A stored entry whose header claims another uncompressed size.
    void addClaimingSize(const QString &name, const QByteArray &data, quint64 claimedSize);
    void close();

private:
    void *m_zip;
};
