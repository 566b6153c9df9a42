#include "updates/UpdateFetch.h"

#include "platform/NetworkProxy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <cerrno>
#include <cstring>

#include <dlfcn.h>
#include <link.h>

#include <mutex>

int UpdateFetch::stallTimeoutMs = 30000;

namespace {

bool isHttps(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && !url.host().isEmpty();
}

// Why a module file cannot be handed to the loader, or empty when it can. The
// loader maps each part of a library where its headers say it lies, and a
// file cut short (a full disk, an interrupted copy or update) has parts that
// lie past its end: touching them ends the process. Such a file is refused
// here. A file that is no library at all is left to the loader, which refuses
// it itself.
QString moduleFileProblem(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
    const quint64 size = quint64(file.size());
    ElfW(Ehdr) header;
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return QString();
    auto within = [size](quint64 offset, quint64 count, quint64 each) {
        return offset <= size && (each == 0 || count <= (size - offset) / each);
    };
    const QString cutShort =
        QStringLiteral("%1 is damaged: it is shorter than its own headers say").arg(path);
    if (header.e_phentsize != sizeof(ElfW(Phdr)) ||
        !within(header.e_phoff, header.e_phnum, header.e_phentsize) ||
        !within(header.e_shoff, header.e_shnum, header.e_shentsize))
        return cutShort;
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) part;
        if (!file.seek(qint64(header.e_phoff + quint64(i) * sizeof part)) ||
            file.read(reinterpret_cast<char*>(&part), sizeof part) != qint64(sizeof part) ||
            !within(part.p_offset, part.p_filesz, 1))
            return cutShort;
    }
    return QString();
}

// The file the loader finds for a bare library name first: the program has
// no search path of its own, so the first folder of LD_LIBRARY_PATH holding
// it (the tests' modules come through their own search path, after it).
QString searchPathFile(const char* name)
{
    const QStringList folders =
        qEnvironmentVariable("LD_LIBRARY_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        const QString candidate = QDir(folder).absoluteFilePath(QLatin1String(name));
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

// The network module, loaded once, at the first request of the process: from
// the bundle's PlugIns folder, else (only where the bundle has none) where
// the program's search path for libraries leads (the build's folder, for the
// tests). A damaged or unreadable module in the bundle is told as it is.
NetworkFetchFactory networkModule(QString* why)
{
    static NetworkFetchFactory factory = nullptr;
    static QString failure;
    static std::once_flag once;
    std::call_once(once, [] {
        const char* name = "libvantor_network.so";
        const QString bundled =
            QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                                .absoluteFilePath(QStringLiteral("../PlugIns/") + QLatin1String(name)));
        const bool inBundle = QFileInfo::exists(bundled);
        const QString file = inBundle ? bundled : searchPathFile(name);
        QString problem = file.isEmpty() ? QString() : moduleFileProblem(file);
        void* library = nullptr;
        if (problem.isEmpty()) {
            library = inBundle ? ::dlopen(QFile::encodeName(bundled).constData(), RTLD_NOW | RTLD_LOCAL)
                               : ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (library)
                factory =
                    reinterpret_cast<NetworkFetchFactory>(::dlsym(library, VANTOR_NETWORK_FETCH_FACTORY));
            const char* error = factory ? nullptr : ::dlerror();
            problem = error ? QString::fromLocal8Bit(error) : QLatin1String(name);
        }
        if (!factory)
            failure = QStringLiteral("The update module could not be loaded: %1").arg(problem);
    });
    if (!factory && why)
        *why = failure;
    return factory;
}

} // namespace

QString UpdateFetch::moduleProblem()
{
    QString why;
    networkModule(&why);
    return why;
}

UpdateFetch::UpdateFetch(QObject* parent) : QObject(parent)
{
    m_stall.setSingleShot(true);
    connect(&m_stall, &QTimer::timeout, this,
            [this] { fail(Failure::Connection, QStringLiteral("The server did not answer in time.")); });
}

