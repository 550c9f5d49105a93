#pragma once

#include "share/ShareActivity.h"

#include <QPointer>

#include <memory>
#include <thread>

class BookPrinter;
class QPrinter;
class StoryProgressOverlay;

// Prints a PDF book through the print dialog: one book page per sheet,
// fitted and centred, in colour.
class PrintActivity : public ShareActivity
{
    Q_OBJECT
public:
    explicit PrintActivity(QObject *parent = nullptr);
    // Abandons a print run still going and waits for it to stop.
    ~PrintActivity() override;

    QString activityType() const override;
    QString activityTitle() const override;
    QIcon activityImage() const override;
    bool canPerformWithActivityItem(const CustomUrlActivityProvider &item) const override;
    void prepareWithActivityItem(const CustomUrlActivityProvider &item) override;
    void performActivity(QWidget *over) override;

private:
    // The sheets are drawn on a thread of their own, so the window keeps
    // turning; the progress shows when the run takes more than a moment.
    void startPrinting();
    void showProgress();
    void reportProgress(int done, int total);
    void finishPrinting(bool printed, const QString &reason);

    QString m_filePath;
    QString m_documentName;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<BookPrinter> m_bookPrinter;
    std::thread m_thread;
    QPointer<QWidget> m_over;
    QPointer<StoryProgressOverlay> m_overlay;
    int m_sheetsDone = 0;
    int m_sheetsTotal = 0;
};
