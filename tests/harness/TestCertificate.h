#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace harness {

// A self-signed certificate for 127.0.0.1, made once per test run with openssl, so that tests can
// speak HTTPS to a server on this machine and trust it explicitly.
class TestCertificate
{
public:
    static const TestCertificate &instance();

    bool isValid() const { return !_certificate.isNull() && !_key.isNull(); }
    // Why it could not be made, when it could not.
    const QString &problem() const { return _problem; }
    const QSslCertificate &certificate() const { return _certificate; }
    const QSslKey &key() const { return _key; }

private:
    TestCertificate();

    QSslCertificate _certificate;
    QSslKey _key;
    QString _problem;
};

} // namespace harness