QString UpdateFetch::failureText(Failure failure)
{
    switch (failure) {
    case Failure::None:
        return QString();
    case Failure::NotSecure:
        return QCoreApplication::translate("UpdateFetch",
                                           "The update address does not use a secure connection (https).");
    case Failure::InsecureRedirect:
        return QCoreApplication::translate(
            "UpdateFetch", "The update server redirected to an address without a secure connection (https).");
    case Failure::RedirectLoop:
        return QCoreApplication::translate("UpdateFetch",
                                           "The update server redirected the request in a loop.");
    case Failure::TooManyRedirects:
        return QCoreApplication::translate("UpdateFetch",
                                           "The update server redirected the request more than %1 times.")
            .arg(kMaxRedirects);
    case Failure::Certificate:
        return QCoreApplication::translate("UpdateFetch",
                                           "The certificate of the update server could not be verified.");
    case Failure::TooLarge:
        return QCoreApplication::translate("UpdateFetch", "The update server sent more than expected.");
    case Failure::Module:
        return QCoreApplication::translate("UpdateFetch", "The update part of the program could not be loaded.");
    case Failure::Write:
        return QCoreApplication::translate("UpdateFetch",
                                           "The download could not be saved on this computer.");
    case Failure::NoSpace:
        return QCoreApplication::translate("UpdateFetch",
                                           "There is not enough free disk space on this computer for the update.");
    case Failure::NotFound:
        return QCoreApplication::translate("UpdateFetch",
                                           "The update server does not have the update files at the update "
                                           "address (not found).");
    case Failure::ServerError:
        return QCoreApplication::translate("UpdateFetch", "The update server answered with an error.");
    case Failure::Connection:
    case Failure::Cancelled:
        break;
    }
    return QCoreApplication::translate("UpdateFetch",
                                       "Please check your internet connection and try again later.");
}

UpdateFetch::~UpdateFetch()
{
    // Stopped without a word: nobody is left to hear how it ended.
    if (m_request)
        m_request->discard();
}

void UpdateFetch::finishAlone(Failure failure, const QString& why)
{
    // Told from the event loop like every other ending.
    m_failure = failure;
    m_error = why;
    QMetaObject::invokeMethod(
        this, [this] { emit finished(false); }, Qt::QueuedConnection);
}

namespace {

// What a file takes is written through at once, so a full disk is found
// while the bytes that filled it are known, not at the end.
bool flushed(QIODevice* device)
{
    auto* file = qobject_cast<QFileDevice*>(device);
    return !file || file->flush();
}

} // namespace

void UpdateFetch::start(const QUrl& url, QIODevice* sink, qint64 limit)
{
    m_sink = sink;
    m_limit = limit;
    m_taken = 0;
    m_body.clear();
    m_error.clear();
    m_failure = Failure::None;
    if (!isHttps(url)) {
        // Refused before a byte leaves the machine.
        finishAlone(Failure::NotSecure, QStringLiteral("Not an https address: %1").arg(url.toDisplayString()));
        return;
    }
    if (!m_manager) {
        QString why;
        const NetworkFetchFactory factory = networkModule(&why);
        if (!factory) {
            finishAlone(Failure::Module, why);
            return;
        }
        m_manager.reset(factory());
    }
    m_asked = {url};
    request(url);
}

void UpdateFetch::request(const QUrl& url)
{
    m_url = url;
    const QUrl proxy(NetworkProxy::forUrl(url));
    const QString kind = proxy.scheme().toLower();
    if (!proxy.isEmpty() && (proxy.host().isEmpty() || (kind != QLatin1String("http") &&
                                                        kind != QLatin1String("socks5") &&
                                                        kind != QLatin1String("socks5h")))) {
        // Never around a proxy the user set: a kind we cannot speak fails.
        finishAlone(Failure::Connection,
                    QStringLiteral("A proxy of a kind the update cannot use: %1").arg(proxy.toDisplayString()));
        return;
    }
    m_request = m_manager->get(url, proxy, this);
    m_stall.start(stallTimeoutMs);
}

bool UpdateFetch::followRedirect(const QUrl& target)
{
    const QUrl next = m_url.resolved(target).adjusted(QUrl::RemoveFragment);
    if (!isHttps(next)) {
        m_failure = Failure::InsecureRedirect;
        m_error = QStringLiteral("Redirected to an address that is not https: %1").arg(next.toDisplayString());
        return false;
    }
    if (m_asked.contains(next)) {
        m_failure = Failure::RedirectLoop;
        m_error = QStringLiteral("Redirected back to %1").arg(next.toDisplayString());
        return false;
    }
    if (m_asked.size() > kMaxRedirects) {
        m_failure = Failure::TooManyRedirects;
        m_error = QStringLiteral("Redirected more than %1 times, last to %2")
                      .arg(kMaxRedirects)
                      .arg(next.toDisplayString());
        return false;
    }
    m_asked << next;
    request(next);
    return true;
}

