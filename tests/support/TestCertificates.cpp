/*
 * Runs the openssl program twice in a temporary folder: first for a self-signed authority, then
 * for a server certificate signed with that authority's key. Check isValid() before using the
 * files, which go with the object. Trusting the authority is a separate step that changes the
 * whole process.
 */
#include "support/TestCertificates.h"

#include <QDebug>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

// True only for a normal exit with code 0; a program that cannot start or takes over 60 seconds
// counts as failed too.
bool openssl(const QStringList& arguments)
{
    QProcess process;
    // Merged so that the warning below carries whatever openssl printed, on either channel.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    const bool ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    if (!ok)
        qWarning().noquote() << "openssl" << arguments.join(QLatin1Char(' '))
                             << "failed:" << process.readAll();
    return ok;
}

} // namespace

TestCertificates::TestCertificates()
{
    if (!m_dir.isValid())
        return;
    // Shared by both certificates: a new elliptic curve key, stored without a passphrase so that
    // nothing prompts for one, and two days of validity.
    const QStringList key = {QStringLiteral("-newkey"),  QStringLiteral("ec"),
                             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                             QStringLiteral("-nodes"),   QStringLiteral("-days"),
                             QStringLiteral("2")};
    // The second run needs the first one's ca.key and authority file, so && skips it when the
    // first fails.
    m_valid =
        openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + key +
                QStringList{QStringLiteral("-subj"), QStringLiteral("/CN=Loopback test authority"),
                            QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                            QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign"),
                            QStringLiteral("-keyout"), m_dir.filePath(QStringLiteral("ca.key")),
                            QStringLiteral("-out"), authorityFile()}) &&
        openssl(
            QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-CA"),
                        authorityFile(), QStringLiteral("-CAkey"), m_dir.filePath(QStringLiteral("ca.key"))} +
            key +
            QStringList{QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                        QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-addext"),
                        QStringLiteral("basicConstraints=CA:FALSE"), QStringLiteral("-keyout"),
                        serverKeyFile(), QStringLiteral("-out"), serverCertificateFile()});
}

void TestCertificates::trustAuthority() const
{
    // Starts from a copy of the current default, so its other settings and authorities stay.
    // Connections made before this call keep their old configuration.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(QSslCertificate::fromPath(authorityFile()));
    QSslConfiguration::setDefaultConfiguration(configuration);
}
