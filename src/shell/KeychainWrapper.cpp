#include "shell/KeychainWrapper.h"

#include "platform/Logging.h"
#include "platform/Paths.h"
#include "shell/SecretServiceProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringDecoder>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <algorithm>
#include <memory>

namespace {

// How long keychain calls have waited so far in this process, and whether the
// keychain has stopped answering.
struct WaitBudget
{
    qint64 spentMs = 0;
    bool exhausted = false;

    qint64 remainingMs() const { return exhausted ? 0 : KeychainWrapper::maxTotalWaitMs - spentMs; }
};

WaitBudget &waitBudget()
{
    static WaitBudget budget;
    return budget;
}

struct JobOutcome
{
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QByteArray data;
};

// Starts the job and runs the event loop (without user input) until it
// finishes or the wait budget runs out. A job that has not finished by then is
// left to finish, or to be deleted with the application.
JobOutcome runJob(QKeychain::Job *job)
{
    WaitBudget &budget = waitBudget();
    if (budget.remainingMs() <= 0) {
        delete job;
        return {};
    }
    job->setParent(QCoreApplication::instance());
    auto outcome = std::make_shared<JobOutcome>();
    QObject::connect(job, &QKeychain::Job::finished, job, [outcome](QKeychain::Job *finishedJob) {
        outcome->finished = true;
        outcome->error = finishedJob->error();
        if (const auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(finishedJob))
            outcome->data = read->binaryData();
    });

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    job->start();
    if (!outcome->finished) {
        deadline.start(static_cast<int>(budget.remainingMs()));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    budget.spentMs += clock.elapsed();
    if (!outcome->finished) {
        budget.exhausted = true;
        qCWarning(lcShell) << "The keychain did not answer in time; going on without it";
    }
    return *outcome;
}

// How long the first keychain call may spend asking whether the keychain can
// be used without a password prompt.
constexpr qint64 kProbeTimeoutMs = 500;

// Asked once per process; the time counts against the wait budget.
bool defaultCollectionReady()
{
    static const bool ready = [] {
        WaitBudget &budget = waitBudget();
        QElapsedTimer clock;
        clock.start();
        const bool answer =
            SecretServiceProbe::defaultCollectionUnlocked(int(std::min(budget.remainingMs(), kProbeTimeoutMs)));
        budget.spentMs += clock.elapsed();
        return answer;
    }();
    return ready;
}

bool keychainUsable()
{
    return QCoreApplication::instance() != nullptr && waitBudget().remainingMs() > 0 && defaultCollectionReady();
}

void reportFailure(const char *operation, const JobOutcome &outcome)
{
    if (outcome.finished && outcome.error != QKeychain::NoError && outcome.error != QKeychain::EntryNotFound)
        qCWarning(lcShell) << "Keychain" << operation << "failed with error" << outcome.error;
}

} // namespace

std::optional<QString> KeychainWrapper::keychainStringFromMatchingIdentifierWithIdentifier(const QString &identifier)
{
    const std::optional<QByteArray> data = keychainDataForIdentifier(identifier);
    if (!data)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(*data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QByteArray> KeychainWrapper::keychainDataForIdentifier(const QString &identifier)
{
    if (!keychainUsable())
        return std::nullopt;
    auto *job = new QKeychain::ReadPasswordJob(Paths::bundleIdentifier());
    job->setKey(identifier);
    const JobOutcome outcome = runJob(job);
    reportFailure("read", outcome);
    if (!outcome.finished || outcome.error != QKeychain::NoError)
        return std::nullopt;
    return outcome.data;
}

bool KeychainWrapper::createKeychainValue(const QString &value, const QString &identifier)
{
    if (!keychainUsable())
        return false;
    // The Secret Service replaces an existing item's value on store, which is
    // what creating over an existing item means here.
    auto *job = new QKeychain::WritePasswordJob(Paths::bundleIdentifier());
    job->setKey(identifier);
    job->setTextData(value);
    const JobOutcome outcome = runJob(job);
    reportFailure("write", outcome);
    return outcome.finished && outcome.error == QKeychain::NoError;
}

bool KeychainWrapper::updateKeychainValue(const QString &value, const QString &identifier)
{
    if (!keychainDataForIdentifier(identifier))
        return false;
    return createKeychainValue(value, identifier);
}