void UpdateFetch::abort()
{
    fail(Failure::Cancelled, QStringLiteral("The request was cancelled."));
}

void UpdateFetch::fail(Failure failure, const QString& why)
{
    if (!m_request)
        return;
    if (m_failure == Failure::None) {
        m_failure = failure;
        m_error = why;
    }
    m_request->abort(); // finishes the request, which reports the failure
}

void UpdateFetch::fetchCertificateErrors(const QString& errors)
{
    // Never ignored: the request ends with a handshake error after this.
    if (m_failure == Failure::None) {
        m_failure = Failure::Certificate;
        m_error = errors;
    }
}

void UpdateFetch::fetchProgress(qint64 received, qint64 total)
{
    m_stall.start(stallTimeoutMs);
    // The body of a redirection is not what was asked for.
    if (m_request && m_request->redirectTarget().isEmpty())
        emit progress(received, total);
}

void UpdateFetch::fetchReadyRead()
{
    if (!m_request)
        return;
    m_stall.start(stallTimeoutMs);
    if (!m_request->redirectTarget().isEmpty()) {
        m_request->readAll(); // a redirection's own text, never kept
        return;
    }
    // Nothing past the limit nor past the announced length is kept: an
    // endless or oversized answer stops here, with what is stored still
    // within the bound.
    const qint64 announced = m_request->announcedLength();
    const qint64 bound = announced >= 0 ? qMin(announced, m_limit) : m_limit;
    if (announced > m_limit) {
        fail(Failure::TooLarge, QStringLiteral("The server announces %1 bytes, more than the %2 allowed.")
                                    .arg(announced)
                                    .arg(m_limit));
        return;
    }
    const QByteArray chunk = m_request->readAll();
    if (m_taken + chunk.size() > bound) {
        fail(Failure::TooLarge, QStringLiteral("The answer is longer than the %1 bytes %2.")
                                    .arg(bound)
                                    .arg(announced >= 0 ? QStringLiteral("announced") : QStringLiteral("allowed")));
        return;
    }
    m_taken += chunk.size();
    if (m_sink) {
        errno = 0;
        if (m_sink->write(chunk) != chunk.size() || !flushed(m_sink)) {
            // The system's own reason: the device's text may say no more than "Unknown error".
            const int error = errno;
            const bool full = error == ENOSPC || error == EDQUOT;
            fail(full ? Failure::NoSpace : Failure::Write,
                 QStringLiteral("The download could not be written: %1")
                     .arg(error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : m_sink->errorString()));
        }
        return;
    }
    m_body += chunk;
}

void UpdateFetch::fetchFinished()
{
    m_stall.stop();
    NetworkFetchRequest* request = m_request;
    if (!request)
        return;
    if (m_failure == Failure::None && request->bytesAvailable() > 0)
        fetchReadyRead();
    const int status = request->httpStatus();
    const NetworkFetchRequest::Error error = request->error();
    const QUrl target = request->redirectTarget();
    if (m_failure == Failure::None && error == NetworkFetchRequest::Error::None && !target.isEmpty()) {
        m_request = nullptr;
        request->release();
        if (followRedirect(target))
            return;
        emit finished(false);
        return;
    }
    // A server that answered says what it answered; only no answer at all
    // is a matter of the connection.
    if (m_failure == Failure::None && status >= 300) {
        m_failure = status == 404 || status == 410 ? Failure::NotFound : Failure::ServerError;
        m_error = QStringLiteral("The server answered with status %1.").arg(status);
    }
    if (m_failure == Failure::None && error != NetworkFetchRequest::Error::None) {
        m_failure = Failure::Connection;
        m_error = request->errorString();
    }
    if (m_failure == Failure::None && (status < 200 || status > 299)) {
        m_failure = Failure::Connection;
        m_error = QStringLiteral("The server answered with status %1.").arg(status);
    }
    m_request = nullptr;
    request->release();
    emit finished(m_failure == Failure::None);
}
