#pragma once

#include "share/PreparedShareActivity.h"

#include <QUrl>

// Saves a book's movie to the user's videos folder, or the pictures of an
// image sequence to a folder named after the book in the pictures folder.
// Posts "SaveToCameraRoll" once the files are really there: no object for
// a movie, "pictures" for pictures. A failure says why and posts nothing.
class SaveToCameraRollActivity : public PreparedShareActivity
{
    Q_OBJECT
public:
    using PreparedShareActivity::PreparedShareActivity;

    QString activityType() const override;
    QString activityTitle() const override;
    QIcon activityImage() const override;
    // A movie or an image sequence; not a PDF or a book package.
    bool canPerformWithActivityItem(const CustomUrlActivityProvider &item) const override;
    void prepareWithActivityItem(const CustomUrlActivityProvider &item) override;
    void performActivity(QWidget *over) override;

    // The file to save; empty until prepared.
    QUrl urlToYourVideo() const { return m_urlToYourVideo; }

private:
    struct Outcome {
        bool saved = false;
        QString reason;
    };
    static Outcome saveMovie(const QString &source, const QString &fileName);
    static Outcome savePictures(const QString &archive, const QString &folderName);
    QString picturesFolderName() const;
    void saved(const Outcome &outcome, bool pictures);

    QUrl m_urlToYourVideo;
};
