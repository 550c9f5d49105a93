#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace fwtest {

// Catches the web addresses the program asks the desktop to open, for as long
// as it lives, instead of starting a browser.
class OpenedAddresses : public QObject
{
    Q_OBJECT
public:
    OpenedAddresses();
    ~OpenedAddresses() override;

    QList<QUrl> opened;

public Q_SLOTS:
    void openUrl(const QUrl &url) { opened.append(url); }
};

} // namespace fwtest
