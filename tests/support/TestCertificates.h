#pragma once

#include <QString>
#include <QTemporaryDir>

// A certificate authority made for one test with the openssl program, and a
// certificate for 127.0.0.1 signed by it, for the https side of the loopback
// server. trustAuthority() adds the authority to what this process trusts by
// default, as an authority installed in the system's store would be.
class TestCertificates
{
public:
    TestCertificates();

    bool isValid() const { return m_valid; }
    QString authorityFile() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    QString serverCertificateFile() const { return m_dir.filePath(QStringLiteral("server.pem")); }
    QString serverKeyFile() const { return m_dir.filePath(QStringLiteral("server.key")); }

    void trustAuthority() const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
