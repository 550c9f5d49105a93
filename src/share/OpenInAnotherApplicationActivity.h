#pragma once

#include "share/PreparedShareActivity.h"

#include <QVariantMap>

// Opens the file in another application: the desktop's "open with" chooser
// where the XDG desktop portal offers one, else the application the desktop
// has for the file's type.
class OpenInAnotherApplicationActivity : public PreparedShareActivity
{
    Q_OBJECT
public:
    using PreparedShareActivity::PreparedShareActivity;

    QString activityType() const override;
    QString activityTitle() const override;
    QIcon activityImage() const override;
    void performActivity(QWidget *over) override;

private Q_SLOTS:
    void portalResponded(uint response, const QVariantMap &results);

private:
    // False when there is no portal to ask (no session bus).
    bool askPortal();
    void openWithDesktop();
    void listenToRequest(bool listen);

    QString m_requestPath;
};
